#include "platform/widgets/maskedit.h"

#include "platform/core/errors.h"
#include "platform/application/events.h"
#include "platform/widgets/keycharacter.h"
#include "platform/widgets/pointerfocus.h"
#include "platform/core/regionalsettings.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr char16_t CtrlC = 3, Backspace = 8, Enter = 13, CtrlV = 22, CtrlX = 24, Escape = 27;

DateMask::Arrival arrivalFor(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return DateMask::Arrival::Keyboard;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return DateMask::Arrival::WindowActivation;
    default:
        return DateMask::Arrival::Pointer;
    }
}

void toClipboard(const QString &text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
} // namespace

TMaskEdit::TMaskEdit(QWidget *parent) : QLineEdit(parent)
{
    // No edit menu of the field's own: the request goes on to the window.
    setContextMenuPolicy(Qt::NoContextMenu);
    takeFocusFromPressesOnly(*this);
    // Text comes in only through the mask's keys and its paste.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    showMask();
    connect(this, &QLineEdit::textChanged, this, &TMaskEdit::textArrived);
}

DateMask &TMaskEdit::dateMask() const
{
    m_mask.setSeparator(RegionalSettings::current().dateSeparator);
    return m_mask;
}

QString TMaskEdit::dateText() const
{
    return dateMask().readText();
}

void TMaskEdit::setDateText(const QString &text)
{
    dateMask().write(text);
    showMask();
}

// Only the mask's own showing puts its shown text in the field; any other
// text is a written one, which the mask fits.
void TMaskEdit::textArrived(const QString &text)
{
    if (text != dateMask().shownText())
        setDateText(text);
}

// The cursor's position is drawn selected, so that typing looks like the
// overwriting it is; the caret stands at the start of that position.
void TMaskEdit::showMask()
{
    const QString shown = dateMask().shownText();
    if (text() != shown)
        setText(shown);
    const int anchor = m_mask.anchorPosition();
    const int caret = m_mask.cursorPosition();
    if (hasFocus() && anchor != caret)
        setSelection(anchor, caret - anchor);
    else
        setCursorPosition(caret);
}

void TMaskEdit::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        dateMask().moveLeft(shift);
        break;
    case Qt::Key_Right:
        dateMask().moveRight(shift);
        break;
    case Qt::Key_Home:
        dateMask().moveHome();
        break;
    case Qt::Key_End:
        dateMask().moveEnd();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    case Qt::Key_Backspace:
        dateMask().backspace();
        break;
    case Qt::Key_Delete:
        if (shift)
            toClipboard(dateMask().cut());
        else
            dateMask().deleteForward();
        break;
    case Qt::Key_Insert:
        if (control)
            toClipboard(dateMask().copy());
        else if (shift)
            dateMask().paste(QGuiApplication::clipboard()->text());
        break;
    default: {
        const QChar character = typedCharacter(*event);
        // Alt combinations are the window's accelerators, not typing.
        if (character.isNull() || (event->modifiers() & Qt::AltModifier)) {
            event->ignore();
            return;
        }
        typeCharacter(character);
    }
    }
    showMask();
    event->accept();
}

void TMaskEdit::typeCharacter(QChar character)
{
    switch (character.unicode()) {
    case CtrlC:
        toClipboard(dateMask().copy());
        break;
    case CtrlX:
        toClipboard(dateMask().cut());
        break;
    case CtrlV:
        dateMask().paste(QGuiApplication::clipboard()->text());
        break;
    case Escape:
        dateMask().escape();
        break;
    case Enter:
        confirm();
        break;
    case Backspace: // the Backspace key has done its work when it was pressed
        break;
    default:
        if (!dateMask().typeCharacter(character))
            QApplication::beep();
    }
}

// The position under the pointer: the boundary nearest to a point half a
// character further left is the start of the character that was hit.
void TMaskEdit::mousePressEvent(QMouseEvent *event)
{
    takeFocusFromPress(*this, *event);
    if (event->button() == Qt::LeftButton) {
        const QPoint halfCharacter(fontMetrics().horizontalAdvance(u'0') / 2, 0);
        dateMask().placeCursor(cursorPositionAt(event->position().toPoint() - halfCharacter));
        showMask();
    }
    event->accept();
}

void TMaskEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// Dragging selects nothing and the middle button pastes nothing: the mask
// decides every change of the text and of the selection.
void TMaskEdit::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TMaskEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    dateMask().enter(arrivalFor(event->reason()));
    showMask();
}

// Only a move to another control of the same window is checked: a switch
// to another window, a dialog, a popup or the window's closing leaves the
// date untested.
void TMaskEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const QWidget *next = QApplication::focusWidget();
    if (next && next != this && next->window() == window() && dateMask().leave())
        QMetaObject::invokeMethod(this, &TMaskEdit::returnAfterFailedCheck, Qt::QueuedConnection);
    showMask();
}

// Runs once the failed focus change has finished: taking the focus back
// from inside focusOutEvent would nest one focus change in another.
void TMaskEdit::returnAfterFailedCheck()
{
    setFocus(Qt::OtherFocusReason);
    showMask();
    reportInvalidInput();
}

void TMaskEdit::confirm()
{
    if (dateMask().confirm()) {
        showMask();
        reportInvalidInput();
    }
}

void TMaskEdit::reportInvalidInput()
{
    QApplication::beep();
    events::guarded([] {
        throw EDBEditError(QStringLiteral(
            "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));
    });
}

// The regional settings are read again on the same announcement; show the
// new separator once they have been.
void TMaskEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        QMetaObject::invokeMethod(this, &TMaskEdit::showMask, Qt::QueuedConnection);
}
