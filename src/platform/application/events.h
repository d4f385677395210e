#pragma once
// Event types of the components. A window binds its handlers to these
// members; a component raises an event only through fire(), so that every
// handler runs inside the application's guard.
#include <QChar>
#include <QPoint>
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *Sender)>;
// Setting Key to 0 drops the typed character.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
using TMouseEvent = std::function<void(QObject *Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseWheelEvent = std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift,
                                            int WheelDelta, QPoint MousePos, bool &Handled)>;

namespace events {
// Runs the bound handler, if any, through the application's guard.
void guarded(const std::function<void()> &call);

// A window's method as the handler of one of its components' events.
template <typename Form, typename... Args>
auto handler(Form *form, void (Form::*method)(QObject *, Args...))
{
    return [form, method](QObject *sender, Args... args) { (form->*method)(sender, args...); };
}

template <typename Event, typename... Args>
void fire(const Event &event, Args &&...args)
{
    if (event)
        guarded([&] { event(std::forward<Args>(args)...); });
}
} // namespace events
