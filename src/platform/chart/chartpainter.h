#pragma once
// Draws a chart into any painter: the widget on screen and the print sheet on
// paper share it. The chart is laid out in pixels of its own size; a page
// scales it with paintScaled().
#include <QRect>

class QPainter;
class TBarSeries;
struct ChartSettings;
struct ChartGeometry;

class ChartPainter
{
public:
    ChartPainter(const ChartSettings &chart, const TBarSeries &series);

    void paint(QPainter &painter, const QRect &area) const;
    // Lays the chart out at `layoutSize` and stretches it over `target`.
    void paintScaled(QPainter &painter, const QSize &layoutSize, const QRectF &target) const;

private:
    void drawBackground(QPainter &painter, const ChartGeometry &geometry) const;
    void drawTitle(QPainter &painter, const ChartGeometry &geometry) const;
    void drawValueAxis(QPainter &painter, const ChartGeometry &geometry) const;
    void drawCategoryAxis(QPainter &painter, const ChartGeometry &geometry) const;
    void drawBar(QPainter &painter, const ChartGeometry &geometry, int index) const;
    void drawMark(QPainter &painter, const ChartGeometry &geometry, int index) const;

    const ChartSettings &m_chart;
    const TBarSeries &m_series;
};
