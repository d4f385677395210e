#pragma once
// The weight calculation and the record summary, on texts alone: the main
// window hands in what its fields hold and writes back what comes out. No
// widget is known here, so every rule can be checked without a window.
#include <QChar>
#include <QString>

#include <cstdint>

// The numbers a calculation keeps, in the main window's order; the chart
// draws the four weights. The difference is not kept: it exists only as text.
struct KeptNumbers
{
    std::int32_t ValueTAILLE = 0;  // height, cm
    double ValueACTUEL = 0;        // current weight, kg
    double ValueIDEAL = 0;         // the value of the ideal weight's text, kg
    double ValueMINIMAL = 0;       // the value of the minimal weight's text, kg
    double ValueMAXIMAL = 0;       // the value of the maximal weight's text, kg
};

// The four result texts, as the result fields show them.
struct WeightTexts
{
    QString ideal;
    QString minimal;
    QString maximal;
    QString difference;  // current weight minus ideal weight
};

// The ten texts of a record, in the main window's order from top to bottom:
// the current weight before the ideal one.
struct RecordTexts
{
    QString surname;
    QString firstName;
    QString dateOfBirth;
    QString examinationDate;
    QString height;
    QString currentWeight;
    QString idealWeight;
    QString minimalWeight;
    QString maximalWeight;
    QString difference;
};

namespace WeightCalculation {

// What a height field and a weight field found empty are given, before the
// conversions: "000" and "00,00" with the decimal separator in force.
QString zeroHeightText();
QString zeroWeightText(QChar decimalSeparator);

// One run from the height's and the current weight's texts: the ideal,
// minimal and maximal weights at a body-mass index of 21.5, 18 and 25, and
// the difference from the ideal weight as read back from its own text.
// Each kept number is written as the run gets to it, so a failing run keeps
// what it wrote before: the height's conversion throws EConvertError with
// nothing written; the weight's throws EConvertError, or EOverflow beyond
// the doubles, with the new height already kept.
WeightTexts calculate(const QString &heightText, const QString &weightText,
                      QChar decimalSeparator, KeptNumbers &kept);

// Ten lines "label : text", with " cm" or " kg" after the height and the
// five weights, joined by CR LF with nothing after the last. The texts go in
// as they stand: nothing is trimmed, converted or checked.
QString summary(const RecordTexts &record);

} // namespace WeightCalculation
