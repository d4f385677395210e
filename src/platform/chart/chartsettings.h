#pragma once
// The look of a chart beyond its bars. The defaults are the program's chart;
// the legend, zoom, walls and value-axis line and grid are always off.
#include <QColor>
#include <QString>
#include <QStringList>

// The layouts store colours as one number: red + 256 * green + 65536 * blue.
inline QColor colorFromValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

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
