#include "platform/chart/chart.h"

#include "platform/chart/chartpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TChart::TChart(QWidget *parent) : QWidget(parent)
{
    // A right click belongs to the window, which asks whether to quit.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The window may give the chart the keyboard focus, but neither Tab nor
    // a click brings it back once it has gone.
    setFocusPolicy(Qt::NoFocus);
    m_series.setOnChange([this] { update(); });
}

void TChart::setTitleFirstLine(const QString &line)
{
    m_settings.title.first() = line;
    update();
}

QSize TChart::sizeHint() const
{
    return {340, 260};
}

void TChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ChartPainter(m_settings, m_series).paint(painter, rect());
}

void TChart::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    events::fire(OnMouseDown, static_cast<QObject *>(this), event->button(), event->modifiers(),
                 at.x(), at.y());
    // The chart's own handling of a press is to do nothing.
    event->accept();
}

// The chart is a window of its own: what the mouse does on it never reaches
// the elements the window paints beneath it.
void TChart::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TChart::wheelEvent(QWheelEvent *event)
{
    bool handled = false;
    events::fire(OnMouseWheel, static_cast<QObject *>(this), event->modifiers(),
                 event->angleDelta().y(), event->globalPosition().toPoint(), handled);
    if (handled)
        event->accept();
    else
        event->ignore();
}
