#include "platform/widgets/richedit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

TRichEdit::TRichEdit(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TRichEdit::setExactText(const QString &text)
{
    m_text = text;
    m_selected = false;
}

void TRichEdit::SelectAll()
{
    m_selected = true;
}

void TRichEdit::CopyToClipboard()
{
    if (m_selected && !m_text.isEmpty())
        QApplication::clipboard()->setText(m_text);
}

void TRichEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll))
        SelectAll();
    else if (event->matches(QKeySequence::Copy))
        CopyToClipboard();
    else
        QWidget::keyPressEvent(event);
}
