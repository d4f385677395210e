#pragma once
// Fits one line of a label into the width of its box on a given device.
#include <QFont>
#include <QString>

class QPaintDevice;

// Smaller than this a printed text is no longer read with ease.
inline constexpr qreal smallestLegiblePointSize = 6;

struct FittedText
{
    QFont font;
    QString text;
};

// The text whole at the font's own size where it fits in `width` device
// units; else whole at the largest smaller size that fits, in steps of a
// tenth of a point down to smallestLegiblePointSize; past that, at that size
// and cut short with an ellipsis. `font` is sized in points.
FittedText fitToWidth(const QString &text, const QFont &font, qreal width,
                      const QPaintDevice *device);
