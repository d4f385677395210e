#pragma once
// The masked date field: shows a DateMask and hands it the keys, the mouse
// and the focus changes. The mask's own rules live in DateMask; this class
// only maps events, draws the overwrite selection and reports a failed check.
#include "platform/core/datemask.h"

#include <QLineEdit>

class TMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget *parent = nullptr);

    // The date as the program reads it: a blank in each empty position.
    // QLineEdit's text() is what the field shows, "_" in each empty position.
    QString dateText() const;
    // Fits the text to the mask; writing the shown text changes nothing.
    // QLineEdit's own ways in, setText and insert, come here too.
    void setDateText(const QString &text);
    bool isEdited() const { return m_mask.isEdited(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The mask with the date separator in force right now.
    DateMask &dateMask() const;
    void textArrived(const QString &text);
    void showMask();
    void typeCharacter(QChar character);
    void confirm();
    void returnAfterFailedCheck();
    void reportInvalidInput();

    // Mutable: reading the text takes the separator in force, like any
    // other operation.
    mutable DateMask m_mask;
};
