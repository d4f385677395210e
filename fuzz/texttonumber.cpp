// Any text, under any decimal separator, through the weight's conversion:
// it returns or throws the conversion error, nothing else; a value it
// returns is finite and is the text's decimal value rounded to the nearest
// extended value, as the C library's strtold reads the same text.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "platform/core/conversions.h"
#include "platform/core/errors.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An accepted text in the C library's syntax: the separator as a point,
// without the blanks before it (strtold stops at those after it).
std::string asCText(const QString &text, QChar separator)
{
    std::string c;
    for (QChar character : text) {
        if (c.empty() && character == u' ')
            continue;
        c.push_back(character == separator ? '.' : static_cast<char>(character.unicode()));
    }
    return c;
}

// strtold reads the longest valid start of the text: all of it but the
// trailing blanks and an exponent mark without digits, which is worth
// nothing ("1E" is 1). The separator alone is zero with the sign, which
// strtold does not read at all.
long double readByCLibrary(const std::string &cText)
{
    char *end = nullptr;
    const long double value = std::strtold(cText.c_str(), &end);
    if (end == cText.c_str())
        return cText.front() == '-' ? -0.0L : 0.0L;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = decodeFuzzText(data, size);
    if (input.isEmpty())
        return 0;
    const QChar separator = input.front();
    const QString text = input.mid(1);
    std::optional<long double> value;
    try {
        value = Conversions::textToNumber(text, separator);
    } catch (const EConvertError &) {
        return 0;
    }
    if (!std::isfinite(*value))
        fuzzFailure("an accepted text has a finite value", text);
    try {
        Conversions::toDouble(*value);
    } catch (const EOverflow &) {
        if (std::fabs(*value) <= DBL_MAX)
            fuzzFailure("only a value beyond the doubles overflows", text);
    }
    if (!isOrdinaryDecimalSeparator(separator))
        return 0;

    // An accepted text holds only blanks, a sign, digits, the separator and
    // an exponent, so it is ASCII but for the separator.
    long double expected = readByCLibrary(asCText(text, separator));
    // Where the text's value lies below the normal extended range, the
    // conversion gives zero with the sign.
    if (std::fabs(expected) < LDBL_MIN)
        expected = std::copysign(0.0L, expected);
    if (*value != expected || std::signbit(*value) != std::signbit(expected))
        fuzzFailure("textToNumber rounds as strtold does",
                    u'\'' + text + QStringLiteral("' with separator '") + separator
                        + QStringLiteral("' gives ") + describe(*value)
                        + QStringLiteral(", expected ") + describe(expected));
    return 0;
}
