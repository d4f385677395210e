#include "propos.h"

#include "platform/popupmenu.h"

TProposForm *ProposForm = nullptr;

TProposForm::TProposForm()
{
    setupUi(this);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu = PopupMenu1;
    OnCreate = [this](QObject *sender) { FormCreate(sender); };
    PopupMenu1->OnPopup = [this](QObject *sender) { PopupMenu1Popup(sender); };
}

void TProposForm::FormCreate(QObject *)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    setRoundRectRegion(3, 2, width(), height(), 85, 85);
}

void TProposForm::PopupMenu1Popup(QObject *)
{
    Close();
}
