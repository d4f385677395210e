#pragma once
// A report rectangle: filled with its brush and outlined with a one-pixel pen
// (of a 96 dpi screen) inside its box.
#include <QColor>
#include <QRectF>

struct TQRShape
{
    QRectF box;  // millimetres from the band's top-left corner
    QColor brush = Qt::white;
    QColor pen = Qt::black;
};
