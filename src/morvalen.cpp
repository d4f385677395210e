// The whole life of the process: the application object, its title, the
// three windows in their order, the message loop, and the release.
#include "impression.h"
#include "principal.h"
#include "propos.h"

#include "platform/application/application.h"
#include "platform/application/displayserver.h"
#include "platform/core/errors.h"

#include <QApplication>

int main(int argc, char **argv)
{
    chooseDisplayServer();
    QApplication platform(argc, argv);
    TApplication application;
    try {
        Application->Title = QStringLiteral("MORVALEN ( Version 2.0 )");
        Application->CreateForm(Form1);
        Application->CreateForm(QuickReportImage);
        Application->CreateForm(ProposForm);
        Application->Run();
    } catch (const Exception &failure) {
        return showStartupFailure(failure);
    } catch (const std::bad_alloc &) {
        return showStartupFailure(EOutOfMemory(QStringLiteral("Mémoire insuffisante")));
    }
    return 0;
}
