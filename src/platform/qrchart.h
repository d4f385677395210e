#pragma once
// A report chart frame: the chart is laid out at its screen size in pixels
// and stretched over the frame.
#include "platform/barseries.h"
#include "platform/chartsettings.h"

#include <QRectF>
#include <QSize>

struct TQRChart
{
    QRectF box;  // millimetres from the band's top-left corner
    QSize layoutSize;
    ChartSettings chart;
    TBarSeries series;
};
