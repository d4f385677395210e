/*
 * Builds the print sheet from constant tables of looks, standing labels and rows. The constructor
 * walks the tables once, adds each element to the inherited DetailBand and keeps the address of
 * the added element in the matching public pointer, through which the print command later writes
 * the values. The elements belong to the band, so nothing may be deleted through those pointers.
 * Moving or rewording something on paper is mostly a table edit, but neighbouring boxes are not
 * checked against each other.
 */
#include "impression.h"

#include "platform/widgets/picture.h"

#include <QColor>
#include <QFont>
#include <QRectF>

// Null until the code that makes the sheet assigns it; the constructor below does not set it.
TQuickReportImage *QuickReportImage = nullptr;

namespace {
// Every box is in millimetres from the band's top-left corner, which the page
// puts at its margins.
constexpr qreal margin = 10;
// With the margin added, the band ends 199.97 mm across and 296.28 mm down, just inside an A4
// sheet of 210 by 297 mm.
const QSizeF bandSize(189.97, 286.28);
// The side picture is printed in true colour, whatever the screen.
constexpr int pictureDepth = 24;

using LabelMember = TQRLabel *TQuickReportImage::*;

struct LabelLook
{
    qreal points;
    bool bold;
    QColor color;
    QColor background;
    Qt::Alignment alignment;
    bool autoSize;
};

// Black also where the desktop's text colour would be meant: the sheet is
// white paper, whatever the screen's colour scheme.
const LabelLook captionLook{12, false, Qt::black, Qt::white, Qt::AlignLeft, false};
const LabelLook valueLook{12, true, Qt::black, Qt::white, Qt::AlignLeft, false};
// The one look with autoSize on.
const LabelLook titleLook{24, false, Qt::black, Qt::white, Qt::AlignHCenter, true};
const LabelLook headingLook{20, false, Qt::white, QColor(98, 98, 0), Qt::AlignHCenter, false};
const LabelLook footerLook{12, false, Qt::black, Qt::white, Qt::AlignHCenter, false};

// A pointer to member lets the table name its target before a sheet exists; the constructor
// applies it to its own object. The look is held by reference, so it must live as long as the
// table.
struct LabelEntry
{
    LabelMember member;
    QRectF box;
    QString caption;
    const LabelLook &look;
};

// The labels that are not in the rows.
const LabelEntry standingLabels[] = {
    {&TQuickReportImage::QRLabel1, {76.46, 10.58, 76.73, 9.79},
     QStringLiteral("Calcul du poids idéal"), titleLook},
    {&TQuickReportImage::QRLabel19, {46.57, 198.70, 135.73, 9.00},
     QStringLiteral("Remarques"), headingLook},
    {&TQuickReportImage::QRLabel11, {46.57, 264.32, 135.73, 5.03},
     QStringLiteral("Programme conçu et réalisé par le Dr Hélène Morvan"), footerLook},
    {&TQuickReportImage::QRLabel13, {46.57, 269.88, 135.73, 5.03},
     QStringLiteral("Version 2.0 , tous droits réservés"), footerLook},
};

// The columns of the rows.
constexpr qreal captionLeft = 52.92;
constexpr qreal captionWidth = 53.18;
constexpr qreal captionHeight = 5.03;
constexpr qreal valueLeft = 124.88;
constexpr qreal valueHeight = 5.29;
// Reaches from 124.88 to 178.06, across the unit column at 146.05, so a row of this width cannot
// have a unit.
constexpr qreal personValueWidth = 53.18;
// Ends at 142.08, which leaves 3.97 mm before the unit column.
constexpr qreal measureValueWidth = 17.20;
constexpr qreal unitLeft = 146.05;
constexpr qreal unitWidth = 19.31;
constexpr qreal unitHeight = 5.29;

// Every value label carries the design caption until the print command
// writes it.
const QString designCaption = QStringLiteral("Nom");

// An entry makes two labels, or three with a unit. Tops step by 6.35 mm within a group (31.49,
// 37.84, 44.19), and the jump from 50.54 to 152.14 leaves room for the chart, which takes 59.27 to
// 148.43.
struct Row
{
    qreal top;
    LabelMember caption;
    QString captionText;
    LabelMember value;
    qreal valueWidth;
    LabelMember unit;  // null where the row has no unit
    QString unitText;
};

// From the top of the sheet down; the ideal weight comes before the current
// weight.
const Row rows[] = {
    {31.49, &TQuickReportImage::QRLabel14, QStringLiteral("Nom"),
     &TQuickReportImage::QRLabel2, personValueWidth, nullptr, {}},
    {37.84, &TQuickReportImage::QRLabel15, QStringLiteral("Prénom"),
     &TQuickReportImage::QRLabel3, personValueWidth, nullptr, {}},
    {44.19, &TQuickReportImage::QRLabel16, QStringLiteral("Date de naissance"),
     &TQuickReportImage::QRLabel4, personValueWidth, nullptr, {}},
    {50.54, &TQuickReportImage::QRLabel17, QStringLiteral("Date de l' examen"),
     &TQuickReportImage::QRLabel5, personValueWidth, nullptr, {}},
    {152.14, &TQuickReportImage::QRLabel26, QStringLiteral("Taille"),
     &TQuickReportImage::QRLabel6, measureValueWidth, &TQuickReportImage::QRLabel24,
     QStringLiteral("cm")},
    {158.49, &TQuickReportImage::QRLabel21, QStringLiteral("Poids idéal"),
     &TQuickReportImage::QRLabel7, measureValueWidth, &TQuickReportImage::QRLabel28,
     QStringLiteral("kg")},
    {164.84, &TQuickReportImage::QRLabel27, QStringLiteral("Poids actuel"),
     &TQuickReportImage::QRLabel8, measureValueWidth, &TQuickReportImage::QRLabel29,
     QStringLiteral("kg")},
    {171.19, &TQuickReportImage::QRLabel22, QStringLiteral("Poids minimal"),
     &TQuickReportImage::QRLabel10, measureValueWidth, &TQuickReportImage::QRLabel30,
     QStringLiteral("kg")},
    {177.54, &TQuickReportImage::QRLabel23, QStringLiteral("Poids maximal"),
     &TQuickReportImage::QRLabel12, measureValueWidth, &TQuickReportImage::QRLabel31,
     QStringLiteral("kg")},
    {183.89, &TQuickReportImage::QRLabel9, QStringLiteral("Poids différentiel"),
     &TQuickReportImage::QRLabel18, measureValueWidth, &TQuickReportImage::QRLabel32,
     QStringLiteral("kg")},
};

// Shares its left edge and width with the remarks heading and the footer lines, so all of them end
// at 182.30 mm.
TQRShape rule(qreal top)
{
    const QColor grey(128, 128, 128);
    return {{46.57, top, 135.73, 0.53}, grey, grey};
}

ChartSettings sheetChart()
{
    ChartSettings chart;
    chart.color = 0xFFFFFF;
    chart.title = {QStringLiteral(" ")};
    return chart;
}
} // namespace

// The class gives its pointers no initial value, so each must be set here. Four standing labels,
// ten captions, ten values and six units cover the thirty label members; a new one needs a table
// entry, or it stays indeterminate.
TQuickReportImage::TQuickReportImage()
{
    Page.margins = {margin, margin, margin, margin};
    ReportTitle = QStringLiteral(" Aperçu avant impression");
    Copies = 1;
    DetailBand.size = bandSize;
    DetailBand1 = &DetailBand;

    auto addLabel = [this](LabelMember member, const QRectF &box, const QString &caption,
                           const LabelLook &look) {
        TQRLabel label;
        label.box = box;
        label.font = QFont(QStringLiteral("Arial"));
        label.font.setPointSizeF(look.points);
        label.font.setBold(look.bold);
        label.color = look.color;
        label.background = look.background;
        label.alignment = look.alignment;
        label.autoSize = look.autoSize;
        label.setCaption(caption);
        // The local label is moved into the band, so the address must come from what add returns;
        // it holds only while the band keeps its elements in place.
        this->*member = &DetailBand.add(std::move(label));
    };

    QRImage1 = &DetailBand.add(TQRImage{{0, 0, 37.57, 285.49},
                                        loadJpegResource(QStringLiteral(":/bandeau.jpg"), pictureDepth),
                                        true});
    // The title's box, 10.58 to 20.37 mm, fits between this rule, which ends at 9.00, and the next
    // one at 21.70.
    QRShape3 = &DetailBand.add(rule(8.47));
    QRShape1 = &DetailBand.add(rule(21.70));
    for (const LabelEntry &entry : standingLabels)
        addLabel(entry.member, entry.box, entry.caption, entry.look);
    for (const Row &row : rows) {
        addLabel(row.caption, {captionLeft, row.top, captionWidth, captionHeight},
                 row.captionText, captionLook);
        addLabel(row.value, {valueLeft, row.top, row.valueWidth, valueHeight}, designCaption,
                 valueLook);
        // Writing through a null member pointer is undefined, so the rows without a unit must be
        // skipped.
        if (row.unit)
            addLabel(row.unit, {unitLeft, row.top, unitWidth, unitHeight}, row.unitText,
                     captionLook);
    }

    QFont remarksFont(QStringLiteral("Arial"));
    remarksFont.setPointSizeF(12);
    QRRichText1 = &DetailBand.add(TQRRichText{{46.57, 215.90, 135.73, 41.80}, remarksFont, {}});
    // 457 by 337 has the proportions of the box, about 1.356 to 1 in both, so change the two
    // together.
    QRChart1 = &DetailBand.add(TQRChart{{55.03, 59.27, 120.91, 89.16}, {457, 337}, sheetChart(), {}});
    // Both point inside the chart element, so they can be taken only once it is in the band.
    QRDBChart1 = &QRChart1->chart;
    Series1 = &QRChart1->series;
}
