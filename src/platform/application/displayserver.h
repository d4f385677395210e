#pragma once
// Which display server the program runs on, and the opening of it.
//
// Wayland lets no client place its own window, so there the borderless
// windows could not be centred; XWayland can, and where it is there the
// program runs through it.
#include <QApplication>
#include <QProcessEnvironment>

#include <memory>

// True when the session is Wayland, XWayland is there and nobody chose a
// Qt platform explicitly.
bool prefersXWayland(const QProcessEnvironment &environment);

// Applies that choice to the process; call before the QApplication exists.
void chooseDisplayServer();

// Opens the display that the environment names (QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY) and gives Qt's application object. Qt gets the program's
// name and no other argument: the program reads no command line, so none of
// Qt's options (-platform, -stylesheet, -qwindowtitle...) changes it. Where
// no display can be opened the process ends here, with one line on the
// standard error and exit code 1, in place of Qt's abort.
std::unique_ptr<QApplication> openDisplay(char *programName);
