/*
 * Turns a key press into one character: fixed keys first, then Ctrl combinations by key code, then
 * the event's own text.
 */
#include "platform/widgets/keycharacter.h"

#include <QKeyEvent>

QChar typedCharacter(const QKeyEvent &event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        // Ctrl+V gives 86 - 65 + 1 = 22.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QChar(key - Qt::Key_A + 1);
        return {};
    }
    const QString text = event.text();
    // Delete may carry 127 as text, a control character, and so types nothing.
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return {};
    return text.front();
}
