#pragma once
// The separators and the short date format of the user's regional settings,
// read at start-up and again whenever the system announces a change.
#include <QChar>
#include <QDate>
#include <QString>

class QLocale;

struct FormatSettings
{
    QChar decimalSeparator = u'.';
    QChar thousandSeparator = u',';
    QChar dateSeparator = u'/';
    // Qt date format in which '/' stands for the date separator.
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");

    static FormatSettings fromLocale(const QLocale &locale);
};

namespace RegionalSettings {
// The settings in force; tests may assign to it directly.
FormatSettings &current();
// Reads QLocale::system() again.
void reload();
} // namespace RegionalSettings

// A date written in the short date format with the date separator.
QString formatShortDate(const QDate &date, const FormatSettings &settings);
