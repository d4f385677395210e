// The links: what the desktop's opener may receive, and the hover look.
#include "platform/widgets/urllabel.h"

#include <QTest>

// Checks the link label in two independent ways: the free function that filters addresses is fed
// texts directly, and a real label is shown, sent enter and leave events and grabbed as an image.
// The hover look is judged by searching the grabbed pixels for the exact hover colour, once while
// hovered and once after.
class TestUrlLabel : public QObject
{
    Q_OBJECT

    static bool containsColour(const QImage &image, const QColor &colour)
    {
        // One exact match is enough; blended glyph edges do not count, and rgb() leaves
        // transparency out of the comparison.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colour.rgb())
                    return true;
        return false;
    }

private slots:
    void openableAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("handedOver");
        QTest::newRow("mail") << "mailto:morvalen@example.org" << "mailto:morvalen@example.org";
        QTest::newRow("web") << "https://morvalen.example.org" << "https://morvalen.example.org";
        QTest::newRow("plain web") << "http://morvalen.example.org/" << "http://morvalen.example.org/";
        QTest::newRow("blanks and controls trimmed") << " \t\r\nmailto:a@example.org \n" << "mailto:a@example.org";
        QTest::newRow("capital scheme") << "MAILTO:a@example.org" << "MAILTO:a@example.org";
        // A refusal shows as an empty text, the same result as for an empty address.
        QTest::newRow("local file refused") << "file:///etc/passwd" << "";
        QTest::newRow("bare path refused") << "/usr/bin/xterm" << "";
        QTest::newRow("script refused") << "javascript:alert(1)" << "";
        QTest::newRow("other scheme refused") << "ssh://host" << "";
        QTest::newRow("empty") << "" << "";
    }

    void openableAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, handedOver);
        // The leading colons are needed because this slot has the same name and would hide the
        // free function.
        QCOMPARE(::openableAddress(url), handedOver);
    }

    void hoverUnderlinesInTheHoverColour()
    {
        QWidget window;
        window.resize(300, 60);
        auto *link = new TAsUrlLabel(&window);
        link->setGeometry(0, 0, 245, 25);
        link->setText(QStringLiteral("morvalen@example.org"));
        // White differs from the hover colour in its blue channel, 255 against 128, so the resting
        // text cannot satisfy the search.
        link->setStyleSheet(QStringLiteral("color: white;"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // Events are sent straight to the label, so the test does not have to move the real
        // pointer.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(link, &enter);
        QVERIFY(link->hovered());
        QVERIFY(containsColour(link->grab().toImage(), QColor(255, 255, 128)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QVERIFY(!link->hovered());
        QVERIFY(!containsColour(link->grab().toImage(), QColor(255, 255, 128)));
    }
};

QTEST_MAIN(TestUrlLabel)
#include "tst_urllabel.moc"
