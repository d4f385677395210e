#pragma once
// Where a window of the given outer size stands centred on a screen: each
// coordinate rounded down and never left of or above the screen's corner.
#include <QPoint>
#include <QScreen>
#include <QSize>

#include <algorithm>

inline QPoint centredOn(const QScreen &screen, const QSize &size)
{
    const QRect area = screen.geometry();
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2)};
}
