#pragma once
// A report picture, printed unscaled: each of its pixels takes the size of a
// pixel of a 96 dpi screen. Whatever passes the box is clipped.
#include "platform/picture.h"

#include <QRectF>

struct TQRImage
{
    QRectF box;  // millimetres from the band's top-left corner
    DeferredPicture picture;  // decoded at the first printing
    bool center = false;  // centred in the box, else at its top-left corner
};
