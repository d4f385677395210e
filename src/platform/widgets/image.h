#pragma once
// A picture drawn unscaled (or centred) in its box. Transparent pictures do
// not paint the colour of their lower-left pixel. A click runs OnClick when
// the left button is pressed and released over the picture; the second press
// of a double click runs nothing, and a picture never takes the focus.
#include "platform/application/events.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    TNotifyEvent OnClick;

    // A resource path: PNG through Qt, JPEG through libjpeg.
    void setPicture(const QString &resource);
    void setTransparent(bool transparent);
    void setCenter(bool center);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void clearTransparentColour();

    QImage m_picture;
    bool m_transparent = false;
    bool m_center = false;
    bool m_pressed = false;
};
