// Linked into a program, ends it once its first window to be activated has
// been painted completely after that activation: the moment a user sees the
// finished window. The program's own code is untouched; this hooks in when
// its QApplication is built and quits its event loop from the outside.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace {

class FirstPaintExit : public QObject
{
    Q_OBJECT

public:
    FirstPaintExit() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (QWindow *painted = paintedWindow(watched, event)) {
            m_painted.insert(painted);
            if (m_quitAtNextPass && painted == m_window->windowHandle())
                postStep(Step::Quit); // runs once this pass has been painted
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_window && event->type() == QEvent::WindowActivate && widget && widget->isWindow()) {
            m_window = widget;
            // Runs once the activation has been handled in full.
            postStep(Step::ActivationHandled);
        }
        return false;
    }

    void customEvent(QEvent *event) override
    {
        switch (static_cast<Step>(event->type())) {
        case Step::ActivationHandled:
            // What the activation made dirty is queued by now, at the low
            // priority this step goes in behind.
            postStep(Step::AfterActivationPasses);
            break;
        case Step::AfterActivationPasses:
            if (m_window && m_painted.contains(m_window->windowHandle()))
                QCoreApplication::quit();
            else
                m_quitAtNextPass = true;
            break;
        case Step::Quit:
            QCoreApplication::quit();
            break;
        }
    }

private:
    enum class Step {
        ActivationHandled = QEvent::User,
        AfterActivationPasses,
        Quit,
    };

    void postStep(Step step)
    {
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(step)),
                                    Qt::LowEventPriority);
    }

    // Qt paints a window when the window system exposes it and when its
    // widgets' updates come due; a pass while it is hidden paints nothing.
    static QWindow *paintedWindow(QObject *watched, QEvent *event)
    {
        if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest)
            return nullptr;
        QWindow *window = qobject_cast<QWindow *>(watched);
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow())
            window = widget->windowHandle();
        return window && window->isExposed() ? window : nullptr;
    }

    QPointer<QWidget> m_window;
    QSet<const QWindow *> m_painted;
    bool m_quitAtNextPass = false;
};

void installFirstPaintExit()
{
    new FirstPaintExit;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintExit)

#include "firstpaintexit.moc"
