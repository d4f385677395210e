#pragma once
// The layouts store colours as one number: red + 256 * green + 65536 * blue.
#include <QColor>

inline QColor colorFromValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
