#pragma once
// The program's start-up as its main module runs it, up to the message
// loop: the application title, then the three windows in their fixed order.
// The tests and the print driver start the program through it as well.
#include <QString>

// The program's task-bar entry and the caption of its error boxes.
inline const QString ApplicationTitle = QStringLiteral("MORVALEN ( Version 2.0 )");

// Needs the application object. A window whose construction fails leaves
// its reference null and the failure goes on to the caller.
void createProgramWindows();
