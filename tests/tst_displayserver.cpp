// Which display server the program asks Qt for.
#include "platform/application/displayserver.h"

#include <QTest>

class TestDisplayServer : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        // Written as NAME=value, and split again in choice().
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("xwayland");
        QTest::newRow("plain X11") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << false;
        QTest::newRow("Wayland with XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << true;
        QTest::newRow("Wayland session type") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << true;
        QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
        // The variables of the second row plus an explicit platform: that choice turns the answer
        // from true to false.
        QTest::newRow("platform chosen by the user")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << false;
    }

    void choice()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, xwayland);
        // Starts empty, so the variables of the machine running the test cannot sway the result.
        QProcessEnvironment environment;
        // The cut is at the first equals sign, and the value keeps any later one.
        for (const QString &variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QCOMPARE(prefersXWayland(environment), xwayland);
    }
};

// No application object is created, because the choice depends on the environment passed in.
QTEST_APPLESS_MAIN(TestDisplayServer)
#include "tst_displayserver.moc"
