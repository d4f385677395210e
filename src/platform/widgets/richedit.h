#pragma once
// A read-only multi-line field holding plain text exactly as given (its line
// ends included), with the select-all and copy operations of a rich edit.
#include <QTextEdit>

class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // The text exactly as given, its line ends included, whatever the
    // document makes of them.
    void setExactText(const QString &text);
    const QString &exactText() const { return m_text; }
    void SelectAll();
    // Puts the selection on the clipboard as plain text; an empty selection
    // leaves the clipboard as it is.
    void CopyToClipboard();

private:
    QString m_text;
};
