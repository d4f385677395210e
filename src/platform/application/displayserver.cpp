#include "platform/application/displayserver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

bool prefersXWayland(const QProcessEnvironment &environment)
{
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == u"wayland";
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool chosen = environment.contains(QStringLiteral("QT_QPA_PLATFORM"));
    return wayland && xwayland && !chosen;
}

void chooseDisplayServer()
{
    if (prefersXWayland(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {
// What Qt reports while it opens the display waits: only a failure decides
// whether it is said at all. Copied, since a platform plugin that failed to
// open its display may be gone by the time the messages are passed on.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> *heldMessages = nullptr;
const char *openingProgram = "";

// Qt's only answer to a display it cannot open is a fatal message.
void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s : aucun affichage n'a pu être ouvert.\n", openingProgram);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages->push_back({type, context.file, context.line, context.function, context.category, text});
}
} // namespace

std::unique_ptr<QApplication> openDisplay(char *programName)
{
    // Qt keeps both for the application's lifetime.
    static int argumentCount = 1;
    static char *arguments[] = {programName, nullptr};

    const char *slash = std::strrchr(programName, '/');
    openingProgram = slash ? slash + 1 : programName;
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler formerHandler = qInstallMessageHandler(holdWhileOpening);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(formerHandler);
    heldMessages = nullptr;
    const auto given = [](const QByteArray &piece) { return piece.isNull() ? nullptr : piece.constData(); };
    for (const HeldMessage &message : held)
        formerHandler(message.type,
                      QMessageLogContext(given(message.file), message.line, given(message.function),
                                         given(message.category)),
                      message.text);
    return application;
}
