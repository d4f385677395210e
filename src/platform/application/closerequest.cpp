/*
 * Catches X11 close requests ahead of Qt and closes the target window itself when another window
 * is modal. The constructor looks up the two atoms that identify such a request before it installs
 * the filter; every other event is handed back to Qt by returning false.
 */
#include "platform/application/closerequest.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// Waits for the server's answer, and creates the atom if it does not exist yet. A failed request
// gives XCB_ATOM_NONE; the reply is malloc memory, hence the free.
xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
} // namespace

CloseRequestFilter::CloseRequestFilter()
{
    // Other platforms may offer the X11 interface without a connection.
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || !connection)
        return;
    m_protocols = atomNamed(connection, "WM_PROTOCOLS");
    m_deleteWindow = atomNamed(connection, "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
    m_installed = true;
}

CloseRequestFilter::~CloseRequestFilter()
{
    // qApp is null once the application object is gone, and then there is nothing to remove the
    // filter from.
    if (m_installed && qApp)
        qApp->removeNativeEventFilter(this);
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event made by SendEvent, as these requests are: 161 masked gives 33,
    // the client message.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->format != 32 || request->type != m_protocols
        || request->data.data32[0] != m_deleteWindow)
        return false;
    QWidget *window = QWidget::find(request->window);
    const QWidget *modal = QApplication::activeModalWidget();
    // An unblocked window's request goes Qt's own way.
    if (!window || !window->isWindow() || !modal || modal == window)
        return false;
    window->close();
    // True keeps Qt from handling the same request again.
    return true;
}
