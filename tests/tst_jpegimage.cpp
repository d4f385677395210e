/*
 * Tests the JPEG decoding of the picture code: size, pixel format, colours and the errors raised
 * for bad input. The pictures come from the program's resources, through loadJpegResource() by
 * path or through decodeJpeg() as bytes. The background picture is read once in initTestCase() and
 * then serves both as a reference for colours and as raw material for damaged inputs. The depth
 * passed in chooses the kind of image that comes back, so the tests run for true colour and for a
 * palette.
 */
#include "platform/core/errors.h"
#include "platform/widgets/picture.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {
// Passed as the depth: 24 has to give an RGB888 image, while 8, like the 4 used in one table, has
// to give an indexed one.
constexpr int trueColour = 24;
constexpr int paletted = 8;

// A file that cannot be opened gives an empty array, not an error; initTestCase() checks for that.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Each channel is compared by itself and the limit is included: with a tolerance of 8, a red of
// 136 still matches 128 and 137 does not.
bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The frame header (SOF0) of a baseline picture with its width set to zero.
QByteArray withZeroWidth(QByteArray jpeg)
{
    // The length is given because the marker is raw bytes, not text. From its start come two bytes
    // of marker, two of length, one of precision and two of height, so the width lies at offsets 7
    // and 8.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame >= 0)
        jpeg[frame + 7] = jpeg[frame + 8] = '\0';
    // The array was taken by value, so the caller's picture keeps its width.
    return jpeg;
}
} // namespace

class TestJpegImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesEveryPicture_data();
    void decodesEveryPicture();
    void keepsTheBackgroundColours_data();
    void keepsTheBackgroundColours();
    void failsCleanlyOnBadData_data();
    void failsCleanlyOnBadData();
    void reportsAMissingResource();

private:
    // Filled before the data functions run and only read afterwards; the damaged inputs are copies
    // cut from it.
    QByteArray background;
};

void TestJpegImage::initTestCase()
{
    background = resourceBytes(QStringLiteral(":/fond_principal.jpg"));
    // A failure here makes Qt Test skip the other tests, which would have nothing to decode.
    QVERIFY(!background.isEmpty());
}

void TestJpegImage::decodesEveryPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("indexed");

    const struct { const char *name; QSize size; } pictures[] = {
        {"fond_principal", {634, 473}},
        {"fond_propos", {400, 235}},
        {"bandeau", {140, 1044}},
    };
    for (const auto &picture : pictures) {
        const QString path = QStringLiteral(":/%1.jpg").arg(QLatin1String(picture.name));
        QTest::addRow("%s, true colour", picture.name) << path << trueColour << picture.size << false;
        QTest::addRow("%s, 256 colours", picture.name) << path << paletted << picture.size << true;
        // Sixteen colours are tried for size and format only; the colour and bad data tables leave
        // this depth out.
        QTest::addRow("%s, 16 colours", picture.name) << path << 4 << picture.size << true;
    }
}

void TestJpegImage::decodesEveryPicture()
{
    QFETCH(QString, path);
    QFETCH(int, depth);
    QFETCH(QSize, size);
    QFETCH(bool, indexed);

    const QImage image = loadJpegResource(path, depth);

    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (indexed) {
        // One single colour would mean that the picture was lost, although its size is right.
        QVERIFY(image.colorCount() > 1);
        QVERIFY(image.colorCount() <= 236);
    }
}

void TestJpegImage::keepsTheBackgroundColours_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    // Colours are sampled from a picture of 634 by 473: x = 317 is the middle column, y = 236 the
    // middle row, and y = 471 the last row but one.
    const QColor olive(128, 128, 0);
    const QColor darkGrey(52, 52, 48);
    // The quantiser dithers, so its pixels stray further.
    for (const auto &[depth, name, tolerance] : {std::tuple{trueColour, "true colour", 8},
                                                 std::tuple{paletted, "256 colours", 24}}) {
        QTest::addRow("olive along the top, %s", name) << depth << QPoint(317, 1) << olive << tolerance;
        QTest::addRow("olive along the bottom, %s", name) << depth << QPoint(317, 471) << olive << tolerance;
        QTest::addRow("dark grey in the middle, %s", name) << depth << QPoint(317, 236) << darkGrey << tolerance;
        QTest::addRow("white corner, %s", name) << depth << QPoint(1, 1) << QColor(Qt::white) << tolerance;
    }
}

void TestJpegImage::keepsTheBackgroundColours()
{
    QFETCH(int, depth);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);

    // For an indexed image pixelColor() looks the index up in the palette, so both depths can be
    // compared with the same colour.
    const QColor actual = decodeJpeg(background, depth).pixelColor(at);

    QVERIFY2(near(actual, expected, tolerance), qPrintable(actual.name()));
}

void TestJpegImage::failsCleanlyOnBadData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("depth");

    const QByteArray png = resourceBytes(QStringLiteral(":/logo.png"));
    // Each input is tried at both depths. Several are the real picture cut short: left(2) keeps
    // just its opening marker, chopped(2) drops only the closing one.
    const struct { const char *name; QByteArray data; } cases[] = {
        {"empty input", {}},
        {"garbage", QByteArray(4096, '\x5A')},
        {"a PNG picture", png},
        {"only the start-of-image marker", background.left(2)},
        {"cut inside the headers", background.left(120)},
        {"cut in the middle of the image data", background.left(background.size() / 2)},
        {"end-of-image marker missing", background.chopped(2)},
        {"zero width in the frame header", withZeroWidth(background)},
    };
    for (const auto &badCase : cases) {
        QTest::addRow("%s, true colour", badCase.name) << badCase.data << trueColour;
        QTest::addRow("%s, 256 colours", badCase.name) << badCase.data << paletted;
    }
}

void TestJpegImage::failsCleanlyOnBadData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, depth);

    try {
        decodeJpeg(data, depth);
        // Reached only if decodeJpeg() returned; a picture decoded in part counts as a failure
        // too.
        QFAIL("no exception");
    } catch (const Exception &e) {
        // The handler also takes derived classes, so the name is compared to make sure that it is
        // the base class itself.
        QCOMPARE(e.className(), "Exception");
        QVERIFY2(e.message().startsWith(QStringLiteral("Image JPEG illisible : ")), qPrintable(e.message()));
        // The prefix has 23 characters, so more than 24 means that at least two follow it.
        QVERIFY2(e.message().size() > 24, "libjpeg's reason is missing");
    }
}

void TestJpegImage::reportsAMissingResource()
{
    // A missing resource has an exception class of its own, apart from the one for unreadable
    // data.
    QVERIFY_THROWS_EXCEPTION(EResNotFound, loadJpegResource(QStringLiteral(":/absent.jpg"), trueColour));
}

// Decoding to a QImage needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestJpegImage)
#include "tst_jpegimage.moc"
