#pragma once
// Gives the activation back, when it goes out of scope, to the window that
// was active when it was made: a window manager does so once a modal window
// closes, and Xvfb has none.
#include <QApplication>
#include <QPointer>
#include <QWidget>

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
