// The bar chart: its series as a model, its drawing read back from pixels,
// and its mouse handling, which must leave the view alone.
#include "platform/chart/barseries.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartpainter.h"
#include "platform/chart/chartsettings.h"
#include "platform/core/regionalsettings.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {
const QRgb white = qRgb(255, 255, 255);
// The same colour as the 25700 given to the series: 100 + 100 * 256, with red in the low byte and
// green in the next. Likewise 33023 is 255 + 128 * 256, the orange below.
const QRgb olive = qRgb(100, 100, 0);
const QRgb orange = qRgb(255, 128, 0);
const QRgb paleYellow = qRgb(255, 255, 183);
const QRgb black = qRgb(0, 0, 0);

struct Weights
{
    double minimal, ideal, current, maximal;
};

// The preset person: height 175, current weight 63.55.
constexpr Weights presetPerson{55.125, 65.84375, 63.55, 76.5625};

// One Clear() and four Add() calls, in a fixed order the tests rely on: index 2 is ACTUEL, the one
// bar in a different colour.
void refill(TBarSeries &series, const Weights &weights)
{
    series.Clear();
    series.Add(weights.minimal, QStringLiteral("MINIMAL"), 25700);
    series.Add(weights.ideal, QStringLiteral("IDEAL"), 25700);
    series.Add(weights.current, QStringLiteral("ACTUEL"), 33023);
    series.Add(weights.maximal, QStringLiteral("MAXIMAL"), 25700);
}

// Writes to the process-wide settings, so the change outlasts the test that makes it until init()
// runs again.
void useSeparators(QChar decimal, QChar thousands)
{
    RegionalSettings::current().decimalSeparator = decimal;
    RegionalSettings::current().thousandSeparator = thousands;
}

QImage rendered(TChart &chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    // Red is not one of the colours the tests look for, so a spot the chart leaves unpainted is
    // not mistaken for white background.
    image.fill(Qt::red);
    chart.render(&image);
    return image;
}

// What the picture shows of one bar, found from its pixels alone.
struct SeenBar
{
    int left = 0;   // first column of the front face
    int right = 0;  // last column of the block, side face included
    int frontTop = 0;
    int frontBottom = 0;
    QRgb color = 0;
};

// The category axis is the one long black row under the bars.
int axisRow(const QImage &image)
{
    // Searches from the bottom up and counts the black pixels of a row, adjacent or not. At a
    // width of 340 a row needs 171 of them, which scattered text pixels below the axis do not
    // reach.
    for (int y = image.height() - 1; y >= 0; --y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x)
            run += image.pixel(x, y) == black;
        if (run > image.width() / 2)
            return y;
    }
    return -1;
}

// Bars are the runs of coloured pixels just above the axis; the front face
// of each runs from white in its bottom row up to the bar colour, above
// which the top face starts.
QList<SeenBar> seenBars(const QImage &image)
{
    QList<SeenBar> bars;
    const int axis = axisRow(image);
    if (axis < 0)
        return bars;
    // Ten rows up, because the front faces are white at their foot and would look like background
    // there. A bar lower than this would go unseen.
    const int probe = axis - 10;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, probe) == white)
            continue;
        SeenBar bar;
        bar.left = x;
        // A run ends at the first white pixel, so two bars count as separate only with a white gap
        // between them. The outer loop then continues behind the run.
        while (x + 1 < image.width() && image.pixel(x + 1, probe) != white)
            ++x;
        bar.right = x;
        bar.frontBottom = axis - 1;
        bar.color = image.pixel(bar.right, probe);  // the side face: the bar colour itself
        // Climbs the left column through the gradient until the exact bar colour appears, which
        // marks the top of the front face. If it is not met, the walk stops at row 0.
        int y = probe;
        while (y > 0 && image.pixel(bar.left, y) != bar.color)
            --y;
        bar.frontTop = y;
        bars.append(bar);
    }
    return bars;
}

// The area is clipped to the image, so a rectangle reaching past the edge is allowed. Colours must
// match exactly; a blended edge pixel does not count.
bool containsColour(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// Plays the window around a chart and counts what arrives. Qt passes a mouse or context menu event
// that a child ignores on to its parent, so a count above zero means the chart let it through.
class Surface : public QWidget
{
    Q_OBJECT

public:
    int wheels = 0;
    int presses = 0;
    int releases = 0;
    int contextMenus = 0;

protected:
    void wheelEvent(QWheelEvent *) override { ++wheels; }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void contextMenuEvent(QContextMenuEvent *) override { ++contextMenus; }
};
} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again for each data row; a slot ending in
    // _data supplies the rows of the slot with the same name.
    void init();

    void seriesKeepsBarsInTheOrderAdded();
    void refillReplacesTheBars();
    void everyChangeOfTheSeriesIsAnnounced();
    void markText_data();
    void markText();

    void barsAreGradientBlocksInTheirColours();
    void marksStandAboveTheirBars();
    void separatorsAreReadWhenDrawing();
    void clearedChartShowsNoBars();
    void titleFirstLineIsReplaced();
    void titleIsDrawnCentredInOlive();
    void extremesAreDrawnWithoutFailing_data();
    void extremesAreDrawnWithoutFailing();
    void scaledDrawingKeepsTheLayout();

    void wheelMarkedHandledIsSwallowed_data();
    void wheelMarkedHandledIsSwallowed();
    void everyPressIsReportedAndChangesNothing();
    void rightClickGoesToTheWindow();
};

void TestChart::init()
{
    // Undoes whatever separators an earlier test left in the shared settings.
    useSeparators(u',', u' ');
}

void TestChart::seriesKeepsBarsInTheOrderAdded()
{
    TBarSeries series;
    // Add() returns the index of the new bar, starting at 0.
    QCOMPARE(series.Add(55.125, QStringLiteral("MINIMAL"), 25700), 0);
    QCOMPARE(series.Add(63.55, QStringLiteral("ACTUEL"), 33023), 1);
    QCOMPARE(series.Add(10, QStringLiteral("SMALL"), 25700), 2);

    QCOMPARE(series.Count(), 3);
    // Nothing is sorted: the smallest value stays last.
    QCOMPARE(series.point(2).value, 10.0);
    QCOMPARE(series.point(2).label, QStringLiteral("SMALL"));
    for (int i = 0; i < series.Count(); ++i)
        QCOMPARE(series.point(i).position, double(i));
    QCOMPARE(series.point(1).colorValue, 33023);
}

void TestChart::refillReplacesTheBars()
{
    TBarSeries series;
    refill(series, presetPerson);
    // The second filling must not add to the first: four bars, not eight, with positions counted
    // from 0 again.
    refill(series, {1, 2, 3, 4});

    QCOMPARE(series.Count(), 4);
    QCOMPARE(series.point(0).position, 0.0);
    QCOMPARE(series.point(3).position, 3.0);
    QCOMPARE(series.point(3).value, 4.0);
    QCOMPARE(series.point(2).label, QStringLiteral("ACTUEL"));

    series.Clear();
    QCOMPARE(series.Count(), 0);
    // The count of positions restarts after a bare Clear() too, not just within a refill.
    QCOMPARE(series.Add(7, QStringLiteral("FIRST"), 25700), 0);
    QCOMPARE(series.point(0).position, 0.0);
}

void TestChart::everyChangeOfTheSeriesIsAnnounced()
{
    TBarSeries series;
    int changes = 0;
    series.setOnChange([&] { ++changes; });
    refill(series, presetPerson);
    // One announcement for Clear() and one for each of the four Add() calls.
    QCOMPARE(changes, 5);
}

void TestChart::markText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("expected");

    // 55.125 is exact in binary, so this is a true tie: rounding half to even would give 55,12.
    // The next row rounds 2145.70215 to 2145.70 and then drops the last zero.
    QTest::newRow("two decimals, rounded half up") << 55.125 << QChar(u',') << QChar(u' ') << "55,13";
    QTest::newRow("grouped, trailing zero dropped") << 2145.70215 << QChar(u',') << QChar(u' ')
                                                    << "2 145,7";
    QTest::newRow("point and comma") << 2145.70215 << QChar(u'.') << QChar(u',') << "2,145.7";
    QTest::newRow("zero") << 0.0 << QChar(u',') << QChar(u' ') << "0";
}

void TestChart::markText()
{
    QFETCH(double, value);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, expected);

    TBarSeries series;
    series.Add(value, QStringLiteral("BAR"), 25700);
    // Passed as an argument, so this test leaves the shared settings alone.
    FormatSettings regional;
    regional.decimalSeparator = decimal;
    regional.thousandSeparator = thousands;
    QCOMPARE(series.markText(0, regional), expected);
}

void TestChart::barsAreGradientBlocksInTheirColours()
{
    TChart chart;
    chart.resize(340, 260);
    refill(*chart.series(), presetPerson);
    const QImage image = rendered(chart);
    const QList<SeenBar> bars = seenBars(image);

    QCOMPARE(bars.size(), 4);
    const QList<QRgb> colours{olive, olive, orange, olive};
    for (int i = 0; i < 4; ++i) {
        const SeenBar &bar = bars[i];
        QCOMPARE(bar.color, colours[i]);
        QCOMPARE(image.pixel(bar.left, bar.frontBottom), white);
        // Halfway up, each channel lies halfway between white and the bar colour.
        const QRgb middle = image.pixel(bar.left, (bar.frontTop + bar.frontBottom) / 2);
        // For the orange bar the expected middle is 255, 191, 127, since (255 + 128) / 2 is 191;
        // for olive it is 177, 177, 127. The margin of 3 allows for rounding and for a middle row
        // that is not exact.
        QVERIFY(std::abs(qRed(middle) - (255 + qRed(bar.color)) / 2) <= 3);
        QVERIFY(std::abs(qGreen(middle) - (255 + qGreen(bar.color)) / 2) <= 3);
        QVERIFY(std::abs(qBlue(middle) - (255 + qBlue(bar.color)) / 2) <= 3);
        // The top face lies behind the front in the same colour, not darkened.
        QCOMPARE(image.pixel(bar.right, bar.frontTop - 1), bar.color);
    }
    // The bars stand in the order added, not by size: ACTUEL is lower than IDEAL.
    QVERIFY(bars[2].frontTop > bars[1].frontTop);
    // Rows count downwards, so a smaller frontTop means a taller bar: MAXIMAL at 76.5625 stands
    // highest and MINIMAL at 55.125 lowest.
    QVERIFY(bars[3].frontTop < bars[1].frontTop);
    QVERIFY(bars[0].frontTop > bars[2].frontTop);
}

void TestChart::marksStandAboveTheirBars()
{
    TChart chart;
    chart.resize(340, 260);
    refill(*chart.series(), presetPerson);
    const QImage image = rendered(chart);

    for (const SeenBar &bar : seenBars(image)) {
        const int width = bar.right - bar.left + 1;
        // The 20 pixels above the bar hold nothing but its top face and the
        // white joining line.
        const QRect gap(bar.left, bar.frontTop - 20, width, 20);
        QVERIFY(!containsColour(image, gap, paleYellow));
        QVERIFY(!containsColour(image, gap, black));
        // Covers the rows from 40 to 21 above the front face, directly over the gap, where the
        // mark's pale yellow box and black drawing have to appear.
        const QRect mark(bar.left, bar.frontTop - 40, width, 20);
        QVERIFY(containsColour(image, mark, paleYellow));
        QVERIFY(containsColour(image, mark, black));
    }
}

void TestChart::separatorsAreReadWhenDrawing()
{
    TChart chart;
    chart.resize(340, 260);
    refill(*chart.series(), presetPerson);
    const QImage withComma = rendered(chart);

    useSeparators(u'.', u',');
    // Neither the series nor the size has changed since the first picture, so a difference can
    // come only from separators read afresh while drawing.
    QVERIFY(rendered(chart) != withComma);
    useSeparators(u',', u' ');
    // Switching back has to give the identical picture, which also shows that drawing twice with
    // the same input is repeatable.
    QCOMPARE(rendered(chart), withComma);
}

void TestChart::clearedChartShowsNoBars()
{
    TChart chart;
    chart.resize(340, 260);
    // Taken before the first filling, as the reference for the cleared chart.
    const QImage empty = rendered(chart);
    refill(*chart.series(), presetPerson);
    QCOMPARE(seenBars(rendered(chart)).size(), 4);

    chart.series()->Clear();
    const QImage cleared = rendered(chart);
    // seenBars() is also empty when no axis is found, so this check alone would be weak; the
    // missing marks and the comparison with the first picture complete it.
    QVERIFY(seenBars(cleared).isEmpty());
    QVERIFY(!containsColour(cleared, cleared.rect(), paleYellow));
    QCOMPARE(cleared, empty);
}

void TestChart::titleFirstLineIsReplaced()
{
    TChart chart;
    QCOMPARE(chart.title(), QStringList{QStringLiteral(" ")});
    chart.setTitleFirstLine(QStringLiteral("DUPONT Jean"));
    // The second text replaces the first. Were it added as another line, the list below would have
    // two entries.
    chart.setTitleFirstLine(QStringLiteral(" Jean"));
    QCOMPARE(chart.title(), QStringList{QStringLiteral(" Jean")});
}

void TestChart::titleIsDrawnCentredInOlive()
{
    // Differs from the bars' olive of 100, 100, 0, and the chart holds no bars here, so a pixel of
    // this colour belongs to the title.
    const QRgb titleOlive = qRgb(128, 128, 0);
    TChart chart;
    chart.resize(340, 260);
    // A new chart's title is a single space, which leaves no pixel of this colour.
    QVERIFY(!containsColour(rendered(chart), chart.rect(), titleOlive));

    chart.setTitleFirstLine(QStringLiteral("DUPONT Jean"));
    const QImage image = rendered(chart);
    // The bounds start crossed over: if no title pixel is found, rightmost stays -1 and the check
    // after the loop fails.
    int leftmost = image.width();
    int rightmost = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == titleOlive) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    QVERIFY(rightmost > leftmost);
    // The middle of the drawn letters may lie up to 3 pixels from column 170, as letters do not
    // fill their advance width evenly on both sides.
    QVERIFY(std::abs((leftmost + rightmost) / 2 - image.width() / 2) <= 3);
}

void TestChart::extremesAreDrawnWithoutFailing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("value");

    QTest::newRow("a name of 100,000 letters") << QString(100000, u'W') << 63.55;
    // Merely doubling this value gives infinity. At the other end, spreading 1e-300 over 200
    // pixels needs a factor of 2e302, still a valid double but far outside an int.
    QTest::newRow("the largest double") << QStringLiteral("X") << 1.7976931348623157e308;
    QTest::newRow("a tiny weight") << QStringLiteral("X") << 1e-300;
}

void TestChart::extremesAreDrawnWithoutFailing()
{
    QFETCH(QString, title);
    QFETCH(double, value);

    TChart chart;
    chart.resize(340, 260);
    chart.setTitleFirstLine(title);
    // Four equal values give the scale no spread between smallest and largest to work from.
    refill(*chart.series(), {value, value, value, value});
    const QImage image = rendered(chart);
    // However the scale and title come out, the bars still stand under their marks.
    QCOMPARE(seenBars(image).size(), 4);
    QVERIFY(containsColour(image, image.rect(), paleYellow));
}

void TestChart::scaledDrawingKeepsTheLayout()
{
    // The print sheet draws the chart at its screen size and stretches it.
    ChartSettings settings;
    TBarSeries series;
    refill(series, presetPerson);
    QImage screen(340, 260, QImage::Format_RGB32);
    // Exactly twice the screen size in both directions, so positions can be compared without
    // rounding.
    QImage page(680, 520, QImage::Format_RGB32);
    {
        // The painter ends with its block, before the pixels of the image are read.
        QPainter painter(&screen);
        ChartPainter(settings, series).paint(painter, screen.rect());
    }
    {
        QPainter painter(&page);
        ChartPainter(settings, series).paintScaled(painter, screen.size(), page.rect());
    }
    const QList<SeenBar> small = seenBars(screen);
    const QList<SeenBar> large = seenBars(page);
    QCOMPARE(large.size(), small.size());
    for (int i = 0; i < small.size(); ++i) {
        // A front face starting at column 30 on the screen has to start at 60 on the page. A
        // layout worked out anew for 680 pixels would not be bound to that.
        QCOMPARE(large[i].left, 2 * small[i].left);
        QCOMPARE(large[i].color, small[i].color);
    }
}

void TestChart::wheelMarkedHandledIsSwallowed_data()
{
    QTest::addColumn<bool>("markHandled");
    QTest::newRow("handled: swallowed") << true;
    QTest::newRow("not handled: passed on") << false;
}

void TestChart::wheelMarkedHandledIsSwallowed()
{
    QFETCH(bool, markHandled);

    TChart chart;
    QObject *sender = nullptr;
    int delta = 0;
    // The handler records what it is given and sets Handled to the row's value; the same value has
    // to come back as the event's accepted flag.
    chart.OnMouseWheel = [&](QObject *Sender, Qt::KeyboardModifiers, int WheelDelta, QPoint,
                             bool &Handled) {
        sender = Sender;
        delta = WheelDelta;
        Handled = markHandled;
    };
    // An angle of -120 is one notch of an ordinary wheel, turned towards the user, and must arrive
    // unscaled as WheelDelta.
    QWheelEvent wheel(QPointF(50, 50), QPointF(150, 150), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(&chart, &wheel);

    QCOMPARE(sender, &chart);
    QCOMPARE(delta, -120);
    // An accepted wheel event goes no further up to the window.
    QCOMPARE(wheel.isAccepted(), markHandled);
}

void TestChart::everyPressIsReportedAndChangesNothing()
{
    Surface window;
    window.resize(400, 300);
    // Owned by its parent: the window deletes the chart when it goes out of scope.
    auto *chart = new TChart(&window);
    chart->setGeometry(10, 10, 340, 260);
    chart->setTitleFirstLine(QStringLiteral("DUPONT Jean"));
    refill(*chart->series(), presetPerson);
    window.show();
    // The mouse events below go through windowHandle(), which is null until the window has been
    // created by show().
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = rendered(*chart);

    QList<Qt::MouseButton> buttons;
    QList<QPoint> points;
    chart->OnMouseDown = [&](QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers,
                             int X, int Y) {
        QCOMPARE(Sender, chart);
        buttons.append(Button);
        points.append(QPoint(X, Y));
    };
    // The third bar found is ACTUEL, and the point lies 5 columns inside its front face.
    const QPoint onABar(seenBars(before).value(2).left + 5, 200);
    // Through the window, as the system delivers them: the second press of
    // a double click reaches the chart as a double click.
    QWindow *system = window.windowHandle();
    // Turns chart coordinates into window coordinates: the chart sits at 10, 10, so its point 20,
    // 20 is sent as 30, 30. The handler has to receive the chart's own coordinates again.
    const auto at = [&](QPoint point) { return chart->mapTo(&window, point); };
    QTest::mousePress(system, Qt::LeftButton, Qt::NoModifier, at(onABar));
    // Moves with the left button still down, the gesture that would zoom or scroll a chart that
    // reacted to dragging.
    QTest::mouseMove(system, at(onABar + QPoint(60, -80)));
    QTest::mouseRelease(system, Qt::LeftButton, Qt::NoModifier, at(onABar + QPoint(60, -80)));
    QTest::mouseClick(system, Qt::MiddleButton, Qt::NoModifier, at(QPoint(20, 20)));
    QTest::mouseDClick(system, Qt::LeftButton, Qt::NoModifier, at(QPoint(300, 30)));

    // One press from the drag, one from the middle click and two from the double click. The
    // release and the move add nothing.
    const QList<Qt::MouseButton> expected{Qt::LeftButton, Qt::MiddleButton, Qt::LeftButton,
                                          Qt::LeftButton};
    QCOMPARE(buttons, expected);
    QCOMPARE(points.first(), onABar);
    // Nothing of it reaches what the window paints beneath the chart.
    QCOMPARE(window.presses, 0);
    QCOMPARE(window.releases, 0);
    // After the drag and the clicks the picture must match the first one pixel for pixel.
    QCOMPARE(rendered(*chart), before);
}

void TestChart::rightClickGoesToTheWindow()
{
    Surface window;
    window.resize(400, 300);
    auto *chart = new TChart(&window);
    chart->setGeometry(10, 10, 340, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int reported = 0;
    chart->OnMouseDown = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ++reported;
    };

    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      chart->mapTo(&window, QPoint(100, 100)));
    // The press itself still reaches the chart's handler; what passes on to the window is the
    // context menu event that the same click raises.
    QCOMPARE(reported, 1);
    QCOMPARE(window.contextMenus, 1);
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
