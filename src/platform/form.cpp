/*
 * Shows top-level windows, centring those not yet placed, and runs a nested event loop for modal
 * ones. ShowModal and closeEvent meet in m_modalLoop: while it is set, closing cancels the form
 * and ends the loop. Otherwise, closing the application's main form terminates the application.
 */
#include "platform/form.h"

#include "platform/application.h"
#include "platform/popupmenu.h"
#include "platform/windowregion.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm() : QWidget(nullptr) {}

TForm::~TForm() = default;

void TForm::removeBorder(int formerFrame)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    // The window takes over the room of its frame: with a frame of 4, 300 by 200 becomes 308 by
    // 208.
    resize(width() + 2 * formerFrame, height() + 2 * formerFrame);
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
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + std::max(0, (area.width() - width()) / 2),
             area.y() + std::max(0, (area.height() - height()) / 2));
    }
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

int TForm::ShowModal()
{
    m_modalResult = mrNone;
    // Qt ignores a change of modality on a visible window, so this comes before showing.
    setWindowModality(Qt::ApplicationModal);
    showFirstTime();
    QEventLoop loop;
    m_modalLoop = &loop;
    // A form hidden again while being shown must skip the loop, which would otherwise wait with no
    // window left to close.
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
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Marked before the handler runs, so that an activation it causes does not fire OnActivate
        // again. The focus is set first, which lets the handler move it.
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
