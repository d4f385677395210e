#pragma once
// A line of text that shows its lines one after another, each cross-faded
// in over the previous one on a timer, for as long as it is active, shown
// or not. Only the letters are painted: whatever lies beneath shows around
// them. Each text is centred, broken at word boundaries where it is wider
// than the line, and drawn as it is ("&" included).
#include "platform/core/textfadecycle.h"

#include <QWidget>

class QTimer;

class TTextFader : public QWidget
{
    Q_OBJECT

public:
    explicit TTextFader(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    void setFadeStep(int percent);
    void setFadeDelay(int milliseconds);
    void setLineDelay(int milliseconds);
    // Starting gives the first step after TextFadeCycle::FirstTickDelay.
    void setActive(bool active);
    bool active() const;

    const TextFadeCycle &cycle() const { return m_cycle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    void drawText(QPainter &painter, const QString &text, int weight) const;

    TextFadeCycle m_cycle;
    QTimer *m_timer;
};
