// The main window as a user meets it: the calculation through its fields,
// the failures and what stays after them, the key filters on the real fields.
#include "support/dialoganswerer.h"
#include "support/morvalenfixture.h"

#include <QClipboard>
#include <QTest>

namespace {
// Types each character as a key press carrying it, accented letters included.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // The key code is 0 and the character travels as the event's text, so no key code for
        // accented letters is needed. sendEvent returns after the widget has handled the press.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}
} // namespace

// Exercises the main window through Form1, with a new program for each test and each data row, so
// that field contents and kept values do not carry over. Most tests set the fields, fire the
// calculation and compare the texts, the kept numbers, the bars and the summary. Where a box is
// expected, the DialogAnswerer has to exist before the action that raises it. The helpers stand
// outside the slots section, so Qt Test does not run them.
class TestPrincipal : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;

    void restart(const FormatSettings &settings)
    {
        // The old program must be gone first: assigning from make_unique alone would build the
        // second one while the first still exists.
        program.reset();
        program = std::make_unique<MorvalenFixture>(settings);
        QVERIFY(program->activated);
    }

    QStringList results() const
    {
        // The expected lists in the tests use this order: ideal, minimal, maximal, difference. The
        // bars and the summary have their own orders.
        return {Form1->EditIDEAL->text(), Form1->EditMINIMAL->text(), Form1->EditMAXIMAL->text(),
                Form1->EditDIFFERENCE->text()};
    }

    void calculate(const QString &height, const QString &weight)
    {
        Form1->EditTAILLE->changeText(height);
        Form1->EditACTUEL->changeText(weight);
        // As a click does: through the guard that reports failures.
        events::fire(Form1->Image10->OnClick, Form1->Image10);
    }

private slots:
    // The comma is the default for the tests; those that need a point call restart again.
    void init() { restart(commaSettings()); }
    void cleanup() { program.reset(); }

    void opensWithThePresetPersonComputed()
    {
        // With 1.75 m squared being 3.0625, ideal is 21.5 times that, minimal 18 times and maximal
        // 25 times. The difference is actual minus ideal: 63.55 - 65.84375 = -2.29375.
        QCOMPARE(results(), QStringList({"65,84375", "55,125", "76,5625", "-2,29375"}));
        // The kept values are numbers, independent of the separator used in the fields.
        QCOMPARE(Form1->Kept.ValueTAILLE, 175);
        QCOMPARE(Form1->Kept.ValueACTUEL, 63.55);
        QCOMPARE(Form1->Kept.ValueIDEAL, 65.84375);
    }

    // A few rows through the fields; the calculation's own suite holds the
    // whole table.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("preset") << "175" << "63,55" << QStringList{"65,84375", "55,125", "76,5625", "-2,29375"};
        // At 100 cm the squared height is 1, so the three factors appear unchanged.
        QTest::newRow("whole results") << "100" << "21,5" << QStringList{"21,5", "18", "25", "0"};
        // 72.9 - 69.66 is not exactly 3.24 in doubles, and fifteen significant digits make the
        // remainder visible. The last digit is expected, not a slip in the table.
        QTest::newRow("base-2 difference") << "180" << "72,9" << QStringList{"69,66", "58,32", "81", "3,24000000000001"};
        // The dollar sign marks hexadecimal: $FF is 255, and 2.55 squared is 6.5025, times 21.5
        // gives 139.80375. With weight 0 the difference is the negated ideal.
        QTest::newRow("pasted hexadecimal height") << "$FF" << "0" << QStringList{"139,80375", "117,045", "162,5625", "-139,80375"};
        // A blank before the height is accepted, and "63," counts as 63. The failure rows show
        // that a blank after the height is refused.
        QTest::newRow("leading blank height") << " 12" << "63," << QStringList{"0,3096", "0,2592", "0,36", "62,6904"};
    }

    void workedExamples()
    {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QStringList, expected);
        calculate(height, weight);
        QCOMPARE(results(), expected);
    }

    void emptyFieldsBecomeZero()
    {
        // Empty fields are no failure: zeros are written back into them and the calculation runs
        // on 0.
        calculate(QString(), QString());
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("000"));
        QCOMPARE(Form1->EditACTUEL->text(), QStringLiteral("00,00"));
        QCOMPARE(results(), QStringList({"0", "0", "0", "0"}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        // The height is kept before the weight is read. A bad height therefore leaves the preset
        // 175, while a bad weight leaves the new 160 already kept.
        QTest::addColumn<int>("keptHeight");
        QTest::newRow("trailing blank height") << "12 " << "63,55" << "'12 ' n'est pas une valeur entière correcte." << 175;
        QTest::newRow("two separators") << "160" << "1,2,3" << "'1,2,3' n'est pas une valeur en virgule flottante correcte." << 160;
        QTest::newRow("other decimal mark") << "160" << "63.55" << "'63.55' n'est pas une valeur en virgule flottante correcte." << 160;
        // The text is well formed, but 1E999 exceeds the largest double, about 1.8E308, so the
        // message speaks of overflow and not of a wrong value.
        QTest::newRow("beyond the doubles") << "160" << "1E999" << "Débordement en virgule flottante." << 160;
        QTest::newRow("markup is shown as text") << "<b>1</b>" << "63,55" << "'<b>1</b>' n'est pas une valeur entière correcte." << 175;
    }

    void failures()
    {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        QFETCH(int, keptHeight);
        // Both are taken before the calculation, to show that a failure leaves the earlier results
        // and summary standing.
        const QStringList before = results();
        const QString summary = Form1->RichEdit1->exactText();
        DialogAnswerer answer(QStringLiteral("OK"));
        calculate(height, weight);
        QVERIFY(answer.seen().shown);
        QCOMPARE(answer.seen().text, message);
        QCOMPARE(answer.seen().title, QStringLiteral("MORVALEN ( Version 2.0 )"));
        QCOMPARE(answer.seen().icon, QMessageBox::Critical);
        QCOMPARE(answer.seen().buttons, QStringList{"OK"});
        QCOMPARE(results(), before);
        QCOMPARE(Form1->RichEdit1->exactText(), summary);
        QCOMPARE(Form1->Kept.ValueTAILLE, keptHeight);
        // The ideal weight still belongs to 175 cm, even in the rows where the kept height has
        // become 160.
        QCOMPARE(Form1->Kept.ValueIDEAL, 65.84375);
    }

    void pointSeparatorPresetsStayNumbers()
    {
        // The settings are handed over when the program is built, so another separator needs a new
        // one.
        restart(pointSettings());
        QCOMPARE(Form1->EditACTUEL->text(), QStringLiteral("63.55"));
        QCOMPARE(results(), QStringList({"65.84375", "55.125", "76.5625", "-2.29375"}));
        Form1->Image5Click(Form1->Image5);
        // The zeros written when the fields are emptied use the current separator as well.
        QCOMPARE(Form1->EditACTUEL->text(), QStringLiteral("00.00"));
    }

    void typedCharactersAreFiltered_data()
    {
        QTest::addColumn<bool>("point");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("height keeps digits") << false << "EditTAILLE" << "1a7;5" << "175";
        QTest::newRow("height holds three") << false << "EditTAILLE" << "1754" << "175";
        // The character that is not the current separator is dropped; the next row shows the same
        // with the roles exchanged.
        QTest::newRow("weight with comma") << false << "EditACTUEL" << "63.,55" << "63,55";
        QTest::newRow("weight with point") << true << "EditACTUEL" << "63,.55" << "63.55";
        QTest::newRow("weight holds six") << false << "EditACTUEL" << "1234567" << "123456";
        // The filter judges one character at a time and does not count separators; such a text is
        // refused later, by the calculation.
        QTest::newRow("weight lets 6,,5 through") << false << "EditACTUEL" << "6,,5" << "6,,5";
        QTest::newRow("first name capital") << false << "EditPRENOM" << "abc-def" << "Abc-def";
        QTest::newRow("first name accented") << false << "EditPRENOM" << "été" << "été";
        QTest::newRow("surname capitals") << false << "EditNOM" << "abcé" << "ABCÉ";
        // A full Unicode conversion would turn ß into SS; here one typed letter must stay one
        // letter.
        QTest::newRow("surname letter stays one letter") << false << "EditNOM" << "groß" << "GROß";
    }

    void typedCharactersAreFiltered()
    {
        QFETCH(bool, point);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Must come before the field is looked up, because restart replaces the window and a
        // pointer found earlier would dangle.
        if (point)
            restart(pointSettings());
        auto *edit = Form1->findChild<TEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        // The preset text would use up part of the length limit and mix with what is typed.
        edit->changeText(QString());
        typeText(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void controlCharactersAreDroppedInTheHeight()
    {
        QApplication::clipboard()->setText(QStringLiteral("9"));
        Form1->EditTAILLE->setFocus();
        // With the whole text selected, a cut, a paste or a character that got through would
        // replace 175 and show in the comparison.
        Form1->EditTAILLE->selectAll();
        for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z})
            QTest::keyClick(Form1->EditTAILLE, key, Qt::ControlModifier);
        QTest::keyClick(Form1->EditTAILLE, Qt::Key_Return);
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("175"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("9"));
    }

    void shiftInsertPastesUnfilteredWithinTheLimit()
    {
        QApplication::clipboard()->setText(QStringLiteral("x1234"));
        Form1->EditTAILLE->setFocus();
        Form1->EditTAILLE->selectAll();
        QTest::keyClick(Form1->EditTAILLE, Qt::Key_Insert, Qt::ShiftModifier);
        // Pasting does not pass the key filter, so the x gets in; the limit of three characters
        // still cuts "x1234" to "x12".
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("x12"));
    }

    void firstNameCapitalOnlyAtTheStart()
    {
        Form1->EditPRENOM->setFocus();
        Form1->EditPRENOM->changeText(QStringLiteral("bc"));
        // The capital depends on the place of insertion: a typed at position 0 becomes A, and the
        // letters already there stay small.
        Form1->EditPRENOM->setCursorPosition(0);
        QTest::keyClicks(Form1->EditPRENOM, QStringLiteral("a"));
        QCOMPARE(Form1->EditPRENOM->text(), QStringLiteral("Abc"));
        // Typing over a selection that starts at 0 also counts as typing at the start.
        Form1->EditPRENOM->selectAll();
        QTest::keyClicks(Form1->EditPRENOM, QStringLiteral("m"));
        QCOMPARE(Form1->EditPRENOM->text(), QStringLiteral("M"));
    }

    void keyboardCopyFromTheResultFields()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Focus with the reason Tab makes QLineEdit select its whole text, so there is something
        // to copy in both fields. The two differ on purpose in what is expected: the ideal field
        // leaves the clipboard alone, the minimal field copies.
        Form1->EditIDEAL->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->EditIDEAL, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        Form1->EditMINIMAL->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->EditMINIMAL, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("55,125"));
    }

    void eachRefillLeavesExactlyFourBarsInOrder()
    {
        // The first calculation gives the second something to replace; bars added without clearing
        // would make more than four.
        calculate(QStringLiteral("160"), QStringLiteral("50"));
        calculate(QStringLiteral("175"), QStringLiteral("63,55"));
        const TBarSeries *series = Form1->Series1;
        QCOMPARE(series->Count(), 4);
        const QStringList labels{"MINIMAL", "IDEAL", "ACTUEL", "MAXIMAL"};
        const QList<double> values{55.125, 65.84375, 63.55, 76.5625};
        // ACTUEL has a colour of its own; the three computed weights share one.
        const QList<int> colours{25700, 25700, 33023, 25700};
        for (int bar = 0; bar < 4; ++bar) {
            QCOMPARE(series->point(bar).label, labels[bar]);
            QCOMPARE(series->point(bar).value, values[bar]);
            QCOMPARE(series->point(bar).colorValue, colours[bar]);
            QCOMPARE(series->point(bar).position, double(bar));
        }
        // The mark shows two decimals. 55.125 is exact in binary, so this is a true half, and it
        // is rounded up to 55,13 rather than to the even 55,12.
        QCOMPARE(series->markText(0, commaSettings()), QStringLiteral("55,13"));
    }

    void aFailedCalculationKeepsTheBars()
    {
        DialogAnswerer answer(QStringLiteral("OK"));
        calculate(QStringLiteral("160"), QStringLiteral("x"));
        QCOMPARE(Form1->Series1->Count(), 4);
        // The height 160 is valid and would give an ideal of 55.04; the old 65.84375 shows that
        // nothing was redrawn before the weight failed.
        QCOMPARE(Form1->Series1->point(1).value, 65.84375);
    }

    void chartTitleFollowsTheNames_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("title");
        QTest::newRow("both") << "DURAND" << "Paul" << "DURAND Paul";
        // The blank between the names stays even when one or both are empty.
        QTest::newRow("no surname") << "" << "Paul" << " Paul";
        QTest::newRow("no first name") << "DURAND" << "" << "DURAND ";
        QTest::newRow("neither") << "" << "" << " ";
        // The three blanks in the middle are the one after DU, the joining one and the one before
        // Paul.
        QTest::newRow("nothing trimmed") << " DU " << " Paul " << " DU   Paul ";
    }

    void chartTitleFollowsTheNames()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, title);
        Form1->EditNOM->changeText(surname);
        Form1->EditPRENOM->changeText(firstName);
        QCOMPARE(Form1->Chart1->title().front(), title);
        // A change of name touches the title and leaves the bars in place.
        QCOMPARE(Form1->Series1->Count(), 4);
    }

    void typingTheSurnameRetitlesAfterEachLetter()
    {
        Form1->EditNOM->setFocus();
        Form1->EditNOM->changeText(QString());
        typeText(Form1->EditNOM, QStringLiteral("le"));
        // No calculation is fired here: the title follows the typing itself, after the filter has
        // made the letters capital.
        QCOMPARE(Form1->Chart1->title().front(), QStringLiteral("LE Claire"));
        QTest::keyClick(Form1->EditNOM, Qt::Key_Backspace);
        QCOMPARE(Form1->Chart1->title().front(), QStringLiteral("L Claire"));
    }

    void summaryOfThePresetPerson()
    {
        // The examination date changes from day to day, so it is read from its field and not
        // written into the expected text.
        const QString today = Form1->EditEXAMEN->dateText();
        QCOMPARE(Form1->RichEdit1->exactText(),
                 QStringLiteral("Nom : MARTIN\r\nPrénom : Claire\r\nDate de naissance : 12/09/1974\r\n"
                                "Date de l' examen : ") + today +
                     QStringLiteral("\r\nTaille : 175 cm\r\nPoids actuel : 63,55 kg\r\n"
                                    "Poids idéal : 65,84375 kg\r\nPoids minimal : 55,125 kg\r\n"
                                    "Poids maximal : 76,5625 kg\r\nPoids différentiel : -2,29375 kg"));
    }

    void summaryAfterNouveauAndCalculer()
    {
        Form1->Image5Click(Form1->Image5);
        // Emptying the form removes the bars and leaves the title as the lone joining blank.
        QCOMPARE(Form1->Series1->Count(), 0);
        QCOMPARE(Form1->Chart1->title().front(), QStringLiteral(" "));
        calculate(Form1->EditTAILLE->text(), Form1->EditACTUEL->text());
        const QStringList lines = Form1->RichEdit1->exactText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Nom : "));
        QCOMPARE(lines[1], QStringLiteral("Prénom : "));
        QCOMPARE(lines[4], QStringLiteral("Taille : 000 cm"));
        QCOMPARE(lines[5], QStringLiteral("Poids actuel : 00,00 kg"));
        for (int line = 6; line < 10; ++line)
            QVERIFY(lines[line].endsWith(QStringLiteral(": 0 kg")));
    }

    void copier_data() { addConfirmationAnswers(); }

    void copier()
    {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        // A known text shows whether the clipboard was written: it has to survive any answer but
        // yes.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        DialogAnswerer answerer(answer);
        // A real click tests the connection from the picture to its handler; the two tests below
        // call the handler directly.
        QTest::mouseClick(Form1->Image9, Qt::LeftButton, {}, Form1->Image9->rect().center());
        QCOMPARE(answerer.seen().text, QStringLiteral("Copier la fiche vers le presse papiers ?         "));
        // Forty visible characters and nine blanks at the end; the blanks belong to the text and
        // must not be trimmed.
        QCOMPARE(answerer.seen().text.size(), 49);
        QCOMPARE(QApplication::clipboard()->text(), yes ? Form1->RichEdit1->exactText() : QStringLiteral("before"));
    }

    void copierCopiesTheLastCompleteSummaryNotTheFields()
    {
        const QString summary = Form1->RichEdit1->exactText();
        // The name changes without a calculation, so the summary still holds the old one, and that
        // is what must be copied.
        Form1->EditNOM->changeText(QStringLiteral("AUTRE"));
        DialogAnswerer answerer(QStringLiteral("&Oui"));
        Form1->Image9Click(Form1->Image9);
        QCOMPARE(QApplication::clipboard()->text(), summary);
    }

    void copierOfTheEmptySummaryKeepsTheClipboard()
    {
        Form1->Image5Click(Form1->Image5);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        DialogAnswerer answerer(QStringLiteral("&Oui"));
        Form1->Image9Click(Form1->Image9);
        // Even after a yes, an empty summary must not wipe what the clipboard held.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void aPressOnAResultFieldDragsAndLeavesTheCursor()
    {
        Form1->EditTAILLE->setFocus();
        QTest::mousePress(Form1->EditMINIMAL, Qt::LeftButton, {}, QPoint(10, 10));
        // overrideCursor returns a null pointer when no override is set, so this check has to come
        // before the shape is read.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QTest::mouseRelease(Form1->EditMINIMAL, Qt::LeftButton, {}, QPoint(10, 10));
        // Override cursors form a stack for the whole application; one left behind after the
        // release would stay on screen over all windows.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The press must not take the focus away from the height field, nor select text in the
        // result field.
        QCOMPARE(QApplication::focusWidget(), Form1->EditTAILLE);
        QVERIFY(!Form1->EditMINIMAL->hasSelectedText());
        QCOMPARE(Form1->EditMINIMAL->cursor().shape(), Qt::ArrowCursor);
    }

    void ctrlHIsBackspaceAndAltTypesNothing()
    {
        Form1->EditTAILLE->setFocus();
        // Puts the cursor at the end with no selection, so that the backspace removes just the 5
        // of 175.
        Form1->EditTAILLE->end(false);
        QTest::keyClick(Form1->EditTAILLE, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("17"));
        QTest::keyClick(Form1->EditTAILLE, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("17"));
    }

    void theMiddleButtonPastesNothing()
    {
        // On X11 the middle button pastes from the selection, which is separate from the
        // clipboard; both are filled so that a paste from either would show.
        QApplication::clipboard()->setText(QStringLiteral("x"), QClipboard::Selection);
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::mouseClick(Form1->EditPRENOM, Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(Form1->EditPRENOM->text(), QStringLiteral("Claire"));
    }

    void theStripBeyondThePictureIsWhite()
    {
        const QImage window = Form1->grab().toImage();
        QCOMPARE(window.size(), QSize(639, 478));
        // Both points lie close to an edge of the 639 by 478 window, one at the right and one at
        // the bottom.
        QCOMPARE(window.pixelColor(636, 300), QColor(Qt::white));
        QCOMPARE(window.pixelColor(300, 475), QColor(Qt::white));
    }

    void resultFieldsHoldTextsLongerThanTheirLimit()
    {
        // "65,84375" has eight characters in a field limited to six: the limit does not cut the
        // texts the program writes.
        QCOMPARE(Form1->EditIDEAL->text().size(), 8);
        QCOMPARE(Form1->EditIDEAL->characterLimit(), 6);
    }
};

QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
