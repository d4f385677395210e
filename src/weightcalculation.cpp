#include "weightcalculation.h"

#include "platform/core/conversions.h"

#include <QStringList>

namespace {

constexpr long double IdealIndex = 21.5L;
constexpr std::int32_t MinimalIndex = 18;
constexpr std::int32_t MaximalIndex = 25;
constexpr long double SquareCentimetresPerSquareMetre = 10000.0L;

// Two's complement product, as the 32-bit integer steps of the formulas.
std::int32_t product32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace

namespace WeightCalculation {

QString zeroHeightText()
{
    return QStringLiteral("000");
}

// Written with the separator in force, so that it stays a number under
// every regional setting.
QString zeroWeightText(QChar decimalSeparator)
{
    return QStringLiteral("00") + decimalSeparator + QStringLiteral("00");
}

WeightTexts calculate(const QString &heightText, const QString &weightText,
                      QChar decimalSeparator, KeptNumbers &kept)
{
    using namespace Conversions;
    kept.ValueTAILLE = textToInteger(heightText);
    kept.ValueACTUEL = toDouble(textToNumber(weightText, decimalSeparator));

    // Each quotient is rounded once, in the extended format.
    const std::int32_t squared = product32(kept.ValueTAILLE, kept.ValueTAILLE);
    WeightTexts texts;
    texts.ideal = numberToText(static_cast<long double>(squared) * IdealIndex
                                   / SquareCentimetresPerSquareMetre,
                               decimalSeparator);
    texts.minimal = numberToText(static_cast<long double>(product32(squared, MinimalIndex))
                                     / SquareCentimetresPerSquareMetre,
                                 decimalSeparator);
    texts.maximal = numberToText(static_cast<long double>(product32(squared, MaximalIndex))
                                     / SquareCentimetresPerSquareMetre,
                                 decimalSeparator);

    // The kept weights are those of the texts shown, not of the quotients.
    const auto readBack = [decimalSeparator](const QString &text) {
        return toDouble(textToNumber(text, decimalSeparator));
    };
    kept.ValueIDEAL = readBack(texts.ideal);
    kept.ValueMINIMAL = readBack(texts.minimal);
    kept.ValueMAXIMAL = readBack(texts.maximal);
    // Taken from the two doubles and written without rounding to a double.
    const long double difference = static_cast<long double>(kept.ValueACTUEL)
                                   - static_cast<long double>(kept.ValueIDEAL);
    texts.difference = numberToText(difference, decimalSeparator);
    return texts;
}

QString summary(const RecordTexts &record)
{
    const QString lines[] = {
        QStringLiteral("Nom : ") + record.surname,
        QStringLiteral("Prénom : ") + record.firstName,
        QStringLiteral("Date de naissance : ") + record.dateOfBirth,
        QStringLiteral("Date de l' examen : ") + record.examinationDate,
        QStringLiteral("Taille : ") + record.height + QStringLiteral(" cm"),
        QStringLiteral("Poids actuel : ") + record.currentWeight + QStringLiteral(" kg"),
        QStringLiteral("Poids idéal : ") + record.idealWeight + QStringLiteral(" kg"),
        QStringLiteral("Poids minimal : ") + record.minimalWeight + QStringLiteral(" kg"),
        QStringLiteral("Poids maximal : ") + record.maximalWeight + QStringLiteral(" kg"),
        QStringLiteral("Poids différentiel : ") + record.difference + QStringLiteral(" kg"),
    };
    return QStringList(std::begin(lines), std::end(lines)).join(QStringLiteral("\r\n"));
}

} // namespace WeightCalculation
