// The round-rectangle rule that shapes the two borderless windows.
#include "platform/application/windowregion.h"

#include <QTest>

// Probes the region built from a box and a corner ellipse by asking whether single points lie in
// it, instead of comparing whole outlines. The rows cover rounded corners, straight edges and the
// strips outside an offset box, and a separate test covers a box without width.
class TestWindowRegion : public QObject
{
    Q_OBJECT

private slots:
    void shape_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QSize>("ellipse");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        const QRect main(0, 0, 639, 478);
        const QRect about(3, 2, 399, 234);
        QTest::newRow("main centre") << main << QSize(118, 118) << QPoint(320, 240) << true;
        // The corner circle has radius 59 and centre (59, 59). This point is about 76 away from it
        // and is cut; (25, 25) further down is about 48 away and stays.
        QTest::newRow("main corner cut") << main << QSize(118, 118) << QPoint(5, 5) << false;
        QTest::newRow("main lower right cut") << main << QSize(118, 118) << QPoint(634, 473) << false;
        QTest::newRow("main edge middle") << main << QSize(118, 118) << QPoint(0, 240) << true;
        QTest::newRow("main right edge excluded") << main << QSize(118, 118) << QPoint(639, 240) << false;
        QTest::newRow("main last column") << main << QSize(118, 118) << QPoint(638, 240) << true;
        QTest::newRow("main on the diagonal inside") << main << QSize(118, 118) << QPoint(25, 25) << true;
        QTest::newRow("about left strip cut") << about << QSize(85, 85) << QPoint(1, 117) << false;
        QTest::newRow("about top strip cut") << about << QSize(85, 85) << QPoint(200, 1) << false;
        QTest::newRow("about first kept column") << about << QSize(85, 85) << QPoint(3, 117) << true;
        QTest::newRow("about corner cut") << about << QSize(85, 85) << QPoint(6, 5) << false;
    }

    void shape()
    {
        QFETCH(QRect, box);
        QFETCH(QSize, ellipse);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        // The right and bottom edges are exclusive. QRect::right() would give 638 for the main
        // box, one less than the 639 passed here.
        const QRegion region = roundRectRegion(box.left(), box.top(), box.left() + box.width(),
                                               box.top() + box.height(), ellipse.width(), ellipse.height());
        QCOMPARE(region.contains(point), inside);
    }

    void emptyBoxGivesNoRegion()
    {
        // Left and right are both 10, so the height of 30 encloses nothing.
        QVERIFY(roundRectRegion(10, 10, 10, 40, 8, 8).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestWindowRegion)
#include "tst_windowregion.moc"
