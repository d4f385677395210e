// The print sheet as it comes out of a printer: its layout against the
// sheet's millimetres, the fitting of long values, and the print operation's
// answers to a missing printer, a missing default and a print under way. The
// printers are simulated; each "printer" writes a PDF that poppler reads back.
#include "impression.h"
#include "startup.h"
#include "support/dialoganswerer.h"
#include "support/printedpage.h"
#include "support/simulatedprinters.h"

#include "platform/application/application.h"
#include "platform/core/errors.h"
#include "platform/application/events.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Half a millimetre is five pixels in the rasterised page, where inkBox() reads ten pixels per
// millimetre.
constexpr qreal tolerance = 0.5;  // millimetres on paper

// Index i belongs to the i-th label of valueLabels(), and the tests' row numbers count the same
// way: 0 surname, 1 first name, 2 and 3 the dates, 4 the height, 5 to 9 the weights. An entry
// added or moved here must be matched in all of these.
const QStringList presetValues{"MARTIN", "Claire",  "12/09/1974", "21/12/2026", "175",
                               "65,84375", "63,55", "55,125",     "76,5625",    "-2,29375"};

// Listed in the order of the rows down the sheet, not by label number alone: the numbers skip, so
// QRLabel10, QRLabel12 and QRLabel18 are indexes 7, 8 and 9. The pointers are read anew at each
// call because init() creates a new sheet for each test, and a stored list would point into a
// sheet already gone.
QList<TQRLabel *> valueLabels()
{
    const TQuickReportImage *sheet = QuickReportImage;
    return {sheet->QRLabel2, sheet->QRLabel3,  sheet->QRLabel4,  sheet->QRLabel5,
            sheet->QRLabel6, sheet->QRLabel7,  sheet->QRLabel8,  sheet->QRLabel10,
            sheet->QRLabel12, sheet->QRLabel18};
}

// The loop runs over the labels, so `values` must hold at least ten strings. An empty string is
// written like another and wipes the caption left by the call before.
void writeValues(const QStringList &values)
{
    const QList<TQRLabel *> labels = valueLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setCaption(values[i]);
}

// Returns null for a name outside the table, QRLabel20 and QRLabel25 for instance, so a caller has
// to check before it reads the label.
const TQRLabel *labelNamed(const QByteArray &name)
{
    const TQuickReportImage *s = QuickReportImage;
    const std::pair<const char *, const TQRLabel *> labels[] = {
        {"QRLabel1", s->QRLabel1},   {"QRLabel2", s->QRLabel2},   {"QRLabel3", s->QRLabel3},
        {"QRLabel4", s->QRLabel4},   {"QRLabel5", s->QRLabel5},   {"QRLabel6", s->QRLabel6},
        {"QRLabel7", s->QRLabel7},   {"QRLabel8", s->QRLabel8},   {"QRLabel9", s->QRLabel9},
        {"QRLabel10", s->QRLabel10}, {"QRLabel11", s->QRLabel11}, {"QRLabel12", s->QRLabel12},
        {"QRLabel13", s->QRLabel13}, {"QRLabel14", s->QRLabel14}, {"QRLabel15", s->QRLabel15},
        {"QRLabel16", s->QRLabel16}, {"QRLabel17", s->QRLabel17}, {"QRLabel18", s->QRLabel18},
        {"QRLabel19", s->QRLabel19}, {"QRLabel21", s->QRLabel21}, {"QRLabel22", s->QRLabel22},
        {"QRLabel23", s->QRLabel23}, {"QRLabel24", s->QRLabel24}, {"QRLabel26", s->QRLabel26},
        {"QRLabel27", s->QRLabel27}, {"QRLabel28", s->QRLabel28}, {"QRLabel29", s->QRLabel29},
        {"QRLabel30", s->QRLabel30}, {"QRLabel31", s->QRLabel31}, {"QRLabel32", s->QRLabel32},
    };
    // `name` is a QByteArray, so == compares the characters and not the two pointers.
    for (const auto &[labelName, label] : labels)
        if (name == labelName)
            return label;
    return nullptr;
}

// Exact on purpose: a pixel only slightly tinted, such as the softened edge of a letter, already
// counts as ink.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// 10 pixels per millimetre.
QPoint pixelAt(qreal xMillimetres, qreal yMillimetres)
{
    // Fractions of a pixel are cut off, not rounded: 56.57 mm gives pixel 565, which covers 56.5
    // to 56.6 mm.
    return {int(xMillimetres * 10), int(yMillimetres * 10)};
}

// The smallest rectangle holding every pixel in `area` that passes `inked`.
template <typename Inked>
QRectF inkBox(const QImage &page, const QRectF &area, Inked inked)
{
    // The first inked pixel replaces all four start values; `right` still at -1 after the loops
    // means that none was found.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    // A QRect made from two points includes both of them, so the loops run up to and including
    // right() and bottom().
    const QRect pixels(pixelAt(area.left(), area.top()), pixelAt(area.right(), area.bottom()));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (inked(page.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The empty result is a null rectangle, which chartAndRemarksPrintEmpty() asks for through
    // isNull().
    if (right < 0)
        return {};
    // The last pixel has a width of its own, hence the + 1: ink in columns 565 to 1922 gives a
    // left edge of 56.5 and a width of 135.8, so a right edge of 192.3 mm.
    return QRectF(left / 10.0, top / 10.0, (right + 1 - left) / 10.0, (bottom + 1 - top) / 10.0);
}
} // namespace

// Each test function, and each row of a data-driven one, gets its own application, sheet and
// printers from init(), so a test may change any of them without putting it back. Most tests go
// through printed(), which writes the values, prints and reads the PDF; the ones about drawings
// rasterise the same file instead.
class TestImpression : public QObject
{
    Q_OBJECT

    std::unique_ptr<TApplication> application;
    // Holds the directory handed to the printers, so it has to exist before them and go after
    // them.
    std::unique_ptr<QTemporaryDir> folder;
    // The sheet works on this very object: what a test sets here after init(), such as `papers` or
    // `defaultPrinter`, counts for its next print, and `files`, `jobs` and `printedOn` tell what
    // came of it.
    std::unique_ptr<SimulatedPrinters> printers;

    // Prints through the sheet's own Print(), inside the application's
    // guard; the page comes back read.
    PrintedPage printed(const QStringList &values)
    {
        // All ten captions are overwritten, so a second call in the same test carries nothing over
        // from the first.
        writeValues(values);
        // The guard turns an exception from Print() into a message box instead of letting it end
        // the test; noDefaultPrinterRaisesEPrinter() therefore calls Print() without it.
        events::guarded([] { QuickReportImage->Print(); });
        if (printers->files.isEmpty())
            return {};
        // The list grows with each print of a test, so the newest page is the last one.
        return readPrintedPage(printers->files.last());
    }

private slots:
    // The order matters: the application has to exist to create the form, the folder to give the
    // printers their path, and the printers have to be set on the sheet before a test prints.
    void init()
    {
        application = std::make_unique<TApplication>();
        Application->Title = ApplicationTitle;
        Application->CreateForm(QuickReportImage);
        folder = std::make_unique<QTemporaryDir>();
        printers = std::make_unique<SimulatedPrinters>(folder->path());
        QuickReportImage->setPrinters(*printers);
    }

    // Taken down from the user to the used: the application with the sheet goes first, while the
    // printers it was given still exist, and the folder goes last.
    void cleanup()
    {
        application.reset();
        printers.reset();
        folder.reset();
    }

    // A value with a unit has a narrow box, 17.20 mm, and ends at 152.08, clear of the unit at
    // 156.05. Without a unit the box runs on to 188.06.
    void labelsPrintAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");  // millimetres on paper: where the words must lie

        // The left edges of the three columns. A caption's box ends at 62.92 + 53.18 = 116.10,
        // which is why other tests search captions up to 116.
        const qreal captionLeft = 62.92, valueLeft = 134.88, unitLeft = 156.05;
        const struct
        {
            qreal top;
            const char *caption;
            // Index into presetValues.
            int value;
            const char *unit;
        } rows[] = {
            {41.49, "Nom", 0, nullptr},
            {47.84, "Prénom", 1, nullptr},
            {54.19, "Date de naissance", 2, nullptr},
            {60.54, "Date de l' examen", 3, nullptr},
            {162.14, "Taille", 4, "cm"},
            {168.49, "Poids idéal", 5, "kg"},
            {174.84, "Poids actuel", 6, "kg"},
            {181.19, "Poids minimal", 7, "kg"},
            {187.54, "Poids maximal", 8, "kg"},
            {193.89, "Poids différentiel", 9, "kg"},
        };
        for (const auto &row : rows) {
            const QString caption = QString::fromUtf8(row.caption);
            QTest::addRow("caption %s", row.caption)
                << caption << QRectF(captionLeft, row.top, 53.18, 5.03);
            QTest::addRow("value of %s", row.caption)
                << presetValues[row.value]
                << QRectF(valueLeft, row.top, row.unit ? 17.20 : 53.18, 5.29);
            if (row.unit)
                QTest::addRow("unit of %s", row.caption)
                    << QString::fromUtf8(row.unit) << QRectF(unitLeft, row.top, 19.31, 5.29);
        }
        // These three boxes are 135.73 wide, which is what makes the test below take their texts
        // for centred ones.
        QTest::newRow("heading") << "Remarques" << QRectF(56.57, 208.70, 135.73, 9.00);
        QTest::newRow("credit line") << "Programme conçu et réalisé par le Dr Hélène Morvan"
                                     << QRectF(56.57, 274.32, 135.73, 5.03);
        QTest::newRow("version line") << "Version 2.0 , tous droits réservés"
                                      << QRectF(56.57, 279.88, 135.73, 5.03);
    }

    // Left-aligned texts start at the box's left edge, centred ones are
    // centred in it; every text starts at the top of its box and ends
    // inside it.
    void labelsPrintAtTheirPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        const PrintedPage page = printed(presetValues);
        QVERIFY(page.read);
        const QList<PrintedWord> line = page.line(box.left(), box.top(), box.right());
        // Must come before first() and last(): the expected text is not empty, so a line without
        // words fails here and the list is not read while empty.
        QCOMPARE(PrintedPage::text(line), text);
        const qreal left = line.first().box.left();
        const qreal right = line.last().box.right();
        // The centred boxes are 135.73 wide, the widest left-aligned one 53.18. A new box of
        // another width has to stay on the right side of 100.
        const bool centred = box.width() > 100;
        if (centred)
            QVERIFY2(std::abs((left + right) / 2 - box.center().x()) <= tolerance,
                     qPrintable(QStringLiteral("centre %1").arg((left + right) / 2)));
        else
            QVERIFY2(std::abs(left - box.left()) <= tolerance, qPrintable(QString::number(left)));
        QVERIFY2(right <= box.right() + tolerance, qPrintable(QString::number(right)));
    }

    void looksOfTheLabels_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("background");

        // The same olive that drawingsAtTheirPlaces() looks for in the printed band.
        const QColor black(Qt::black), white(Qt::white), olive(98, 98, 0);
        QTest::newRow("title") << QByteArray("QRLabel1") << 24.0 << false << black << white;
        QTest::newRow("heading") << QByteArray("QRLabel19") << 20.0 << false << white << olive;
        QTest::newRow("credit line") << QByteArray("QRLabel11") << 12.0 << false << black << white;
        QTest::newRow("version line") << QByteArray("QRLabel13") << 12.0 << false << black << white;
        for (const char *caption : {"QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17", "QRLabel26",
                                    "QRLabel21", "QRLabel27", "QRLabel22", "QRLabel23", "QRLabel9"})
            QTest::addRow("caption %s", caption) << QByteArray(caption) << 12.0 << false << black << white;
        for (const char *value : {"QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5", "QRLabel6",
                                  "QRLabel7", "QRLabel8", "QRLabel10", "QRLabel12", "QRLabel18"})
            QTest::addRow("value %s", value) << QByteArray(value) << 12.0 << true << black << white;
        for (const char *unit : {"QRLabel24", "QRLabel28", "QRLabel29", "QRLabel30", "QRLabel31", "QRLabel32"})
            QTest::addRow("unit %s", unit) << QByteArray(unit) << 12.0 << false << black << white;
    }

    // Reads the label objects directly and prints nothing; sizes on paper are measured in
    // titleIsCentredOnItsLine() and longValuesFit().
    void looksOfTheLabels()
    {
        QFETCH(QByteArray, name);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(QColor, background);
        const TQRLabel *label = labelNamed(name);
        // Ends the test on a name missing from the table, before the null pointer is read.
        QVERIFY(label);
        QCOMPARE(label->font.family(), QStringLiteral("Arial"));
        QCOMPARE(label->font.pointSizeF(), points);
        QCOMPARE(label->font.bold(), bold);
        QCOMPARE(label->color, color);
        QCOMPARE(label->background, background);
    }

    // Looks at the sheet as init() left it, so no value may be written first. All ten labels start
    // with the same word, those for dates and weights too.
    void valueLabelsStartWithTheDesignCaption()
    {
        for (TQRLabel *value : valueLabels())
            QCOMPARE(value->Caption(), QStringLiteral("Nom"));
    }

    void titleIsCentredOnItsLine()
    {
        // The line is searched from 20 to 200 mm, wide enough for a title that overflows its box
        // on both sides.
        const PrintedPage page = printed(presetValues);
        const QList<PrintedWord> title = page.line(20, 20.58, 200);
        QCOMPARE(PrintedPage::text(title), QStringLiteral("Calcul du poids idéal"));
        const qreal centre = (title.first().box.left() + title.last().box.right()) / 2;
        // The expected centre is that of the title's line, 124.83, not that of the A4 page, 105.
        QVERIFY2(std::abs(centre - 124.83) <= tolerance, qPrintable(QString::number(centre)));
        // At its own size, though wider than the box of the layout.
        const qreal captionHeight = page.line(62.92, 41.49, 116).first().box.height();
        // The word heights stand in for the type sizes: 24 pt against the caption's 12 pt gives
        // 200 percent. Rounding lets through less than one percent either way, so a title shrunk
        // to fit its box fails.
        QCOMPARE(qRound(title.first().box.height() / captionHeight * 100), 200);
    }

    void drawingsAtTheirPlaces()
    {
        // The words that come back are not needed; the call is made for the file, which is then
        // measured as pixels.
        printed(presetValues);
        const QImage page = rasterisePrintedPage(printers->files.last());
        QVERIFY(!page.isNull());

        // Compares the four edges and not the sizes, so a shape that is shifted and one that is
        // stretched both fail.
        auto within = [](const QRectF &actual, const QRectF &expected) {
            return std::abs(actual.left() - expected.left()) <= tolerance
                   && std::abs(actual.top() - expected.top()) <= tolerance
                   && std::abs(actual.right() - expected.right()) <= tolerance
                   && std::abs(actual.bottom() - expected.bottom()) <= tolerance;
        };
        auto notWhite = [](QRgb pixel) { return !isWhite(pixel); };
        // Eight levels of play in each channel let a slightly altered grey through, yet keep out
        // both the white paper and black.
        auto grey = [](QRgb pixel) {
            return std::abs(qRed(pixel) - 128) <= 8 && std::abs(qGreen(pixel) - 128) <= 8
                   && std::abs(qBlue(pixel) - 128) <= 8;
        };
        // Blue needs only an upper limit, since the colour sought has none.
        auto olive = [](QRgb pixel) {
            return std::abs(qRed(pixel) - 98) <= 8 && std::abs(qGreen(pixel) - 98) <= 8 && qBlue(pixel) <= 8;
        };

        // The side picture, unscaled and centred in its frame: its lower end
        // lies in the bottom margin.
        const QRectF strip = inkBox(page, {0, 0, 52, 297}, notWhite);
        // Built from two corners, so 47.31 and 290.86 are the right and bottom edges, not a width
        // and a height. The searched strip stops at 52 mm, short of the lines and the heading band
        // that begin at 56.57.
        QVERIFY2(within(strip, QRectF(QPointF(10.26, 14.63), QPointF(47.31, 290.86))),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(strip.left()).arg(strip.top())
                                .arg(strip.right()).arg(strip.bottom())));
        // The search area is larger than the line on all sides, so one that is too long or too
        // thick shows. It ends at 20 mm, above the title at 20.58, whose softened letter edges
        // could pass for grey.
        QVERIFY(within(inkBox(page, {52, 15, 150, 5}, grey), {56.57, 18.47, 135.73, 0.53}));
        QVERIFY(within(inkBox(page, {52, 30, 150, 5}, grey), {56.57, 31.70, 135.73, 0.53}));
        // The heading's white letters lie inside the band and leave its outer edges, the only
        // thing measured, as they are.
        QVERIFY(within(inkBox(page, {52, 205, 150, 15}, olive), {56.57, 208.70, 135.73, 9.00}));
    }

    // The chart frame prints its chart without bars or marks, however the
    // main window's chart looks; the remarks area prints nothing.
    void chartAndRemarksPrintEmpty()
    {
        printed(presetValues);
        const QImage page = rasterisePrintedPage(printers->files.last());
        // Measures how far the channels lie apart: black, grey and white give 0, while the olive
        // of the heading gives 98 - 0 = 98. Axes and lettering in neutral tones therefore pass,
        // and a coloured bar or mark does not.
        auto coloured = [](QRgb pixel) {
            const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            return high - low > 24;
        };
        QVERIFY(inkBox(page, {65.03, 69.27, 120.91, 89.16}, coloured).isNull());
        // Stricter than for the chart: here a single pixel that is not pure white makes the box
        // non-null.
        QVERIFY(inkBox(page, {56.57, 225.90, 135.73, 41.80}, [](QRgb p) { return !isWhite(p); }).isNull());
    }

    // `row` is the index in presetValues of the value to replace. `whole` says whether the text
    // must survive uncut; rows 5 to 9 have the narrow 17.20 mm box, rows 0 and 1 the wide one.
    void longValuesFit_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("whole");

        QTest::newRow("ideal weight of eight characters") << 5 << "65,84375" << true;
        QTest::newRow("negative difference of nine") << 9 << "-2,29375" << true;
        QTest::newRow("long weight") << 7 << "123456,78901234" << true;
        QTest::newRow("surname twice its box") << 0 << "DE LA TOUR D'AUVERGNE-LAURAGAIS DU MONT" << true;
        QTest::newRow("weight beyond the smallest size") << 8 << "1234567890123456789012" << false;
        QTest::newRow("first name beyond the smallest size")
            << 1 << QString("Marie-Christine-Françoise ").repeated(4).trimmed() << false;
    }

    // Whole at the largest size that fits, never below 6 pt; past that cut
    // with an ellipsis; always inside its own box, clear of the unit.
    void longValuesFit()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(bool, whole);
        // Only one value differs from the preset, so the rest of the sheet prints as usual around
        // it.
        QStringList values = presetValues;
        values[row] = value;
        const PrintedPage page = printed(values);

        // Row tops in the order of presetValues, the same figures as in
        // labelsPrintAtTheirPlaces_data(); the two lists have to change together.
        const qreal tops[] = {41.49, 47.84, 54.19, 60.54, 162.14, 168.49, 174.84, 181.19, 187.54, 193.89};
        const qreal top = tops[row];
        // Rows from 4 on carry a unit: 134.88 + 17.20 = 152.08 for these, 134.88 + 53.18 = 188.06
        // for the four above.
        const qreal right = 134.88 + (row >= 4 ? 17.20 : 53.18);
        // The search reaches one millimetre past the box, so a slight overrun is there to be
        // measured. For the narrow boxes it ends at 153.08, still short of the unit at 156.05.
        const QList<PrintedWord> printedValue = page.line(134.88, top, right + 1, 0.8);
        const QString text = PrintedPage::text(printedValue);
        if (whole) {
            QCOMPARE(text, value);
        } else {
            QVERIFY2(text.endsWith(u'…'), qPrintable(text));
            // chopped(1) takes off the ellipsis, a single character; what remains has to be the
            // unaltered start of the value.
            QVERIFY(value.startsWith(text.chopped(1)));
        }
        // Much tighter than `tolerance`: the end of the box is a limit for the text, not a place
        // it should be near.
        QVERIFY2(printedValue.last().box.right() <= right + 0.05,
                 qPrintable(QString::number(printedValue.last().box.right())));

        // Sizes compared through the words' heights, against a caption at 12 pt.
        const qreal captionHeight = page.line(62.92, top, 116).first().box.height();
        // The caption is known to be 12 pt, so a value half as high is at 6 pt.
        const qreal points = 12 * printedValue.first().box.height() / captionHeight;
        QVERIFY2(points >= 6 - 0.05, qPrintable(QString::number(points)));
        // A cut is allowed only once the smallest size is reached; a text cut at 8 pt fails here.
        if (!whole)
            QVERIFY2(points <= 6 + 0.05, qPrintable(QString::number(points)));
        // A value that ran over its unit would spoil this reading.
        if (row >= 4)
            QCOMPARE(PrintedPage::text(page.line(156.05, top, 175.36)), row == 4 ? "cm" : "kg");
    }

    // The counterpart of longValuesFit(): a value that fits its box, here the actual weight, is as
    // high as its caption and so was not shrunk.
    void shortValuePrintsAtItsOwnSize()
    {
        const PrintedPage page = printed(presetValues);
        const qreal valueHeight = page.line(134.88, 174.84, 152.08).first().box.height();
        const qreal captionHeight = page.line(62.92, 174.84, 116).first().box.height();
        QCOMPARE(qRound(valueHeight / captionHeight * 100), 100);
    }

    void emptyValuesLeaveTheirRows()
    {
        // Ten empty strings, one for each value label, replace the design captions; without them
        // the sheet would print those.
        const PrintedPage page = printed(QStringList(10, QString()));
        // One row without a unit and one with it are looked at. Caption and unit must still print
        // there, so an empty value does not take its row along.
        QVERIFY(page.line(134.88, 41.49, 188).isEmpty());
        QVERIFY(page.line(134.88, 162.14, 152.08).isEmpty());
        QCOMPARE(PrintedPage::text(page.line(62.92, 41.49, 116)), QStringLiteral("Nom"));
        QCOMPARE(PrintedPage::text(page.line(156.05, 162.14, 175.36)), QStringLiteral("cm"));
    }

    // The page expected is A4 if it is among `papers`, whatever is in the printer; otherwise it
    // has the size of `paperIn`.
    void printGivesOnePortraitPageOnThePrintersPaper_data()
    {
        QTest::addColumn<QList<QPageSize>>("papers");
        QTest::addColumn<QPageSize>("paperIn");
        QTest::addColumn<QSizeF>("page");  // millimetres

        const QPageSize a4(QPageSize::A4), letter(QPageSize::Letter), a5(QPageSize::A5);
        QTest::newRow("A4 offered, another in") << QList{letter, a4} << letter << QSizeF(210, 297);
        QTest::newRow("no A4, Letter in") << QList{letter, QPageSize(QPageSize::Legal)} << letter
                                          << QSizeF(215.9, 279.4);
        // A5 cuts the sheet off, so the test reads only two captions that still lie on 148 by 210
        // mm: the lower one starts at 162.14 and ends, with its box, at 116.10 across.
        QTest::newRow("no A4, a smaller paper in") << QList{a5} << a5 << QSizeF(148, 210);
    }

    // A4 where the printer offers it, else the paper it has in, with the
    // sheet laid out from the paper's top-left corner all the same: neither
    // moved to the printer's margins nor fitted to the paper.
    void printGivesOnePortraitPageOnThePrintersPaper()
    {
        QFETCH(QList<QPageSize>, papers);
        QFETCH(QPageSize, paperIn);
        QFETCH(QSizeF, page);
        // Set after init() and before the print, which is when the sheet meets them.
        printers->papers = papers;
        printers->paperIn = paperIn;
        const PrintedPage printedPage = printed(presetValues);
        QCOMPARE(printedPage.pageSizes.size(), 1);
        const QSizeF size = printedPage.pageSizes.first();
        QVERIFY2(std::abs(size.width() - page.width()) < 0.5 && std::abs(size.height() - page.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // The leading space is part of the title, in the PDF and in the job alike.
        QCOMPARE(printedPage.title, QStringLiteral(" Aperçu avant impression"));
        for (const auto &[caption, top] : {std::pair{"Nom", 41.49}, std::pair{"Taille", 162.14}}) {
            const QList<PrintedWord> line = printedPage.line(62.92, top, 116);
            QCOMPARE(PrintedPage::text(line), QString::fromUtf8(caption));
            // The distance from the left edge is the same for all three papers; centring or
            // scaling the sheet would move it on Letter and A5.
            QVERIFY2(std::abs(line.first().box.left() - 62.92) <= tolerance,
                     qPrintable(QString::number(line.first().box.left())));
        }

        QCOMPARE(printers->jobs.size(), 1);
        const PrintJob &job = printers->jobs.first();
        // The job asks for A4 in all three cases, also where the printer does not offer it; the
        // page size above shows what the printer made of that. isEquivalentTo() compares the
        // sizes, not the names.
        QVERIFY(job.paper.isEquivalentTo(QPageSize(QPageSize::A4)));
        QCOMPARE(job.orientation, QPageLayout::Portrait);
        QCOMPARE(job.copies, 1);
        QCOMPARE(job.documentName, QStringLiteral(" Aperçu avant impression"));
        // Printing leaves the texts as they were.
        for (int i = 0; i < presetValues.size(); ++i)
            QCOMPARE(valueLabels()[i]->Caption(), presetValues[i]);
    }

    void everyPrintLooksUpTheDefaultPrinter()
    {
        const PrintedPage first = printed(presetValues);
        // Changed between two prints of the same sheet, so a printer remembered from the first
        // print would show up twice in `printedOn`.
        printers->defaultPrinter = QStringLiteral("second");
        const PrintedPage second = printed(presetValues);
        QCOMPARE(printers->printedOn, QStringList({"first", "second"}));
        QCOMPARE(PrintedPage::text(second.words), PrintedPage::text(first.words));
    }

    void noPrinterInstalledPrintsAndShowsNothing()
    {
        printers->installed = false;
        // Has to be in place before the print, so that a dialog would be noticed. None is
        // expected: without an installed printer Print() ends silently, unlike the case of a
        // missing default.
        DialogAnswerer answerer(QStringLiteral("OK"));
        writeValues(presetValues);
        events::guarded([] { QuickReportImage->Print(); });
        QVERIFY(printers->files.isEmpty());
        QVERIFY(!answerer.seen().shown);
        // Leaving early must not keep the sheet marked as printing, or later prints would be
        // refused as a second one.
        QVERIFY(!QuickReportImage->printing());
    }

    void noDefaultPrinterShowsThePrinterError()
    {
        printers->defaultPrinter.clear();
        DialogAnswerer answerer(QStringLiteral("OK"));
        writeValues(presetValues);
        events::guarded([] { QuickReportImage->Print(); });
        QVERIFY(printers->files.isEmpty());
        QVERIFY(answerer.seen().shown);
        QCOMPARE(answerer.seen().title, QStringLiteral("MORVALEN ( Version 2.0 )"));
        QCOMPARE(answerer.seen().text, QStringLiteral("Aucune imprimante par défaut sélectionnée."));

        // The sheet stays ready: once a default is chosen, it prints.
        QVERIFY(!QuickReportImage->printing());
        // The same sheet prints now, so the failed attempt left nothing behind that blocks it.
        printers->defaultPrinter = QStringLiteral("first");
        QVERIFY(printed(presetValues).read);
    }

    void noDefaultPrinterRaisesEPrinter()
    {
        printers->defaultPrinter.clear();
        // Called outside the guard, which would otherwise turn the exception into a dialog before
        // the macro could see it.
        QVERIFY_THROWS_EXCEPTION(EPrinter, QuickReportImage->Print());
    }

    // The messages that come while the page is handed over are handled, a
    // second print request among them: it prints nothing, and the first
    // print ends with its own page.
    void printWhilePrintingPrintsNothing()
    {
        bool askedWhilePrinting = false;
        // Queued, so the function does not run here but when Print() next lets messages through.
        // It refers to a local variable and must have run before the test returns.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                askedWhilePrinting = QuickReportImage->printing();
                // Overwrites the captions in the middle of the print. The page must still read
                // MARTIN, so its content has to be settled before messages are handled.
                writeValues(QStringList(10, QStringLiteral("AUTRE")));
                QuickReportImage->Print();
            },
            Qt::QueuedConnection);
        const PrintedPage page = printed(presetValues);
        // Proves that the queued function ran during the print; without this the checks below
        // could pass though nothing was asked for.
        QVERIFY(askedWhilePrinting);
        QCOMPARE(printers->files.size(), 1);
        QCOMPARE(page.pageSizes.size(), 1);
        QCOMPARE(PrintedPage::text(page.line(134.88, 41.49, 188)), QStringLiteral("MARTIN"));
        QVERIFY(!QuickReportImage->printing());
    }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
