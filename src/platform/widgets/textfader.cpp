#include "platform/widgets/textfader.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int TextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

TTextFader::TTextFader(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { step(); });
}

void TTextFader::setLines(const QStringList &lines)
{
    m_cycle.setLines(lines);
}

void TTextFader::setFadeStep(int percent)
{
    m_cycle.setFadeStep(percent);
}

void TTextFader::setFadeDelay(int milliseconds)
{
    m_cycle.setFadeDelay(milliseconds);
}

void TTextFader::setLineDelay(int milliseconds)
{
    m_cycle.setLineDelay(milliseconds);
}

void TTextFader::setActive(bool active)
{
    if (!active)
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start(m_cycle.interval());
}

bool TTextFader::active() const
{
    return m_timer->isActive();
}

void TTextFader::step()
{
    m_timer->start(m_cycle.tick());
    // Each step is shown as it comes, not merged with the next one.
    repaint();
}

// The blend of two pictures of the line, one with the current text weighted
// by the level and one with the previous text weighted by the rest, comes
// down to one picture of letters whose coverage is the weighted sum of the
// two texts' coverages: built in a layer of its own, then laid over what
// lies beneath.
void TTextFader::paintEvent(QPaintEvent *)
{
    const int level = m_cycle.level();
    QImage letters(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    letters.setDevicePixelRatio(devicePixelRatio());
    letters.fill(Qt::transparent);
    {
        QPainter layer(&letters);
        drawText(layer, m_cycle.previousText(), 100 - level);
        layer.setCompositionMode(QPainter::CompositionMode_Plus);
        drawText(layer, m_cycle.currentText(), level);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, letters);
}

void TTextFader::drawText(QPainter &painter, const QString &text, int weight) const
{
    if (text.isEmpty() || weight <= 0)
        return;
    const int blockHeight = fontMetrics().boundingRect(QRect(0, 0, width(), 0), TextFlags, text).height();
    // Integer division rounds toward zero, also for a block taller than the line.
    const int top = (height() - blockHeight) / 2;
    painter.save();
    painter.setOpacity(weight / 100.0);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, top, width(), blockHeight), TextFlags, text);
    painter.restore();
}
