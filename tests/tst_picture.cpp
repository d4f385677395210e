// The embedded pictures and their decoding on demand. The windows decode a
// picture only when it is first drawn, so a broken one would go unseen until
// then: every picture the program embeds is decoded here, as the program
// decodes it.
#include "platform/core/errors.h"
#include "platform/widgets/picture.h"

#include <QDir>
#include <QTest>

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void everyEmbeddedPictureDecodes()
    {
        const QStringList pictures = QDir(QStringLiteral(":/")).entryList(
            {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(pictures.contains(QStringLiteral("fond_principal.jpg")));
        QStringList broken;
        for (const QString &name : pictures) {
            try {
                if (loadPicture(QStringLiteral(":/") + name).isNull())
                    broken << name;
            } catch (const Exception &failure) {
                broken << name + QStringLiteral(": ") + failure.message();
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    }

    void decodesAtTheFirstRequestOnly()
    {
        int decodings = 0;
        const DeferredPicture picture([&decodings] {
            ++decodings;
            return QImage(2, 3, QImage::Format_RGB32);
        });
        QCOMPARE(decodings, 0);
        QCOMPARE(picture.image().size(), QSize(2, 3));
        QCOMPARE(picture.image().size(), QSize(2, 3));
        QCOMPARE(decodings, 1);
    }

    void aFailedDecodingIsTriedAgain()
    {
        int decodings = 0;
        const DeferredPicture picture([&decodings]() -> QImage {
            ++decodings;
            throw Exception(QStringLiteral("Image JPEG illisible"));
        });
        QVERIFY_THROWS_EXCEPTION(Exception, picture.image());
        QVERIFY_THROWS_EXCEPTION(Exception, picture.image());
        QCOMPARE(decodings, 2);
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
