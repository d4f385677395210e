#include "platform/core/regionalsettings.h"

#include <QLocale>

namespace {
// The first character that is no date field letter is the separator.
QChar separatorOf(const QString &format)
{
    for (QChar c : format)
        if (!QStringLiteral("dMyhHmsap ").contains(c))
            return c;
    return {};
}

bool isNumericDateFormat(const QString &format)
{
    // "MMM" and longer spell the month in words; the C locale's "d MMM yyyy" has no numeric form.
    return !format.contains(QStringLiteral("MMM")) && !format.contains(QStringLiteral("ddd"))
           && !separatorOf(format).isNull();
}

QChar firstOr(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.front();
}
} // namespace

FormatSettings FormatSettings::fromLocale(const QLocale &locale)
{
    FormatSettings settings;
    settings.decimalSeparator = firstOr(locale.decimalPoint(), u'.');
    settings.thousandSeparator = firstOr(locale.groupSeparator(), u',');
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (isNumericDateFormat(format)) {
        settings.dateSeparator = separatorOf(format);
        settings.shortDateFormat = QString(format).replace(settings.dateSeparator, u'/');
    }
    return settings;
}

FormatSettings &RegionalSettings::current()
{
    static FormatSettings settings = FormatSettings::fromLocale(QLocale::system());
    return settings;
}

void RegionalSettings::reload()
{
    current() = FormatSettings::fromLocale(QLocale::system());
}

QString formatShortDate(const QDate &date, const FormatSettings &settings)
{
    QString text = QLocale::c().toString(date, settings.shortDateFormat);
    return text.replace(u'/', settings.dateSeparator);
}
