#pragma once
// Qt gives a field the keyboard focus on a press of any mouse button, before
// the field sees the press. The right button belongs to the window's popup
// menu and leaves the focus where it was, so a field takes the focus from a
// press itself: Tab reaches it as ever, a right press does not.
#include <QMouseEvent>
#include <QWidget>

// For the field's constructor.
inline void takeFocusFromPressesOnly(QWidget &field)
{
    field.setFocusPolicy(Qt::TabFocus);
}

// For the field's press handler, before the press does its own work.
inline void takeFocusFromPress(QWidget &field, const QMouseEvent &press)
{
    if (press.button() != Qt::RightButton)
        field.setFocus(Qt::MouseFocusReason);
}
