/*
 * Keeps the bars in the order they were added and reports each append or clear to the one
 * registered callback.
 */
#include "platform/chart/barseries.h"

#include "platform/core/conversions.h"
#include "platform/core/regionalsettings.h"

void TBarSeries::Clear()
{
    m_points.clear();
    changed();
}

int TBarSeries::Add(double value, const QString &label, int colorValue)
{
    // The size is read before the append, so the third bar gets position 2, and numbering restarts
    // at 0 after Clear().
    m_points.append({double(m_points.size()), value, label, colorValue});
    changed();
    return int(m_points.size()) - 1;
}

QString TBarSeries::markText(int index, const FormatSettings &regional) const
{
    return Conversions::formatGrouped(point(index).value, m_settings.valueDecimals,
                                      regional.decimalSeparator, regional.thousandSeparator);
}

void TBarSeries::changed()
{
    if (m_onChange)
        m_onChange();
}
