/*
 * Draws a report's band on a paged device, converting millimetres to device dots separately for
 * each axis. render prepares the page and the painter, paintBand sets the origin and fills the
 * background, and std::visit picks the draw overload for each element's type. The overloads place
 * their boxes through toDevice, which relies on the origin paintBand has set. Those for labels,
 * pictures and text restore the painter, so their fonts, pens and clips do not reach later
 * elements.
 */
#include "platform/report/reportrenderer.h"

#include "platform/chart/chartpainter.h"
#include "platform/widgets/labelfitting.h"
#include "platform/report/quickrep.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {
constexpr qreal millimetresPerInch = 25.4;
// Pictures and lines are sized in pixels of the screen they were drawn for.
constexpr qreal screenPixelsPerInch = 96;
} // namespace

void ReportRenderer::render(const TQuickRep &report, QPagedPaintDevice &device,
                            const std::function<void()> &beforeHandover)
{
    QPageLayout layout = device.pageLayout();
    // Moves the drawing origin to the paper's corner; the device's own margins would otherwise be
    // added to the report's.
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);

    QPainter painter;
    // A device that cannot be opened ends the call here, without beforeHandover being run.
    if (!painter.begin(&device))
        return;
    ReportRenderer(painter).paintBand(report.DetailBand,
                                      {report.Page.margins.left(), report.Page.margins.top()});
    if (beforeHandover)
        beforeHandover();
    painter.end();
}

// At 600 dpi a millimetre is 600 / 25.4, about 23.6 dots.
ReportRenderer::ReportRenderer(QPainter &painter)
    : m_painter(painter),
      m_dotsPerMillimetreX(painter.device()->logicalDpiX() / millimetresPerInch),
      m_dotsPerMillimetreY(painter.device()->logicalDpiY() / millimetresPerInch)
{
}

void ReportRenderer::paintBand(const TQRBand &band, QPointF topLeftMillimetres)
{
    m_origin = topLeftMillimetres;
    m_painter.fillRect(toDevice(QRectF(QPointF(0, 0), band.size)), band.color);
    for (const TQRElement &element : band.elements())
        std::visit([this](const auto &each) { draw(each); }, element);
}

QRectF ReportRenderer::toDevice(const QRectF &millimetres) const
{
    // Only the position is shifted, not the size: with a left margin of 15, a box at 10 starts 25
    // mm from the paper's edge.
    const QRectF onPaper = millimetres.translated(m_origin);
    return {onPaper.x() * m_dotsPerMillimetreX, onPaper.y() * m_dotsPerMillimetreY,
            onPaper.width() * m_dotsPerMillimetreX, onPaper.height() * m_dotsPerMillimetreY};
}

void ReportRenderer::draw(const TQRLabel &label)
{
    const QPaintDevice *device = m_painter.device();
    QRectF box = toDevice(label.box);
    if (label.autoSize) {
        // Measured for the device, so the width is already in its dots. Top and centre line stay:
        // a box from 100 to 500 with a text 200 wide becomes 200 to 400.
        const QFontMetricsF metrics(label.font, device);
        const qreal width = metrics.horizontalAdvance(label.Caption());
        box = QRectF(box.center().x() - width / 2, box.top(), width, metrics.height());
    }
    const FittedText fitted = fitToWidth(label.Caption(), label.font, box.width(), device);

    m_painter.save();
    m_painter.fillRect(box, label.background);
    m_painter.setFont(fitted.font);
    m_painter.setPen(label.color);
    m_painter.drawText(box, int(label.alignment) | Qt::AlignTop | Qt::TextSingleLine, fitted.text);
    m_painter.restore();
}

void ReportRenderer::draw(const TQRShape &shape)
{
    const QRectF box = toDevice(shape.box);
    // One screen pixel in device dots: 600 / 96 = 6.25 at 600 dpi.
    const qreal penX = m_dotsPerMillimetreX * millimetresPerInch / screenPixelsPerInch;
    const qreal penY = m_dotsPerMillimetreY * millimetresPerInch / screenPixelsPerInch;
    // Filled rather than stroked, so that the outline stays inside the box.
    m_painter.fillRect(box, shape.pen);
    const QRectF inside = box.adjusted(penX, penY, -penX, -penY);
    // A box no wider or higher than two pens has no inside and stays wholly in the pen colour.
    if (inside.isValid())
        m_painter.fillRect(inside, shape.brush);
}

void ReportRenderer::draw(const TQRImage &image)
{
    const QRectF frame = toDevice(image.box);
    // The size follows from the pixel count alone: 192 pixels make two inches, 1200 dots at 600
    // dpi, whatever the box measures.
    const QSizeF size(image.picture.width() * m_dotsPerMillimetreX * millimetresPerInch / screenPixelsPerInch,
                      image.picture.height() * m_dotsPerMillimetreY * millimetresPerInch / screenPixelsPerInch);
    const QPointF topLeft = image.center
                                ? frame.center() - QPointF(size.width() / 2, size.height() / 2)
                                : frame.topLeft();
    m_painter.save();
    m_painter.setClipRect(frame, Qt::IntersectClip);
    m_painter.drawImage(QRectF(topLeft, size), image.picture);
    m_painter.restore();
}

void ReportRenderer::draw(const TQRRichText &area)
{
    if (area.text.isEmpty())
        return;
    m_painter.save();
    m_painter.setFont(area.font);
    m_painter.setPen(Qt::black);
    const QRectF box = toDevice(area.box);
    // Wrapping limits only the width; the clip cuts off lines that run below the box.
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, area.text);
    m_painter.restore();
}

void ReportRenderer::draw(const TQRChart &frame)
{
    // The frame alone sets the printed size here, so layoutSize is passed on in pixels without
    // conversion.
    ChartPainter(frame.chart, frame.series).paintScaled(m_painter, frame.layoutSize,
                                                        toDevice(frame.box));
}
