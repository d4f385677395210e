// The windows' typefaces: each text drawn in the face that serves the
// layout's name (the fields and the fading line in Arial's stand-in, as on
// Windows), and every window asking for faces the machine has, so that no
// fallback search runs for them.
#include "support/morvalenfixture.h"

#include "platform/widgets/typefaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace {
// Resolves fonts to the family that really draws them and holds the program's two windows to the
// result. The drawing test looks up its expected faces at run time through this same function, so
// it does not depend on which fonts are installed, while the style sheet test compares against
// fixed names. Each test row gets a fixture of its own, and the windows are reached through the
// globals Form1 and ProposForm.
QString faceOf(const QFont &font)
{
    return QFontInfo(font).family();
}

// The face Qt and fontconfig give for a name, found the slow way.
QString faceServing(const QString &family, bool bold = false)
{
    // Weight is part of the match: one name can lead to a different family in bold than in
    // regular.
    QFont font(family);
    font.setBold(bold);
    return faceOf(font);
}
} // namespace

class TestTypefaces : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;

private slots:
    void init()
    {
        program = std::make_unique<MorvalenFixture>();
        // A failure here makes Qt Test skip the row's test function, so nothing is looked up in a
        // program that did not get going.
        QVERIFY(program->activated);
        // Qt puts off applying style sheet fonts until a widget is polished, normally when it is
        // first shown; without this call font() could still give the unstyled font.
        ProposForm->ensurePolished();
    }

    // Resetting here destroys the old fixture before init builds the next; left to the assignment
    // there, the new one would be constructed while the old still existed.
    void cleanup() { program.reset(); }

    void textsAreDrawnInTheFaceServingTheLayoutsName_data()
    {
        QTest::addColumn<bool>("aboutBox");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("face");
        const QString arial = faceServing(QStringLiteral("Arial"));
        // "MS Sans Serif" has no stand-in of its own: Arial's is its nearest.
        QTest::newRow("surname field") << false << QStringLiteral("EditNOM") << arial;
        QTest::newRow("date field") << false << QStringLiteral("EditNAISSANCE") << arial;
        QTest::newRow("difference field") << false << QStringLiteral("EditDIFFERENCE") << arial;
        QTest::newRow("fading line") << true << QStringLiteral("TextFader1") << arial;
        QTest::newRow("caption in Arial") << false << QStringLiteral("Label2") << arial;
        QTest::newRow("title in Bookman Old Style")
            << false << QStringLiteral("Label3D4") << faceServing(QStringLiteral("Bookman Old Style"), true);
    }

    void textsAreDrawnInTheFaceServingTheLayoutsName()
    {
        QFETCH(bool, aboutBox);
        QFETCH(QString, component);
        QFETCH(QString, face);
        const QWidget *window = aboutBox ? static_cast<QWidget *>(ProposForm) : Form1;
        const auto *widget = window->findChild<QWidget *>(component);
        QVERIFY(widget);
        QCOMPARE(faceOf(widget->font()), face);
    }

    void windowsAskOnlyForInstalledFaces_data()
    {
        QTest::addColumn<bool>("aboutBox");
        QTest::newRow("main window") << false;
        QTest::newRow("about box") << true;
    }

    void windowsAskOnlyForInstalledFaces()
    {
        QFETCH(bool, aboutBox);
        QWidget *window = aboutBox ? static_cast<QWidget *>(ProposForm) : Form1;
        QStringList missing;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren returns descendants alone, so the window's own font has to be added.
        widgets.prepend(window);
        // styles() is empty for a family the database does not hold. The misses are gathered so
        // that one failure names them all.
        for (const QWidget *widget : widgets)
            if (QFontDatabase::styles(widget->font().family()).isEmpty())
                missing << widget->objectName() + QStringLiteral(": ") + widget->font().family();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void styleSheetsGetTheInstalledNames_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("expected");
        // The stand-ins of the font packages the program depends on.
        const QString arial = QStringLiteral("Liberation Sans");
        const QString bookman = QStringLiteral("URW Bookman");
        QTest::newRow("single quotes")
            << QStringLiteral("font: 11px 'MS Sans Serif'; color: white;")
            << QStringLiteral("font: 11px '%1'; color: white;").arg(arial);
        QTest::newRow("double quotes, two rules")
            << QStringLiteral("QLabel { font: 16px \"Arial\"; } TLabel3D { font: bold 64px 'Bookman Old Style'; }")
            << QStringLiteral("QLabel { font: 16px \"%1\"; } TLabel3D { font: bold 64px '%2'; }").arg(arial, bookman);
        QTest::newRow("other quoted texts stay")
            << QStringLiteral("background-image: url(':/Arial.png'); font-family: 'Verdana';")
            << QStringLiteral("background-image: url(':/Arial.png'); font-family: 'Verdana';");
        QTest::newRow("unclosed quote")
            << QStringLiteral("font: 11px 'Arial")
            << QStringLiteral("font: 11px 'Arial");
    }

    void styleSheetsGetTheInstalledNames()
    {
        QFETCH(QString, styleSheet);
        QFETCH(QString, expected);
        QCOMPARE(Typefaces::installedIn(styleSheet), expected);
    }
};

QTEST_MAIN(TestTypefaces)
#include "tst_typefaces.moc"
