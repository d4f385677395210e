#pragma once
// The about box: the program's credits over its background, a fading line
// of the author's qualifications and two links. Built hidden at start-up,
// shown modally by the main window, closed by a right click (or the
// keyboard's context-menu request, or the window system's close request).
// Its layout is propos.ui; its two handlers are bound in the constructor.
#include "platform/application/form.h"
#include "ui_propos.h"

class TProposForm : public TForm, public Ui::TProposForm
{
    Q_OBJECT

public:
    TProposForm();

    void FormCreate(QObject *Sender);
    void PopupMenu1Popup(QObject *Sender);

    TPopupMenu *PopupMenu1;
};

extern TProposForm *ProposForm;
