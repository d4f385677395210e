#pragma once
// A link: its text in the normal look, underlined in the hover colour while
// the pointer is over it; a left click hands its address to the desktop.
#include <QColor>
#include <QWidget>

class TAsUrlLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TAsUrlLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setUrl(const QString &url);
    void setHoverColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);
    QString text() const { return m_text; }
    QString url() const { return m_url; }
    bool hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    QString m_url;
    QColor m_hoverColor = QColor(255, 255, 128);
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_hovered = false;
};

// The address, trimmed of blanks and control characters, as the desktop's
// opener gets it; empty when its scheme is neither mail nor web, so that a
// link can never start a program or open a local file.
QString openableAddress(const QString &url);
