#pragma once
// A report label: one line of text in a fixed box on a band, its box filled
// with the background colour before the text is drawn at its top. A text too
// wide for its box is fitted by the renderer (labelfitting.h).
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class TQRLabel
{
public:
    QRectF box;  // millimetres from the band's top-left corner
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
