#pragma once
// What the targets share to check what they see and to say what went wrong.
#include <QChar>
#include <QString>

// A failed check: prints what was seen and aborts, which libFuzzer reports
// as a crash, keeping the input.
[[noreturn]] void fuzzFailure(const char *check, const QString &detail);

// An extended value exactly (in hexadecimal) and in decimal.
QString describe(long double value);

// The regional settings never give a digit, a sign, an exponent mark or a
// blank as the decimal separator; with one of these a number's text could
// read two ways.
bool isOrdinaryDecimalSeparator(QChar separator);
