#include "platform/chart/chartpainter.h"

#include "platform/chart/barseries.h"
#include "platform/chart/chartsettings.h"
#include "platform/core/conversions.h"
#include "platform/core/regionalsettings.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {
constexpr int tickLength = 4;
constexpr int labelGap = 2;
constexpr int titleGap = 4;
constexpr int markPadding = 3;
// "#,##0.###": the value axis writes at most three decimals.
constexpr int axisDecimals = 3;
constexpr long double smallestStep = 0.001L;
// Lines are filled as rows and columns of pixels rather than stroked, so
// that they stay exact when a page scales the chart.
const QColor axisColor(Qt::black);
const QColor tickColor(128, 128, 128);
const QColor labelColor(Qt::black);
const QColor markTextColor(Qt::black);
const QColor markFrameColor(Qt::black);
const QColor markLineColor(Qt::white);

// 8 points on a 96 dpi screen, given in pixels so that a scaled page keeps
// the proportions of the screen chart.
QFont smallFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

QFont titleFont(const ChartSettings &chart)
{
    QFont font(chart.titleFontFamily);
    font.setPixelSize(chart.titleFontPixelSize);
    font.setBold(chart.titleFontBold);
    return font;
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw`.
long double niceStep(long double raw)
{
    if (!(raw > smallestStep))
        return smallestStep;
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (long double multiple : {1.0L, 2.0L, 5.0L})
        if (multiple * power >= raw * (1 - 1e-9L))
            return multiple * power;
    return 10 * power;
}

QString scaleText(long double value, const FormatSettings &regional)
{
    return Conversions::formatGrouped(value, axisDecimals, regional.decimalSeparator,
                                      regional.thousandSeparator);
}
} // namespace

// Where everything goes, worked out before anything is drawn. The plot is
// the front plane: bars stand on its bottom edge and recede up and to the
// right by `depth`. The value scale works in the extended format, where no
// double, however large, overflows it.
struct ChartGeometry
{
    QRect area;
    FormatSettings regional;
    QFont smallFont;
    int marginX = 0;
    int marginY = 0;
    int depth = 0;
    int plotLeft = 0;
    int plotRight = 0;
    int plotTop = 0;
    int plotBottom = 0;  // the pixel row of `lowest`
    long double lowest = 0;
    long double pixelsPerUnit = 1;
    double firstPosition = 0;
    double slotWidth = 1;  // pixels per position along the category axis
    QList<long double> scaleValues;

    int yOf(long double value) const
    {
        return plotBottom - int(std::lround((value - lowest) * pixelsPerUnit));
    }
    double centreOf(double position) const
    {
        return plotLeft + (position - firstPosition + 0.5) * slotWidth;
    }
};

namespace {
struct ValueRange
{
    long double lowest;
    long double highest;
};

// Zero always lies inside; an empty or flat series still gets a unit range.
ValueRange valueRange(const TBarSeries &series)
{
    ValueRange range{0, 0};
    for (int i = 0; i < series.Count(); ++i) {
        range.lowest = std::min(range.lowest, (long double)series.point(i).value);
        range.highest = std::max(range.highest, (long double)series.point(i).value);
    }
    if (range.highest == range.lowest)
        range.highest = range.lowest + 1;
    return range;
}

int markHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 2;
}

void layOutVertically(ChartGeometry &g, const ChartSettings &chart, const TBarSeries &series,
                      const QFontMetrics &small, const QFontMetrics &title)
{
    const int titleBottom = g.area.top() + g.marginY + int(chart.title.size()) * title.height();
    g.plotTop = titleBottom + titleGap;
    g.plotBottom = std::max(g.plotTop + 1, g.area.top() + g.area.height() - g.marginY
                                               - small.height() - tickLength - labelGap);
    const int plotHeight = g.plotBottom - g.plotTop;

    // Room above the highest bar for its top face and its mark.
    const auto &bars = series.settings();
    const int headroom =
        g.depth + (bars.marksVisible ? bars.arrowLength + markHeight(small) : 0);
    const ValueRange range = valueRange(series);
    g.lowest = range.lowest;
    g.pixelsPerUnit = std::max(1, plotHeight - headroom) / (range.highest - range.lowest);

    if (series.Count() == 0)
        return;
    const long double axisHighest = g.lowest + plotHeight / g.pixelsPerUnit;
    const int maxLabels = std::max(1, plotHeight / (small.height() + 4));
    const long double step = niceStep((axisHighest - g.lowest) / maxLabels);
    const long double first = std::ceil(g.lowest / step);
    const int count = std::min(maxLabels + 1, int(std::floor(axisHighest / step) - first) + 1);
    for (int i = 0; i < count; ++i)
        g.scaleValues.append((first + i) * step);
}

void layOutHorizontally(ChartGeometry &g, const TBarSeries &series, const QFontMetrics &small)
{
    int labelWidth = 0;
    for (long double value : std::as_const(g.scaleValues))
        labelWidth = std::max(labelWidth,
                              small.horizontalAdvance(scaleText(value, g.regional)));
    // Numbers too wide for a third of the chart are cut at its left edge
    // rather than pushing the bars out of sight.
    labelWidth = std::min(labelWidth, g.area.width() / 3);
    g.plotLeft = g.area.left() + g.marginX + (labelWidth > 0 ? labelWidth + labelGap + tickLength : 0);
    g.plotRight = std::max(g.plotLeft + 1, g.area.left() + g.area.width() - g.marginX - g.depth);

    if (series.Count() == 0)
        return;
    double first = series.point(0).position;
    double last = first;
    for (int i = 1; i < series.Count(); ++i) {
        first = std::min(first, series.point(i).position);
        last = std::max(last, series.point(i).position);
    }
    g.firstPosition = first;
    g.slotWidth = (g.plotRight - g.plotLeft) / (last - first + 1);
}

ChartGeometry layOut(QPainter &painter, const QRect &area, const ChartSettings &chart,
                     const TBarSeries &series)
{
    ChartGeometry g;
    g.area = area;
    // Read at each drawing, so a change of the regional settings shows at once.
    g.regional = RegionalSettings::current();
    g.smallFont = smallFont();
    g.marginX = int(std::lround(area.width() * 0.03));
    g.marginY = int(std::lround(area.height() * 0.03));
    g.depth = int(std::lround((area.width() - 2 * g.marginX) * chart.depthPerMille / 1000.0));

    const QFontMetrics small(g.smallFont, painter.device());
    const QFontMetrics title(titleFont(chart), painter.device());
    layOutVertically(g, chart, series, small, title);
    layOutHorizontally(g, series, small);
    return g;
}

QColor blend(const QColor &from, const QColor &to, double share)
{
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The bar's colour in its top row, white in its bottom row, one band per
// row up to 256 bands.
void fillGradient(QPainter &painter, const QRect &face, const QColor &color)
{
    const int rows = face.height();
    const int bands = std::min(rows, 256);
    for (int band = 0; band < bands; ++band) {
        const int top = face.top() + int(qint64(band) * rows / bands);
        const int bottom = face.top() + int(qint64(band + 1) * rows / bands);
        const double share = bands == 1 ? 0.0 : double(band) / (bands - 1);
        painter.fillRect(QRect(face.left(), top, face.width(), bottom - top),
                         blend(color, Qt::white, share));
    }
}

struct BarBox
{
    int left;
    int right;  // one past the last column of the front face
    int top;
    int bottom;  // one past the last row of the front face
};

BarBox barBox(const ChartGeometry &g, const TBarSeries &series, int index)
{
    const TBarSeries::Point &point = series.point(index);
    const double width = g.slotWidth * series.settings().barWidthPercent / 100.0;
    const int left = int(std::lround(g.centreOf(point.position) - width / 2));
    const int right = left + std::max(1, int(std::lround(width)));
    const int zero = g.yOf(0);
    const int end = g.yOf(point.value);
    return {left, right, std::min(zero, end), std::max(zero, end)};
}
} // namespace

ChartPainter::ChartPainter(const ChartSettings &chart, const TBarSeries &series)
    : m_chart(chart), m_series(series)
{
}

void ChartPainter::paint(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const ChartGeometry geometry = layOut(painter, area, m_chart, m_series);

    drawBackground(painter, geometry);
    drawTitle(painter, geometry);
    drawValueAxis(painter, geometry);
    drawCategoryAxis(painter, geometry);
    for (int i = 0; i < m_series.Count(); ++i)
        drawBar(painter, geometry, i);
    // Marks come last so that no neighbouring bar hides one.
    if (m_series.settings().marksVisible)
        for (int i = 0; i < m_series.Count(); ++i)
            drawMark(painter, geometry, i);
    painter.restore();
}

void ChartPainter::paintScaled(QPainter &painter, const QSize &layoutSize,
                               const QRectF &target) const
{
    if (layoutSize.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    paint(painter, QRect(QPoint(0, 0), layoutSize));
    painter.restore();
}

void ChartPainter::drawBackground(QPainter &painter, const ChartGeometry &g) const
{
    painter.fillRect(g.area, colorFromValue(m_chart.color));
}

void ChartPainter::drawTitle(QPainter &painter, const ChartGeometry &g) const
{
    painter.save();
    painter.setFont(titleFont(m_chart));
    painter.setPen(colorFromValue(m_chart.titleColor));
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = g.area.width() - 2 * g.marginX;
    int top = g.area.top() + g.marginY;
    // The names have no length limit: a line wider than the chart is cut
    // short with an ellipsis rather than spilling over the edges.
    for (const QString &line : m_chart.title) {
        const QRect box(g.area.left() + g.marginX, top, width, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         metrics.elidedText(line, Qt::ElideRight, width));
        top += metrics.height();
    }
    painter.restore();
}

void ChartPainter::drawValueAxis(QPainter &painter, const ChartGeometry &g) const
{
    painter.save();
    painter.setFont(g.smallFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int labelRight = g.plotLeft - tickLength - labelGap - 1;
    for (long double value : g.scaleValues) {
        const int y = g.yOf(value);
        painter.fillRect(QRect(g.plotLeft - tickLength, y, tickLength, 1), tickColor);
        painter.setPen(labelColor);
        const QRect box(g.area.left(), y - metrics.height() / 2, labelRight - g.area.left() + 1,
                        metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         scaleText(value, g.regional));
    }
    painter.restore();
}

void ChartPainter::drawCategoryAxis(QPainter &painter, const ChartGeometry &g) const
{
    painter.save();
    painter.fillRect(QRect(g.plotLeft, g.plotBottom, g.plotRight - g.plotLeft + 1, 1), axisColor);
    painter.setFont(g.smallFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int labelTop = g.plotBottom + tickLength + labelGap;
    for (int i = 0; i < m_series.Count(); ++i) {
        const TBarSeries::Point &point = m_series.point(i);
        const int x = int(std::lround(g.centreOf(point.position)));
        painter.fillRect(QRect(x, g.plotBottom + 1, 1, tickLength), tickColor);
        painter.setPen(labelColor);
        const int width = std::max(1, int(g.slotWidth));
        painter.drawText(QRect(x - width / 2, labelTop, width, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, point.label);
    }
    painter.restore();
}

void ChartPainter::drawBar(QPainter &painter, const ChartGeometry &g, int index) const
{
    const BarBox bar = barBox(g, m_series, index);
    const QColor color = colorFromValue(m_series.point(index).colorValue);
    const int d = g.depth;

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPolygon topFace{{bar.left, bar.top},
                           {bar.right, bar.top},
                           {bar.right + d, bar.top - d},
                           {bar.left + d, bar.top - d}};
    const QPolygon sideFace{{bar.right, bar.top},
                            {bar.right + d, bar.top - d},
                            {bar.right + d, bar.bottom - d},
                            {bar.right, bar.bottom}};
    painter.drawPolygon(topFace);
    painter.drawPolygon(sideFace);
    fillGradient(painter, QRect(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top),
                 color);
    painter.restore();
}

void ChartPainter::drawMark(QPainter &painter, const ChartGeometry &g, int index) const
{
    const TBarSeries::Settings &bars = m_series.settings();
    const BarBox bar = barBox(g, m_series, index);
    const QString text = m_series.markText(index, g.regional);

    painter.save();
    painter.setFont(g.smallFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text) + 2 * markPadding;
    const int height = markHeight(metrics);
    // Centred on the middle of the bar's depth.
    const int centre = (bar.left + bar.right) / 2 + g.depth / 2;
    const int boxBottom = bar.top - bars.arrowLength;
    const QRect box(centre - width / 2, boxBottom - height, width, height);

    painter.fillRect(QRect(centre, boxBottom, 1, bar.top - g.depth - boxBottom), markLineColor);
    painter.fillRect(box, markFrameColor);
    painter.fillRect(box.adjusted(1, 1, -1, -1), colorFromValue(bars.markBackColor));
    painter.setPen(markTextColor);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}
