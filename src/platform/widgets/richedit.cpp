/*
 * Keeps the given text beside the document, because setPlainText turns line ends into paragraph
 * breaks: a whole selection is copied from m_text, a partial one from the document with CR LF put
 * back.
 */
#include "platform/widgets/richedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
}

void TRichEdit::setExactText(const QString &text)
{
    m_text = text;
    setPlainText(text);
}

void TRichEdit::SelectAll()
{
    selectAll();
}

void TRichEdit::CopyToClipboard()
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // characterCount() includes the closing paragraph separator, which no selection covers: "ab"
    // counts 3 and is wholly selected at end 2.
    const bool whole = cursor.selectionStart() == 0
                       && cursor.selectionEnd() == document()->characterCount() - 1;
    QString selection = whole ? m_text : cursor.selectedText();
    if (!whole)
        selection.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    QApplication::clipboard()->setText(selection);
}
