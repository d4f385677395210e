// A written text, then a paste of a clipboard text, into a date field, each
// under any date separator (the regional setting may change in between).
// After each step the field has its ten positions with the separator at 2
// and 5, reads a blank wherever it shows "_" and the same character
// elsewhere, and keeps its cursor on a position of its own; a paste leaves
// digits or empty positions wherever it wrote.
//
// Input text: the separator when writing, the separator when pasting, the
// place of the cursor before the paste (its code modulo 12: 0 to 10, or 11
// for the whole text selected as by Tab), the written text, U+0000, the
// clipboard text.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "platform/core/datemask.h"

namespace {

QString describe(const DateMask &mask)
{
    return QStringLiteral("shown '%1' read '%2' cursor %3 anchor %4 separator U+%5")
        .arg(mask.shownText(), mask.readText())
        .arg(mask.cursorPosition())
        .arg(mask.anchorPosition())
        .arg(mask.separator().unicode(), 4, 16, QChar(u'0'));
}

bool isSeparatorPosition(int position)
{
    return position == 2 || position == 5;
}

void checkShape(const DateMask &mask, const QString &step)
{
    const QString shown = mask.shownText();
    const QString read = mask.readText();
    const auto fail = [&](const char *check) { fuzzFailure(check, step + u'\n' + describe(mask)); };
    if (shown.size() != DateMask::Length || read.size() != DateMask::Length)
        fail("ten positions");
    for (int position = 0; position < DateMask::Length; ++position) {
        if (isSeparatorPosition(position)) {
            if (shown[position] != mask.separator() || read[position] != mask.separator())
                fail("the separator at 2 and 5");
            continue;
        }
        const QChar expectedRead = shown[position] == u'_' ? QChar(u' ') : shown[position];
        if (read[position] != expectedRead)
            fail("a blank read where \"_\" is shown, the same character elsewhere");
    }
    const int cursor = mask.cursorPosition();
    if (cursor < 0 || cursor > DateMask::Length || isSeparatorPosition(cursor))
        fail("the cursor on a digit position or at the end");
    if (mask.anchorPosition() < 0 || mask.anchorPosition() > DateMask::Length)
        fail("the selection inside the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = decodeFuzzText(data, size);
    if (input.size() < 3)
        return 0;
    const QChar writingSeparator = input[0];
    const QChar pastingSeparator = input[1];
    const int place = input[2].unicode() % 12;
    const QStringView rest = QStringView(input).mid(3);
    const qsizetype split = rest.indexOf(QChar(u'\0'));
    const QString written = (split < 0 ? rest : rest.left(split)).toString();
    const QString clipboard = split < 0 ? QString() : rest.mid(split + 1).toString();

    DateMask mask(writingSeparator);
    mask.write(written);
    checkShape(mask, QStringLiteral("written '%1'").arg(written));

    mask.setSeparator(pastingSeparator);
    if (place == DateMask::Length + 1)
        mask.selectAll();
    else
        mask.placeCursor(place);
    const int pasteStart = mask.selectionStart();
    mask.paste(clipboard);
    const QString step =
        QStringLiteral("written '%1', pasted '%2' from %3").arg(written, clipboard).arg(pasteStart);
    checkShape(mask, step);
    const QString shown = mask.shownText();
    for (int position = pasteStart; position < mask.cursorPosition(); ++position) {
        const QChar c = shown[position];
        if (!isSeparatorPosition(position) && !(c >= u'0' && c <= u'9') && c != u'_')
            fuzzFailure("a paste writes digits or empty positions", step + u'\n' + describe(mask));
    }
    return 0;
}
