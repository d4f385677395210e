#pragma once
// The look of a chart beyond its bars. The defaults are the program's chart;
// the legend, zoom, walls and value-axis line and grid are always off.
#include <QString>
#include <QStringList>

struct ChartSettings
{
    int color = 0xFFFFFF;  // background, as a colour value
    // Every line is shown; only the first is ever rewritten.
    QStringList title{QStringLiteral(" ")};
    QString titleFontFamily = QStringLiteral("Arial");
    int titleFontPixelSize = 16;
    bool titleFontBold = true;
    int titleColor = 32896;  // olive
    int depthPerMille = 15;  // of the width inside the margins
};
