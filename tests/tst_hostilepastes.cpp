// Hostile texts pasted into every field of the main window: each gets the
// outcome the conversion rules give, and the program goes on computing.
#include "support/dialoganswerer.h"
#include "support/morvalenfixture.h"

#include <QClipboard>
#include <QFile>
#include <QRegularExpression>

namespace {
// One line of the data file. An outcome is = followed by the text of the result field, or !
// followed by the message shown, as calculer() builds it.
struct Paste
{
    QString name;
    QString text;
    QString heightOutcome;
    QString weightOutcome;
};

// Decodes the notation of the data file. A bracket repeats its text, so [9*3] gives 999. The
// bracket must be closed, and its text can hold neither * nor ], nor an escape, since it is copied
// as it stands.
QString unescaped(const QString &written)
{
    QString text;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written[i];
        if (c == u'[') {
            const qsizetype end = written.indexOf(u']', i);
            const QStringList parts = written.mid(i + 1, end - i - 1).split(u'*');
            text += parts[0].repeated(parts[1].toInt());
            // The loop's own increment then steps past the closing bracket.
            i = end;
        } else if (c == u'\\') {
            const QChar code = written[++i];
            if (code == u'n')
                text += u'\n';
            else if (code == u'r')
                text += u'\r';
            else if (code == u't')
                text += u'\t';
            else if (code == u'0')
                text += QChar(0);
            else {
                // The letter u is followed by four hexadecimal digits, any other letter not
                // handled above by eight, enough for a character beyond U+FFFF, which becomes two
                // UTF-16 units in the text.
                const int digits = code == u'u' ? 4 : 8;
                const char32_t point = written.mid(i + 1, digits).toUInt(nullptr, 16);
                text += QString::fromUcs4(&point, 1);
                i += digits;
            }
        } else {
            text += c;
        }
    }
    return text;
}

QList<Paste> hostilePastes()
{
    QFile file(QStringLiteral(MORVALEN_TEST_DATA "/hostile_pastes.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture file");
    QList<Paste> pastes;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The columns are split before they are decoded, so an escaped tab or line break ends up
        // inside a value and does not cut the line.
        const QStringList columns = line.split(u'\t');
        pastes.append({columns[0], unescaped(columns[1]), unescaped(columns[2]), unescaped(columns[3])});
    }
    return pastes;
}
} // namespace

class TestHostilePastes : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;

    // Pastes with a key press, so the text passes through the field's own key handling. In a line
    // edit the old content is selected first and is replaced where the field allows it.
    static void pasteInto(QWidget *field, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    }

    // Runs "Calculer" and gives the outcome in the notation of the fixture.
    static QString calculer(const TEdit *shown)
    {
        // Must be in place before the click, because a message opened by the click has to be
        // answered before the click returns.
        DialogAnswerer answer(QStringLiteral("OK"));
        QTest::mouseClick(Form1->Image10, Qt::LeftButton, {}, Form1->Image10->rect().center());
        return answer.seen().shown ? u'!' + answer.seen().text : u'=' + shown->text();
    }

    // Sets both inputs again, as either may hold a hostile text, and shows that the last paste
    // left no trace in the results: 63,55 less 65,84375 is -2,29375.
    static void computesThePresetPersonAgain()
    {
        Form1->EditTAILLE->changeText(QStringLiteral("175"));
        Form1->EditACTUEL->changeText(QStringLiteral("63,55"));
        QCOMPARE(calculer(Form1->EditIDEAL), QStringLiteral("=65,84375"));
        QCOMPARE(Form1->EditDIFFERENCE->text(), QStringLiteral("-2,29375"));
    }

private slots:
    // One main window serves the whole run, so each row must leave it fit for the next. A failure
    // here keeps the rows from running.
    void initTestCase()
    {
        program = std::make_unique<MorvalenFixture>();
        QVERIFY(program->activated);
    }
    void cleanupTestCase() { program.reset(); }

    void pastes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heightOutcome");
        QTest::addColumn<QString>("weightOutcome");
        for (const Paste &paste : hostilePastes())
            QTest::newRow(qPrintable(paste.name)) << paste.text << paste.heightOutcome << paste.weightOutcome;
    }

    void pastes()
    {
        QFETCH(QString, text);
        QFETCH(QString, heightOutcome);
        QFETCH(QString, weightOutcome);

        pasteInto(Form1->EditTAILLE, text);
        QCOMPARE(calculer(Form1->EditIDEAL), heightOutcome);
        computesThePresetPersonAgain();

        // The height is back at 175 by now, so the outcome depends on the pasted weight alone and
        // is read from the difference.
        pasteInto(Form1->EditACTUEL, text);
        QCOMPARE(calculer(Form1->EditDIFFERENCE), weightOutcome);
        computesThePresetPersonAgain();

        pasteInto(Form1->EditPRENOM, text);
        pasteInto(Form1->EditNOM, text);
        QCOMPARE(Form1->EditPRENOM->text(), text);
        // The surname appears in upper case and the first name exactly as pasted.
        QCOMPARE(Form1->Chart1->title().front(), text.toUpper() + u' ' + text);
        // The result fields must ignore the paste and keep the computed text.
        for (TEdit *result : {Form1->EditIDEAL, Form1->EditMINIMAL, Form1->EditMAXIMAL, Form1->EditDIFFERENCE}) {
            const QString before = result->text();
            pasteInto(result, text);
            QCOMPARE(result->text(), before);
        }
        // Whatever is pasted, the date mask keeps its ten characters: two, two and four positions
        // and two separators.
        for (QLineEdit *date : {static_cast<QLineEdit *>(Form1->EditNAISSANCE), static_cast<QLineEdit *>(Form1->EditEXAMEN)}) {
            pasteInto(date, text);
            QCOMPARE(date->text().size(), 10);
        }
        // The pasted names are still in their fields during this calculation.
        computesThePresetPersonAgain();
        QVERIFY(Form1->RichEdit1->exactText().contains(QStringLiteral("Prénom : ") + text + QStringLiteral("\r\n")));
        // Puts ordinary names back, since the next row uses the same window.
        Form1->EditNOM->changeText(QStringLiteral("MARTIN"));
        Form1->EditPRENOM->changeText(QStringLiteral("Claire"));
    }
};

QTEST_MAIN(TestHostilePastes)
#include "tst_hostilepastes.moc"
