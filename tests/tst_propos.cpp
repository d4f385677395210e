// The about box in the whole program: shown by "A propos", closed by a right
// click, the context-menu request or the close request and by nothing else,
// its place, its shape, its links and its fading line that never stops.
#include "support/morvalenfixture.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {
// The offscreen screens of this suite: the primary one (the platform takes
// the first name in alphabetical order), another one beside it, and one
// smaller than the box.
const char Screens[] = R"({"screens": [
    {"name": "first", "x": 0, "y": 0, "width": 1024, "height": 768},
    {"name": "second", "x": 1024, "y": 0, "width": 1600, "height": 900},
    {"name": "small", "x": 2624, "y": 0, "width": 320, "height": 200}]})";

// Gives null when no screen bears the name; opensCentredOnTheMainWindowsScreen turns that into a
// failed check.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Where a user would click, in the box's coordinates.
const QPoint OnTitle(100, 40);
const QPoint OnLogo(200, 82);
const QPoint OnCreditLine(200, 115);
const QPoint OnFadingLine(20, 165);
const QPoint OnMailCaption(80, 185);
const QPoint OnMailLink(180, 185);
const QPoint OnWebCaption(80, 206);
const QPoint OnWebLink(200, 205);
const QPoint OnBackground(380, 120);
// Column 401 is the last one of a box 402 wide, to the right of the background picture, so a click
// here lands on the bare window colour.
const QPoint OnWindowColour(401, 118);

// The element a click at `point` lands on, as the pointer would find it.
QWidget *under(QPoint point)
{
    QWidget *child = ProposForm->childAt(point);
    return child ? child : ProposForm;
}

// QTest hands a mouse event straight to the widget it is given, with no search for a child under
// the pointer. The target is therefore looked up first and the point mapped from the box's
// coordinates to the target's own.
void press(Qt::MouseButton button, QPoint point)
{
    QWidget *target = under(point);
    QTest::mousePress(target, button, {}, target->mapFrom(ProposForm, point));
}

// Looks the target up afresh; with the same point as the press, and the layout unchanged, it is
// the same widget.
void release(Qt::MouseButton button, QPoint point)
{
    QWidget *target = under(point);
    QTest::mouseRelease(target, button, {}, target->mapFrom(ProposForm, point));
}

// What showAndDo observed during one showing. The defaults are the values of a showing in which
// nothing was seen, so a callback that did not run fails the positive checks.
struct Showing
{
    // Set when showAndDo calls ShowModal itself; with a `show` function of the caller's own it
    // stays mrNone.
    int result = mrNone;
    bool shownModally = false;
    // A dialog of the main window, transient for it: the task bar then
    // shows no entry of its own for the box.
    bool dialogOfTheMainWindow = false;
    // Whether the box became the active window before the action began.
    bool active = false;
    // Read straight after the action, before showAndDo closes a box left open, so it tells the
    // action's effect from the helper's.
    bool closedByAction = false;
    bool menuShown = false;
    // The position as read inside the modal loop, before the action.
    QPoint place;
};

// Shows the box modally and, once its loop runs, does `action` as the user;
// a box that the action left open is then closed, so that a fault shows as
// a failed check and never as a hang.
Showing showAndDo(const std::function<void()> &action, const std::function<void()> &show = {})
{
    Showing seen;
    // The zero timer fires once an event loop runs, which is the box's own modal loop. The lambda
    // holds references to this function's locals and parameters, so `show` must block until the
    // box has closed; a `show` that returned at once would leave `seen` unfilled.
    QTimer::singleShot(0, ProposForm, [&] {
        seen.shownModally = ProposForm->isVisible()
                            && QApplication::activeModalWidget() == ProposForm;
        seen.dialogOfTheMainWindow = ProposForm->windowType() == Qt::Dialog
                                     && ProposForm->windowHandle()->transientParent()
                                            == Form1->windowHandle();
        seen.place = ProposForm->pos();
        // Runs events until the window is active or the wait times out. It comes before the action
        // because actions may depend on the keyboard focus.
        seen.active = QTest::qWaitForWindowActive(ProposForm);
        action();
        seen.closedByAction = !ProposForm->isVisible();
        seen.menuShown = QApplication::activePopupWidget() != nullptr;
        // Without this the modal loop would go on and ShowModal would not return.
        if (ProposForm->isVisible())
            ProposForm->Close();
    });
    if (show)
        show();
    else
        seen.result = ProposForm->ShowModal();
    return seen;
}

void rightClick(QPoint point)
{
    press(Qt::RightButton, point);
    release(Qt::RightButton, point);
}

// Emits the timer's own signal by name, so whatever is connected to it runs at once and no real
// interval has to pass. The real timer keeps running as well and may add ticks whenever events are
// processed.
void ticksOfTheFadingLine(int count)
{
    QTimer *timer = ProposForm->TextFader1->findChild<QTimer *>();
    for (int i = 0; i < count; ++i)
        QMetaObject::invokeMethod(timer, "timeout");
}
} // namespace

// Stands in for the desktop's opener of mail and web addresses.
class Opener : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain an
    // invokable slot called "open" that takes one QUrl.
    void open(const QUrl &url) { opened << url.toString(); }
};

// Each test, and each row of a data-driven one, gets a program of its own from init, so box
// position, fading cycle and field contents do not carry over. The opener is shared by all of them
// and is emptied instead.
class TestPropos : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;
    Opener opener;

private slots:
    void init()
    {
        program = std::make_unique<MorvalenFixture>();
        // A failed check in init keeps the test function itself from running.
        QVERIFY(program->activated);
        opener.opened.clear();
        // From here on, links of these schemes reach the opener instead of starting a mail program
        // or a browser on the machine running the suite.
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opener, "open");
    }

    void cleanup()
    {
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // Destroys the program before init builds the next. Left to the assignment in init, the
        // new fixture would be constructed while the old one was still alive.
        program.reset();
    }

    void rightButtonReleaseClosesItFromAnywhere_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("title") << OnTitle;
        QTest::newRow("logo") << OnLogo;
        QTest::newRow("credit line") << OnCreditLine;
        QTest::newRow("fading line") << OnFadingLine;
        QTest::newRow("mail caption") << OnMailCaption;
        QTest::newRow("mail link") << OnMailLink;
        QTest::newRow("web link") << OnWebLink;
        QTest::newRow("background") << OnBackground;
        QTest::newRow("window colour") << OnWindowColour;
    }

    void rightButtonReleaseClosesItFromAnywhere()
    {
        QFETCH(QPoint, point);
        // Tells closing on release from closing on press: the box must still be open between the
        // two.
        bool openAfterPress = false;
        const Showing seen = showAndDo([&] {
            press(Qt::RightButton, point);
            openAfterPress = ProposForm->isVisible();
            release(Qt::RightButton, point);
        });
        QVERIFY(seen.shownModally);
        QVERIFY(openAfterPress);
        QVERIFY(seen.closedByAction);
        QVERIFY(!seen.menuShown);
        QCOMPARE(seen.result, int(mrCancel));
        // The rows include both links, so this also shows that a right click on a link closes the
        // box without opening the address.
        QCOMPARE(opener.opened, QStringList());
        // Closing the box must not end the program.
        QVERIFY(!Application->Terminated());
    }

    void keyboardAndWindowSystemRequestsCloseIt_data()
    {
        // The rows wrap their lambdas explicitly because a row's value must have exactly the
        // column's type, and a bare lambda has a type of its own.
        QTest::addColumn<std::function<void()>>("request");
        QTest::newRow("context-menu key") << std::function<void()>([] {
            // The Keyboard reason sets this request apart from the one a right click brings, and
            // no mouse button is involved.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                      ProposForm->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(ProposForm, &request);
        });
        QTest::newRow("Shift+F10") << std::function<void()>([] {
            QTest::keyClick(ProposForm, Qt::Key_F10, Qt::ShiftModifier);
        });
        QTest::newRow("close request") << std::function<void()>([] {
            QCloseEvent request;
            // Sent to the native window's object rather than to the widget, which is the way a
            // close request from the window system arrives.
            QApplication::sendEvent(ProposForm->windowHandle(), &request);
        });
    }

    void keyboardAndWindowSystemRequestsCloseIt()
    {
        QFETCH(std::function<void()>, request);
        const Showing seen = showAndDo(request);
        QVERIFY(seen.closedByAction);
        QVERIFY(!seen.menuShown);
        QCOMPARE(seen.result, int(mrCancel));
        QVERIFY(!Application->Terminated());
        QVERIFY(Form1->isVisible());
    }

    void otherKeysDoNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
        // The counterpart of the Shift+F10 row above: without the modifier the key must leave the
        // box open.
        QTest::newRow("F10 alone") << Qt::Key_F10 << Qt::KeyboardModifiers();
    }

    void otherKeysDoNothing()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const Showing seen = showAndDo([&] {
            // The keys go where the focus is, or to the box itself when no widget has it. The
            // receiver is chosen once, so the second click goes to the same widget even if the
            // first moved the focus.
            QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : ProposForm;
            QTest::keyClick(receiver, key, modifiers);
            QTest::keyClick(receiver, key, modifiers);
        });
        // Checked first because the focus lookup in the action means little unless the box was the
        // active window.
        QVERIFY(seen.active);
        QVERIFY(!seen.closedByAction);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    // The captions beside the links have rows of their own with an empty list: they must not react
    // although they stand next to an address.
    void leftClickOpensOnlyTheLinks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("title") << OnTitle << QStringList();
        QTest::newRow("credit line") << OnCreditLine << QStringList();
        QTest::newRow("fading line") << OnFadingLine << QStringList();
        QTest::newRow("mail caption") << OnMailCaption << QStringList();
        QTest::newRow("web caption") << OnWebCaption << QStringList();
        QTest::newRow("mail link") << OnMailLink << QStringList{"mailto:morvalen@example.org"};
        QTest::newRow("web link") << OnWebLink << QStringList{"https://morvalen.example.org"};
    }

    void leftClickOpensOnlyTheLinks()
    {
        QFETCH(QPoint, point);
        QFETCH(QStringList, opened);
        const Showing seen = showAndDo([&] {
            press(Qt::LeftButton, point);
            release(Qt::LeftButton, point);
        });
        QVERIFY(!seen.closedByAction);
        // The whole list is compared, so an address opened twice fails as much as a wrong one.
        QCOMPARE(opener.opened, opened);
    }

    void aboutCommandShowsItAndHandsTheFocusBackWithoutRecomputing()
    {
        // Changed before the box opens, while EditIDEAL is read after the main window is active
        // again; the check thus spans the whole round trip of the focus.
        Form1->EditTAILLE->changeText(QStringLiteral("180"));
        // The second function shows the box through the main window's click handler instead of
        // ShowModal, so `result` says nothing here and is not checked.
        const Showing seen = showAndDo([] { rightClick(OnCreditLine); },
                                       [] { events::fire(Form1->Image7->OnClick, Form1->Image7); });
        QVERIFY(seen.shownModally);
        QVERIFY(seen.dialogOfTheMainWindow);
        QVERIFY(seen.active);
        QVERIFY(seen.closedByAction);
        // The activation may arrive some events after the box has closed, hence the retrying
        // comparison.
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(Form1->EditIDEAL->text(), QStringLiteral("65,84375"));
    }

    void firstShowingCentresItLaterOnesKeepItsPlace()
    {
        const QRect screen = Form1->screen()->geometry();
        // On the first screen, 1024 × 768, this gives (1024 − 402) / 2 = 311 and (768 − 236) / 2 =
        // 266.
        const QPoint centred(screen.x() + (screen.width() - 402) / 2,
                             screen.y() + (screen.height() - 236) / 2);
        QCOMPARE(showAndDo([] { rightClick(OnBackground); }).place, centred);
        QCOMPARE(showAndDo([] { rightClick(OnBackground); }).place, centred);
        // Wherever the box is, a later showing leaves it there.
        const QPoint elsewhere = centred + QPoint(17, 9);
        // Moved while hidden; the next showing must neither centre the box again nor restore the
        // earlier place.
        ProposForm->move(elsewhere);
        QCOMPARE(showAndDo([] { rightClick(OnBackground); }).place, elsewhere);
    }

    void opensCentredOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("place");
        // (1600 − 402) / 2 = 599 columns from the screen's left edge at 1024, and (900 − 236) / 2
        // = 332 rows from its top.
        QTest::newRow("not the primary") << "second" << QPoint(1024 + 599, 332);
        // Plain centring would give (320 − 402) / 2 = −41 and (200 − 236) / 2 = −18, which is off
        // the screen; the box is expected at the screen's top-left corner instead.
        QTest::newRow("smaller than the box") << "small" << QPoint(2624, 0);
    }

    void opensCentredOnTheMainWindowsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QPoint, place);
        QScreen *target = screenNamed(screen);
        // The screens come from the suite's offscreen configuration; without
        // them the check cannot be made, which is a failure, not a pass.
        QVERIFY2(target, "the suite's offscreen screens are missing");
        // Makes sure that "second" is really not the primary screen, without which its row would
        // prove nothing.
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("first"));
        // The main window has to be on the target before the box is first shown, since later
        // showings keep the place they find. Each row starts a new program, so the showing below
        // is a first one.
        Form1->setScreen(target);
        Form1->move(target->geometry().topLeft());
        QCOMPARE(showAndDo([] { rightClick(OnBackground); }).place, place);
    }

    void fadingLineRunsFromStartUpWhetherShownOrNot()
    {
        TTextFader *line = ProposForm->TextFader1;
        QVERIFY(line->active());
        // Three lines of 25 steps and ten steps more, 85 ticks in all. That leaves the cycle early
        // in a line, with room for real ticks during the showing before the text changes.
        ticksOfTheFadingLine(3 * 25 + 10);
        const QString reached = line->cycle().currentText();
        const int level = line->cycle().level();
        QString shownText;
        // Below any real level, so the check fails if the callback did not run.
        int shownLevel = -1;
        showAndDo([&] {
            shownText = line->cycle().currentText();
            shownLevel = line->cycle().level();
            rightClick(OnBackground);
        });
        // Showing neither restarted the cycle nor stopped it.
        QCOMPARE(shownText, reached);
        // Not an equality: the real timer may tick while the box is being shown and raise the
        // level further.
        QVERIFY(shownLevel >= level);
        QVERIFY(line->active());
        // 25 ticks are one whole line, so the text must differ whatever the level was at the
        // start.
        ticksOfTheFadingLine(25);
        QVERIFY(line->cycle().currentText() != reached);
    }

    void everyQualificationFitsOneRow()
    {
        TTextFader *line = ProposForm->TextFader1;
        // Applies the widget's final font before the text is measured, although the box has not
        // been shown.
        line->ensurePolished();
        QStringList seen;
        // 9 × 25 = 225 ticks are one full cycle, so each line comes up once even if the real timer
        // had already moved the cycle on.
        for (int i = 0; i < 9 * 25; ++i) {
            ticksOfTheFadingLine(1);
            if (!seen.contains(line->cycle().currentText()))
                seen << line->cycle().currentText();
        }
        QCOMPARE(seen.size(), 9);
        for (const QString &text : seen)
            QVERIFY2(line->fontMetrics().horizontalAdvance(text) <= line->width(), qPrintable(text));
    }

    // The letters, not their advance, must stay inside the boxes of the layout.
    void textsFitTheirBoxes()
    {
        // Each text is stored beside its widget because the list holds plain QWidget pointers,
        // which have no text().
        const QList<QPair<QWidget *, QString>> texts = {
            {ProposForm->Label6, ProposForm->Label6->text()},
            {ProposForm->Label5, ProposForm->Label5->text()},
            {ProposForm->Label2, ProposForm->Label2->text()},
            {ProposForm->Label1, ProposForm->Label1->text()},
            {ProposForm->Label4, ProposForm->Label4->text()},
            {ProposForm->AsUrlLabel2, ProposForm->AsUrlLabel2->text()},
            {ProposForm->AsUrlLabel3, ProposForm->AsUrlLabel3->text()},
        };
        for (const auto &[widget, text] : texts) {
            widget->ensurePolished();
            // The rectangle is relative to the point where the pen starts, so a letter that leans
            // out to the left gives a negative left(). right() is the last inked column, hence the
            // strict comparison with the width.
            const QRect ink = widget->fontMetrics().boundingRect(text);
            QVERIFY2(ink.left() >= 0 && ink.right() < widget->width(), qPrintable(text));
        }
    }

    void shapeIsTheRoundRectangle_data()
    {
        // The kept area runs from column 3 to 401 and from row 2 to 235. The corner points mirror
        // one another inside it: 3 + 401 − 6 = 398 and 2 + 235 − 5 = 232.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("left strip") << QPoint(2, 118) << false;
        QTest::newRow("first column kept") << QPoint(3, 118) << true;
        QTest::newRow("top strip") << QPoint(200, 1) << false;
        QTest::newRow("first row kept") << QPoint(200, 2) << true;
        QTest::newRow("upper-left corner") << QPoint(6, 5) << false;
        QTest::newRow("upper-right corner") << QPoint(398, 5) << false;
        QTest::newRow("lower-left corner") << QPoint(6, 232) << false;
        QTest::newRow("lower-right corner") << QPoint(398, 232) << false;
        QTest::newRow("inside the upper-left rounding") << QPoint(20, 20) << true;
        QTest::newRow("last column") << QPoint(401, 118) << true;
        QTest::newRow("last row") << QPoint(200, 235) << true;
        QTest::newRow("beyond the window") << QPoint(402, 118) << false;
    }

    void shapeIsTheRoundRectangle()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(ProposForm->size(), QSize(402, 236));
        QVERIFY(ProposForm->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(ProposForm->mask().contains(point), inside);
    }

    // The picture of 400 × 235 sits one pixel from the left, leaving the last
    // column and the last row to the button-face colour.
    void backgroundIsCentredOnTheButtonFace()
    {
        const QImage box = ProposForm->grab().toImage();
        const QImage background = ProposForm->Image1->picture();
        const QRgb buttonFace = ProposForm->palette().color(QPalette::Button).rgb();
        QCOMPARE(background.size(), QSize(400, 235));
        QCOMPARE(box.pixel(401, 120), buttonFace);
        QCOMPARE(box.pixel(200, 235), buttonFace);
        // The picture is shifted by one column and by no row, so column 400 of the box shows
        // column 399 of the picture on the same row.
        QCOMPARE(box.pixel(400, 120), background.pixel(399, 120));
        QCOMPARE(box.pixel(390, 230), background.pixel(389, 230));
    }
};

// Written out instead of using QTEST_MAIN because the screen configuration must be in the
// environment before QApplication is constructed, which is when the platform plugin is loaded.
int main(int argc, char **argv)
{
    // Declared before the application, so the directory and its file are removed only after the
    // application is gone.
    QTemporaryDir directory;
    // Exactly "offscreen" is extended; another platform, or one given with options of its own, is
    // left as it is.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && directory.isValid()) {
        QFile configuration(directory.filePath(QStringLiteral("screens.json")));
        if (configuration.open(QIODevice::WriteOnly) && configuration.write(Screens) > 0) {
            // Closing flushes the text to disk before the platform plugin reads the file.
            configuration.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
        }
    }
    QApplication application(argc, argv);
    TestPropos test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_propos.moc"
