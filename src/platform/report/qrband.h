#pragma once
// A report band: a white area of fixed size holding the report's elements,
// drawn in the order they were added. Every element's box is in millimetres
// from the band's top-left corner.
#include "platform/chart/barseries.h"
#include "platform/chart/chartsettings.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <deque>
#include <variant>

// A report label: one line of text in a fixed box on a band, its box filled
// with the background colour before the text is drawn at its top. A text too
// wide for its box is fitted by the renderer (labelfitting.h).
class TQRLabel
{
public:
    QRectF box;
    QFont font;  // in points: the page's size, whatever the device
    QColor color = Qt::black;
    QColor background = Qt::white;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The box is fitted to the text around the box's centre line.
    bool autoSize = false;

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

private:
    QString m_caption;
};

// A report rectangle: filled with its brush and outlined with a one-pixel pen
// (of a 96 dpi screen) inside its box.
struct TQRShape
{
    QRectF box;
    QColor brush = Qt::white;
    QColor pen = Qt::black;
};

// A report picture, printed unscaled: each of its pixels takes the size of a
// pixel of a 96 dpi screen. Whatever passes the box is clipped.
struct TQRImage
{
    QRectF box;
    QImage picture;
    bool center = false;  // centred in the box, else at its top-left corner
};

// A report text area: its text wrapped within the box in its default font,
// with no background and no frame, so that an empty area prints nothing.
struct TQRRichText
{
    QRectF box;
    QFont font;
    QString text;
};

// A report chart frame: the chart is laid out at its screen size in pixels
// and stretched over the frame.
struct TQRChart
{
    QRectF box;
    QSize layoutSize;
    ChartSettings chart;
    TBarSeries series;
};

using TQRElement = std::variant<TQRLabel, TQRShape, TQRImage, TQRRichText, TQRChart>;

class TQRBand
{
public:
    QSizeF size;  // millimetres
    QColor color = Qt::white;

    // Adds an element on top of the others; the reference stays valid for
    // the band's life.
    template <typename Element>
    Element &add(Element element)
    {
        return std::get<Element>(m_elements.emplace_back(std::move(element)));
    }

    const std::deque<TQRElement> &elements() const { return m_elements; }

private:
    std::deque<TQRElement> m_elements;
};
