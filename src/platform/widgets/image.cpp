#include "platform/widgets/image.h"

#include "platform/widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString &resource)
{
    m_picture = loadPicture(resource).convertToFormat(QImage::Format_RGB32);
    if (m_transparent)
        clearTransparentColour();
    update();
}

void TImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    if (transparent)
        clearTransparentColour();
    update();
}

void TImage::setCenter(bool center)
{
    m_center = center;
    update();
}

// The picture is kept once, ready to draw: the colour of its lower-left pixel
// becomes see-through.
void TImage::clearTransparentColour()
{
    if (m_picture.isNull() || m_picture.hasAlphaChannel())
        return;
    const QRgb key = m_picture.pixel(0, m_picture.height() - 1);
    m_picture = m_picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m_picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        for (int x = 0; x < m_picture.width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    m_picture = m_picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QPoint origin = m_center ? QPoint((width() - m_picture.width()) / 2,
                                            (height() - m_picture.height()) / 2)
                                   : QPoint(0, 0);
    painter.drawImage(origin, m_picture);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        events::fire(OnClick, this);
}
