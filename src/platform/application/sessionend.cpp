/*
 * Turns SIGTERM and SIGHUP into a callback run by the event loop: the handler writes to one end of
 * a socket pair, and the notifier on the other end wakes signalled(), which empties it and calls
 * back.
 */
#include "platform/application/sessionend.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
volatile std::sig_atomic_t signalSocket = -1;

void onSignal(int)
{
    // The interrupted code may still need errno, which write() can change.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket, &byte, 1);
    errno = savedErrno;
}
} // namespace

SessionEnd::SessionEnd(std::function<void()> terminate) : m_terminate(std::move(terminate))
{
    // Non-blocking ends keep a full buffer from stalling the handler and let the read loop in
    // signalled() stop once no byte is left.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0)
        return;
    signalSocket = m_sockets[0];
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::signalled);

    struct sigaction handling = {};
    handling.sa_handler = onSignal;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &handling, &m_formerTerm);
    sigaction(SIGHUP, &handling, &m_formerHangUp);
}

SessionEnd::~SessionEnd()
{
    if (m_sockets[0] < 0)
        return;
    // The former handlers go back before the sockets close, so a later signal does not write to a
    // closed descriptor.
    sigaction(SIGTERM, &m_formerTerm, nullptr);
    sigaction(SIGHUP, &m_formerHangUp, nullptr);
    signalSocket = -1;
    delete m_notifier;
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

// Several signals before the loop came round make one request.
void SessionEnd::signalled()
{
    char bytes[64];
    while (::read(m_sockets[1], bytes, sizeof bytes) > 0) {
    }
    m_terminate();
}
