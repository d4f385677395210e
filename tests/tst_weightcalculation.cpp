// The weight calculation and the record summary on texts alone, as the main
// window hands them over: the worked examples, every height the field can
// hold, what a failing run keeps, and the summary's ten lines.
#include "weightcalculation.h"

#include "platform/core/errors.h"

#include <QTest>

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

// Runs the weight calculation on plain texts and compares both what it returns and what it leaves
// in the KeptNumbers passed by reference. Expected values come from two sources: tables of worked
// examples, and integer arithmetic that rebuilds the decimal result for a whole range of heights.
// Kept doubles are compared as exact hexadecimal texts. The failure and zero tests first fill the
// kept numbers with a successful run, so that values left alone can be told from values
// overwritten.
const QChar comma = u',';
const QChar point = u'.';

// The exact binary value, so that a double one unit in the last place away
// shows as a different text.
QString exactly(double value)
{
    // Hexadecimal output loses no bits: 55.125 becomes 1.b9p+5. to_chars writes no terminating
    // zero, so the length is taken from the end pointer it returns.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// numerator / 10^decimals written out with integer arithmetic alone.
QString exactDecimal(long long numerator, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The sign is taken off first, because integer division would lose it for values between -1
    // and 0.
    const QString sign = numerator < 0 ? QStringLiteral("-") : QString();
    const long long magnitude = std::llabs(numerator);
    // Padding restores the zeros after the separator: 215 with 5 decimals leaves the remainder
    // 215, padded to 00215 and written 0,00215.
    QString fraction = QString::number(magnitude % scale).rightJustified(decimals, u'0');
    // Trailing zeros go, and a fraction of zeros alone vanishes together with its separator:
    // 2150000 with 5 decimals gives 21,5, while 180000 with 4 decimals gives 18.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString whole = sign + QString::number(magnitude / scale);
    return fraction.isEmpty() ? whole : whole + comma + fraction;
}

// The double nearest to numerator / 10^decimals, as the library reads it.
double nearestDouble(long long numerator, int decimals)
{
    // For 175 cm the text is 6584375e-5. from_chars rounds once, to the nearest double, and
    // ignores the locale, so a decimal comma setting cannot disturb it.
    const std::string text = std::to_string(numerator) + "e-" + std::to_string(decimals);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The kept numbers as the preset person's run leaves them.
KeptNumbers afterThePresetPerson()
{
    // A real run supplies the starting state: height 175, weight 63.55 and an ideal weight of
    // 65.84375.
    KeptNumbers kept;
    WeightCalculation::calculate(QStringLiteral("175"), QStringLiteral("63,55"), comma, kept);
    return kept;
}

RecordTexts recordOf(const QStringList &texts)
{
    // The texts are taken by position: surname, first name, birth date, examination date, height,
    // weight, ideal, minimal, maximal, difference. The list must hold at least ten entries.
    return {texts[0], texts[1], texts[2], texts[3], texts[4],
            texts[5], texts[6], texts[7], texts[8], texts[9]};
}

} // namespace

// Qt Test pairs slots by name: one ending in _data fills the table, and its partner runs once for
// each row. Slots without such a partner run once.
class TestWeightCalculation : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void keptNumbersOfThePresetPerson();
    void everyHeightTheFieldHolds();
    void theSeparatorIsReadAndWritten();
    void zeroTextsOfEmptyFields_data();
    void zeroTextsOfEmptyFields();
    void aFailingRunKeepsWhatItWroteBefore_data();
    void aFailingRunKeepsWhatItWroteBefore();
    void summary_data();
    void summary();
};

void TestWeightCalculation::workedExamples_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<int>("keptHeight");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("minimal");
    QTest::addColumn<QString>("maximal");
    QTest::addColumn<QString>("difference");

    // Values must be streamed in the order and with the exact types of the columns declared above,
    // hence the conversion of each narrow text to QString.
    const auto row = [](const char *name, const char *height, const char *weight, int keptHeight,
                        const char *ideal, const char *minimal, const char *maximal,
                        const char *difference) {
        QTest::newRow(name) << QString::fromUtf8(height) << QString::fromUtf8(weight) << keptHeight
                            << QString::fromUtf8(ideal) << QString::fromUtf8(minimal)
                            << QString::fromUtf8(maximal) << QString::fromUtf8(difference);
    };
    // 1.75 squared is 3.0625; times 21.5, 18 and 25 this gives the ideal, minimal and maximal
    // weights, and 63.55 - 65.84375 gives the difference of -2.29375.
    row("start-up presets", "175", "63,55", 175, "65,84375", "55,125", "76,5625", "-2,29375");
    row("zero texts of empty fields", "000", "00,00", 0, "0", "0", "0", "0");
    // 999 squared is 998001, which no 16-bit integer can hold.
    row("tallest height, no product overflow", "999", "63,55", 999, "2145,70215", "1796,4018",
        "2495,0025", "-2082,15215");
    row("smallest height stays positional", "1", "63,55", 1, "0,00215", "0,0018", "0,0025",
        "63,54785");
    row("whole results have no separator", "100", "21,5", 100, "21,5", "18", "25", "0");
    row("160 cm", "160", "50", 160, "55,04", "46,08", "64", "-5,04");
    // In decimal, 72.9 - 69.66 is exactly 3.24; the binary subtraction leaves a residue that shows
    // once fifteen significant digits are written.
    row("binary approximation at fifteenth digit", "180", "72,9", 180, "69,66", "58,32", "81",
        "3,24000000000001");
    row("binary approximation below one", "175", "66,3", 175, "65,84375", "55,125", "76,5625",
        "0,456249999999997");
    row("zero weight", "175", "00,00", 175, "65,84375", "55,125", "76,5625", "-65,84375");
    row("zero difference", "170", "62,135", 170, "62,135", "52,02", "72,25", "0");
    row("zero height keeps the weight", "0", "63,55", 0, "0", "0", "0", "63,55");
    row("weight with bare separator", "0", "63,", 0, "0", "0", "0", "63");
    // 0,0018 is still written positionally, but a hundred-thousandth switches to exponent form.
    row("tiny difference in exponent form", "000", ",00001", 0, "0", "0", "0", "1E-5");
    row("tiny negative difference", "1", "0,0021", 1, "0,00215", "0,0018", "0,0025",
        "-5,00000000000001E-5");
    // A leading blank is accepted in a height, unlike the trailing one among the failing rows.
    row("pasted height with leading blank", " 12", "00,00", 12, "0,3096", "0,2592", "0,36",
        "-0,3096");
    // Squaring removes the sign, so -99 gives the same reference weights as 99 would, while the
    // kept height stays negative.
    row("pasted negative height", "-99", "00,00", -99, "21,07215", "17,6418", "24,5025",
        "-21,07215");
    row("pasted hexadecimal height", "$FF", "00,00", 255, "139,80375", "117,045", "162,5625",
        "-139,80375");
    row("pasted weight in exponent form", "0", "1E300", 0, "0", "0", "0", "1E300");
    // A weight too small for a double becomes zero without an error; one too large fails with
    // EOverflow, as a later table shows.
    row("pasted weight below the doubles", "0", "1E-999", 0, "0", "0", "0", "0");
    row("weight of the separator alone", "0", ",", 0, "0", "0", "0", "0");
}

void TestWeightCalculation::workedExamples()
{
    QFETCH(QString, height);
    QFETCH(QString, weight);
    KeptNumbers kept;
    const WeightTexts texts = WeightCalculation::calculate(height, weight, comma, kept);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(kept.ValueTAILLE, "keptHeight");
    QTEST(texts.ideal, "ideal");
    QTEST(texts.minimal, "minimal");
    QTEST(texts.maximal, "maximal");
    QTEST(texts.difference, "difference");
}

void TestWeightCalculation::keptNumbersOfThePresetPerson()
{
    const KeptNumbers kept = afterThePresetPerson();
    QCOMPARE(kept.ValueTAILLE, 175);
    // QCOMPARE tolerates a tiny relative difference between doubles; comparing the exact texts
    // does not.
    QCOMPARE(exactly(kept.ValueACTUEL), exactly(63.55));
    QCOMPARE(exactly(kept.ValueIDEAL), exactly(65.84375));
    QCOMPARE(exactly(kept.ValueMINIMAL), exactly(55.125));
    QCOMPARE(exactly(kept.ValueMAXIMAL), exactly(76.5625));
}

// Each reference text is the exact decimal value of its formula, its kept
// number the double nearest to that value; with no weight, the difference
// is the ideal weight's text with a minus sign.
void TestWeightCalculation::everyHeightTheFieldHolds()
{
    // From -99 to 999 are the whole numbers that fit in three characters, minus sign included.
    for (int h = -99; h <= 999; ++h) {
        const long long square = static_cast<long long>(h) * h;
        KeptNumbers kept;
        const WeightTexts texts =
            WeightCalculation::calculate(QString::number(h), QStringLiteral("0"), comma, kept);
        // Dividing by 100 twice and multiplying by 21.5 equals 215 / 10^5 times the square. For
        // 160 cm, 25600 * 215 = 5504000, which is 55,04. The factors 18 and 25 need only 4
        // decimals.
        QCOMPARE(texts.ideal, exactDecimal(square * 215, 5));
        QCOMPARE(texts.minimal, exactDecimal(square * 18, 4));
        QCOMPARE(texts.maximal, exactDecimal(square * 25, 4));
        QCOMPARE(exactly(kept.ValueIDEAL), exactly(nearestDouble(square * 215, 5)));
        QCOMPARE(exactly(kept.ValueMINIMAL), exactly(nearestDouble(square * 18, 4)));
        QCOMPARE(exactly(kept.ValueMAXIMAL), exactly(nearestDouble(square * 25, 4)));
        // Height 0 is set apart because its difference must be written without a minus sign.
        QCOMPARE(texts.difference, h == 0 ? QStringLiteral("0") : u'-' + texts.ideal);
    }
}

void TestWeightCalculation::theSeparatorIsReadAndWritten()
{
    KeptNumbers kept;
    const WeightTexts texts = WeightCalculation::calculate(QStringLiteral("175"),
                                                           QStringLiteral("63.55"), point, kept);
    QCOMPARE(texts.ideal, QStringLiteral("65.84375"));
    QCOMPARE(texts.minimal, QStringLiteral("55.125"));
    QCOMPARE(texts.maximal, QStringLiteral("76.5625"));
    QCOMPARE(texts.difference, QStringLiteral("-2.29375"));
    // The separator affects texts alone: the kept number is the same one the comma gives.
    QCOMPARE(exactly(kept.ValueIDEAL), exactly(65.84375));
}

void TestWeightCalculation::zeroTextsOfEmptyFields_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("weight");
    QTest::newRow("comma") << comma << QStringLiteral("00,00");
    QTest::newRow("point") << point << QStringLiteral("00.00");
}

// The zeros an empty field is given are numbers under the separator in force.
void TestWeightCalculation::zeroTextsOfEmptyFields()
{
    QFETCH(QChar, separator);
    QCOMPARE(WeightCalculation::zeroHeightText(), QStringLiteral("000"));
    QTEST(WeightCalculation::zeroWeightText(separator), "weight");
    // Starting from the preset person's numbers proves that the zeros below were written by this
    // run and not left over from a new object.
    KeptNumbers kept = afterThePresetPerson();
    const WeightTexts texts = WeightCalculation::calculate(
        WeightCalculation::zeroHeightText(), WeightCalculation::zeroWeightText(separator),
        separator, kept);
    QCOMPARE(texts.ideal, QStringLiteral("0"));
    QCOMPARE(texts.difference, QStringLiteral("0"));
    QCOMPARE(kept.ValueTAILLE, 0);
    QCOMPARE(kept.ValueACTUEL, 0.0);
}

void TestWeightCalculation::aFailingRunKeepsWhatItWroteBefore_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("keptHeight");

    // The height itself fails to convert here, so 175 from the earlier run remains. In the other
    // rows the weight fails, after 160 has already been stored.
    QTest::newRow("height with a trailing blank")
        << "12 " << "63,55" << comma << "EConvertError"
        << "'12 ' n'est pas une valeur entière correcte" << 175;
    QTest::newRow("weight with two separators")
        << "160" << "1,2,3" << comma << "EConvertError"
        << "'1,2,3' n'est pas une valeur en virgule flottante correcte" << 160;
    QTest::newRow("weight with the other decimal mark")
        << "160" << "63.55" << comma << "EConvertError"
        << "'63.55' n'est pas une valeur en virgule flottante correcte" << 160;
    QTest::newRow("comma weight under a point separator")
        << "160" << "63,55" << point << "EConvertError"
        << "'63,55' n'est pas une valeur en virgule flottante correcte" << 160;
    QTest::newRow("weight beyond the doubles")
        << "160" << "1E999" << comma << "EOverflow" << "Débordement en virgule flottante" << 160;
}

// The height is kept before the weight is converted; nothing else changes.
void TestWeightCalculation::aFailingRunKeepsWhatItWroteBefore()
{
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QChar, separator);
    KeptNumbers kept = afterThePresetPerson();
    try {
        WeightCalculation::calculate(height, weight, separator, kept);
        // Without this line a run that raises nothing would slip past the checks in the handler.
        QFAIL("the run did not fail");
    } catch (const Exception &failure) {
        // Catching by reference keeps the thrown object whole, so className() can tell
        // EConvertError from EOverflow.
        QTEST(QString::fromLatin1(failure.className()), "error");
        QTEST(failure.message(), "message");
    }
    QTEST(kept.ValueTAILLE, "keptHeight");
    // Repeating the preset run gives the values to expect: a failed weight must leave even the old
    // weight in place, not just the results.
    const KeptNumbers before = afterThePresetPerson();
    QCOMPARE(exactly(kept.ValueACTUEL), exactly(before.ValueACTUEL));
    QCOMPARE(exactly(kept.ValueIDEAL), exactly(before.ValueIDEAL));
    QCOMPARE(exactly(kept.ValueMINIMAL), exactly(before.ValueMINIMAL));
    QCOMPARE(exactly(kept.ValueMAXIMAL), exactly(before.ValueMAXIMAL));
}

void TestWeightCalculation::summary_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("summary");

    // Lines are joined by a carriage return and line feed, with none after the tenth line.
    QTest::newRow("preset person")
        << QStringList{"MARTIN", "Claire", "12/09/1974", "26/12/2026", "175", "63,55",
                       "65,84375", "55,125", "76,5625", "-2,29375"}
        << QStringLiteral("Nom : MARTIN\r\n"
                          "Prénom : Claire\r\n"
                          "Date de naissance : 12/09/1974\r\n"
                          "Date de l' examen : 26/12/2026\r\n"
                          "Taille : 175 cm\r\n"
                          "Poids actuel : 63,55 kg\r\n"
                          "Poids idéal : 65,84375 kg\r\n"
                          "Poids minimal : 55,125 kg\r\n"
                          "Poids maximal : 76,5625 kg\r\n"
                          "Poids différentiel : -2,29375 kg");
    // Labels, blanks and units alone: 182 characters.
    QTest::newRow("empty texts keep their labels and units")
        << QStringList(10, QString())
        << QStringLiteral("Nom : \r\n"
                          "Prénom : \r\n"
                          "Date de naissance : \r\n"
                          "Date de l' examen : \r\n"
                          "Taille :  cm\r\n"
                          "Poids actuel :  kg\r\n"
                          "Poids idéal :  kg\r\n"
                          "Poids minimal :  kg\r\n"
                          "Poids maximal :  kg\r\n"
                          "Poids différentiel :  kg");
    // Nothing is trimmed, checked or escaped: the two blanks given as the difference stand between
    // the label's blank and the unit's, making four before kg.
    QTest::newRow("texts go in as they stand")
        << QStringList{" DU ", "<b>Paul</b>", "1 /  /    ", "26/12/2026", "x12", "6,,5",
                       "", "0", "1E-5", "  "}
        << QStringLiteral("Nom :  DU \r\n"
                          "Prénom : <b>Paul</b>\r\n"
                          "Date de naissance : 1 /  /    \r\n"
                          "Date de l' examen : 26/12/2026\r\n"
                          "Taille : x12 cm\r\n"
                          "Poids actuel : 6,,5 kg\r\n"
                          "Poids idéal :  kg\r\n"
                          "Poids minimal : 0 kg\r\n"
                          "Poids maximal : 1E-5 kg\r\n"
                          "Poids différentiel :    kg");
}

void TestWeightCalculation::summary()
{
    QFETCH(QStringList, texts);
    QTEST(WeightCalculation::summary(recordOf(texts)), "summary");
}

// Texts and numbers need no windows, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestWeightCalculation)
#include "tst_weightcalculation.moc"
