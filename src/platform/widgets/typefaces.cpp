/*
 * Maps a typeface name to a family the font database has, through a small table searched without
 * regard to case. A name outside the table, or one that is installed, comes back unchanged. The
 * font and style sheet forms both go through the plain name lookup, so they agree on the face
 * chosen.
 */
#include "platform/widgets/typefaces.h"

#include <QFontDatabase>
#include <QWidget>

#include <array>

namespace {

struct StandIns
{
    QLatin1StringView family;
    std::array<QLatin1StringView, 2> faces; // the first installed one serves
};

// The Windows sans serif of dialogs is drawn by Arial's stand-in, its
// nearest; fonts-liberation2 stands in for Arial, fonts-urw-base35 for
// Bookman Old Style.
constexpr std::array<StandIns, 3> standIns{{
    {QLatin1StringView("MS Sans Serif"), {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")}},
    {QLatin1StringView("Arial"), {QLatin1StringView("Liberation Sans"), QLatin1StringView()}},
    {QLatin1StringView("Bookman Old Style"), {QLatin1StringView("URW Bookman"), QLatin1StringView()}},
}};

const StandIns *standInsOf(QStringView family)
{
    for (const StandIns &entry : standIns)
        if (family.compare(entry.family, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

// Asks the font database alone, without fontconfig's substitutions.
bool isInstalled(const QString &family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

} // namespace

QString Typefaces::installed(const QString &family)
{
    const StandIns *entry = standInsOf(family);
    if (!entry || isInstalled(family))
        return family;
    for (QLatin1StringView face : entry->faces)
        if (!face.isEmpty() && isInstalled(face))
            return face;
    return family;
}

QFont Typefaces::installed(QFont font)
{
    font.setFamily(installed(font.family()));
    return font;
}

QString Typefaces::installedIn(const QString &styleSheet)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype open = 0; open < styleSheet.size(); ++open) {
        const QChar quote = styleSheet[open];
        if (quote != u'\'' && quote != u'"')
            continue;
        const qsizetype close = styleSheet.indexOf(quote, open + 1);
        // A quote without a partner ends the scan; the text from `copied` on is still appended
        // below.
        if (close < 0)
            break;
        const QString name = styleSheet.mid(open + 1, close - open - 1);
        if (standInsOf(name)) {
            result += QStringView(styleSheet).mid(copied, open + 1 - copied);
            result += installed(name);
            // `copied` stops at the closing quote, which goes out with the next piece, as the
            // opening quote went out with this one.
            copied = close;
        }
        // Resuming after the closing quote keeps it from being taken as the opening of another
        // name.
        open = close;
    }
    // A replacement leaves `copied` at a closing quote, so at 1 or more; 0 means nothing was
    // replaced.
    if (copied == 0)
        return styleSheet;
    result += QStringView(styleSheet).mid(copied);
    return result;
}

void Typefaces::useInstalled(QWidget &widget)
{
    const QString styleSheet = widget.styleSheet();
    const QString asInstalled = installedIn(styleSheet);
    if (asInstalled != styleSheet)
        widget.setStyleSheet(asInstalled);
}
