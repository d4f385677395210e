#pragma once
// The bars of a chart: what to draw, kept apart from the drawing so that a
// chart on paper can be built from the same model as the one on screen.
#include <QList>
#include <QString>
#include <functional>

struct FormatSettings;

class TBarSeries
{
public:
    struct Point
    {
        double position;  // the number of bars held before this one
        double value;     // the height, from zero
        QString label;    // written under the bar
        int colorValue;   // red + 256 * green + 65536 * blue
    };

    // Both charts of the program share these; the bars are always drawn
    // with a gradient front face, no outline and undarkened 3-D faces.
    struct Settings
    {
        QString title = QStringLiteral("Morvalen");  // not drawn: there is no legend
        int seriesColor = 25700;
        bool marksVisible = true;
        int valueDecimals = 2;     // the marks' format "#,##0.##"
        int arrowLength = 20;      // pixels between a bar's top and its mark
        int markBackColor = 12058623;
        int barWidthPercent = 70;  // of the room each position gets
    };

    const Settings &settings() const { return m_settings; }

    void Clear();
    // Appends a bar at the right end and returns its index.
    int Add(double value, const QString &label, int colorValue);
    int Count() const { return int(m_points.size()); }
    const Point &point(int index) const { return m_points.at(index); }
    // The value of a bar as its mark writes it, in the format "#,##0.##".
    QString markText(int index, const FormatSettings &regional) const;

    // Called after every change, so that whoever shows the series redraws it.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void changed();

    Settings m_settings;
    QList<Point> m_points;
    std::function<void()> m_onChange;
};
