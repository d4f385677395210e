#pragma once
// The character a key press types, as the key filters see it: control
// characters included (Backspace 8, Enter 13, Escape 27, Ctrl+A 1 to
// Ctrl+Z 26); a null character for keys that type nothing (arrows, Delete,
// Home, End, Tab, the Insert combinations).
#include <QChar>

class QKeyEvent;

QChar typedCharacter(const QKeyEvent &event);
