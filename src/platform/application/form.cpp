#include "platform/application/form.h"

#include "platform/application/windowplacement.h"
#include "platform/application/application.h"
#include "platform/application/popupmenu.h"
#include "platform/application/windowregion.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/typefaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace {
// The first window made is the program's main one; every later one is shown
// over it, as its dialog.
Qt::WindowType typeOfNextForm()
{
    return Application && Application->MainForm() ? Qt::Dialog : Qt::Window;
}
} // namespace

// Every window of the program is borderless in the end; asking for it before
// the components exist spares re-creating the window and re-polishing them.
TForm::TForm() : QWidget(nullptr, typeOfNextForm() | Qt::FramelessWindowHint) {}

TForm::~TForm() = default;

void TForm::removeBorder(int formerFrame)
{
    resize(width() + 2 * formerFrame, height() + 2 * formerFrame);
}

void TForm::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TForm::setIconPicture(const QString &resource)
{
    setWindowIcon(QIcon(QPixmap::fromImage(loadPicture(resource))));
}

void TForm::setRoundRectRegion(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight)
{
    setMask(roundRectRegion(x1, y1, x2, y2, ellipseWidth, ellipseHeight));
}

void TForm::runCreateHandler()
{
    events::fire(OnCreate, this);
}

void TForm::centreOnScreen()
{
    // The main window opens on the primary screen, the others on the main window's.
    const TForm *mainForm = Application ? Application->MainForm() : nullptr;
    QScreen *screen = mainForm && mainForm != this ? mainForm->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(centredOn(*screen, size()));
    m_placed = true;
}

void TForm::showFirstTime()
{
    if (!m_placed)
        centreOnScreen();
    show();
    raise();
    // Without a window manager nothing else activates a frameless window.
    activateWindow();
}

// Transient for the main window, as the questions are: the task bar keeps
// one entry for the program, and the window stays above the main one.
void TForm::standOverMainForm()
{
    const TForm *mainForm = Application ? Application->MainForm() : nullptr;
    if (!mainForm || mainForm == this)
        return;
    create();
    windowHandle()->setTransientParent(mainForm->windowHandle());
}

int TForm::ShowModal()
{
    const ActivationReturn activation;
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    standOverMainForm();
    showFirstTime();
    QEventLoop loop;
    m_modalLoop = &loop;
    if (isVisible())
        loop.exec();
    m_modalLoop = nullptr;
    hide();
    // A loop ended by the application's terminate request counts as cancelled.
    return m_modalResult == mrNone ? mrCancel : m_modalResult;
}

void TForm::Close()
{
    close();
}

void TForm::popupRequested()
{
    if (PopupMenu)
        PopupMenu->Popup();
}

bool TForm::event(QEvent *event)
{
    // The layout sets the window's style sheet, which styles its components
    // too, before any of them exists; rewritten later, it would restyle them
    // all.
    if (event->type() == QEvent::StyleChange)
        Typefaces::useInstalled(*this);
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        if (ActiveControl)
            ActiveControl->setFocus(Qt::ActiveWindowFocusReason);
        events::fire(OnActivate, this);
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (m_modalLoop) {
        m_modalResult = mrCancel;
        m_modalLoop->quit();
    } else if (Application && Application->MainForm() == this) {
        Application->Terminate();
    }
    event->accept();
}

void TForm::contextMenuEvent(QContextMenuEvent *)
{
    popupRequested();
}
