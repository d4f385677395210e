#pragma once
// The locale-aware conversions between texts and numbers. Pure functions:
// the separators come in as parameters, so nothing here reads a widget or
// the regional settings.
#include <QChar>
#include <QString>

namespace Conversions {

// Decimal ("+12", "007") or hexadecimal ("$FF", "x1F", "0XFF") text to a
// signed 32-bit integer. Throws EConvertError
// "'%s' n'est pas une valeur entière correcte".
int textToInteger(const QString &text);

// Decimal text with an optional exponent to an extended value, correctly
// rounded; a value below the normal extended range gives zero with its sign.
// Throws EConvertError
// "'%s' n'est pas une valeur en virgule flottante correcte" for a text in no
// accepted form and for a value beyond the extended range.
long double textToNumber(const QString &text, QChar decimalSeparator);

// Rounds an extended value to the nearest double; throws EOverflow
// "Débordement en virgule flottante" where it lies beyond the doubles.
double toDouble(long double value);

// General format with 15 significant digits: "65,84375", "1E-5", "1,5E300".
// No text of the program converts to an infinity or a NaN; should one get
// here, it is written "INF", "-INF" or "NAN" (so is it by formatGrouped).
QString numberToText(long double value, QChar decimalSeparator);

// The display formats "#,##0.##" (decimals 2) and "#,##0.###" (decimals 3):
// grouped integer part, at most `decimals` decimals rounded half away from
// zero, trailing zeros dropped.
QString formatGrouped(long double value, int decimals, QChar decimalSeparator,
                      QChar thousandSeparator);

} // namespace Conversions
