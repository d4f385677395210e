/*
 * Paints a picture unscaled and turns a left press and release into OnClick. The loaded image
 * stays in m_source, and rebuild derives the drawn pixmap from it, so transparency can be switched
 * either way without loading again.
 */
#include "platform/image.h"

#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString &resource)
{
    m_source = loadPicture(resource);
    rebuild();
}

void TImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    rebuild();
}

void TImage::setCenter(bool center)
{
    m_center = center;
    update();
}

void TImage::rebuild()
{
    m_picture = QPixmap::fromImage(m_source);
    if (m_transparent && !m_source.isNull()) {
        // The bottom-left pixel, (0, 29) in a picture 30 high, gives the colour that turns
        // transparent wherever it occurs.
        const QRgb key = m_source.pixel(0, m_source.height() - 1);
        m_picture.setMask(QBitmap::fromImage(m_source.createMaskFromColor(key, Qt::MaskInColor)));
    }
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QPoint origin = m_center ? QPoint((width() - m_picture.width()) / 2,
                                            (height() - m_picture.height()) / 2)
                                   : QPoint(0, 0);
    painter.drawPixmap(origin, m_picture);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

// Qt sends a double click in place of the second press; leaving that unmarked makes the pair fire
// OnClick once.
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
    // Cleared before the handler, which may let further mouse events in.
    m_pressed = false;
    if (clicked)
        events::fire(OnClick, this);
}
