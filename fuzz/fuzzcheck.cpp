/*
 * Reports failed checks and formats the values they show; a failure ends the process at once.
 */
#include "fuzzcheck.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char *check, const QString &detail)
{
    std::fprintf(stderr, "check failed: %s\n%s\n", check, detail.toUtf8().constData());
    std::abort();
}

QString describe(long double value)
{
    char buffer[80];
    // 21 significant digits are enough to tell any two 80-bit extended values apart.
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", value, value);
    return QString::fromLatin1(buffer);
}

bool isOrdinaryDecimalSeparator(QChar separator)
{
    return !separator.isNull() && !QStringLiteral("0123456789+-Ee ").contains(separator);
}
