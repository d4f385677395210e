#include "platform/widgets/edit.h"

#include "platform/widgets/keycharacter.h"
#include "platform/widgets/pointerfocus.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    takeFocusFromPressesOnly(*this);
    // QLineEdit would cut every text at 32767 characters; the limit that
    // binds the user is characterLimit().
    setMaxLength(std::numeric_limits<int>::max());
    setAcceptDrops(false);
    setDragEnabled(false);
    connect(this, &QLineEdit::textChanged, this, &TEdit::textArrived);
}

// A text that arrives other than in capitals in upper-case mode is cased at
// once, so OnChange only ever sees the cased text.
void TEdit::textArrived(const QString &text)
{
    const QString wanted = cased(text);
    if (wanted == text) {
        events::fire(OnChange, this);
        return;
    }
    const int cursor = cursorPosition();
    setText(wanted);
    setCursorPosition(cursor);
}

void TEdit::setUpperCase(bool upper)
{
    m_upperCase = upper;
    changeText(text());
}

void TEdit::setAutomaticDrag(bool automatic)
{
    m_automaticDrag = automatic;
}

void TEdit::setReadOnlyField(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setCursor(Qt::ArrowCursor);
}

QString TEdit::cased(const QString &text) const
{
    if (!m_upperCase)
        return text;
    // Character by character, so that no letter becomes two ("ß" stays).
    QString upper = text;
    for (QChar &c : upper)
        c = c.toUpper();
    return upper;
}

void TEdit::changeText(const QString &text)
{
    const QString wanted = cased(text);
    if (wanted != this->text())
        setText(wanted);
}

void TEdit::insertLimited(const QString &text)
{
    if (isReadOnly())
        return;
    QString piece = cased(text);
    if (m_limit > 0) {
        const qsizetype room = m_limit - (this->text().size() - selectedText().size());
        piece.truncate(std::max<qsizetype>(0, room));
        // Never keep half of a character written with two UTF-16 units.
        if (!piece.isEmpty() && piece.back().isHighSurrogate())
            piece.chop(1);
    }
    if (!piece.isEmpty() || hasSelectedText())
        insert(piece);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // Alt combinations are the window's accelerators and type nothing.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QChar key = typedCharacter(*event);
    if (!key.isNull()) {
        const QChar typed = key;
        events::fire(OnKeyPress, this, key);
        if (key.isNull()) {
            event->accept();
            return;
        }
        if (key.unicode() >= 32) {
            insertLimited(QString(key));
            event->accept();
            return;
        }
        if (key == QChar(8) && !isReadOnly()) {
            // Ctrl+H types Backspace's character and acts as Backspace.
            backspace();
            event->accept();
            return;
        }
        if (key != typed) {
            event->accept();
            return;
        }
    }
    // Ctrl+V got here through the filter; Shift+Insert types no character.
    if (event->matches(QKeySequence::Paste)) {
        insertLimited(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TEdit::startsAutomaticDrag(QMouseEvent *event)
{
    if (!m_automaticDrag || event->button() != Qt::LeftButton)
        return false;
    m_dragging = true;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    event->accept();
    return true;
}

void TEdit::mousePressEvent(QMouseEvent *event)
{
    if (startsAutomaticDrag(event))
        return;
    // The result fields never take the focus from the mouse.
    if (!m_automaticDrag)
        takeFocusFromPress(*this, *event);
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!startsAutomaticDrag(event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        if (event->button() == Qt::LeftButton) {
            m_dragging = false;
            QApplication::restoreOverrideCursor();
        }
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // No paste of the X11 selection: Shift+Insert and Ctrl+V are the ways in.
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
