// The report elements as the renderer draws them, on a picture of 10 pixels
// per millimetre: pictures unscaled and clipped to their frame, rectangles
// outlined inside their box, text areas wrapped inside theirs.
#include "platform/report/qrband.h"
#include "platform/report/reportrenderer.h"

#include <QPainter>
#include <QtTest>

namespace {
// Ten pixels per millimetre are 254 per inch, so a length in millimetres becomes pixels by moving
// the decimal point.
constexpr int pixelsPerMillimetre = 10;

// A sheet of 40 × 40 mm. The resolution is set on the image because that is where a painter's
// device gets its physical scale, and the fill is needed because a new QImage holds undefined
// pixels.
QImage blankPaper()
{
    QImage paper(400, 400, QImage::Format_RGB32);
    paper.fill(Qt::white);
    paper.setDotsPerMeterX(pixelsPerMillimetre * 1000);
    paper.setDotsPerMeterY(pixelsPerMillimetre * 1000);
    return paper;
}

// Draws one band on fresh paper; `origin` is in millimetres, like the band's own measures.
QImage drawn(const TQRBand &band, QPointF origin = {0, 0})
{
    QImage paper = blankPaper();
    QPainter painter(&paper);
    ReportRenderer(painter).paintBand(band, origin);
    return paper;
}

// The smallest rectangle of pixels that are not white, in pixels.
QRect inked(const QImage &paper, QRgb background = qRgb(255, 255, 255))
{
    // A null rectangle united with another gives the other, so the box grows from the first inked
    // pixel and paper without ink yields a null rectangle.
    QRect box;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            if (paper.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

class TestReportRenderer : public QObject
{
    Q_OBJECT

private slots:
    void pictureUnscaledAndClippedToItsFrame_data()
    {
        QTest::addColumn<QRectF>("frame");  // millimetres
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("expected");  // pixels of the paper
        QTest::addColumn<bool>("cornerShown");
        // 96 screen pixels take 25.4 mm: 254 pixels of the paper.
        QTest::newRow("centred, cut on all sides") << QRectF(5, 5, 10, 10) << true
                                                   << QRect(50, 50, 100, 100) << false;
        QTest::newRow("at the top-left corner, cut at the far sides")
            << QRectF(5, 5, 10, 10) << false << QRect(50, 50, 100, 100) << true;
        // The frame is 300 pixels wide and the picture 254, which leaves (300 − 254) / 2 = 23 on
        // each side: 50 + 23 = 73.
        QTest::newRow("centred, smaller than its frame") << QRectF(5, 5, 30, 30) << true
                                                         << QRect(73, 73, 254, 254) << true;
    }

    void pictureUnscaledAndClippedToItsFrame()
    {
        QFETCH(QRectF, frame);
        QFETCH(bool, center);
        QFETCH(QRect, expected);
        QFETCH(bool, cornerShown);
        QImage picture(96, 96, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // One blue pixel marks the picture's own corner. Centred in the frame of 100 pixels, the
        // picture starts (100 − 254) / 2 = −77 pixels from it, so the mark is cut off.
        picture.setPixel(0, 0, qRgb(0, 0, 255));
        TQRBand band;
        band.size = {40, 40};
        band.add(TQRImage{frame, picture, center});
        const QImage paper = drawn(band);
        QCOMPARE(inked(paper), expected);
        QCOMPARE(paper.pixel(expected.topLeft()) == qRgb(0, 0, 255), cornerShown);
    }

    void shapeOutlinedInsideItsBox()
    {
        TQRBand band;
        band.size = {40, 40};
        band.add(TQRShape{{2, 3, 10, 5}, Qt::green, Qt::blue});
        const QImage paper = drawn(band, {1, 1});
        // Origin and position add up: 1 + 2 = 3 mm and 1 + 3 = 4 mm, hence 30 and 40.
        QCOMPARE(inked(paper), QRect(30, 40, 100, 50));
        // One screen pixel is 2.6 pixels of this paper.
        QCOMPARE(paper.pixel(31, 60), qRgb(0, 0, 255));
        QCOMPARE(paper.pixel(36, 60), qRgb(0, 255, 0));
        // The box ends at 130, so the right-hand outline begins at about 127.4 and covers column
        // 128.
        QCOMPARE(paper.pixel(128, 60), qRgb(0, 0, 255));
    }

    void richTextWrapsInsideItsBox()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(12);
        TQRBand band;
        band.size = {40, 40};
        band.add(TQRRichText{{5, 5, 20, 30}, font, QStringLiteral("une remarque assez longue pour deux lignes")});
        const QRect text = inked(drawn(band));
        QVERIFY(QRect(50, 50, 200, 300).contains(text));
        // Twelve points are about 4.2 mm, or 42 pixels, so the ink of a single line stays below 60
        // while two lines exceed it.
        QVERIFY2(text.height() > 60, "one line only");
    }

    void bandFilledWithItsColour()
    {
        TQRBand band;
        band.size = {20, 10};
        band.color = Qt::yellow;
        // No element is added: the ink is the band's own area, 20 × 10 mm, placed at the origin.
        QCOMPARE(inked(drawn(band, {3, 4})), QRect(30, 40, 200, 100));
    }
};

QTEST_MAIN(TestReportRenderer)
#include "tst_reportrenderer.moc"
