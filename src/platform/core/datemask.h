#pragma once
// The content and editing rules of a date field with the mask
// "!99/99/0000;1;_": ten positions, day (0, 1) and month (3, 4) optional,
// year (6 to 9) required, the date separator at 2 and 5. No widget here:
// TMaskEdit shows this state and feeds it the keys, mouse and focus.
//
// Boundaries run from 0 to 10; 10 is the end of the text. Without an
// extended selection the cursor stands on one position and that character is
// selected, so typing overwrites.
#include <QChar>
#include <QString>
#include <array>
#include <optional>

class DateMask
{
public:
    static constexpr int Length = 10;

    // How the cursor came into the field.
    enum class Arrival {
        Keyboard,         // Tab, Shift+Tab: the whole text is selected
        Pointer,          // a mouse press, or the program: the cursor stays
        WindowActivation, // the window got the focus back: no entry at all
    };

    explicit DateMask(QChar separator = u'/');

    // The regional date separator may change while the program runs; the
    // separator positions always show the current one.
    void setSeparator(QChar separator);
    QChar separator() const { return m_separator; }

    // "_" in every empty position, as the field shows it.
    QString shownText() const;
    // A blank in every empty position, as the program reads the field.
    QString readText() const;
    // A text written by the program: fitted to the mask, never checked.
    // A text that fits to what is shown changes nothing.
    void write(const QString &text);

    bool isEdited() const { return m_edited; }

    // The caret boundary, and the other end of the highlighted range.
    int cursorPosition() const { return m_caret; }
    int anchorPosition() const { return m_anchor; }
    int selectionStart() const;
    int selectionEnd() const;

    // A separator position gives way to the next digit position.
    void placeCursor(int position);
    void selectAll();
    void moveLeft(bool extendSelection);
    void moveRight(bool extendSelection);
    void moveHome();
    void moveEnd();

    // A typed character. Escape, Enter, Backspace and the characters of
    // Ctrl+C, Ctrl+V and Ctrl+X have operations of their own and do not come
    // here. Returns false where the character is refused (the caller beeps).
    bool typeCharacter(QChar character);
    void backspace();
    void deleteForward();
    // The selection as shown, "_" included.
    QString copy() const;
    QString cut();
    void paste(const QString &clipboardText);
    void escape();

    // The first required position that is empty; none when the field is not
    // edited or the year is complete.
    std::optional<int> firstInvalidPosition() const;
    // Enter typed in the field: on failure the cursor goes to the position.
    std::optional<int> confirm();
    void enter(Arrival arrival);
    // The cursor leaves for another control. On failure the cursor goes to
    // the position and the coming return is marked as no entry.
    std::optional<int> leave();

private:
    using Cells = std::array<QChar, Length>;

    static bool isSeparatorPosition(int position);
    static int firstDigitPositionFrom(int position);
    static int previousDigitPosition(int position);
    static int nextDigitPosition(int position);
    Cells fitted(const QString &text) const;
    QString render(QChar empty, int from, int to) const;
    bool isExtended() const;
    // Empties the selected digit positions; with an extended selection the
    // cursor then goes to its first digit position.
    void emptySelection();
    void extendBy(int step);

    QChar m_separator;
    Cells m_cells;      // a blank is an empty position; separator slots unused
    Cells m_atEntry;    // the content Escape gives back
    bool m_edited = false;
    bool m_reentry = false;
    int m_anchor = 1;
    int m_caret = 0;
};
