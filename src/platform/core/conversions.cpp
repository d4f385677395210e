#include "platform/core/conversions.h"

#include "platform/core/errors.h"

#include <QStringView>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Only the ASCII blank and the ASCII digits count: a no-break space or a
// digit of another script is just another character that makes a text fail.
bool isBlank(QChar c) { return c.unicode() == u' '; }
bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
int digitValue(QChar c) { return c.unicode() - u'0'; }

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QStringView skipLeadingBlanks(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.mid(start);
}

[[noreturn]] void failInteger(const QString &text)
{
    throw EConvertError(u'\'' + text + QStringLiteral("' n'est pas une valeur entière correcte"));
}

[[noreturn]] void failNumber(const QString &text)
{
    throw EConvertError(u'\'' + text
                        + QStringLiteral("' n'est pas une valeur en virgule flottante correcte"));
}

qsizetype hexPrefixLength(QStringView text)
{
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return 2;
    return 0;
}

// Any 32-bit pattern, so "$FFFFFFFF" is -1; leading zeros do not count
// against the eight digits.
std::optional<int> parseHexadecimal(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::optional<int> parseDecimalInteger(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + digitValue(c);
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

// A decimal text reduced to its significant digits, without leading or
// trailing zeros: the value is digits × 10^exponent, zero when digits is empty.
struct DecimalText
{
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// The exponent's digits stop counting once it has reached this value.
constexpr int exponentDigitsLimit = 500;

std::optional<DecimalText> parseDecimalText(QStringView text, QChar decimalSeparator)
{
    DecimalText result;
    qsizetype pos = 0;
    const auto at = [&](auto predicate) { return pos < text.size() && predicate(text[pos]); };

    result.negative = at([](QChar c) { return c == u'-'; });
    if (at([](QChar c) { return c == u'-' || c == u'+'; }))
        ++pos;

    // Leading zeros are dropped as they come, so a long run of them costs nothing later.
    bool mantissaSeen = false;
    std::int64_t fractionDigits = 0;
    const auto takeMantissaDigits = [&](bool afterSeparator) {
        while (at(isDigit)) {
            mantissaSeen = true;
            if (!result.digits.empty() || text[pos] != u'0')
                result.digits.push_back(static_cast<char>(text[pos].unicode()));
            if (afterSeparator)
                ++fractionDigits;
            ++pos;
        }
    };
    takeMantissaDigits(false);
    if (at([&](QChar c) { return c == decimalSeparator; })) {
        mantissaSeen = true;
        ++pos;
        takeMantissaDigits(true);
    }
    if (!mantissaSeen)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (at([](QChar c) { return c == u'E' || c == u'e'; })) {
        ++pos;
        const bool negativeExponent = at([](QChar c) { return c == u'-'; });
        if (at([](QChar c) { return c == u'-' || c == u'+'; }))
            ++pos;
        while (at(isDigit)) {
            if (exponent >= exponentDigitsLimit)
                return std::nullopt;
            exponent = exponent * 10 + digitValue(text[pos]);
            ++pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (at(isBlank))
        ++pos;
    if (pos != text.size())
        return std::nullopt;

    result.exponent = exponent - fractionDigits;
    const auto lastSignificant = result.digits.find_last_not_of('0');
    if (lastSignificant == std::string::npos) {
        result.digits.clear();
    } else {
        result.exponent += static_cast<std::int64_t>(result.digits.size() - lastSignificant - 1);
        result.digits.resize(lastSignificant + 1);
    }
    return result;
}

enum class Range { Inside, Overflow, Underflow };

// The decimal-to-binary step proper, correctly rounded to the extended format.
// Beyond these decimal exponents of the leading digit the value is certainly
// out of the extended range, so such texts never reach from_chars.
Range toExtended(const DecimalText &decimal, long double &value)
{
    value = 0;
    if (decimal.digits.empty())
        return Range::Inside;
    const std::int64_t leadingExponent =
        decimal.exponent + static_cast<std::int64_t>(decimal.digits.size()) - 1;
    if (leadingExponent > LDBL_MAX_10_EXP + 1)
        return Range::Overflow;
    if (leadingExponent < LDBL_MIN_10_EXP - LDBL_DIG - 5)
        return Range::Underflow;

    const std::string canonical = decimal.digits + 'e' + std::to_string(decimal.exponent);
    const char *const end = canonical.data() + canonical.size();
    const auto result = std::from_chars(canonical.data(), end, value, std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range) {
        value = 0;
        return leadingExponent >= 0 ? Range::Overflow : Range::Underflow;
    }
    return Range::Inside;
}

// A magnitude as 0.d1d2...dn × 10^exponent; no digits at all stands for zero.
struct Significand
{
    std::string digits;
    int exponent = 0;
};

// Both displays start from the value written with 18 significant digits.
Significand eighteenDigits(long double magnitude)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, 17).ptr;
    // buffer holds "d.ddddddddddddddddde±x…"
    Significand result;
    result.digits.push_back(buffer[0]);
    result.digits.append(buffer + 2, 17);
    const char *exponentText = buffer + 20;
    if (*exponentText == '+')
        ++exponentText; // from_chars takes a minus sign only
    int scientificExponent = 0;
    std::from_chars(exponentText, end, scientificExponent);
    result.exponent = scientificExponent + 1;
    return result;
}

// Keeps the first `kept` digits, rounding up when the next digit is 5 or
// more, then drops trailing zeros. `kept` may be zero or negative: the value
// then rounds to one unit of the last kept place or to zero.
Significand roundToDigits(Significand value, int kept)
{
    if (kept >= static_cast<int>(value.digits.size()))
        return value;
    const bool roundUp = kept >= 0 && value.digits[kept] >= '5';
    value.digits.resize(kept > 0 ? kept : 0);
    if (roundUp) {
        auto digit = value.digits.rbegin();
        while (digit != value.digits.rend() && *digit == '9')
            *digit++ = '0';
        if (digit == value.digits.rend()) {
            // The carry ran out of the leading digit (or there was none left).
            value.digits.insert(value.digits.begin(), '1');
            ++value.exponent;
        } else {
            ++*digit;
        }
    }
    const auto lastSignificant = value.digits.find_last_not_of('0');
    value.digits.resize(lastSignificant == std::string::npos ? 0 : lastSignificant + 1);
    return value;
}

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The positional writing of a significand, split at the decimal separator:
// the integer part has at least one digit.
struct Positional
{
    QString integerDigits;
    QString fractionDigits;
};

Positional positional(const Significand &value)
{
    const int size = static_cast<int>(value.digits.size());
    Positional result;
    if (value.exponent > 0) {
        result.integerDigits = latin1(std::string_view(value.digits).substr(0, value.exponent));
        if (value.exponent > size)
            result.integerDigits.append(QString(value.exponent - size, u'0'));
        else
            result.fractionDigits = latin1(std::string_view(value.digits).substr(value.exponent));
    } else {
        result.integerDigits = QStringLiteral("0");
        result.fractionDigits = QString(-value.exponent, u'0') + latin1(value.digits);
    }
    return result;
}

QString withFraction(const QString &integerPart, const QString &fractionDigits,
                     QChar decimalSeparator)
{
    return fractionDigits.isEmpty() ? integerPart : integerPart + decimalSeparator + fractionDigits;
}

QString grouped(const QString &integerDigits, QChar thousandSeparator)
{
    QString result;
    result.reserve(integerDigits.size() + integerDigits.size() / 3);
    for (qsizetype i = 0; i < integerDigits.size(); ++i) {
        if (i > 0 && (integerDigits.size() - i) % 3 == 0)
            result.append(thousandSeparator);
        result.append(integerDigits[i]);
    }
    return result;
}

QString exponentForm(const Significand &value, QChar decimalSeparator)
{
    const QString digits = latin1(value.digits);
    return withFraction(digits.left(1), digits.mid(1), decimalSeparator) + u'E'
           + QString::number(value.exponent - 1);
}

QString nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

constexpr int generalDigits = 15;
constexpr int smallestPositionalExponent = -3;
constexpr int largestPositionalExponent = 15;

} // namespace

int Conversions::textToInteger(const QString &text)
{
    const QStringView rest = skipLeadingBlanks(text);
    const qsizetype prefix = hexPrefixLength(rest);
    const std::optional<int> value =
        prefix > 0 ? parseHexadecimal(rest.mid(prefix)) : parseDecimalInteger(rest);
    if (!value)
        failInteger(text);
    return *value;
}

long double Conversions::textToNumber(const QString &text, QChar decimalSeparator)
{
    const std::optional<DecimalText> decimal =
        parseDecimalText(skipLeadingBlanks(text), decimalSeparator);
    if (!decimal)
        failNumber(text);
    long double magnitude = 0;
    if (toExtended(*decimal, magnitude) == Range::Overflow)
        failNumber(text);
    return decimal->negative ? -magnitude : magnitude;
}

double Conversions::toDouble(long double value)
{
    // Halfway between the largest double and 2^1024: from there on, rounding
    // to nearest gives an infinity. Checked before the cast, which would be
    // undefined beyond the doubles' range.
    constexpr long double overflowThreshold = 0x1.fffffffffffff8p+1023L;
    if (std::fabs(value) >= overflowThreshold)
        throw EOverflow(QStringLiteral("Débordement en virgule flottante"));
    return static_cast<double>(value);
}

QString Conversions::numberToText(long double value, QChar decimalSeparator)
{
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Significand rounded = roundToDigits(eighteenDigits(std::fabs(value)), generalDigits);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (rounded.exponent < smallestPositionalExponent
        || rounded.exponent > largestPositionalExponent)
        return sign + exponentForm(rounded, decimalSeparator);
    const Positional parts = positional(rounded);
    return sign + withFraction(parts.integerDigits, parts.fractionDigits, decimalSeparator);
}

QString Conversions::formatGrouped(long double value, int decimals, QChar decimalSeparator,
                                   QChar thousandSeparator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return QStringLiteral("0");
    const Significand eighteen = eighteenDigits(std::fabs(value));
    const Significand rounded = roundToDigits(eighteen, eighteen.exponent + decimals);
    if (rounded.digits.empty())
        return QStringLiteral("0");
    const Positional parts = positional(rounded);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + withFraction(grouped(parts.integerDigits, thousandSeparator),
                               parts.fractionDigits, decimalSeparator);
}
