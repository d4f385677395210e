#pragma once
// Starts the program as its main module does, without the message loop: the
// application object, its title and the three windows, the main window shown
// and activated, under the regional settings a test chooses.
#include "impression.h"
#include "principal.h"
#include "propos.h"
#include "startup.h"

#include "platform/application/application.h"
#include "platform/core/regionalsettings.h"

#include <QTest>
#include <QTimer>
#include <memory>

inline FormatSettings commaSettings()
{
    return {u',', u' ', u'/', QStringLiteral("dd/MM/yyyy")};
}

inline FormatSettings pointSettings()
{
    return {u'.', u',', u'.', QStringLiteral("dd/MM/yyyy")};
}

class MorvalenFixture
{
public:
    explicit MorvalenFixture(const FormatSettings &settings = commaSettings())
    {
        RegionalSettings::current() = settings;
        m_application = std::make_unique<TApplication>();
        createProgramWindows();
        Form1->showFirstTime();
        activated = QTest::qWaitForWindowActive(Form1);
    }

    ~MorvalenFixture() { clearTerminateRequest(); }

    // A terminate request stops every later event loop of the process (so a
    // dialog would close at once); running the main loop once takes it back.
    static void clearTerminateRequest()
    {
        if (Application && Application->Terminated()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    bool activated = false;

private:
    std::unique_ptr<TApplication> m_application;
};
