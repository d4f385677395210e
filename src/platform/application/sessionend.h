#pragma once
// The end of the user's session reaches a Linux program as SIGTERM, or as
// SIGHUP when its terminal goes; both are taken as the terminate request.
// A signal may come at any instruction, so its handler only writes a byte
// to a socket; the message loop that runs at that moment, the main one or
// a dialog's, reads it and makes the request there, in order.
#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

class SessionEnd : public QObject
{
    Q_OBJECT

public:
    // Needs the QApplication; `terminate` runs in the loop after each signal.
    explicit SessionEnd(std::function<void()> terminate);
    // The signals are handled as they were before.
    ~SessionEnd() override;

private:
    void signalled();

    std::function<void()> m_terminate;
    int m_sockets[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_formerTerm = {};
    struct sigaction m_formerHangUp = {};
};
