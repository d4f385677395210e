// The main window's commands as the user starts them: the pictures' click
// semantics, "Nouveau", the quit question and the right click.
#include "support/dialoganswerer.h"
#include "support/morvalenfixture.h"

#include "support/simulatedprinters.h"

#include "platform/application/application.h"
#include "platform/report/qrband.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <QTest>

// Starts the main window's commands with mouse and key events, or by calling their handlers, and
// checks what they leave in the fields, the focus and the dialogs. Each test function and each
// data row runs on its own program: init builds it, cleanup destroys it, and the tests reach it
// through globals such as Form1 and Application. A question runs its own event loop while it is
// open, so the answerer has to exist before the event that raises it.
class TestCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;

    // Counts "Nouveau" runs by what it leaves: the height reads "000".
    void spoilHeight() { Form1->EditTAILLE->changeText(QStringLiteral("42")); }
    // Tells a run from none only after spoilHeight: "42" stays if nothing ran, "000" stands if the
    // command did. After a run the height must be spoiled again before the next check.
    bool nouveauRan() const { return Form1->EditTAILLE->text() == QStringLiteral("000"); }

    // The point is in the widget's own coordinates, which the QTest mouse calls take; geometry()
    // would shift it by the widget's place in its parent.
    static QPoint centreOf(const QWidget *widget) { return widget->rect().center(); }

    static void rightClick(QWidget *widget, QPoint at)
    {
        QTest::mousePress(widget, Qt::RightButton, {}, at);
        QTest::mouseRelease(widget, Qt::RightButton, {}, at);
    }

private slots:
    void init()
    {
        program = std::make_unique<MorvalenFixture>();
        // QApplication::focusWidget(), which many checks read, is null while no window of the
        // program is active. A failure here keeps the test function from running.
        QVERIFY(program->activated);
    }
    // Destroys the program before the next init. Without this, the assignment there would build
    // the second program while the first was still alive.
    void cleanup() { program.reset(); }

    void pictureClickSemantics()
    {
        TImage *picture = Form1->Image5;
        spoilHeight();
        QTest::mousePress(picture, Qt::LeftButton, {}, centreOf(picture));
        // bottomRight() is the last point inside, so the release lands outside: in a picture of 40
        // by 40 it goes to (44, 44), past (39, 39).
        QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->rect().bottomRight() + QPoint(5, 5));
        QVERIFY2(!nouveauRan(), "a release outside the picture runs nothing");

        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(picture));
        QVERIFY(nouveauRan());

        spoilHeight();
        // For a widget, mouseDClick sends the double-click event alone. The first click of a real
        // double click would have run the command and hidden what is checked here.
        QTest::mouseDClick(picture, Qt::LeftButton, {}, centreOf(picture));
        QVERIFY2(!nouveauRan(), "the second press of a double click runs nothing");
    }

    void aClickOnAPictureMovesNoFocus()
    {
        // The focus starts on the chart; moving it to a field first shows that the click neither
        // takes the focus nor sends it back.
        Form1->EditTAILLE->setFocus();
        QTest::mouseClick(Form1->Image10, Qt::LeftButton, {}, centreOf(Form1->Image10));
        QCOMPARE(QApplication::focusWidget(), Form1->EditTAILLE);
    }

    void captionsRunNothing()
    {
        spoilHeight();
        QTest::mouseClick(Form1->Label30, Qt::LeftButton, {}, centreOf(Form1->Label30));
        QVERIFY(!nouveauRan());
    }

    void nouveauEmptiesThePersonAndKeepsTheExamination()
    {
        const QString examination = Form1->EditEXAMEN->dateText();
        // The kept number outlives the text: after the command EditIDEAL is empty while
        // Kept.ValueIDEAL still holds its earlier value.
        const double keptIdeal = Form1->Kept.ValueIDEAL;
        Form1->Image5Click(Form1->Image5);
        // The casts give the braced list one element type, and the object name tells which field
        // failed.
        for (QLineEdit *field : {static_cast<QLineEdit *>(Form1->EditNOM), static_cast<QLineEdit *>(Form1->EditPRENOM),
                                 static_cast<QLineEdit *>(Form1->EditIDEAL), static_cast<QLineEdit *>(Form1->EditMINIMAL),
                                 static_cast<QLineEdit *>(Form1->EditMAXIMAL), static_cast<QLineEdit *>(Form1->EditDIFFERENCE)})
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("000"));
        QCOMPARE(Form1->EditACTUEL->text(), QStringLiteral("00,00"));
        QCOMPARE(Form1->RichEdit1->exactText(), QString());
        QCOMPARE(Form1->EditEXAMEN->dateText(), examination);
        QCOMPARE(Form1->Kept.ValueIDEAL, keptIdeal);
        QCOMPARE(QApplication::focusWidget(), Form1->EditNOM);
    }

    // After a first "Nouveau", each row's keys go to the field holding the
    // focus; the second "Nouveau" then moves the cursor out of the date.
    void nouveauChecksAnEditedDateItLeaves_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("shown");
        // The first "Nouveau" leaves the cursor in EditNOM; two Tabs lead from there to
        // EditNAISSANCE and a third to EditEXAMEN. The second "Nouveau" keeps the examination
        // date, so the typed "1" is still on show.
        QTest::newRow("examination typed in") << "EditEXAMEN"
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_1} << "1_/__/____";
        // Delete takes the "1" away again, so the date ends as blank as an untouched one. The box
        // must still come up: having been edited decides, not the content.
        QTest::newRow("birth typed in, then emptied") << "EditNAISSANCE"
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_1, Qt::Key_Home, Qt::Key_Delete}
            << "__/__/____";
    }

    void nouveauChecksAnEditedDateItLeaves()
    {
        QFETCH(QString, field);
        QFETCH(QList<int>, keys);
        auto *date = Form1->findChild<TMaskEdit *>(field);
        QTest::mouseClick(Form1->Image5, Qt::LeftButton, {}, centreOf(Form1->Image5));
        // The focus widget is looked up for each key, because a Tab sends the next key to another
        // field.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), date);
        // Gives the second "Nouveau" something to erase, so the empty surname below shows that the
        // fields were emptied although the box came up.
        Form1->EditNOM->changeText(QStringLiteral("DURAND"));
        DialogAnswerer answer(QStringLiteral("OK"));
        QTest::mouseClick(Form1->Image5, Qt::LeftButton, {}, centreOf(Form1->Image5));
        // The box may come up after the click has returned, so this waits with the event loop
        // running.
        QTRY_VERIFY(answer.seen().shown);
        QCOMPARE(answer.seen().text,
                 QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications."));
        QTRY_COMPARE(QApplication::focusWidget(), date);
        QVERIFY(Form1->EditNOM->text().isEmpty());
        QTEST(date->displayText(), "shown");
        QVERIFY(date->isEdited());
    }

    void nouveauPassesThroughAnUneditedDate()
    {
        Form1->EditNAISSANCE->setFocus(Qt::TabFocusReason);
        DialogAnswerer answer(QStringLiteral("OK"));
        Form1->Image5Click(Form1->Image5);
        // Lets a check that was put off to the event loop raise its box; without this the next
        // line could pass too early.
        QApplication::processEvents();
        QVERIFY(!answer.seen().shown);
        QCOMPARE(QApplication::focusWidget(), Form1->EditNOM);
        QCOMPARE(Form1->EditNAISSANCE->dateText(), QStringLiteral("  /  /    "));
        QCOMPARE(Form1->EditNAISSANCE->displayText(), QStringLiteral("__/__/____"));
    }

    void imprimer_data() { addConfirmationAnswers(); }

    void imprimer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        QTemporaryDir folder;
        // Declared after the folder, so it is destroyed before the directory is removed.
        SimulatedPrinters printers(folder.path());
        QuickReportImage->setPrinters(printers);
        // Clears the person first, so the empty captions and the "00,00" expected below don't
        // depend on the fixture's values.
        Form1->Image5Click(Form1->Image5);
        Form1->EditNAISSANCE->setDateText(QStringLiteral("1/2/1998"));
        Form1->EditTAILLE->changeText(QStringLiteral("180"));
        DialogAnswerer answerer(answer);
        QTest::mouseClick(Form1->Image11, Qt::LeftButton, {}, centreOf(Form1->Image11));
        QCOMPARE(answerer.seen().text, QStringLiteral("Imprimer le contenu de la fiche en cours ?         "));
        // Pins the trailing blanks: 42 visible characters and 9 blanks make 51.
        QCOMPARE(answerer.seen().text.size(), 51);
        QCOMPARE(printers.files.size(), yes ? 1 : 0);
        const QStringList captions{
            QuickReportImage->QRLabel2->Caption(),  QuickReportImage->QRLabel3->Caption(),
            QuickReportImage->QRLabel4->Caption(),  QuickReportImage->QRLabel5->Caption(),
            QuickReportImage->QRLabel6->Caption(),  QuickReportImage->QRLabel7->Caption(),
            QuickReportImage->QRLabel8->Caption(),  QuickReportImage->QRLabel10->Caption(),
            QuickReportImage->QRLabel12->Caption(), QuickReportImage->QRLabel18->Caption()};
        // A yes fills the report's labels from the form; the date "1/2/1998" arrives with day and
        // month padded to two places. After a no, the ten labels still read "Nom".
        if (yes)
            QCOMPARE(captions, QStringList({"", "", " 1/ 2/1998", Form1->EditEXAMEN->dateText(), "180", "",
                                            "00,00", "", "", ""}));
        else
            QCOMPARE(captions, QStringList(10, QStringLiteral("Nom")));
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("180"));
        // A height was entered, yet no ideal weight appears: printing takes the fields as they
        // stand and computes nothing.
        QCOMPARE(Form1->EditIDEAL->text(), QString());
    }

    void quitQuestion_data() { addConfirmationAnswers(); }

    void quitQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        DialogAnswerer answerer(answer);
        QTest::mouseClick(Form1->Image8, Qt::LeftButton, {}, centreOf(Form1->Image8));
        const SeenDialog &seen = answerer.seen();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Voulez-vous vraiment quitter le programme ?           "));
        QCOMPARE(seen.text.size(), 54);
        QCOMPARE(seen.title, QStringLiteral("Confirmation"));
        QCOMPARE(Application->Terminated(), yes);
    }

    // Each dialog the main window can have open, as the user opens it.
    void closingTheMainWindowEndsTheOpenDialog_data()
    {
        QTest::addColumn<std::function<void()>>("open");
        // The lambda is wrapped by hand because a row's value must have exactly the column's type,
        // and a bare lambda has a type of its own.
        QTest::newRow("quit question") << std::function<void()>([] {
            events::fire(Form1->Image8->OnClick, Form1->Image8);
        });
        QTest::newRow("copy question") << std::function<void()>([] {
            events::fire(Form1->Image9->OnClick, Form1->Image9);
        });
        QTest::newRow("about box") << std::function<void()>([] {
            events::fire(Form1->Image7->OnClick, Form1->Image7);
        });
        // One digit leaves the date unfinished, and the Tab out of it triggers the check. Running
        // the events covers a box that comes up only after the key has been handled.
        QTest::newRow("date error box") << std::function<void()>([] {
            Form1->EditNAISSANCE->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Form1->EditNAISSANCE, Qt::Key_1);
            QTest::keyClick(Form1->EditNAISSANCE, Qt::Key_Tab);
            QCoreApplication::processEvents();
        });
    }

    // A close of the main window made from inside each dialog's loop: the
    // dialog ends as a no, nothing is copied, and the program ends. The
    // window system's own request, which Qt drops for a blocked window, is
    // checked on the real program under X (integration/start_and_end.sh).
    void closingTheMainWindowEndsTheOpenDialog()
    {
        QFETCH(std::function<void()>, open);
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        // Without this flag the checks on the closed dialog and the clipboard would also pass if
        // no dialog had opened.
        bool dialogWasOpen = false;
        QTimer poll;
        // open() does not return while the dialog runs, so the close has to come from a timer
        // inside the dialog's loop. An interval of 0 fires on each pass of that loop.
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget())
                return;
            // Stopped before the close is sent, so a loop running during the close cannot send a
            // second one.
            poll.stop();
            dialogWasOpen = true;
            QCloseEvent request;
            QApplication::sendEvent(Form1->windowHandle(), &request);
        });
        poll.start();
        open();
        QVERIFY(dialogWasOpen);
        QVERIFY(Application->Terminated());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!ProposForm->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    }

    void nothingIsRecomputedAfterADialogCloses()
    {
        Form1->EditTAILLE->changeText(QStringLiteral("180"));
        DialogAnswerer answerer(QStringLiteral("&Non"));
        QTest::mouseClick(Form1->Image8, Qt::LeftButton, {}, centreOf(Form1->Image8));
        QVERIFY(answerer.seen().shown);
        // Waits until the main window is active again, so that a computation set off by its return
        // would already show.
        QTRY_VERIFY(Form1->isActiveWindow());
        QCOMPARE(Form1->EditIDEAL->text(), QStringLiteral("65,84375"));
    }

    void rightClickAnywhereAsksTheQuitQuestion_data()
    {
        QTest::addColumn<QString>("component");
        for (const char *name : {"Image1", "Label3D4", "Label21", "Image6", "Image9", "Label28", "Label2",
                                 "Label13", "Label1", "AsUrlLabel2", "Chart1", "EditNOM", "EditIDEAL",
                                 "EditPRENOM", "EditNAISSANCE"})
            QTest::newRow(name) << name;
    }

    void rightClickAnywhereAsksTheQuitQuestion()
    {
        QFETCH(QString, component);
        auto *widget = Form1->findChild<QWidget *>(component);
        // A name that matches no child gives null; stopping here keeps centreOf from using it.
        QVERIFY(widget);
        DialogAnswerer answerer(QStringLiteral("&Non"));
        rightClick(widget, centreOf(widget));
        QVERIFY(answerer.seen().shown);
        QCOMPARE(answerer.seen().text.size(), 54);
        QVERIFY(!Application->Terminated());
        // Shows that the field's built-in context menu has not opened beside the question.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // Asks the window for its own focus widget, which it remembers even while it is not the
        // active window.
        QCOMPARE(Form1->focusWidget(), Form1->Chart1);
    }

    // Typing after the question puts nothing into the field that was clicked.
    void aRightClickOnAFieldLeavesTheFocusOnTheChart()
    {
        DialogAnswerer answerer{QString()};
        rightClick(Form1->EditPRENOM, centreOf(Form1->EditPRENOM));
        QVERIFY(answerer.seen().shown);
        QTRY_VERIFY(Form1->isActiveWindow());
        QTest::keyClick(Form1->focusWidget(), 'z');
        QCOMPARE(Form1->EditPRENOM->text(), QStringLiteral("Claire"));
    }

    // The cursor never leaves the unfinished date, so nothing checks it: the
    // question comes up alone.
    void aRightClickOnAnotherFieldLeavesAnUnfinishedDateUnchecked()
    {
        Form1->EditNAISSANCE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->EditNAISSANCE, Qt::Key_1);
        // Collects the text of each box, so comparing with a list of one also proves that no date
        // error came up.
        EveryBoxAnswerer answerer;
        rightClick(Form1->EditNOM, centreOf(Form1->EditNOM));
        QCoreApplication::processEvents();
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Voulez-vous vraiment quitter le programme ?           ")});
        QCOMPARE(Form1->focusWidget(), Form1->EditNAISSANCE);
        QCOMPARE(Form1->EditNAISSANCE->displayText(), QStringLiteral("1_/__/____"));
    }

    void theContextMenuKeyAsksTheQuitQuestion()
    {
        Form1->EditPRENOM->setFocus();
        DialogAnswerer answerer(QStringLiteral("&Non"));
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(Form1->EditPRENOM, &request);
        QVERIFY(answerer.seen().shown);
    }

    void shiftF10AsksTheQuitQuestion()
    {
        Form1->EditTAILLE->setFocus();
        DialogAnswerer answerer(QStringLiteral("&Non"));
        QTest::keyClick(Form1->EditTAILLE, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(answerer.seen().shown);
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("175"));
    }

    void wheelTurnsGoToTheFocusedControl()
    {
        int turnsOnTheChart = 0;
        Form1->Chart1->OnMouseWheel = [&](QObject *, Qt::KeyboardModifiers, int, QPoint, bool &handled) {
            ++turnsOnTheChart;
            handled = true;
        };
        const auto turnOverTheChart = [] {
            const QPointF at = Form1->Chart1->rect().center();
            // An angle of 120 is one notch of a common wheel. The event goes to the chart both
            // times; only the focus differs.
            QWheelEvent turn(at, Form1->Chart1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Form1->Chart1, &turn);
        };
        turnOverTheChart();
        QCOMPARE(turnsOnTheChart, 1);
        Form1->EditTAILLE->setFocus();
        turnOverTheChart();
        QCOMPARE(turnsOnTheChart, 1);
        QCOMPARE(Form1->EditTAILLE->text(), QStringLiteral("175"));
    }

    void focusStartsOnTheChartAndTabReachesTheSurname()
    {
        QCOMPARE(QApplication::focusWidget(), Form1->Chart1);
        QTest::keyClick(Form1->Chart1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->EditNOM);
        // Arriving by Tab selects the whole surname, so typing replaces it.
        QCOMPARE(Form1->EditNOM->selectedText(), Form1->EditNOM->text());
    }

    void tabPassesThroughTheHiddenSummaryBackToTheSurname()
    {
        Form1->EditDIFFERENCE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->EditDIFFERENCE, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->RichEdit1);
        // Tab must leave the text area instead of being typed into it, and the next stop is the
        // surname, not the chart.
        QTest::keyClick(Form1->RichEdit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->EditNOM);
    }
};

// Creates the QApplication that widgets need. The moc file below is included because the Q_OBJECT
// class stands in a source file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
