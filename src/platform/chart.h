#pragma once
// Placeholder until the chart component lands.
#include "platform/events.h"
#include <QWidget>
class TChart : public QWidget
{
public:
    explicit TChart(QWidget *parent = nullptr) : QWidget(parent) {}
    TMouseEvent OnMouseDown;
    TMouseWheelEvent OnMouseWheel;
};
