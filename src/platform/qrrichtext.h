#pragma once
// A report text area: its text wrapped within the box in its default font,
// with no background and no frame, so that an empty area prints nothing.
#include <QFont>
#include <QRectF>
#include <QString>

struct TQRRichText
{
    QRectF box;  // millimetres from the band's top-left corner
    QFont font;
    QString text;
};
