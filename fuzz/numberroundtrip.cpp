// Any finite value written in the general format and read back under the
// same decimal separator comes back within the 15 digits the text keeps.
//
// The bound: the text holds the value rounded first to 18 significant
// digits (error at most half a unit of the 18th digit) and then to 15 (at
// most half a unit of the 15th digit of the 18-digit figure), so the text's
// value R lies within 0.5005 units of the 15th digit of the value x. With
// x = 0.d1d2... × 10^E and d1 >= 1, one unit of the 15th digit is at most
// 10^-14 |x|, so |R - x| <= 5.005e-15 |x| (a carry out of the first digit
// keeps this). Reading R back rounds to the nearest extended value once
// more, within 2^-64 |R|. Hence |back - x| <= (5.005e-15 + 2^-64) |x|
// (1 + 5.005e-15), a hair above 5.00505e-15 |x|.
//
// Input: one byte choosing a double (odd) or an extended value (even), two
// bytes of the decimal separator's code unit, then the value's bytes.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "platform/core/conversions.h"
#include "platform/core/errors.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr long double RelativeBound = 5.00506e-15L;

std::optional<long double> valueFrom(const std::uint8_t *data, std::size_t size, bool asDouble)
{
    if (asDouble) {
        double value = 0;
        if (size < sizeof value)
            return std::nullopt;
        std::memcpy(&value, data, sizeof value);
        return std::isfinite(value) ? std::optional<long double>(value) : std::nullopt;
    }
    // The 80-bit format: 64-bit significand with an explicit integer bit,
    // then the sign and 15-bit exponent. The integer bit is made to agree
    // with the exponent, so that no invalid encoding (unnormal) comes out.
    constexpr std::size_t Bytes = 10;
    if (size < Bytes)
        return std::nullopt;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    const unsigned exponent = signAndExponent & 0x7fff;
    if (exponent == 0x7fff)
        return std::nullopt; // infinities and NaNs
    constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
    significand = exponent == 0 ? significand & ~IntegerBit : significand | IntegerBit;
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &signAndExponent, 2);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool asDouble = data[0] % 2 == 1;
    const QChar separator(static_cast<char16_t>(data[1] | data[2] << 8));
    if (!isOrdinaryDecimalSeparator(separator))
        return 0;
    const std::optional<long double> value = valueFrom(data + 3, size - 3, asDouble);
    if (!value)
        return 0;

    const QString text = Conversions::numberToText(*value, separator);
    const QString detail = describe(*value) + QStringLiteral(" written '") + text + u'\'';
    if (text.contains(u'+') || text.startsWith(u'-') != (*value < 0))
        fuzzFailure("a sign is written for negative values only", detail);
    long double back = 0;
    try {
        back = Conversions::textToNumber(text, separator);
    } catch (const EConvertError &) {
        fuzzFailure("the general format reads back", detail);
    }
    if (*value == 0) {
        if (text != QStringLiteral("0"))
            fuzzFailure("zero is written \"0\"", detail);
        return 0;
    }
    // Near and below the smallest normal extended value, the text may stand
    // for a value below it, which reads back as zero with the sign.
    const bool belowNormal = std::fabs(*value) < LDBL_MIN * (1 + 2 * RelativeBound);
    if (belowNormal && back == 0 && std::signbit(back) == std::signbit(*value))
        return 0;
    if (!(std::fabs(back - *value) <= RelativeBound * std::fabs(*value)))
        fuzzFailure("the value comes back within 15 digits",
                    detail + QStringLiteral(" read back ") + describe(back));
    return 0;
}
