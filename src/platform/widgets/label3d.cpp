#include "platform/widgets/label3d.h"

#include <QEvent>
#include <QPainter>

TLabel3D::TLabel3D(QWidget *parent) : QWidget(parent) {}

void TLabel3D::setText(const QString &text)
{
    m_text = text;
    fitToText();
}

// Like the other labels of the layouts, the box grows to hold its text and
// shadow, so that a wider substitute typeface never cuts the title off.
void TLabel3D::fitToText()
{
    const QSize needed = QFontMetrics(font()).size(Qt::TextSingleLine, m_text)
                         + QSize(m_shadowSize, m_shadowSize);
    resize(std::max(width(), needed.width()), std::max(height(), needed.height()));
    update();
}

void TLabel3D::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void TLabel3D::setShadowColor(const QColor &color)
{
    m_shadowColor = color;
    update();
}

void TLabel3D::setShadowSize(int size)
{
    m_shadowSize = size;
    update();
}

void TLabel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(m_shadowColor);
    painter.drawText(rect().translated(m_shadowSize, m_shadowSize), flags, m_text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), flags, m_text);
}
