// The whole life of the process: the application object, its title, the
// three windows in their order, the message loop, and the release.
#include "startup.h"

#include "platform/application/application.h"
#include "platform/application/displayserver.h"
#include "platform/core/errors.h"

int main(int, char **argv)
{
    chooseDisplayServer();
    const auto platform = openDisplay(argv[0]);
    TApplication application;
    try {
        createProgramWindows();
        Application->Run();
    } catch (const Exception &failure) {
        return showStartupFailure(failure);
    } catch (const std::bad_alloc &) {
        return showStartupFailure(EOutOfMemory(QStringLiteral("Mémoire insuffisante")));
    }
    return 0;
}
