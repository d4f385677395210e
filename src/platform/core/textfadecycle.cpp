/*
 * Steps a text cross-fade: each tick raises a level that stops at 100, where the fade delay gives
 * way to the line delay.
 */
#include "platform/core/textfadecycle.h"

#include <algorithm>

void TextFadeCycle::setLines(const QStringList &lines)
{
    m_lines = lines;
}

void TextFadeCycle::setFadeStep(int percent)
{
    m_fadeStep = percent;
}

void TextFadeCycle::setFadeDelay(int milliseconds)
{
    m_fadeDelay = milliseconds;
}

void TextFadeCycle::setLineDelay(int milliseconds)
{
    m_lineDelay = milliseconds;
}

int TextFadeCycle::tick()
{
    if (m_level == 100) {
        if (m_lines.isEmpty()) {
            // Nothing to show: wait a line's time and look again.
            m_interval = m_lineDelay;
            return m_interval;
        }
        m_previous = m_current;
        // The initial index of -1 becomes 0 here, and the remainder keeps the index in range when
        // setLines has brought a shorter list.
        m_index = (m_index + 1) % m_lines.size();
        m_current = m_lines.at(m_index);
        m_level = 0;
        m_interval = m_fadeDelay;
    }
    m_level = std::min(100, m_level + m_fadeStep);
    if (m_level == 100)
        m_interval = m_lineDelay;
    return m_interval;
}
