#pragma once
// Where windows stand and which one is active: the centring rule for a
// window on a screen, and the return of the activation after a modal window.
#include <QApplication>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

// Where a window of the given outer size stands centred on a screen: each
// coordinate rounded down and never left of or above the screen's corner.
inline QPoint centredOn(const QScreen &screen, const QSize &size)
{
    const QRect area = screen.geometry();
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2)};
}

// Gives the activation back, when it goes out of scope, to the window that
// was active when it was made: a window manager does so once a modal window
// closes, and Xvfb has none.
class ActivationReturn
{
public:
    ActivationReturn() : m_previous(QApplication::activeWindow()) {}
    ~ActivationReturn()
    {
        if (m_previous && m_previous->isVisible())
            m_previous->activateWindow();
    }
    ActivationReturn(const ActivationReturn &) = delete;
    ActivationReturn &operator=(const ActivationReturn &) = delete;

private:
    QPointer<QWidget> m_previous;
};
