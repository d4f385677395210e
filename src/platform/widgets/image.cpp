/*
 * Shows a picture resource that is decoded only when first needed. Changing the resource or the
 * transparency replaces the pending decoding and asks for a repaint; the paint then fetches the
 * picture and draws it. The mouse handlers share one flag, which pairs a left press with its
 * release to make a click.
 */
#include "platform/widgets/image.h"

#include "platform/core/errors.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString &resource)
{
    m_resource = resource;
    deferDecoding();
}

void TImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    deferDecoding();
}

void TImage::setCenter(bool center)
{
    m_center = center;
    update();
}

void TImage::deferDecoding()
{
    // The resource and the transparency are read when the decoding runs, so setting both before a
    // paint costs one decoding.
    m_picture = DeferredPicture([this] { return readyToDraw(loadPicture(m_resource)); });
    update();
}

// The picture is kept once, ready to draw: where transparent, the colour of
// its lower-left pixel becomes see-through.
QImage TImage::readyToDraw(QImage picture) const
{
    // RGB32 makes every pixel opaque, so the comparison with the key below depends on colour
    // alone.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    if (!m_transparent || picture.isNull())
        return picture;
    const QRgb key = picture.pixel(0, picture.height() - 1);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage *shown = nullptr;
    try {
        shown = &picture();
    } catch (const Exception &failure) {
        // The test suite decodes every embedded picture; one broken all the
        // same is left blank rather than failing a paint.
        qWarning("%s", qPrintable(failure.message()));
        // Without a decoder the next paints find a null picture and stop, instead of decoding and
        // warning again.
        m_picture = DeferredPicture();
        return;
    }
    if (shown->isNull())
        return;
    QPainter painter(this);
    // A picture wider than its box gets a negative origin and loses both sides equally: 140 in 100
    // starts at -20.
    const QPoint origin = m_center ? QPoint((width() - shown->width()) / 2,
                                            (height() - shown->height()) / 2)
                                   : QPoint(0, 0);
    painter.drawImage(origin, *shown);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, so the release that follows finds no press to
    // complete.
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
