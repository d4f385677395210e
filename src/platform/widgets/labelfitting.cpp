#include "platform/widgets/labelfitting.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

FittedText fitToWidth(const QString &text, const QFont &font, qreal width,
                      const QPaintDevice *device)
{
    auto advance = [&](const QFont &candidate) {
        return QFontMetricsF(candidate, device).horizontalAdvance(text);
    };
    const qreal natural = advance(font);
    if (natural <= width)
        return {font, text};

    // Widths grow about in proportion to the size: start from that estimate
    // and step down until the text fits, counting in tenths of a point.
    const int smallest = int(std::lround(smallestLegiblePointSize * 10));
    int tenths = std::min(int(std::floor(font.pointSizeF() * 10)),
                          int(std::floor(font.pointSizeF() * 10 * width / natural)));
    QFont smaller = font;
    for (; tenths >= smallest; --tenths) {
        smaller.setPointSizeF(tenths / 10.0);
        if (advance(smaller) <= width)
            return {smaller, text};
    }
    smaller.setPointSizeF(smallestLegiblePointSize);
    return {smaller, QFontMetricsF(smaller, device).elidedText(text, Qt::ElideRight, width)};
}
