// Drives the program's real print path without a screen. It starts the
// program as its main module does, without the message loop, and runs the
// calculation of the first activation. Then, for each line "print [FILE]" on
// standard input, it copies the main window's fields into the print sheet by
// the main window's own copy, as the print command does after a yes, and
// prints through the sheet's Print(), inside the application's guard. It
// answers each line on standard output: "shown CAPTION|TEXT" for every
// message box the program showed (answered with OK), with FILE "written"
// once the print queue has closed FILE after writing it (or "unwritten" when
// nothing came), and last "done".
#include "impression.h"
#include "principal.h"
#include "propos.h"
#include "startup.h"
#include "support/dialoganswerer.h"

#include "platform/application/application.h"
#include "platform/application/events.h"

#include <QApplication>
#include <QFileInfo>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <iostream>
#include <string>

namespace {
// Only against a scheduler that never writes: a page takes well under this.
constexpr int hangGuardMilliseconds = 120000;

// Watches the folder of `file` for the queue closing it after writing; set
// up before the print, so that the close cannot be missed.
class WriteWatch
{
public:
    explicit WriteWatch(const QString &file)
        : m_name(QFileInfo(file).fileName().toStdString()),
          m_fd(inotify_init1(IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, qPrintable(QFileInfo(file).absolutePath()), IN_CLOSE_WRITE);
    }
    ~WriteWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    bool waitUntilWritten() const
    {
        alignas(inotify_event) char buffer[4096];
        pollfd ready{m_fd, POLLIN, 0};
        while (m_fd >= 0 && poll(&ready, 1, hangGuardMilliseconds) > 0) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    std::string m_name;
    int m_fd;
};

void answer(const std::string &request)
{
    const QString file = QString::fromStdString(request.size() > 6 ? request.substr(6) : "");
    std::optional<WriteWatch> watch;
    if (!file.isEmpty())
        watch.emplace(file);

    Form1->copyRecordIntoSheet();
    {
        DialogAnswerer answerer(QStringLiteral("OK"));
        events::guarded([] { QuickReportImage->Print(); });
        if (answerer.seen().shown)
            std::printf("shown %s|%s\n", qPrintable(answerer.seen().title),
                        qPrintable(answerer.seen().text));
    }
    if (watch)
        std::printf("%s\n", watch->waitUntilWritten() ? "written" : "unwritten");
    std::printf("done\n");
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    TApplication application;
    createProgramWindows();
    events::guarded([] { Form1->Image10Click(Form1); });

    for (std::string request; std::getline(std::cin, request);) {
        if (request.rfind("print", 0) == 0)
            answer(request);
    }
    return 0;
}
