#pragma once
// The chart control: one bar series under a title, drawn flat on white.
// Its view is fixed: the mouse never zooms, pans or selects anything.
#include "platform/chart/barseries.h"
#include "platform/chart/chartsettings.h"
#include "platform/application/events.h"

#include <QStringList>
#include <QWidget>

class TChart : public QWidget
{
    Q_OBJECT

public:
    explicit TChart(QWidget *parent = nullptr);

    TBarSeries *series() { return &m_series; }
    const TBarSeries *series() const { return &m_series; }

    const QStringList &title() const { return m_settings.title; }
    void setTitleFirstLine(const QString &line);

    QSize sizeHint() const override;

    // Raised for every press of any button, the second press of a double
    // click included (QWidget hands that one to mousePressEvent), before the
    // chart's own (empty) handling.
    TMouseEvent OnMouseDown;
    // A wheel turn the handler marks handled goes no further.
    TMouseWheelEvent OnMouseWheel;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    ChartSettings m_settings;
    TBarSeries m_series;
};
