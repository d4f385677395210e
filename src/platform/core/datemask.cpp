#include "platform/core/datemask.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr QChar Empty = u' ';
constexpr int MonthStart = 3;
constexpr int YearStart = 6;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isEmptyMark(QChar c)
{
    return c == Empty || c == u'_';
}
} // namespace

DateMask::DateMask(QChar separator) : m_separator(separator)
{
    m_cells.fill(Empty);
    m_atEntry = m_cells;
}

void DateMask::setSeparator(QChar separator)
{
    m_separator = separator;
}

bool DateMask::isSeparatorPosition(int position)
{
    return position == MonthStart - 1 || position == YearStart - 1;
}

int DateMask::firstDigitPositionFrom(int position)
{
    return isSeparatorPosition(position) ? position + 1 : position;
}

int DateMask::previousDigitPosition(int position)
{
    if (position == 0)
        return 0;
    --position;
    return isSeparatorPosition(position) ? position - 1 : position;
}

int DateMask::nextDigitPosition(int position)
{
    return position == Length ? Length : firstDigitPositionFrom(position + 1);
}

// Each piece is aligned to the right end of its sub-field: a short piece is
// padded with empty positions on the left, a long one loses its first
// characters. Only the separator splits the pieces, so with another
// separator than the text's the whole text is the day.
DateMask::Cells DateMask::fitted(const QString &text) const
{
    Cells cells;
    cells.fill(Empty);
    const auto place = [&cells](QStringView piece, int first, int width) {
        piece = piece.right(width);
        // The empty-position mark is empty however it came in, so that what
        // the field shows and what it reads agree.
        std::transform(piece.begin(), piece.end(), cells.begin() + first + width - piece.size(),
                       [](QChar c) { return isEmptyMark(c) ? Empty : c; });
    };
    const auto splitAtSeparator = [this](QStringView &rest) {
        const qsizetype at = rest.indexOf(m_separator);
        const QStringView piece = at < 0 ? rest : rest.left(at);
        rest = at < 0 ? QStringView() : rest.mid(at + 1);
        return piece;
    };
    QStringView rest = text;
    place(splitAtSeparator(rest), 0, 2);
    place(splitAtSeparator(rest), MonthStart, 2);
    place(rest, YearStart, 4);
    return cells;
}

QString DateMask::render(QChar empty, int from, int to) const
{
    QString text;
    for (int position = from; position < to; ++position) {
        if (isSeparatorPosition(position))
            text += m_separator;
        else
            text += m_cells[position] == Empty ? empty : m_cells[position];
    }
    return text;
}

QString DateMask::shownText() const
{
    return render(u'_', 0, Length);
}

QString DateMask::readText() const
{
    return render(Empty, 0, Length);
}

// What counts is the content the text gives once fitted: the empty text
// over a typed-in empty date, or "1/2/1998" over a shown "_1/_2/1998",
// changes nothing, and the typed-in state stays.
void DateMask::write(const QString &text)
{
    const Cells cells = fitted(text);
    if (cells == m_cells)
        return;
    m_cells = cells;
    m_atEntry = m_cells;
    m_edited = false;
    placeCursor(0);
}

int DateMask::selectionStart() const
{
    return std::min(m_anchor, m_caret);
}

int DateMask::selectionEnd() const
{
    return std::max(m_anchor, m_caret);
}

bool DateMask::isExtended() const
{
    return std::abs(m_anchor - m_caret) > 1;
}

void DateMask::placeCursor(int position)
{
    m_caret = firstDigitPositionFrom(std::clamp(position, 0, Length));
    m_anchor = std::min(m_caret + 1, Length);
}

void DateMask::selectAll()
{
    m_anchor = 0;
    m_caret = Length;
}

// The one selected position grows towards the direction of the first step;
// a selection shrunk back to one position is the plain cursor again.
void DateMask::extendBy(int step)
{
    if (!isExtended()) {
        const int start = selectionStart();
        const int end = selectionEnd();
        m_anchor = step > 0 ? start : end;
        m_caret = step > 0 ? end : start;
    }
    m_caret = std::clamp(m_caret + step, 0, Length);
    if (std::abs(m_caret - m_anchor) <= 1)
        placeCursor(std::min(m_caret, m_anchor));
}

void DateMask::moveLeft(bool extendSelection)
{
    if (extendSelection)
        extendBy(-1);
    else if (isExtended())
        placeCursor(selectionStart());
    else
        placeCursor(previousDigitPosition(m_caret));
}

void DateMask::moveRight(bool extendSelection)
{
    if (extendSelection)
        extendBy(+1);
    else if (isExtended())
        placeCursor(selectionEnd());
    else
        placeCursor(nextDigitPosition(m_caret));
}

void DateMask::moveHome()
{
    placeCursor(0);
}

void DateMask::moveEnd()
{
    placeCursor(Length);
}

void DateMask::emptySelection()
{
    const int start = selectionStart();
    for (int position = start; position < selectionEnd(); ++position)
        if (!isSeparatorPosition(position))
            m_cells[position] = Empty;
    if (isExtended())
        placeCursor(start);
}

bool DateMask::typeCharacter(QChar character)
{
    if (isExtended())
        deleteForward();
    if (character.category() == QChar::Other_Control)
        return false;
    if (m_caret == Length)
        return true;
    if (isDigit(character)) {
        m_cells[m_caret] = character;
        m_edited = true;
        placeCursor(nextDigitPosition(m_caret));
        return true;
    }
    if (character == m_separator && m_caret < YearStart) {
        placeCursor(m_caret < MonthStart ? MonthStart : YearStart);
        return true;
    }
    return false;
}

void DateMask::backspace()
{
    if (!isExtended()) {
        if (m_caret == 0)
            return;
        placeCursor(previousDigitPosition(m_caret));
    }
    deleteForward();
}

void DateMask::deleteForward()
{
    if (selectionStart() == selectionEnd())
        return;
    emptySelection();
    m_edited = true;
}

QString DateMask::copy() const
{
    return render(u'_', selectionStart(), selectionEnd());
}

QString DateMask::cut()
{
    const QString text = copy();
    deleteForward();
    return text;
}

// One clipboard character per position; at a separator position a character
// other than the separator waits for the next position.
void DateMask::paste(const QString &clipboardText)
{
    const Cells before = m_cells;
    int position = selectionStart();
    emptySelection();
    for (qsizetype next = 0; position < Length && next < clipboardText.size(); ++position) {
        const QChar character = clipboardText[next];
        if (!isSeparatorPosition(position)) {
            m_cells[position] = isDigit(character) ? character : Empty;
            ++next;
        } else if (character == m_separator) {
            ++next;
        }
    }
    placeCursor(position);
    if (m_cells != before) {
        m_atEntry = m_cells;
        m_edited = false;
    }
}

void DateMask::escape()
{
    if (!m_edited)
        return;
    m_cells = m_atEntry;
    m_edited = false;
}

std::optional<int> DateMask::firstInvalidPosition() const
{
    if (!m_edited)
        return std::nullopt;
    for (int position = YearStart; position < Length; ++position)
        if (isEmptyMark(m_cells[position]))
            return position;
    return std::nullopt;
}

std::optional<int> DateMask::confirm()
{
    const std::optional<int> failing = firstInvalidPosition();
    if (failing)
        placeCursor(*failing);
    return failing;
}

void DateMask::enter(Arrival arrival)
{
    if (m_reentry) {
        m_reentry = false;
        return;
    }
    if (arrival == Arrival::WindowActivation)
        return;
    m_atEntry = m_cells;
    if (arrival == Arrival::Keyboard)
        selectAll();
}

std::optional<int> DateMask::leave()
{
    const std::optional<int> failing = confirm();
    if (failing)
        m_reentry = true;
    return failing;
}
