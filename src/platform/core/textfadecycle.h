#pragma once
// The fading line's state, apart from any widget or clock: which line it
// shows, how far the current text has replaced the previous one, and after
// how long it wants its next step. Its owner's timer calls tick() once the
// interval it last asked for has passed.
#include <QString>
#include <QStringList>

class TextFadeCycle
{
public:
    // The wait before the very first step, once the line is started.
    static constexpr int FirstTickDelay = 5;

    void setLines(const QStringList &lines);
    void setFadeStep(int percent);
    void setFadeDelay(int milliseconds);
    void setLineDelay(int milliseconds);

    // One step: a finished fade moves on to the next line (after the last
    // comes the first again), then the level rises by the fade step.
    // Returns the interval until the next step, in milliseconds.
    int tick();

    const QString &previousText() const { return m_previous; }
    const QString &currentText() const { return m_current; }
    // How far the current text has replaced the previous one, 0 to 100.
    int level() const { return m_level; }
    // -1 until the first line is reached.
    qsizetype lineIndex() const { return m_index; }
    int interval() const { return m_interval; }

private:
    QStringList m_lines;
    qsizetype m_index = -1;
    QString m_previous;
    QString m_current;
    int m_level = 100;
    int m_interval = FirstTickDelay;
    int m_fadeStep = 4;
    int m_fadeDelay = 30;
    int m_lineDelay = 1250;
};
