/*
 * Replays keystroke scripts on a DateMask, with no widget around it, and compares what the mask
 * then shows and reports. A function ending in _data fills rows, and Qt Test hands them one at a
 * time to the slot of the same name without that ending. The slot builds a fresh mask from the
 * row's text or a fixed date, replays the row's script if it has one and compares the state left
 * at the end, so no row depends on another. Positions run from 0 to 9 over the ten shown
 * characters, and 10 is the place after the last.
 */
#include "platform/core/datemask.h"

#include <QTest>

// Each row drives a DateMask through a script of operations, one character
// each:
//   T  the cursor enters with Tab        M  it enters with a mouse press
//   W  its window gets the focus back    L  it leaves for another control
//   K  Enter                             Q  Escape
//   <  >  Left, Right                    {  }  Shift+Left, Shift+Right
//   H  E  Home, End                      B  D  Backspace, Delete
//   C  X  copy, cut                      V  paste the row's clipboard text
// Any other character is typed.
namespace {
// Gathers what the calls return during a script. Refusals add up over the run, while copied and
// failed are overwritten, so they tell of the last C or X and of the last L or K.
struct Outcome
{
    int refusals = 0;
    QString copied;
    // A passing check stores an empty value over an earlier failure: T1LMQL fails at position 6 on
    // its first L and is empty again after the second.
    std::optional<int> failed; // the last failed check by L or K
};

// Changes the caller's mask in place and gives the same clipboard text to each V. Script letters
// are upper case, so the a in Ta reaches typeCharacter() as typed text, as do digits and
// separators.
Outcome run(DateMask &mask, QStringView script, const QString &clipboard = {})
{
    Outcome outcome;
    for (QChar step : script) {
        switch (step.unicode()) {
        case u'T': mask.enter(DateMask::Arrival::Keyboard); break;
        case u'M': mask.enter(DateMask::Arrival::Pointer); break;
        case u'W': mask.enter(DateMask::Arrival::WindowActivation); break;
        case u'L': outcome.failed = mask.leave(); break;
        case u'K': outcome.failed = mask.confirm(); break;
        case u'Q': mask.escape(); break;
        case u'<': mask.moveLeft(false); break;
        case u'>': mask.moveRight(false); break;
        case u'{': mask.moveLeft(true); break;
        case u'}': mask.moveRight(true); break;
        case u'H': mask.moveHome(); break;
        case u'E': mask.moveEnd(); break;
        case u'B': mask.backspace(); break;
        case u'D': mask.deleteForward(); break;
        case u'C': outcome.copied = mask.copy(); break;
        case u'X': outcome.copied = mask.cut(); break;
        case u'V': mask.paste(clipboard); break;
        default:
            // A refusal means that the character was not taken, not that the mask is unchanged: Ta
            // empties the selection and still counts one refusal.
            if (!mask.typeCharacter(step))
                ++outcome.refusals;
        }
    }
    return outcome;
}

// Fills the mask through write() and not by typing, so it starts not edited, with this text as the
// one Escape would bring back.
DateMask written(const QString &text, QChar separator = u'/')
{
    DateMask mask(separator);
    mask.write(text);
    return mask;
}
} // namespace

class TestDateMask : public QObject
{
    Q_OBJECT

private slots:
    void fitsWrittenText_data();
    void fitsWrittenText();
    void writing_data();
    void writing();
    void typing_data();
    void typing();
    void selection_data();
    void selection();
    void copyAndCut_data();
    void copyAndCut();
    void paste_data();
    void paste();
    void validation_data();
    void validation();
    void escape_data();
    void escape();
    void separatorInForceNow();
};

void TestDateMask::fitsWrittenText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("shown");
    // Both columns describe the same ten positions: shown marks an empty one with _, read gives a
    // blank for it.
    QTest::addColumn<QString>("read");

    QTest::newRow("full date") << "12/09/1974" << QChar(u'/') << "12/09/1974" << "12/09/1974";
    QTest::newRow("empty text is the empty date") << "" << QChar(u'/') << "__/__/____" << "  /  /    ";
    // The text is split at the separators and each piece is set against the right edge of its
    // sub-field, which is 2, 2 or 4 wide: 1 becomes _1.
    QTest::newRow("short pieces aligned right") << "1/2/1998" << QChar(u'/') << "_1/_2/1998" << " 1/ 2/1998";
    QTest::newRow("two-digit year") << "15/12/98" << QChar(u'/') << "15/12/__98" << "15/12/  98";
    // A piece that is too long loses its leading characters, so 1998 leaves 98 as the day, while
    // 15 is padded to __15 as the year.
    QTest::newRow("year first loses its leading digits")
        << "1998/12/15" << QChar(u'/') << "98/12/__15" << "98/12/  15";
    QTest::newRow("other separator: whole text is the day")
        << "12/09/1974" << QChar(u'.') << "74.__.____" << "74.  .    ";
    QTest::newRow("dotted date with dot separator") << "12.09.1974" << QChar(u'.') << "12.09.1974" << "12.09.1974";
    QTest::newRow("no separator at all") << "1974" << QChar(u'/') << "74/__/____" << "74/  /    ";
    // A blank inside a piece takes up a position, so the 5 stays on the left here, unlike the lone
    // 1 that becomes _1 above.
    QTest::newRow("blanks become empty positions") << "5 /3 /1998" << QChar(u'/') << "5_/3_/1998" << "5 /3 /1998";
    QTest::newRow("shown empty marks read as blanks") << "__/__/____" << QChar(u'/') << "__/__/____" << "  /  /    ";
    QTest::newRow("lone empty mark") << "_" << QChar(u'/') << "__/__/____" << "  /  /    ";
    QTest::newRow("long year keeps its last four") << "1/1/019745" << QChar(u'/') << "_1/_1/9745" << " 1/ 1/9745";
    QTest::newRow("written letters are held") << "ab/cd/efgh" << QChar(u'/') << "ab/cd/efgh" << "ab/cd/efgh";
    // The split stops after two separators: 3/4 is a single piece of three characters and is
    // padded to _3/4.
    QTest::newRow("a third separator stays in the year") << "1/2/3/4" << QChar(u'/') << "_1/_2/_3/4" << " 1/ 2/ 3/4";
}

void TestDateMask::fitsWrittenText()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    const DateMask mask = written(text, separator);
    QTEST(mask.shownText(), "shown");
    QTEST(mask.readText(), "read");
    QVERIFY(!mask.isEdited());
}

// The edits before the write, then the write, then Escape: Escape shows the
// text at entry that the write left.
void TestDateMask::writing_data()
{
    QTest::addColumn<QString>("edits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("afterEscape");

    QTest::newRow("another text clears edited and is the text at entry")
        << "T5" << "01/01/2000" << false << "01/01/2000";
    QTest::newRow("the shown text changes nothing") << "T5" << "5_/__/____" << true << "12/09/1974";
    // H drops the selection without emptying it, so the old digits stay where nothing is typed.
    // The script leaves 11/02/1998, which differs from the written _1/_2/1998.
    QTest::newRow("a different date clears edited")
        << "TH>1>21998" << "1/2/1998" << false << "_1/_2/1998";
    // D empties the date first, so the same keys leave _1/_2/1998. The written text is compared
    // after it has been fitted to the mask, hence equal, and the text at entry stays 12/09/1974.
    QTest::newRow("the shown date written otherwise changes nothing")
        << "TD>1>21998" << "1/2/1998" << true << "12/09/1974";
    QTest::newRow("the empty text over an emptied date changes nothing")
        << "T1HD" << "" << true << "12/09/1974";
}

void TestDateMask::writing()
{
    QFETCH(QString, edits);
    QFETCH(QString, text);
    DateMask mask = written("12/09/1974");
    run(mask, edits);
    mask.write(text);
    QTEST(mask.isEdited(), "edited");
    // Has to follow the check of isEdited(), because Escape clears that state.
    mask.escape();
    QTEST(mask.shownText(), "afterEscape");
}

void TestDateMask::typing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    // No row ends on 2 or 5: without a selection the cursor steps over the separators.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("edited");

    QTest::newRow("digit after Tab empties the rest") << "12/09/1974" << "T1" << "1_/__/____" << 1 << 0 << true;
    // Typed digits fill a sub-field from the left, giving 5_, where write() would give _5. The
    // separator typed at position 1 moves the cursor to 3, and the one at 4 moves it to 6.
    QTest::newRow("separator jumps to the next sub-field")
        << "" << "T5/3/1998" << "5_/3_/1998" << 10 << 0 << true;
    QTest::newRow("digits jump over the separators") << "" << "T12091974" << "12/09/1974" << 10 << 0 << true;
    // Eight digits bring the cursor to 10. The ninth finds no position and is dropped, yet it is
    // not counted as a refusal.
    QTest::newRow("typing at the end changes nothing") << "" << "T120919745" << "12/09/1974" << 10 << 0 << true;
    // The year is the last sub-field, so the third separator has nowhere to jump and the cursor
    // stays at 7.
    QTest::newRow("separator in the year is refused") << "" << "T1/2/1/" << "1_/2_/1___" << 7 << 1 << true;
    QTest::newRow("letter refused") << "12/09/1974" << "Ma" << "12/09/1974" << 0 << 1 << false;
    QTest::newRow("another separator refused") << "12/09/1974" << "M." << "12/09/1974" << 0 << 1 << false;
    QTest::newRow("separator typed on the day's last digit")
        << "12/09/1974" << "M>/" << "12/09/1974" << 3 << 0 << false;
    QTest::newRow("refused letter still empties a whole selection")
        << "12/09/1974" << "Ta" << "__/__/____" << 0 << 1 << true;
    QTest::newRow("control character refused, selection emptied")
        << "12/09/1974" << "T\u0001" << "__/__/____" << 0 << 1 << true;
    QTest::newRow("control character refused at the end") << "" << "E\u001a" << "__/__/____" << 10 << 1 << false;
    QTest::newRow("backspace empties the previous digit") << "12/09/1974" << "EB" << "12/09/197_" << 9 << 0 << true;
    // Two steps right go from 0 to 1 to 3. The digit before position 3 is at 1, since 2 holds the
    // separator.
    QTest::newRow("backspace jumps over a separator")
        << "12/09/1974" << "M>>B" << "1_/09/1974" << 1 << 0 << true;
    QTest::newRow("backspace at position 0 does nothing") << "12/09/1974" << "MB" << "12/09/1974" << 0 << 0 << false;
    QTest::newRow("backspace empties a whole selection") << "12/09/1974" << "TB" << "__/__/____" << 0 << 0 << true;
    QTest::newRow("delete empties the position under the cursor")
        << "12/09/1974" << "M>D" << "1_/09/1974" << 1 << 0 << true;
    QTest::newRow("delete at the end does nothing") << "12/09/1974" << "ED" << "12/09/1974" << 10 << 0 << false;
    // The cursor stands on 4, and Shift+Left widens the selection to 3 and 4, the whole month.
    QTest::newRow("delete empties the selected month, cursor on its first digit")
        << "12/09/1974" << "M>>>{D" << "12/__/1974" << 3 << 0 << true;
    // The selection covers 2 and 3. Emptying it leaves the separator in place, and the 7 goes to
    // the first digit position from there, 3, so 09 becomes 79.
    QTest::newRow("typing over a selection starting at a separator")
        << "12/09/1974" << "M>>{7" << "12/79/1974" << 4 << 0 << true;
    QTest::newRow("right skips the separators") << "12/09/1974" << "M>>>>" << "12/09/1974" << 6 << 0 << false;
    // The five steps are 9, 8, 7, 6 and then 4, over the separator at 5.
    QTest::newRow("left skips the separators") << "12/09/1974" << "E<<<<<" << "12/09/1974" << 4 << 0 << false;
    QTest::newRow("left at position 0 stays") << "12/09/1974" << "M<" << "12/09/1974" << 0 << 0 << false;
    QTest::newRow("right at the end stays") << "12/09/1974" << "E>" << "12/09/1974" << 10 << 0 << false;
    QTest::newRow("home") << "12/09/1974" << "EH" << "12/09/1974" << 0 << 0 << false;
}

void TestDateMask::typing()
{
    QFETCH(QString, text);
    QFETCH(QString, script);
    DateMask mask = written(text);
    const Outcome outcome = run(mask, script);
    QTEST(mask.shownText(), "shown");
    QTEST(mask.cursorPosition(), "cursor");
    QTEST(outcome.refusals, "refusals");
    QTEST(mask.isEdited(), "edited");
}

void TestDateMask::selection_data()
{
    QTest::addColumn<QString>("script");
    // The range is half open, from start up to but not including end. With no selection made it
    // covers the one position under the cursor, and it is empty at 10.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("cursor");

    QTest::newRow("one position under the cursor") << "M" << 0 << 1 << 0;
    QTest::newRow("Tab selects the whole text") << "T" << 0 << 10 << 10;
    QTest::newRow("mouse entry keeps the cursor") << "E<M" << 9 << 10 << 9;
    QTest::newRow("end selects nothing") << "ME" << 10 << 10 << 10;
    // The first Shift+Right keeps the position under the cursor and adds the next one, so the
    // range grows from 0..1 to 0..2 and the cursor sits at its moving end.
    QTest::newRow("shift-right adds the next position") << "M}" << 0 << 2 << 2;
    QTest::newRow("shift-left grows leftwards") << "M>>{" << 2 << 4 << 2;
    // A range shrunk to a single position is no longer a selection, so the cursor goes back onto
    // that position, 0, and not to its end, 1.
    QTest::newRow("shrunk to one position is the cursor again") << "M}{" << 0 << 1 << 0;
    QTest::newRow("shift-left at position 0 stays") << "M{" << 0 << 1 << 0;
    QTest::newRow("shift-left at the end takes the last position") << "E{" << 9 << 10 << 9;
    QTest::newRow("shift-right stops at the end") << "E<}}" << 9 << 10 << 9;
    QTest::newRow("right leaves a selection at its end") << "M}}>" << 3 << 4 << 3;
    // The range is 4..7 before Left, which drops it and lands on its start without going one
    // further.
    QTest::newRow("left leaves a selection at its start") << "M>>>}}<" << 4 << 5 << 4;
    QTest::newRow("right after Tab goes to the end") << "T>" << 10 << 10 << 10;
    QTest::newRow("left after Tab goes to position 0") << "T<" << 0 << 1 << 0;
}

void TestDateMask::selection()
{
    QFETCH(QString, script);
    DateMask mask = written("12/09/1974");
    run(mask, script);
    QTEST(mask.selectionStart(), "start");
    QTEST(mask.selectionEnd(), "end");
    QTEST(mask.cursorPosition(), "cursor");
}

void TestDateMask::copyAndCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("edited");

    QTest::newRow("copy the position under the cursor") << "12/09/1974" << "MC" << "1" << "12/09/1974" << false;
    QTest::newRow("copy as shown, marks included") << "1/2/1998" << "TC" << "_1/_2/1998" << "_1/_2/1998" << false;
    QTest::newRow("copy at the end gives nothing") << "12/09/1974" << "EC" << "" << "12/09/1974" << false;
    QTest::newRow("cut the whole text") << "12/09/1974" << "TX" << "12/09/1974" << "__/__/____" << true;
    // The cursor is on 3, the first digit of the month, so the 0 is copied and only that position
    // is emptied.
    QTest::newRow("cut one position") << "12/09/1974" << "M>>X" << "0" << "12/_9/1974" << true;
    QTest::newRow("cut at the end changes nothing") << "12/09/1974" << "EX" << "" << "12/09/1974" << false;
}

void TestDateMask::copyAndCut()
{
    QFETCH(QString, text);
    QFETCH(QString, script);
    DateMask mask = written(text);
    // The script runs inside this check, which therefore comes first: the two below read the mask
    // it leaves.
    QTEST(run(mask, script).copied, "copied");
    QTEST(mask.shownText(), "shown");
    QTEST(mask.isEdited(), "edited");
}

void TestDateMask::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    // Unlike typing, a paste that changes the text leaves the field not edited.
    QTest::addColumn<bool>("edited");

    QTest::newRow("whole date over the whole text") << "" << "TV" << "12/09/1974" << "12/09/1974" << 10 << false;
    QTest::newRow("digits flow across the separators") << "" << "TV" << "12091974" << "12/09/1974" << 10 << false;
    // A pasted separator is not a jump. The first one falls on position 1 and empties it, then the
    // 2 passes over the mask's own separator to 3, and the second one empties 4.
    QTest::newRow("separator on a digit position empties it")
        << "" << "TV" << "1/2/1998" << "1_/2_/1998" << 10 << false;
    QTest::newRow("text beyond position 9 dropped") << "" << "TV" << "12/09/19745678" << "12/09/1974" << 10 << false;
    QTest::newRow("letter empties a digit position") << "12/09/1974" << "MV" << "5x" << "5_/09/1974" << 3 << false;
    QTest::newRow("from the cursor on") << "12/09/1974" << "M>>>>V" << "2001" << "12/09/2001" << 10 << false;
    QTest::newRow("whole selection emptied first") << "12/09/1974" << "TV" << "3" << "3_/__/____" << 1 << false;
    // The range 3..5 is emptied before any text is placed, so the month goes even though nothing
    // follows, and the cursor stays at its start.
    QTest::newRow("empty clipboard empties the selection")
        << "12/09/1974" << "M>>}V" << "" << "12/__/1974" << 3 << false;
    QTest::newRow("a change clears edited") << "12/09/1974" << "M5<V" << "6" << "62/09/1974" << 1 << false;
    // Typing a 1 over the 1 counts as an edit although the text stays the same. The paste then
    // changes nothing, so it does not clear that state.
    QTest::newRow("no change keeps edited") << "12/09/1974" << "M1<V" << "1" << "12/09/1974" << 1 << true;
    QTest::newRow("at the end nothing happens") << "12/09/1974" << "EV" << "5" << "12/09/1974" << 10 << false;
}

void TestDateMask::paste()
{
    QFETCH(QString, text);
    QFETCH(QString, script);
    QFETCH(QString, clipboard);
    DateMask mask = written(text);
    run(mask, script, clipboard);
    QTEST(mask.shownText(), "shown");
    QTEST(mask.cursorPosition(), "cursor");
    QTEST(mask.isEdited(), "edited");
}

// The script ends with the check (L or K); failing is -1 where it passes.
void TestDateMask::validation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");
    // A failure gives the first empty position of the year, 6 to 9, and the cursor is moved there.
    // Day and month are not tested, and a field that is not edited passes whatever it holds.
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("cursor");

    QTest::newRow("empty date not edited passes untested") << "" << "TL" << -1 << 10;
    QTest::newRow("typed date passes") << "" << "T5/3/1998L" << -1 << 10;
    QTest::newRow("empty day and month pass") << "" << "T//1974L" << -1 << 10;
    QTest::newRow("an impossible date passes") << "" << "T31020000L" << -1 << 10;
    QTest::newRow("nines pass") << "" << "T99999999L" << -1 << 10;
    QTest::newRow("one digit after Tab fails on the year") << "12/09/1974" << "T1L" << 6 << 6;
    QTest::newRow("unfinished year fails on its first gap") << "" << "T120919L" << 8 << 8;
    QTest::newRow("Enter checks as well") << "" << "T120919K" << 8 << 8;
    QTest::newRow("Enter in a complete field does nothing") << "12/09/1974" << "M5K" << -1 << 1;
    // The 1 typed over the first digit makes the field edited. Otherwise the gap at 8 would pass
    // untested.
    QTest::newRow("a written _ counts as empty") << "12/09/19_4" << "M1L" << 8 << 8;
    // The pasted 3 leaves 3_/__/____ with no year at all, but also not edited, so the check passes
    // and the cursor stays at 1.
    QTest::newRow("a paste leaves the field untested") << "12/09/1974" << "TVL" << -1 << 1;
    // Nothing is typed between the two checks, so the second fails only if the first kept the
    // field edited.
    QTest::newRow("still edited after a failure") << "12/09/1974" << "T1LML" << 6 << 6;
    QTest::newRow("Escape after a failure, then it passes") << "12/09/1974" << "T1LMQL" << -1 << 6;
}

void TestDateMask::validation()
{
    QFETCH(QString, text);
    QFETCH(QString, script);
    QFETCH(int, failing);
    DateMask mask = written(text);
    const Outcome outcome = run(mask, script, QStringLiteral("3"));
    // Turns a pass into -1, which is not a position and so cannot be mistaken for a failure at 0.
    QCOMPARE(outcome.failed.value_or(-1), failing);
    QTEST(mask.cursorPosition(), "cursor");
}

void TestDateMask::escape_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    // Escape brings back the text but leaves the cursor where it was, hence 1..2 after a single
    // typed digit.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("back to the text at entry") << "T1Q" << "12/09/1974" << 1 << 2;
    QTest::newRow("a field not edited keeps its text") << "TVQ" << "2_/__/____" << 1 << 2;
    // The paste makes 52/__/____ the new text at entry. The 7 then goes to position 3, and Escape
    // removes it with the cursor left on 4.
    QTest::newRow("back to the last pasted text") << "T5V7Q" << "52/__/____" << 4 << 5;
    QTest::newRow("back to the text of the latest entry") << "T5/3/1998LT1Q" << "5_/3_/1998" << 1 << 2;
    // The failed check leaves the cursor on 6. The T after it neither selects the whole text nor
    // takes 1_/__/____ as the text at entry, so Escape still finds the original date.
    QTest::newRow("the return after a failed check is no entry")
        << "T1LTQ" << "12/09/1974" << 6 << 7;
    QTest::newRow("a return to the window is no entry") << "M5WQ" << "12/09/1974" << 1 << 2;
    // The exemption is used up by the first T after the failure. Once the second L has passed, the
    // next T is a true entry and takes 5_/3_/1998 as the text to go back to.
    QTest::newRow("the return is only the next arrival") << "T1LTH5/3/1998LT1Q" << "5_/3_/1998" << 1 << 2;
}

void TestDateMask::escape()
{
    QFETCH(QString, script);
    DateMask mask = written("12/09/1974");
    run(mask, script, QStringLiteral("2"));
    QTEST(mask.shownText(), "shown");
    QTEST(mask.selectionStart(), "start");
    QTEST(mask.selectionEnd(), "end");
    QVERIFY(!mask.isEdited());
}

// A change of separator applies at once to a date already held, both to its text and to the keys
// accepted: the slash is now refused, and the dot moves the cursor from 0 to 3.
void TestDateMask::separatorInForceNow()
{
    DateMask mask = written("12/09/1974");
    mask.setSeparator(u'.');
    QCOMPARE(mask.shownText(), "12.09.1974");
    QCOMPARE(mask.readText(), "12.09.1974");
    const Outcome outcome = run(mask, u"M/.");
    QCOMPARE(outcome.refusals, 1);
    QCOMPARE(mask.cursorPosition(), 3);
}

// A core application is enough, since no widget is created.
QTEST_GUILESS_MAIN(TestDateMask)
#include "tst_datemask.moc"
