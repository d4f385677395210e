/*
 * Drives a masked date field with simulated keys, clicks and focus changes, then checks its text,
 * cursor, selection and whether an error box came up. init builds a new window for each test and
 * each data row and puts the focus in the field before the date, so that one Tab enters the date
 * as a user would. A test that may bring up a box creates its DialogAnswerer first, then acts,
 * then calls settle, which runs the queued events before the checks. The date separator is global
 * state, so init sets it again before it builds the window.
 */
#include "support/dialoganswerer.h"

#include "platform/application/application.h"
#include "platform/widgets/maskedit.h"
#include "platform/core/regionalsettings.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {
const QString InvalidInput =
    QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.");

// A window with a date field between two plain fields, in tab order. It
// keeps the context menu requests that reach it.
class Window : public QWidget
{
    Q_OBJECT

public:
    // The parent owns the three fields and deletes them. Qt's tab order follows the order of
    // creation, so creating them in another order would break the tests that press Tab. A child
    // without a layout starts 30 pixels high at the top left corner; the moves keep the fields
    // from covering each other.
    Window()
    {
        before = new QLineEdit(this);
        date = new TMaskEdit(this);
        after = new QLineEdit(this);
        date->move(0, 30);
        after->move(0, 60);
        date->setDateText(QStringLiteral("12/09/1974"));
    }
    QLineEdit *before;
    TMaskEdit *date;
    QLineEdit *after;
    int contextMenuRequests = 0;

protected:
    // Qt offers a context menu event to the parent when the child ignores it, so the count rises
    // here once the date field has let the request pass.
    void contextMenuEvent(QContextMenuEvent *) override { ++contextMenuRequests; }
};

// Notes where the date field's window had its cursor when a message box
// came up: the box must follow the cursor's return.
class CursorAtBox : public QObject
{
    Q_OBJECT

public:
    // A filter on the application object sees the events of the box too, which the test has no
    // pointer to. Qt drops the filter when this object is destroyed, so it can live on a test's
    // stack.
    explicit CursorAtBox(TMaskEdit *field) : m_field(field) { qApp->installEventFilter(this); }
    bool inField = false;
    // No cursor can stand at -1, so a test that expects a position fails if no box was shown.
    int position = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The Show event comes while the box is appearing, which is the moment to record. The
        // window's own focusWidget is asked, not hasFocus, because it stays valid while another
        // window is active.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            inField = m_field->window()->focusWidget() == m_field;
            position = m_field->cursorPosition();
        }
        // Returning false lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    TMaskEdit *m_field;
};

// The first four move the focus within the window; the last leaves the date as the window's focus
// widget and activates another window.
enum class Leave { Tab, ShiftTab, ClickIntoField, ProgramSetsFocus, OtherWindow };
} // namespace

// Lets Leave travel through a test data column and QFETCH. The macro specialises a template of the
// global namespace, so it has to stand outside the anonymous one.
Q_DECLARE_METATYPE(Leave)

class TestMaskEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase and cleanupTestCase run once, init and
    // cleanup around each test and each data row. A slot ending in _data fills the rows of the
    // test it is named after.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tabEntrySelectsWholeText();
    void typingOverwritesFromTheFirstPosition();
    void typedDateReadsWithBlanks();
    void leaving_data();
    void leaving();
    void escapeAfterFailureRestoresAndLets();
    void enter_data();
    void enter();
    void keys_data();
    void keys();
    void mouseEntryKeepsCursorUnderPointer();
    void contextMenuGoesToWindow();
    void separatorChangeShows();
    void qlineEditWritesGoThroughTheMask_data();
    void qlineEditWritesGoThroughTheMask();

private:
    // These helpers are not slots, so Qt Test does not run them as tests.
    void activate(QWidget *widget);
    void tabIntoDate();
    // Runs the queued return of the cursor, and with it the error box.
    void settle();

    std::unique_ptr<TApplication> m_application;
    std::unique_ptr<Window> m_window;
};

void TestMaskEdit::initTestCase()
{
    // The guard reports through the application object's error box.
    m_application = std::make_unique<TApplication>();
}

void TestMaskEdit::cleanupTestCase()
{
    m_application.reset();
}

void TestMaskEdit::activate(QWidget *widget)
{
    // Activation may arrive as an event, hence the processing before the check. hasFocus is true
    // only in the active window, so the focus checks depend on this step. A failed QVERIFY returns
    // from this helper, not from its caller.
    widget->activateWindow();
    QCoreApplication::processEvents();
    QVERIFY(widget->isActiveWindow());
}

void TestMaskEdit::init()
{
    // separatorChangeShows leaves a point here; without this line the following tests would start
    // with it.
    RegionalSettings::current().dateSeparator = u'/';
    m_window = std::make_unique<Window>();
    m_window->show();
    activate(m_window.get());
    m_window->before->setFocus();
}

void TestMaskEdit::cleanup()
{
    m_window.reset();
}

void TestMaskEdit::tabIntoDate()
{
    // The key goes to the first field, and the focus moves on with the reason Tab, which is what
    // sets this entry apart from a mouse click.
    QTest::keyClick(m_window->before, Qt::Key_Tab);
    QVERIFY(m_window->date->hasFocus());
}

void TestMaskEdit::settle()
{
    QCoreApplication::processEvents();
    // The box or another window may have taken the activation; it has to come back before the
    // callers check the focus.
    activate(m_window.get());
}

void TestMaskEdit::tabEntrySelectsWholeText()
{
    tabIntoDate();
    QCOMPARE(m_window->date->selectedText(), "12/09/1974");
}

void TestMaskEdit::typingOverwritesFromTheFirstPosition()
{
    tabIntoDate();
    // The digit replaces the whole selection: position 0 takes the 1, the other digits become
    // blanks, and the cursor moves to 1 with the blank there selected.
    QTest::keyClick(m_window->date, Qt::Key_1);
    QCOMPARE(m_window->date->displayText(), "1_/__/____");
    QCOMPARE(m_window->date->cursorPosition(), 1);
    QCOMPARE(m_window->date->selectionStart(), 1);
    QCOMPARE(m_window->date->selectedText(), "_");
    QVERIFY(m_window->date->isEdited());
}

void TestMaskEdit::typedDateReadsWithBlanks()
{
    DialogAnswerer answerer(QStringLiteral("OK"));
    tabIntoDate();
    // A typed separator ends the part early: 5 fills position 0, the slash skips the blank at 1,
    // and 3 lands at position 3. The display shows blanks as underscores, while dateText returns
    // spaces.
    QTest::keyClicks(m_window->date, QStringLiteral("5/3/1998"));
    QCOMPARE(m_window->date->displayText(), "5_/3_/1998");
    QCOMPARE(m_window->date->dateText(), "5 /3 /1998");
    // Single blanks in day and month do not hold the cursor back, so this departure must pass
    // without a box.
    QTest::keyClick(m_window->date, Qt::Key_Tab);
    settle();
    QVERIFY(m_window->after->hasFocus());
    QVERIFY(!answerer.seen().shown);
}

void TestMaskEdit::leaving_data()
{
    QTest::addColumn<Leave>("how");
    // Says whether this way of leaving brings up the error box; a change of window must not.
    QTest::addColumn<bool>("checked");

    QTest::newRow("Tab") << Leave::Tab << true;
    QTest::newRow("Shift+Tab") << Leave::ShiftTab << true;
    QTest::newRow("click into another field") << Leave::ClickIntoField << true;
    QTest::newRow("the program moves the cursor") << Leave::ProgramSetsFocus << true;
    QTest::newRow("another window takes the focus") << Leave::OtherWindow << false;
}

void TestMaskEdit::leaving()
{
    QFETCH(Leave, how);
    QFETCH(bool, checked);
    TMaskEdit *date = m_window->date;
    DialogAnswerer answerer(QStringLiteral("OK"));
    // Has to be installed before the departure, or it would miss the box being shown.
    const CursorAtBox atBox(date);
    QWidget otherWindow;
    tabIntoDate();
    // One digit makes the field edited and leaves the year empty, so the date is unfinished.
    QTest::keyClick(date, Qt::Key_1);

    switch (how) {
    case Leave::Tab: QTest::keyClick(date, Qt::Key_Tab); break;
    case Leave::ShiftTab: QTest::keyClick(date, Qt::Key_Tab, Qt::ShiftModifier); break;
    case Leave::ClickIntoField: QTest::mouseClick(m_window->after, Qt::LeftButton); break;
    case Leave::ProgramSetsFocus: m_window->after->setFocus(); break;
    case Leave::OtherWindow:
        otherWindow.show();
        activate(&otherWindow);
        break;
    }
    settle();

    // The checks down to isEdited hold for each way of leaving: the cursor ends in the date and
    // the typed digit is kept.
    QCOMPARE(answerer.seen().shown, checked);
    QVERIFY(date->hasFocus());
    QCOMPARE(date->displayText(), "1_/__/____");
    QVERIFY(date->isEdited());
    // Without a box the cursor must stay where typing left it, and the checks on the box do not
    // apply.
    if (!checked) {
        QCOMPARE(date->cursorPosition(), 1);
        return;
    }
    QCOMPARE(answerer.seen().text, InvalidInput);
    QVERIFY(atBox.inField);
    // In "1_/__/____" the cursor goes to 6, the first year position, not to the blanks at 1, 3 or
    // 4, since day and month may hold blanks. It has to be there already when the box appears.
    QCOMPARE(atBox.position, 6);
    QCOMPARE(date->cursorPosition(), 6);
    QCOMPARE(date->selectedText(), "_");
}

void TestMaskEdit::escapeAfterFailureRestoresAndLets()
{
    TMaskEdit *date = m_window->date;
    {
        // The inner block ends this answerer before the second one is created, so the last check
        // sees only what happens after Escape.
        DialogAnswerer answerer(QStringLiteral("OK"));
        tabIntoDate();
        QTest::keyClick(date, Qt::Key_1);
        QTest::keyClick(date, Qt::Key_Tab);
        settle();
        QVERIFY(answerer.seen().shown);
    }
    DialogAnswerer answerer(QStringLiteral("OK"));
    // Escape brings back the date from before the typing and clears the edited state, so the next
    // Tab has nothing to refuse.
    QTest::keyClick(date, Qt::Key_Escape);
    QCOMPARE(date->displayText(), "12/09/1974");
    QVERIFY(!date->isEdited());
    QTest::keyClick(date, Qt::Key_Tab);
    settle();
    QVERIFY(m_window->after->hasFocus());
    QVERIFY(!answerer.seen().shown);
}

void TestMaskEdit::enter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("cursor");

    // "120919" gives "12/09/19__", whose first missing year digit is at position 8. The other two
    // rows end at 10, behind the last character.
    QTest::newRow("unfinished year") << "120919" << InvalidInput << 8;
    QTest::newRow("complete date") << "12091999" << "" << 10;
    QTest::newRow("not edited") << "" << "" << 10;
}

void TestMaskEdit::enter()
{
    QFETCH(QString, typed);
    TMaskEdit *date = m_window->date;
    DialogAnswerer answerer(QStringLiteral("OK"));
    tabIntoDate();
    QTest::keyClicks(date, typed);
    // Return checks the date as leaving does, but the focus stays in the field whatever the
    // outcome.
    QTest::keyClick(date, Qt::Key_Return);
    settle();
    QTEST(answerer.seen().text, "box");
    QVERIFY(date->hasFocus());
    QTEST(date->cursorPosition(), "cursor");
}

// Each key after entering "12/09/1974" with Tab (whole text selected), the
// clipboard holding "0101".
void TestMaskEdit::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");

    const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier), shift(Qt::ShiftModifier);
    QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << ctrl << "12/09/1974" << "12/09/1974" << "12/09/1974";
    QTest::newRow("Ctrl+Insert copies") << int(Qt::Key_Insert) << ctrl << "12/09/1974" << "12/09/1974" << "12/09/1974";
    // Emptying the field leaves the blank under the cursor selected, hence the single underscore
    // expected here and in the rows below that empty it.
    QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << ctrl << "__/__/____" << "12/09/1974" << "_";
    QTest::newRow("Shift+Delete cuts") << int(Qt::Key_Delete) << shift << "__/__/____" << "12/09/1974" << "_";
    // The pasted digits pass through the mask: 01 fills the day, the separator is skipped, and 01
    // fills the month.
    QTest::newRow("Ctrl+V pastes") << int(Qt::Key_V) << ctrl << "01/01/____" << "0101" << "_";
    QTest::newRow("Shift+Insert pastes") << int(Qt::Key_Insert) << shift << "01/01/____" << "0101" << "_";
    // Ctrl+A does not select and Ctrl+Z does not undo; both empty the selection and leave the
    // clipboard alone.
    QTest::newRow("Ctrl+A refused, selection emptied") << int(Qt::Key_A) << ctrl << "__/__/____" << "0101" << "_";
    QTest::newRow("Ctrl+Z refused, selection emptied") << int(Qt::Key_Z) << ctrl << "__/__/____" << "0101" << "_";
    QTest::newRow("Ctrl+H does nothing") << int(Qt::Key_H) << ctrl << "12/09/1974" << "0101" << "12/09/1974";
    QTest::newRow("Backspace empties the selection") << int(Qt::Key_Backspace) << none << "__/__/____" << "0101" << "_";
    QTest::newRow("Delete empties the selection") << int(Qt::Key_Delete) << none << "__/__/____" << "0101" << "_";
    QTest::newRow("Up does nothing") << int(Qt::Key_Up) << none << "12/09/1974" << "0101" << "12/09/1974";
    QTest::newRow("Down does nothing") << int(Qt::Key_Down) << none << "12/09/1974" << "0101" << "12/09/1974";
    QTest::newRow("Home selects the first position") << int(Qt::Key_Home) << none << "12/09/1974" << "0101" << "1";
    // Behind the last character there is nothing to select, whereas Home selects the character at
    // position 0.
    QTest::newRow("End selects nothing") << int(Qt::Key_End) << none << "12/09/1974" << "0101" << "";
    // The selection's moving end goes from 10 back to 9, which leaves nine characters selected.
    QTest::newRow("Shift+Left shrinks the selection") << int(Qt::Key_Left) << shift << "12/09/1974" << "0101" << "12/09/197";
    QTest::newRow("Escape in a field not edited") << int(Qt::Key_Escape) << none << "12/09/1974" << "0101" << "12/09/1974";
}

void TestMaskEdit::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Set for each row, because the copying and cutting rows overwrite it.
    QGuiApplication::clipboard()->setText(QStringLiteral("0101"));
    tabIntoDate();
    QTest::keyClick(m_window->date, Qt::Key(key), modifiers);
    QTEST(m_window->date->displayText(), "shown");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
    QTEST(m_window->date->selectedText(), "selected");
}

void TestMaskEdit::mouseEntryKeepsCursorUnderPointer()
{
    TMaskEdit *date = m_window->date;
    // Two pixels from the right edge lies beyond the text, so the cursor goes to the end. Unlike
    // entry with Tab, a click does not select the whole text.
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 2, date->height() / 2));
    QVERIFY(date->hasFocus());
    QCOMPARE(date->selectedText(), "");
    QCOMPARE(date->cursorPosition(), 10);

    // Near the left edge the click falls on the first character, which is then selected as after
    // Home.
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->contentsRect().left() + 3, date->height() / 2));
    QCOMPARE(date->cursorPosition(), 0);
    QCOMPARE(date->selectedText(), "1");
}

void TestMaskEdit::contextMenuGoesToWindow()
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              m_window->date->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers at once and includes the passing on to the parent, so the count can be
    // read right away.
    QApplication::sendEvent(m_window->date, &request);
    QCOMPARE(m_window->contextMenuRequests, 1);
}

void TestMaskEdit::separatorChangeShows()
{
    RegionalSettings::current().dateSeparator = u'.';
    // dateText follows the new separator immediately; the displayed text is checked after the
    // LocaleChange event.
    QCOMPARE(m_window->date->dateText(), "12.09.1974");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(m_window->date, &change);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->date->displayText(), "12.09.1974");
}

// QLineEdit's own ways in reach the field through a QLineEdit pointer too:
// the mask fits what they write, as it fits the program's texts.
void TestMaskEdit::qlineEditWritesGoThroughTheMask_data()
{
    QTest::addColumn<bool>("insert");  // else setText
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");

    // A text set as a whole is aligned to the right within each part, so 1 becomes "_1"; a typed
    // digit stays on the left, as in "5_".
    QTest::newRow("setText of a short date") << false << "1/2/1998" << "_1/_2/1998" << " 1/ 2/1998";
    QTest::newRow("setText of nothing") << false << "" << "__/__/____" << "  /  /    ";
    QTest::newRow("insert before the day") << true << "7" << "12/09/1974" << "12/09/1974";
}

void TestMaskEdit::qlineEditWritesGoThroughTheMask()
{
    QFETCH(bool, insert);
    QFETCH(QString, text);
    // Through the base pointer the calls reach QLineEdit's own non-virtual setText and insert, not
    // any functions of the same name in the derived class.
    QLineEdit *field = m_window->date;
    // insert writes at the cursor, so the row named "before the day" needs it at 0.
    field->setCursorPosition(0);
    if (insert)
        field->insert(text);
    else
        field->setText(text);
    QTEST(field->text(), "shown");
    QTEST(m_window->date->dateText(), "read");
}

QTEST_MAIN(TestMaskEdit)
#include "tst_maskedit.moc"
