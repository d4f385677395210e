#pragma once
// The layouts name their typefaces as Windows does ("MS Sans Serif",
// "Arial", "Bookman Old Style"). Qt finds a face for a name the machine
// lacks through fontconfig's fallback search, once for each name; and for
// "MS Sans Serif", which fontconfig does not know, it finds DejaVu Sans
// rather than the face that serves Arial. So the windows and the painters
// ask Qt by the installed face: the named one where the machine has it, else
// its stand-in from the font packages the program depends on.
#include <QFont>
#include <QString>

class QWidget;

namespace Typefaces {

// The family to ask for in place of `family`: `family` itself where neither
// it nor a stand-in is installed, so that Qt's own fallback chooses.
QString installed(const QString &family);
QFont installed(QFont font);

// A style sheet with each quoted typeface name of the layouts replaced by
// installed(name).
QString installedIn(const QString &styleSheet);

// Gives a widget's own style sheet the installed names. Done before the
// widget and its components are polished, it costs no more than the text:
// no font is looked up or laid out twice.
void useInstalled(QWidget &widget);

} // namespace Typefaces
