#pragma once
// A label drawn twice: first in the shadow colour, offset to the right and
// down, then in its own colour in place, at the upper left of its box.
#include <QColor>
#include <QWidget>

class TLabel3D : public QWidget
{
    Q_OBJECT

public:
    explicit TLabel3D(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setShadowColor(const QColor &color);
    void setShadowSize(int size);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    QString m_text;
    QColor m_shadowColor = QColor(51, 51, 51);
    int m_shadowSize = 3;
};
