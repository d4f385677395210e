#pragma once
// Draws a report's page on any paged device, a printer or a PDF file alike.
// Millimetres are measured from the paper's top-left corner, whatever the
// device's printable area: what lies outside it is lost.
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;
class QPagedPaintDevice;
class TQRBand;
class TQuickRep;
struct TQRChart;
struct TQRImage;
class TQRLabel;
struct TQRRichText;
struct TQRShape;

class ReportRenderer
{
public:
    // One page on `device`, whose paper and orientation the caller has set:
    // the detail band once, whole, its top-left corner at the top and left
    // margins, however far it runs past the bottom margin.
    // `beforeHandover` runs once the page is drawn, before the document is
    // ended and so handed over.
    static void render(const TQuickRep &report, QPagedPaintDevice &device,
                       const std::function<void()> &beforeHandover = {});

    // `painter` is open on a device whose origin is the paper's top-left
    // corner.
    explicit ReportRenderer(QPainter &painter);

    // The band's area white, then its elements in their order.
    void paintBand(const TQRBand &band, QPointF topLeftMillimetres);

private:
    QRectF toDevice(const QRectF &millimetres) const;

    void draw(const TQRLabel &label);
    void draw(const TQRShape &shape);
    void draw(const TQRImage &image);
    void draw(const TQRRichText &area);
    void draw(const TQRChart &frame);

    QPainter &m_painter;
    QPointF m_origin;  // millimetres
    qreal m_dotsPerMillimetreX;
    qreal m_dotsPerMillimetreY;
};
