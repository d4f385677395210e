// The fading line: its cycle stepped tick by tick as its timer would, the
// intervals it asks for, and what its painting leaves over a plain ground.
#include "platform/widgets/textfader.h"

#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {
const QStringList NineLines = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"};

// With a step of 4 a line needs 100 / 4 = 25 ticks: 24 waits of 30 ms while it fades and one of
// 1250 ms once it is in full.
TextFadeCycle cycleOf(const QStringList &lines)
{
    TextFadeCycle cycle;
    cycle.setLines(lines);
    cycle.setFadeStep(4);
    cycle.setFadeDelay(30);
    cycle.setLineDelay(1250);
    return cycle;
}

// The painting is checked over a dark ground, in white letters: a pixel that
// a text covers fully shows the ground moved toward white by its weight.
const QColor Ground(40, 40, 40);
// The full block fills its character cell, so a pixel inside it carries the text's weight without
// the thinning at a letter's edges.
const QString Block = QStringLiteral("\u2588");

// For 40 percent: 40 + 215 × 40 / 100 = 126.
int towardWhite(int percent)
{
    return Ground.red() + (255 - Ground.red()) * percent / 100;
}

// A real fader with the size, font and delays the tests count on. It is not shown: ticks are given
// by hand and the painting is rendered into an image.
class FaderOnGround
{
public:
    explicit FaderOnGround(const QStringList &lines)
    {
        fader.resize(377, 25);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        fader.setFont(font);
        QPalette palette = fader.palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        fader.setPalette(palette);
        fader.setLines(lines);
        fader.setFadeStep(4);
        fader.setFadeDelay(30);
        fader.setLineDelay(1250);
        fader.setActive(true);
    }

    QTimer *timer() { return fader.findChild<QTimer *>(); }

    // What the timer does when its interval has passed.
    void ticks(int count)
    {
        // Emitting the signal by name runs the fader's handler at once, so no test waits for the
        // real delays.
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(timer(), "timeout");
    }

    QImage picture()
    {
        QImage image(fader.size(), QImage::Format_RGB32);
        image.fill(Ground);
        // With no render flags the widget's background is not drawn, so the ground filled in above
        // remains around the letters and shows through half-faded ones.
        fader.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    TTextFader fader;
};

// The margin of 20 leaves out the faintest pixels at the edges of smoothed letters.
bool painted(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y)) > Ground.red() + 20;
}

int firstPaintedRow(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (painted(image, x, y))
                return y;
    return -1;
}

// First and last column holding paint, both inclusive, or -1 and -1 when the image is bare.
QPair<int, int> paintedColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (painted(image, x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                // One painted pixel settles the column, so the rest of its rows are skipped.
                break;
            }
    return {first, last};
}
} // namespace

class TestTextFader : public QObject
{
    Q_OBJECT

private slots:
    void startsBeforeItsFirstLine()
    {
        const TextFadeCycle cycle = cycleOf(NineLines);
        QCOMPARE(cycle.lineIndex(), -1);
        QCOMPARE(cycle.level(), 100);
        QCOMPARE(cycle.previousText(), QString());
        QCOMPARE(cycle.currentText(), QString());
        QCOMPARE(cycle.interval(), 5);
    }

    void stepsOfAFade_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("nextInterval");
        // For tick n the line is (n − 1) / 25 and the level ((n − 1) mod 25 + 1) × 4. Tick 38
        // gives 37 / 25 = 1, the second line, and (12 + 1) × 4 = 52.
        QTest::newRow("first tick brings the first line") << 1 << 4 << "" << "L1" << 30;
        QTest::newRow("last fading step") << 24 << 96 << "" << "L1" << 30;
        QTest::newRow("faded in, the line holds") << 25 << 100 << "" << "L1" << 1250;
        QTest::newRow("next line fades over the first") << 26 << 4 << "L1" << "L2" << 30;
        QTest::newRow("second line halfway") << 38 << 52 << "L1" << "L2" << 30;
        QTest::newRow("ninth line faded in") << 225 << 100 << "L8" << "L9" << 1250;
        QTest::newRow("first line again, over the ninth") << 226 << 4 << "L9" << "L1" << 30;
    }

    void stepsOfAFade()
    {
        QFETCH(int, ticks);
        QFETCH(int, level);
        QFETCH(QString, previous);
        QFETCH(QString, current);
        QFETCH(int, nextInterval);
        TextFadeCycle cycle = cycleOf(NineLines);
        int asked = 0;
        for (int i = 0; i < ticks; ++i)
            asked = cycle.tick();
        QCOMPARE(cycle.level(), level);
        QCOMPARE(cycle.previousText(), previous);
        QCOMPARE(cycle.currentText(), current);
        QCOMPARE(asked, nextInterval);
        // tick() returns the wait that follows it, and interval() must go on reporting the same
        // value.
        QCOMPARE(cycle.interval(), nextInterval);
    }

    void everyLineTakesTwentyFiveStepsAndTheCycleNeverEnds()
    {
        TextFadeCycle cycle = cycleOf(NineLines);
        QList<int> expectedLine(24, 30);
        expectedLine << 1250;
        for (int round = 0; round < 3; ++round) {
            int cycleTime = 0;
            for (const QString &line : NineLines) {
                QList<int> asked;
                for (int step = 0; step < 25; ++step) {
                    asked << cycle.tick();
                    QCOMPARE(cycle.currentText(), line);
                }
                QCOMPARE(asked, expectedLine);
                for (int interval : asked)
                    cycleTime += interval;
            }
            // One line takes 24 × 30 + 1250 = 1970 ms, and nine of them 17730.
            QCOMPARE(cycleTime, 17730);
        }
    }

    void aStepThatDoesNotDivideAHundredStopsAtAHundred()
    {
        TextFadeCycle cycle = cycleOf({"A", "B"});
        cycle.setFadeStep(30);
        QList<int> levels;
        for (int i = 0; i < 5; ++i) {
            cycle.tick();
            levels << cycle.level();
        }
        // The fourth step would reach 120 and is held at 100. The fifth starts the next line at
        // 30, with no remainder carried over.
        QCOMPARE(levels, QList<int>({30, 60, 90, 100, 30}));
        QCOMPARE(cycle.currentText(), QStringLiteral("B"));
    }

    void withoutLinesShowsNothingAndWaits()
    {
        TextFadeCycle cycle = cycleOf({});
        // An empty list asks for the long line delay, so an idle fader does not wake at the fading
        // rate.
        QCOMPARE(cycle.tick(), 1250);
        QCOMPARE(cycle.currentText(), QString());
        QCOMPARE(cycle.level(), 100);
    }

    void itsTimerWaitsAsTheCycleAsks()
    {
        FaderOnGround line(NineLines);
        QVERIFY(line.fader.active());
        QCOMPARE(line.timer()->interval(), 5);
        line.ticks(1);
        QCOMPARE(line.timer()->interval(), 30);
        line.ticks(24);
        QCOMPARE(line.timer()->interval(), 1250);
        QVERIFY(line.timer()->isActive());
        // Hiding must not stop the cycle: the next tick is the 26th and still brings the second
        // line.
        line.fader.hide();
        line.ticks(1);
        QVERIFY(line.timer()->isActive());
        QCOMPARE(line.fader.cycle().currentText(), QStringLiteral("L2"));
        line.fader.setActive(false);
        QVERIFY(!line.timer()->isActive());
    }

    // A narrow and a wide text, both centred: the middle is covered by both,
    // the wide text's outer blocks by it alone.
    void paintsTheBlendOfTheTwoPictures_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("outer");
        // Ten ticks are a level of 40. There is no earlier text yet, so the ground alone supplies
        // the other 60 percent.
        QTest::newRow("first line fades in from the bare ground")
            << 10 << towardWhite(40) << Ground.red();
        QTest::newRow("first line in full") << 25 << 255 << Ground.red();
        // Ten steps into the second line. The middle gets 60 percent white from the old text and
        // 40 from the new, so it must stay fully white; a dip there would mean that the two
        // weights do not add up.
        QTest::newRow("wide over narrow, 40 %") << 35 << 255 << towardWhite(40);
        QTest::newRow("wide over narrow, 88 %") << 47 << 255 << towardWhite(88);
        QTest::newRow("wide in full") << 50 << 255 << 255;
        // Ten steps into the third fade the wide text is the one leaving, so its outer blocks keep
        // 100 − 40 = 60 percent.
        QTest::newRow("narrow over wide, 40 %") << 60 << 255 << towardWhite(60);
    }

    void paintsTheBlendOfTheTwoPictures()
    {
        QFETCH(int, ticks);
        QFETCH(int, middle);
        QFETCH(int, outer);
        FaderOnGround line({Block, Block.repeated(5)});
        line.ticks(ticks);
        const QImage picture = line.picture();
        const int blockWidth = line.fader.fontMetrics().horizontalAdvance(Block);
        const int centre = 377 / 2;
        const int y = 12;
        QVERIFY(qAbs(qRed(picture.pixel(centre, y)) - middle) <= 3);
        // The wide text is five blocks, so two block widths from the centre is the middle of an
        // outermost block, well away from its edges.
        QVERIFY(qAbs(qRed(picture.pixel(centre - 2 * blockWidth, y)) - outer) <= 3);
        QVERIFY(qAbs(qRed(picture.pixel(centre + 2 * blockWidth, y)) - outer) <= 3);
        // Letters only: the ground stays beside them.
        QCOMPARE(picture.pixel(2, y), Ground.rgb());
        QCOMPARE(picture.pixel(374, 1), Ground.rgb());
    }

    void drawsAmpersandsAsThemselves()
    {
        FaderOnGround one({QStringLiteral("&")});
        FaderOnGround two({QStringLiteral("&&")});
        one.ticks(25);
        two.ticks(25);
        const auto [oneFirst, oneLast] = paintedColumns(one.picture());
        const auto [twoFirst, twoLast] = paintedColumns(two.picture());
        QVERIFY(oneFirst >= 0);
        const int advance = one.fader.fontMetrics().horizontalAdvance(QStringLiteral("&"));
        // If "&" were taken as a shortcut mark, "&&" would draw a single sign. Drawn as it stands,
        // the second text is wider by exactly one advance, give or take a pixel of rounding.
        QVERIFY(qAbs((twoLast - twoFirst) - (oneLast - oneFirst) - advance) <= 1);
    }

    void centresEachTextAcrossTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Capacité de médecine du sport";
        QTest::newRow("with an ampersand") << "endocrinologie & nutrition";
    }

    void centresEachTextAcrossTheLine()
    {
        QFETCH(QString, text);
        FaderOnGround line({text});
        line.ticks(25);
        const auto [first, last] = paintedColumns(line.picture());
        QVERIFY(first > 0);
        // The last column is 376, so this compares the left margin with the right one; two pixels
        // allow for rounding and for the letters' own side spacing.
        QVERIFY(qAbs(first - (376 - last)) <= 2);
    }

    // Two rows are taller than the line: the block then starts (25 − block
    // height) / 2 rounded toward zero from the top, and what falls below is cut.
    void breaksAWideTextAtWordsAndCentresTheBlock()
    {
        const QString oneRow = QStringLiteral("x x x");
        const QString twoRows = QStringLiteral("x ").repeated(60).trimmed();
        FaderOnGround single({oneRow});
        FaderOnGround wrapped({twoRows});
        single.ticks(25);
        wrapped.ticks(25);
        const QImage picture = wrapped.picture();
        const int rowHeight = wrapped.fader.fontMetrics().height();
        QVERIFY(2 * rowHeight > 25);
        // With a row of 13 pixels: (25 − 13) / 2 = 6 for the single row and (25 − 26) / 2 = 0 for
        // the two rows, a shift of 6. C++ division truncates toward zero, which gives the 0.
        const int expectedShift = (25 - rowHeight) / 2 - (25 - 2 * rowHeight) / 2;
        // Both texts consist of the same letter, so its height above the baseline cancels out and
        // the difference is the placement of the block alone.
        QCOMPARE(firstPaintedRow(single.picture()) - firstPaintedRow(picture), expectedShift);
        // Rows below the first one's letters hold the second row.
        const int secondRow = firstPaintedRow(picture) + rowHeight;
        bool secondRowPainted = false;
        // The second row is partly cut off by the line's edge; the minimum keeps the tested row
        // inside the 25 rows of the image.
        for (int x = 0; x < 377; ++x)
            secondRowPainted = secondRowPainted || painted(picture, x, std::min(24, secondRow + 1));
        QVERIFY(secondRowPainted);
        const auto [first, last] = paintedColumns(picture);
        QVERIFY(first > 0);
        // Paint in the outermost columns would mean that a row was cut at the sides instead of
        // being broken between words.
        QVERIFY(last < 376);
    }
};

QTEST_MAIN(TestTextFader)
#include "tst_textfader.moc"
