#pragma once
// A report picture, printed unscaled: each of its pixels takes the size of a
// pixel of a 96 dpi screen. Whatever passes the box is clipped.
#include <QImage>
#include <QRectF>

struct TQRImage
{
    QRectF box;  // millimetres from the band's top-left corner
    QImage picture;
    bool center = false;  // centred in the box, else at its top-left corner
};
