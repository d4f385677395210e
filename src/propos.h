#pragma once
// The about box: the program's credits, shown modally, closed by a right click.
#include "platform/form.h"
#include "ui_propos.h"

class TProposForm : public TForm, public Ui::TProposForm
{
public:
    TProposForm();

    void FormCreate(QObject *Sender);
    void PopupMenu1Popup(QObject *Sender);

    TPopupMenu *PopupMenu1;
};

extern TProposForm *ProposForm;
