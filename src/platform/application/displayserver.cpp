#include "platform/application/displayserver.h"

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
