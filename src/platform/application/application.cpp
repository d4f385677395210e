#include "platform/application/application.h"

#include "platform/application/closerequest.h"
#include "platform/application/dialogs.h"
#include "platform/core/errors.h"
#include "platform/application/events.h"
#include "platform/application/form.h"
#include "platform/application/sessionend.h"
#include "platform/core/regionalsettings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

TApplication *Application = nullptr;

TApplication::TApplication()
{
    Application = this;
    // The main window's close request ends the program itself (TForm).
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    m_closeRequests = std::make_unique<CloseRequestFilter>();
    m_sessionEnd = std::make_unique<SessionEnd>([this] { Terminate(); });
}

TApplication::~TApplication()
{
    for (auto form = m_forms.rbegin(); form != m_forms.rend(); ++form)
        delete *form;
    if (Application == this)
        Application = nullptr;
}

void TApplication::adopt(TForm *form)
{
    m_forms.push_back(form);
    if (!m_mainForm)
        m_mainForm = form;
    form->runCreateHandler();
}

void TApplication::Run()
{
    if (!m_mainForm || m_terminated)
        return;
    // The desktop's task bar names a program after its main window.
    m_mainForm->setWindowTitle(Title);
    m_mainForm->showFirstTime();
    if (!m_terminated)
        QApplication::exec();
}

void TApplication::Terminate()
{
    m_terminated = true;
    // Ends every running loop: a modal dialog open now returns as a "no".
    QApplication::exit(0);
}

namespace {
// The window of the program that a receiver of an event belongs to.
TForm *formOf(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget ? qobject_cast<TForm *>(widget->window()) : nullptr;
}
} // namespace

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        if (watched == qApp)
            RegionalSettings::reload();
        break;
    case QEvent::ContextMenu:
        // A right click acts when the button is released (below); only the
        // keyboard's context-menu request goes through the normal way.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return true;
        break;
    case QEvent::KeyPress: {
        // Shift+F10 asks for the context menu as the menu key does.
        auto *key = static_cast<QKeyEvent *>(event);
        TForm *form = formOf(watched);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && form) {
            form->popupRequested();
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        // A window sends wheel turns to the control that holds the keyboard
        // focus, not to the one under the pointer.
        TForm *form = formOf(watched);
        if (form && watched != form->focusWidget()) {
            if (QWidget *focus = form->focusWidget())
                QApplication::sendEvent(focus, event);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        TForm *form = formOf(watched);
        if (mouse->button() == Qt::RightButton && form) {
            form->popupRequested();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString startupFailureText(const Exception &error, const QString &module)
{
    QString message = error.message();
    if (!message.isEmpty() && !message.endsWith(u'.'))
        message += u'.';
    return QStringLiteral("Exception %1 dans le module %2 à %3.\n%4")
        .arg(QString::fromLatin1(error.className()), module,
             QStringLiteral("%1").arg(reinterpret_cast<quintptr>(&error), 8, 16, QChar(u'0')).toUpper(),
             message);
}

int showStartupFailure(const Exception &error)
{
    const QString module = QFileInfo(QApplication::applicationFilePath()).fileName();
    Dialogs::showError(QStringLiteral("Erreur d'application"), startupFailureText(error, module));
    return 1;
}
