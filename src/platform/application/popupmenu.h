#pragma once
// A popup menu without items: opening it only raises OnPopup.
#include "platform/application/events.h"

#include <QObject>

class TPopupMenu : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    TNotifyEvent OnPopup;
    void Popup() { events::fire(OnPopup, this); }
};
