// The conversions between texts and numbers: the forms a typed or pasted
// text may take, the rounding steps, the general format and the display
// formats of the chart.
#include "platform/core/conversions.h"
#include "platform/core/errors.h"

#include <QTest>

#include <cfloat>
#include <charconv>
#include <functional>

// Runs tables of inputs through the text and number conversions and compares each result with the
// one its row expects. Floating results pass through exactly, which makes a difference of one bit
// or of a zero's sign visible, and expected errors pass through failureOf, which turns the
// exception into its message. The tables count on a long double with a 64-bit significand and the
// range of the x87 extended format. That type has to be registered here before it can travel
// through a data column.
Q_DECLARE_METATYPE(long double)

using namespace Conversions;

namespace {

const QChar comma = u',';
const QChar point = u'.';
// The ordinary space U+0020. As a thousands separator it is a different character from the
// no-break space, and a comparison would tell them apart.
const QChar blank = u' ';

// The exact binary value, sign of zero included, so that a value one unit
// in the last place away shows as a different text.
template <typename Float>
QString exactly(Float value)
{
    // Enough for the longest value: a sign, up to 16 hex digits, a point and an exponent such as
    // p-16382 stay well below 64 characters.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex).ptr;
    // to_chars writes no terminating zero, so the length comes from the end pointer. Zero gives
    // "0p+0" and negative zero "-0p+0", which QCOMPARE on the numbers themselves would treat as
    // equal.
    return QString::fromLatin1(buffer, end - buffer);
}

// Runs the conversion and returns the message of the Error it throws. An exception of another type
// passes through and fails the test, so the type is checked along with the text.
template <typename Error>
QString failureOf(const std::function<void()> &conversion)
{
    try {
        conversion();
    } catch (const Error &error) {
        return error.message();
    }
    // Matches none of the expected messages, so an input that is wrongly accepted fails the
    // comparison with a readable text.
    return QStringLiteral("(no failure)");
}

// The message quotes the input as it was given, blanks included, so rows can check that nothing
// was trimmed from it.
QString integerFailure(const QString &text)
{
    return u'\'' + text + QStringLiteral("' n'est pas une valeur entière correcte");
}

QString numberFailure(const QString &text)
{
    return u'\'' + text + QStringLiteral("' n'est pas une valeur en virgule flottante correcte");
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so the two names must change together.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void textToIntegerAccepts_data();
    void textToIntegerAccepts();
    void textToIntegerRejects_data();
    void textToIntegerRejects();
    void textToNumberAccepts_data();
    void textToNumberAccepts();
    void textToNumberRejects_data();
    void textToNumberRejects();
    void toDoubleRounds_data();
    void toDoubleRounds();
    void toDoubleOverflows_data();
    void toDoubleOverflows();
    void generalFormat_data();
    void generalFormat();
    void groupedFormat_data();
    void groupedFormat();
};

void TestConversions::textToIntegerAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QStringLiteral("175") << 175;
    // Blanks are skipped in front only; "12 " is among the rejected texts.
    QTest::newRow("leading blanks") << QStringLiteral("  12") << 12;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("zeros alone") << QStringLiteral("000") << 0;
    QTest::newRow("plus sign") << QStringLiteral("+12") << 12;
    QTest::newRow("minus sign") << QStringLiteral("-99") << -99;
    QTest::newRow("largest") << QStringLiteral("2147483647") << INT32_MAX;
    // The magnitude 2147483648 is accepted only with a minus sign, since the negative range
    // reaches one further than the positive one.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << INT32_MIN;
    QTest::newRow("dollar prefix") << QStringLiteral("$FF") << 255;
    QTest::newRow("lower-case hex digits") << QStringLiteral("$ff") << 255;
    QTest::newRow("x prefix") << QStringLiteral("xFF") << 255;
    // The case of the prefix and of the digits is free: 1f is 16 + 15 = 31.
    QTest::newRow("capital X prefix") << QStringLiteral("X1f") << 31;
    QTest::newRow("0x prefix") << QStringLiteral("0x1F") << 31;
    QTest::newRow("0X prefix") << QStringLiteral("0XFF") << 255;
    QTest::newRow("blanks before a prefix") << QStringLiteral(" $10") << 16;
    // Hex digits give the 32-bit pattern, not a magnitude: all ones read as -1 in two's
    // complement, while the same amount in decimal, 4294967295, would be out of range.
    QTest::newRow("hex all ones is minus one") << QStringLiteral("$FFFFFFFF") << -1;
    // The decimal text for this amount, 2147483648, is rejected; in hex it only sets the sign bit.
    QTest::newRow("hex sign bit") << QStringLiteral("$80000000") << INT32_MIN;
    // The limit is on bits, not on digits: nine digits pass here because the leading ones are
    // zeros.
    QTest::newRow("hex leading zeros beyond eight digits") << QStringLiteral("$000000001") << 1;
}

void TestConversions::textToIntegerAccepts()
{
    QFETCH(QString, text);
    // QTEST compares with the current row's entry in the named column, so "value" needs no QFETCH.
    QTEST(textToInteger(text), "value");
}

void TestConversions::textToIntegerRejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks alone") << QStringLiteral("   ");
    // Stricter than textToNumber, which accepts blanks on both sides.
    QTest::newRow("trailing blank") << QStringLiteral("12 ");
    QTest::newRow("trailing letter") << QStringLiteral("12a");
    // The separator is an error, not a place to stop reading and return 1.
    QTest::newRow("decimal separator") << QStringLiteral("1,5");
    QTest::newRow("sign alone") << QStringLiteral("-");
    QTest::newRow("blank after sign") << QStringLiteral("- 1");
    QTest::newRow("two signs") << QStringLiteral("+-1");
    QTest::newRow("above the range") << QStringLiteral("2147483648");
    QTest::newRow("below the range") << QStringLiteral("-2147483649");
    // Too large for 64 bits as well, so a wider accumulator that wraps around must not bring it
    // back into the range.
    QTest::newRow("far above the range") << QStringLiteral("99999999999999999999999");
    QTest::newRow("dollar alone") << QStringLiteral("$");
    QTest::newRow("0x alone") << QStringLiteral("0x");
    QTest::newRow("x alone") << QStringLiteral("x");
    // A sign and a prefix exclude each other in either order.
    QTest::newRow("minus before a prefix") << QStringLiteral("-$1");
    QTest::newRow("plus before a prefix") << QStringLiteral("+0x1");
    QTest::newRow("sign after a prefix") << QStringLiteral("$-1");
    // One bit more than the pattern holds: the leading 1 is bit 32, counted from 0.
    QTest::newRow("hex beyond 32 bits") << QStringLiteral("$100000000");
    // A valid digit at the start is not enough; the whole text must be consumed.
    QTest::newRow("no hex digit") << QStringLiteral("$FG");
    QTest::newRow("tab is no blank") << QStringLiteral("\t12");
    QTest::newRow("no-break space is no blank") << QStringLiteral("\u00A012");
    // Unicode classes these characters as digits too, and QChar::isDigit() accepts them; only 0 to
    // 9 may count here.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
}

void TestConversions::textToIntegerRejects()
{
    QFETCH(QString, text);
    // The lambda drops the returned number, since only the exception matters.
    QCOMPARE(failureOf<EConvertError>([&] { textToInteger(text); }), integerFailure(text));
}

void TestConversions::textToNumberAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<long double>("value");

    // The L suffix matters: 63.55 without it would first be rounded to a double and differ from
    // the extended value in the last bits.
    QTest::newRow("comma separator") << QStringLiteral("63,55") << comma << 63.55L;
    QTest::newRow("point separator") << QStringLiteral("63.55") << point << 63.55L;
    // A separator stands for a number even without digits, so this is zero, while an empty text or
    // a lone sign is an error.
    QTest::newRow("separator alone") << QStringLiteral(",") << comma << 0.0L;
    QTest::newRow("separator last") << QStringLiteral("63,") << comma << 63.0L;
    QTest::newRow("separator first") << QStringLiteral(",5") << comma << 0.5L;
    QTest::newRow("blanks around") << QStringLiteral("  63,55  ") << comma << 63.55L;
    QTest::newRow("plus sign") << QStringLiteral("+1,5") << comma << 1.5L;
    QTest::newRow("minus sign") << QStringLiteral("-1,5") << comma << -1.5L;
    QTest::newRow("negative zero keeps its sign") << QStringLiteral("-0") << comma << -0.0L;
    // An exponent mark with no digits counts as exponent 0, so 1E is 1.
    QTest::newRow("exponent without digits") << QStringLiteral("1E") << comma << 1.0L;
    QTest::newRow("exponent sign without digits") << QStringLiteral("1e+") << comma << 1.0L;
    QTest::newRow("lower-case exponent") << QStringLiteral("2,5e3") << comma << 2500.0L;
    QTest::newRow("negative exponent") << QStringLiteral("25E-1") << comma << 2.5L;
    // The lone separator supplies the mantissa 0; "E5", with nothing in front of the mark, is
    // rejected.
    QTest::newRow("separator then exponent") << QStringLiteral(",E5") << comma << 0.0L;
    QTest::newRow("exponent 499") << QStringLiteral("1E499") << comma << 1e499L;
    // An exponent may reach 500 with its last digit. What is refused is a further digit once 500
    // has been reached, as in "1E5000".
    QTest::newRow("exponent reaching 500") << QStringLiteral("1E500") << comma << 1e500L;
    QTest::newRow("exponent -500") << QStringLiteral("1E-500") << comma << 1e-500L;
    QTest::newRow("leading zeros in exponent") << QStringLiteral("1E000499") << comma << 1e499L;
    QTest::newRow("beyond the doubles") << QStringLiteral("1E999") << comma << 1e999L;
    QTest::newRow("below the doubles") << QStringLiteral("1E-999") << comma << 1e-999L;
    QTest::newRow("decimal fraction rounded in extended")
        << QStringLiteral("0,1") << comma << 0.1L;
    QTest::newRow("more digits than the extended format holds")
        << QStringLiteral("123456789012345678901234567890") << comma
        << 123456789012345678901234567890.0L;
    // 2^64 + 1 lies halfway between two extended values.
    QTest::newRow("tie rounds to even")
        << QStringLiteral("18446744073709551617") << comma << 18446744073709551616.0L;
    // Near 2^64 extended values are 2 apart, so the choice is between ...616 and ...618. The last
    // decimal lifts the number above the midpoint ...617; dropping far digits would lose it and
    // give ...616.
    QTest::newRow("just above a tie rounds up")
        << QStringLiteral("18446744073709551617,00000000000000000000000001") << comma
        << 18446744073709551618.0L;
    // The size comes from 4931 written zeros, so the limit on exponent digits plays no part.
    QTest::newRow("largest powers of ten of the extended format")
        << QString(u'1' + QString(4931, u'0')) << comma << 1e4931L;
    // So many digits must still round just once: an error gathered digit by digit would end beside
    // the nearest value to one third.
    QTest::newRow("hundred thousand decimals")
        << QString(u',' + QString(100000, u'3')) << comma << 1.0L / 3.0L;
    QTest::newRow("hundred thousand leading zeros")
        << QString(QString(100000, u'0') + QStringLiteral("1,5")) << comma << 1.5L;
    // Leading zeros keep the exponent at 0, so the check against 500 is not met however many there
    // are.
    QTest::newRow("hundred thousand exponent zeros")
        << QString(QStringLiteral("1E") + QString(100000, u'0')) << comma << 1.0L;
    // The smallest normal extended value is about 3.4E-4932. 1E-4940 could be held as a denormal,
    // but the conversion gives zero and keeps the sign.
    QTest::newRow("extended denormal range is zero") << QStringLiteral("1E-4940") << comma << 0.0L;
    QTest::newRow("extended denormal range keeps the sign")
        << QStringLiteral("-1E-4940") << comma << -0.0L;
    // The value is 10 to the power -5001. Too small gives zero, whereas too large, as in "1E4933",
    // is an error.
    QTest::newRow("far below the extended format is zero")
        << QString(u',' + QString(5000, u'0') + u'1') << comma << 0.0L;
    QTest::newRow("far below the extended format keeps the sign")
        << QString(QStringLiteral("-,") + QString(5000, u'0') + u'1') << comma << -0.0L;
}

void TestConversions::textToNumberAccepts()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(long double, value);
    QCOMPARE(exactly(textToNumber(text, separator)), exactly(value));
}

void TestConversions::textToNumberRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");

    QTest::newRow("empty") << QString() << comma;
    QTest::newRow("blanks alone") << QStringLiteral("  ") << comma;
    QTest::newRow("sign alone") << QStringLiteral("-") << comma;
    QTest::newRow("second separator") << QStringLiteral("1,2,3") << comma;
    // Only the separator passed in is recognised; the other one is an ordinary wrong character.
    QTest::newRow("point under comma separator") << QStringLiteral("63.55") << comma;
    QTest::newRow("comma under point separator") << QStringLiteral("63,55") << point;
    QTest::newRow("blank inside") << QStringLiteral("1 000") << comma;
    QTest::newRow("no-break space inside") << QStringLiteral("1\u00A0000") << comma;
    // The message must quote the text with its leading blank, although that blank is skipped when
    // a number is read.
    QTest::newRow("trailing letters, blanks kept in message")
        << QStringLiteral(" 63,55 kg") << comma;
    QTest::newRow("exponent without mantissa") << QStringLiteral("E5") << comma;
    QTest::newRow("two signs") << QStringLiteral("+-1") << comma;
    QTest::newRow("two exponent signs") << QStringLiteral("1E+-5") << comma;
    QTest::newRow("separator in exponent") << QStringLiteral("1E2,5") << comma;
    // The digits 5, 0, 0 bring the exponent to 500, and the fourth digit is then refused.
    QTest::newRow("digit after exponent reached 500") << QStringLiteral("1E5000") << comma;
    QTest::newRow("negative exponent beyond 500") << QStringLiteral("1E-5000") << comma;
    // The leading zero adds nothing: the value passes through 0, 5, 50 and 500 before the last
    // digit arrives.
    QTest::newRow("digit after exponent 0500") << QStringLiteral("1E05000") << comma;
    QTest::newRow("tab is no blank") << QStringLiteral("\t1") << comma;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF16\uFF13") << comma;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0666\u0663") << comma;
    // Here the exponent itself is readable, since it stands at 493 before its last digit. The
    // value fails because it exceeds the format.
    QTest::newRow("beyond the extended format") << QStringLiteral("1E4933") << comma;
    // The largest extended value is about 1.1897E4932, so 1.19E4932 is just past it.
    QTest::newRow("just beyond the largest extended") << QStringLiteral("1,19E4932") << comma;
    QTest::newRow("hundred thousand integer digits") << QString(100000, u'1') << comma;
}

void TestConversions::textToNumberRejects()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QCOMPARE(failureOf<EConvertError>([&] { textToNumber(text, separator); }), numberFailure(text));
}

void TestConversions::toDoubleRounds_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("nearest double") << 63.55L << 63.55;
    // 1 + 2^-53 lies halfway between 1 and the next double, 1 + 2^-52. The even significand wins,
    // which is 1.
    QTest::newRow("tie to even downwards") << 1.0L + 0x1p-53L << 1.0;
    // 1 + 3 * 2^-53 lies halfway between 1 + 2^-52 and 1 + 2^-51; here the even one is the upper.
    QTest::newRow("tie to even upwards") << 1.0L + 0x3p-53L << 1.0 + 0x1p-51;
    QTest::newRow("largest double") << static_cast<long double>(DBL_MAX) << DBL_MAX;
    // Doubles of this size are 2^971 apart, so half a step is 2^970 and the added 2^969 is only a
    // quarter of one.
    QTest::newRow("less than half a step beyond the largest")
        << static_cast<long double>(DBL_MAX) + 0x1p969L << DBL_MAX;
    // Denormal doubles are kept, unlike the denormal extended values that textToNumber turns into
    // zero.
    QTest::newRow("denormal double") << 1e-310L << 1e-310;
    QTest::newRow("below the doubles is zero") << 1e-999L << 0.0;
    QTest::newRow("below the doubles keeps the sign") << -1e-999L << -0.0;
}

void TestConversions::toDoubleRounds()
{
    QFETCH(long double, value);
    QFETCH(double, rounded);
    // Both sides are doubles, so the hex texts have the same form and differ only if the values
    // do.
    QCOMPARE(exactly(toDouble(value)), exactly(rounded));
}

void TestConversions::toDoubleOverflows_data()
{
    QTest::addColumn<long double>("value");

    QTest::newRow("pasted 1E999") << 1e999L;
    QTest::newRow("negative") << -1e999L;
    // Exactly half a step above DBL_MAX. The tie would go to the even neighbour 2^1024, which no
    // double can hold, so it overflows.
    QTest::newRow("halfway beyond the largest double") << 0x1.fffffffffffff8p+1023L;
    QTest::newRow("largest extended") << LDBL_MAX;
}

void TestConversions::toDoubleOverflows()
{
    QFETCH(long double, value);
    // Unlike the conversion errors, this message does not quote the input.
    QCOMPARE(failureOf<EOverflow>([&] { toDouble(value); }),
             QStringLiteral("Débordement en virgule flottante"));
}

void TestConversions::generalFormat_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0L << comma << QStringLiteral("0");
    QTest::newRow("negative zero has no sign") << -0.0L << comma << QStringLiteral("0");
    QTest::newRow("decimals") << 65.84375L << comma << QStringLiteral("65,84375");
    QTest::newRow("point separator") << 65.84375L << point << QStringLiteral("65.84375");
    QTest::newRow("negative") << -2.29375L << comma << QStringLiteral("-2,29375");
    QTest::newRow("whole value padded with zeros") << 1200.0L << comma << QStringLiteral("1200");
    QTest::newRow("below one") << 0.0018L << comma << QStringLiteral("0,0018");
    QTest::newRow("smallest positional magnitude") << 0.0001L << comma << QStringLiteral("0,0001");
    // Positional form ends at 0.0001. The exponent is written without padding zeros, and a
    // positive one without a plus sign, as in "1E15".
    QTest::newRow("below 0.0001 in exponent form") << 0.00001L << comma << QStringLiteral("1E-5");
    QTest::newRow("negative exponent form with decimals")
        << -1.5e-7L << comma << QStringLiteral("-1,5E-7");
    QTest::newRow("largest positional magnitude")
        << 999999999999999.0L << comma << QStringLiteral("999999999999999");
    QTest::newRow("1E15 in exponent form") << 1e15L << comma << QStringLiteral("1E15");
    QTest::newRow("large exponent form") << 1.5e300L << comma << QStringLiteral("1,5E300");
    QTest::newRow("extended exponents") << 1e4000L << comma << QStringLiteral("1E4000");
    // The first fifteen digits end in 345 and the next is 6, so the last place becomes 346.
    QTest::newRow("fifteen digits") << 123456789012345678.0L << comma
                                    << QStringLiteral("1,23456789012346E17");
    QTest::newRow("sixteenth digit 5 rounds up")
        << 1.234567890123455L << comma << QStringLiteral("1,23456789012346");
    // The 18-digit figure is 1.23456789012345500: its sixteenth digit is 5.
    QTest::newRow("eighteen digits first, then fifteen")
        << 1.2345678901234549997L << comma << QStringLiteral("1,23456789012346");
    // Rounding to fifteen digits carries through all the nines and gives 10. The place of the
    // separator must therefore be settled after rounding.
    QTest::newRow("carry into a new leading digit")
        << 9.999999999999995L << comma << QStringLiteral("10");
    // The value is below 0.0001, but its rounded figure is not, so the rounded one decides the
    // form.
    QTest::newRow("carry into positional form")
        << 0.000099999999999999999L << comma << QStringLiteral("0,0001");
    // The same at the upper end: fifteen nines and a half round to 1E15, one digit too many for
    // positional form.
    QTest::newRow("carry into exponent form")
        << 999999999999999.5L << comma << QStringLiteral("1E15");
}

void TestConversions::generalFormat()
{
    QFETCH(long double, value);
    QFETCH(QChar, separator);
    QTEST(numberToText(value, separator), "text");
}

void TestConversions::groupedFormat_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::addColumn<QChar>("thousandSeparator");
    QTest::addColumn<QString>("text");

    // The chart's weights are doubles.
    const auto mark = [](const char *name, double value, QChar decimal, QChar thousand,
                         const char *text) {
        // Going through double keeps that type's rounding error in the tested value: 63.55 arrives
        // as the nearest double, not as 63.55L. These rows have two decimals.
        QTest::newRow(name) << static_cast<long double>(value) << 2 << decimal << thousand
                            << QString::fromUtf8(text);
    };
    mark("ideal rounded down", 65.84375, comma, blank, "65,84");
    // 55.125 is exact in binary, so this is a true tie; rounding to even would give 55,12.
    mark("minimal tie away from zero", 55.125, comma, blank, "55,13");
    mark("maximal", 76.5625, comma, blank, "76,56");
    mark("current weight", 63.55, comma, blank, "63,55");
    mark("whole value grouped", 2145.0, comma, blank, "2 145");
    // Two decimals give 2 145,70 and the final zero goes. When both are zero, as in "2 145", the
    // separator goes too.
    mark("trailing decimal zero dropped", 2145.70215, comma, blank, "2 145,7");
    mark("exact thousand", 1000, comma, blank, "1 000");
    mark("zero", 0, comma, blank, "0");
    mark("rounds to zero", 0.004, comma, blank, "0");
    mark("rounds up to a hundredth", 0.005, comma, blank, "0,01");
    mark("tallest minimal", 1796.4018, comma, blank, "1 796,4");
    mark("tallest maximal", 2495.0025, comma, blank, "2 495");
    mark("six-digit weight", 999999, comma, blank, "999 999");
    mark("several groups", 1234567.5, comma, blank, "1 234 567,5");
    // Rounding gives 1000,00 first and the grouping follows; grouping the unrounded 999 would miss
    // the separator.
    mark("carry into a new group", 999.996, comma, blank, "1 000");
    mark("point decimal separator", 65.84375, point, comma, "65.84");
    mark("comma thousands separator", 2145.0, point, comma, "2,145");
    mark("both separators", 2145.70215, point, comma, "2,145.7");
    mark("negative pasted weight", -2.29375, comma, blank, "-2,29");
    // The sign is decided after rounding: -0.004 becomes 0 and loses it, while -0.005 becomes
    // -0,01 and keeps it.
    mark("negative rounding to zero has no sign", -0.004, comma, blank, "0");
    mark("negative tie away from zero", -0.005, comma, blank, "-0,01");

    // Rounded to eighteen digits the value becomes 0.005, which then gives 0,01. Rounding it to
    // two decimals at once would give 0.
    QTest::newRow("eighteen digits first")
        << 0.004999999999999999999L << 2 << comma << blank << QStringLiteral("0,01");
    // A tie again: 0.0625 goes away from zero to 0,063.
    QTest::newRow("axis three decimals")
        << 0.0625L << 3 << comma << blank << QStringLiteral("0,063");
    QTest::newRow("axis whole value") << 1000000.0L << 3 << comma << blank
                                      << QStringLiteral("1 000 000");
    QTest::newRow("axis rounds to zero") << 0.0004L << 3 << comma << blank << QStringLiteral("0");
}

void TestConversions::groupedFormat()
{
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, decimalSeparator);
    QFETCH(QChar, thousandSeparator);
    QTEST(formatGrouped(value, decimals, decimalSeparator, thousandSeparator), "text");
}

// No application object is created, since these conversions need neither an event loop nor a
// screen.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
