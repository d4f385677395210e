#pragma once
// Wayland lets no client place its own window, so there the borderless
// windows could not be centred; XWayland can, and where it is there the
// program runs through it.
#include <QProcessEnvironment>

// True when the session is Wayland, XWayland is there and nobody chose a
// Qt platform explicitly.
bool prefersXWayland(const QProcessEnvironment &environment);

// Applies that choice to the process; call before the QApplication exists.
void chooseDisplayServer();
