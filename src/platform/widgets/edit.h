#pragma once
// A single-line edit field with the behaviour the windows rely on: a key
// filter that sees every typed character before the field does, a character
// limit that binds only what the user types or pastes, upper-case mode,
// read-only without greying, and the automatic drag of the result fields.
// In upper-case mode every way in ends in capitals, QLineEdit's own setText
// and insert included.
#include "platform/application/events.h"

#include <QLineEdit>

class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    // 0 means no limit. Unlike QLineEdit::maxLength it never cuts a text the
    // program writes.
    void setCharacterLimit(int limit) { m_limit = limit; }
    int characterLimit() const { return m_limit; }
    void setUpperCase(bool upper);
    // A press starts a drag that no place accepts: the field never takes it,
    // nor the focus from it; Tab still does.
    void setAutomaticDrag(bool automatic);
    void setReadOnlyField(bool readOnly);

    // Changes the whole text, in capitals in upper-case mode. When that is
    // the text already held nothing changes: no change event, and the
    // cursor and the selection stay.
    void changeText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void textArrived(const QString &text);
    void insertLimited(const QString &text);
    QString cased(const QString &text) const;
    bool startsAutomaticDrag(QMouseEvent *event);

    int m_limit = 0;
    bool m_upperCase = false;
    bool m_automaticDrag = false;
    bool m_dragging = false;
};
