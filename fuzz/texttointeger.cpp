// Any text through the height's conversion: it returns or throws the
// conversion error, nothing else; and what it accepts, with its value, is
// what the grammar of decimal and hexadecimal integers gives, worked out
// here with std::from_chars.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "platform/core/conversions.h"
#include "platform/core/errors.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The digits after a sign or a prefix, as ASCII; none when any is no ASCII digit.
std::optional<std::uint64_t> digitsValue(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::string ascii;
    for (QChar c : digits) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    std::uint64_t value = 0;
    const char *const last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(ascii.data(), last, value, base);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<int> expectedValue(const QString &text)
{
    QStringView rest = text;
    while (rest.startsWith(u' '))
        rest = rest.mid(1);
    qsizetype prefix = 0;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        prefix = 2;
    else if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        prefix = 1;
    if (prefix > 0) {
        const auto pattern = digitsValue(rest.mid(prefix), 16);
        if (!pattern || *pattern > UINT32_MAX)
            return std::nullopt;
        return static_cast<int>(static_cast<std::uint32_t>(*pattern));
    }
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.mid(1);
    const auto magnitude = digitsValue(rest, 10);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(*magnitude)
                                     : static_cast<std::int64_t>(*magnitude));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = decodeFuzzText(data, size);
    std::optional<int> value;
    try {
        value = Conversions::textToInteger(text);
    } catch (const EConvertError &) {
    }
    const std::optional<int> expected = expectedValue(text);
    if (value != expected)
        fuzzFailure("textToInteger agrees with the integer grammar",
                    u'\'' + text + QStringLiteral("' gives ")
                        + (value ? QString::number(*value) : QStringLiteral("a failure"))
                        + QStringLiteral(", expected ")
                        + (expected ? QString::number(*expected) : QStringLiteral("a failure")));
    return 0;
}
