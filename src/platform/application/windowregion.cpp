/*
 * Builds a rounded rectangle as a union of one-pixel-high strips, each shortened at both ends by
 * the corner ellipse's inset at that row.
 */
#include "platform/application/windowregion.h"

#include <algorithm>
#include <cmath>

QRegion roundRectRegion(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight)
{
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (width <= 0 || height <= 0)
        return {};
    const double rx = std::min(ellipseWidth, width) / 2.0;
    const double ry = std::min(ellipseHeight, height) / 2.0;
    QRegion region;
    for (int row = 0; row < height; ++row) {
        // Distance of the row's centre from the nearer corner ellipse's centre line.
        const double centre = row + 0.5;
        const double dy = centre < ry ? ry - centre : (centre > height - ry ? centre - (height - ry) : 0.0);
        // With a 20 by 20 ellipse, row 0 has dy 9.5 and inset 6.88, so 7 pixels go at each end. A
        // zero ry leaves dy at 0, which avoids the division.
        const double inset = dy > 0.0 ? rx - rx * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (ry * ry))) : 0.0;
        const int left = static_cast<int>(std::lround(inset));
        if (width - 2 * left > 0)
            region += QRect(x1 + left, y1 + row, width - 2 * left, 1);
    }
    return region;
}
