#pragma once
// A read-only multi-line field holding plain text exactly as given (its line
// ends included), with the select-all and copy operations of a rich edit.
// The program keeps it outside its window's visible area, so it is never
// seen: it draws nothing and lays nothing out. It is a stop of the tab order,
// where the keyboard's select-all and copy act on it; no key moves within it,
// so its selection is the whole text or nothing.
#include <QWidget>

class TRichEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // The text exactly as given, its line ends included; nothing selected.
    void setExactText(const QString &text);
    const QString &exactText() const { return m_text; }
    void SelectAll();
    // Puts the selection on the clipboard as plain text; an empty selection
    // leaves the clipboard as it is.
    void CopyToClipboard();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_text;
    bool m_selected = false;
};
