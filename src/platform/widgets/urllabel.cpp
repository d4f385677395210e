/*
 * Paints a one-line link whose look follows m_hovered, which the enter and leave events switch
 * before asking for a repaint. The address is kept as given and only examined on a click, when
 * openableAddress either returns the text to open or an empty string that stops the click there.
 */
#include "platform/widgets/urllabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

TAsUrlLabel::TAsUrlLabel(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TAsUrlLabel::setText(const QString &text)
{
    m_text = text;
    update();
}

void TAsUrlLabel::setUrl(const QString &url)
{
    m_url = url;
}

void TAsUrlLabel::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    update();
}

void TAsUrlLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TAsUrlLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont look = font();
    look.setUnderline(m_hovered);
    painter.setFont(look);
    painter.setPen(m_hovered ? m_hoverColor : palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, m_text);
}

void TAsUrlLabel::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void TAsUrlLabel::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void TAsUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the widget that took the press, even with the pointer elsewhere
    // by then, so dragging off the link before letting go opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const QString address = openableAddress(m_url);
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

QString openableAddress(const QString &url)
{
    qsizetype first = 0;
    qsizetype last = url.size();
    // Codes up to 32 are cut from both ends; a text made only of them ends with first == last and
    // so comes out empty.
    while (first < last && url.at(first).unicode() <= 32)
        ++first;
    while (last > first && url.at(last - 1).unicode() <= 32)
        --last;
    const QString trimmed = url.mid(first, last - first);
    const QUrl parsed(trimmed, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // An address without a scheme, such as a bare host name, is refused as well, since its scheme
    // is empty.
    const bool allowed = scheme == u"mailto" || scheme == u"http" || scheme == u"https";
    return parsed.isValid() && allowed ? trimmed : QString();
}
