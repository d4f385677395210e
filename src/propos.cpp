#include "propos.h"

#include "platform/application/popupmenu.h"

TProposForm *ProposForm = nullptr;

namespace {
// The shape leaves out a strip of 3 pixels on the left and 2 at the top.
constexpr int ShapeLeft = 3;
constexpr int ShapeTop = 2;
constexpr int CornerEllipse = 85;
} // namespace

TProposForm::TProposForm()
{
    setupUi(this);
    // Where the picture leaves it showing, the window has the button-face colour.
    setBackgroundRole(QPalette::Button);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu = PopupMenu1;
    OnCreate = events::handler(this, &TProposForm::FormCreate);
    PopupMenu1->OnPopup = events::handler(this, &TProposForm::PopupMenu1Popup);
}

void TProposForm::FormCreate(QObject *)
{
    const int clientHeight = height();
    const int clientWidth = width();
    setRoundRectRegion(ShapeLeft, ShapeTop, clientWidth, clientHeight, CornerEllipse, CornerEllipse);
}

void TProposForm::PopupMenu1Popup(QObject *)
{
    Close();
}
