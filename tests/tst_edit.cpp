// The edit field on its own: upper-case mode whatever way a text comes in,
// QLineEdit's own included, and a change to the text already held that
// changes nothing.
#include "platform/widgets/edit.h"

#include <QApplication>
#include <QTest>

class TestEdit : public QObject
{
    Q_OBJECT

private slots:
    void upperCaseWhateverTheWayIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cased");
        QTest::newRow("changeText") << "changeText" << "dupont-été" << "DUPONT-ÉTÉ";
        QTest::newRow("QLineEdit's setText") << "setText" << "dupont-été" << "DUPONT-ÉTÉ";
        QTest::newRow("QLineEdit's insert") << "insert" << "dupont-été" << "DUPONT-ÉTÉ";
        // Casing goes one character at a time. The ß has no single upper-case letter in that
        // mapping and stays, where QString::toUpper() would write SS and lengthen the text.
        QTest::newRow("letter by letter") << "setText" << "groß" << "GROß";
    }

    // The change event sees the cased text once, never the text as it came.
    void upperCaseWhateverTheWayIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        TEdit field;
        field.setUpperCase(true);
        QStringList changes;
        field.OnChange = [&](QObject *) { changes << field.text(); };
        // QLineEdit's setText() and insert() are not virtual, so calls through the base pointer
        // run its own versions, even if TEdit declares the same names.
        QLineEdit *base = &field;
        if (way == u"changeText")
            field.changeText(text);
        else if (way == u"setText")
            base->setText(text);
        else
            base->insert(text);
        QFETCH(QString, cased);
        QCOMPARE(field.text(), cased);
        // Comparing the whole list catches a second notification as well as one that carries the
        // uncased text.
        QCOMPARE(changes, QStringList{cased});
    }

    void aCasedInsertKeepsTheCursorAfterIt()
    {
        TEdit field;
        field.setUpperCase(true);
        field.changeText(QStringLiteral("ABCD"));
        // Between B and C. Replacing the whole text just to case it would move the cursor to the
        // end, 5, and lose the place after the inserted letter, 3.
        field.setCursorPosition(2);
        static_cast<QLineEdit &>(field).insert(QStringLiteral("x"));
        QCOMPARE(field.text(), QStringLiteral("ABXCD"));
        QCOMPARE(field.cursorPosition(), 3);
    }

    void changingToTheHeldTextChangesNothing()
    {
        TEdit field;
        field.setUpperCase(true);
        field.changeText(QStringLiteral("ABC"));
        // Selects B, as a witness: setting the text again would drop the selection even if the
        // text came out the same.
        field.setSelection(1, 1);
        int changes = 0;
        // Attached after the first text is in, so it counts just the second call, where abc is
        // cased before it is compared with ABC.
        field.OnChange = [&](QObject *) { ++changes; };
        field.changeText(QStringLiteral("abc"));
        QCOMPARE(changes, 0);
        QCOMPARE(field.selectedText(), QStringLiteral("B"));
    }

    // Here the text comes before the mode, so switching the mode on has to convert what the field
    // holds.
    void upperCaseModeCasesTheTextAlreadyThere()
    {
        TEdit field;
        field.changeText(QStringLiteral("Martin"));
        field.setUpperCase(true);
        QCOMPARE(field.text(), QStringLiteral("MARTIN"));
    }
};

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
