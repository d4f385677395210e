// A surname of 100,000 characters through what takes the name: the chart
// title that follows the name field, the summary that the calculation
// rebuilds, and the print sheet. Once as words with blanks between them, once
// as one word without a blank, where a text broken into lines would cost the
// square of the length. Figures for information, beside the same with an
// ordinary name.
#include "measurement.h"
#include "support/morvalenfixture.h"
#include "support/simulatedprinters.h"

#include "platform/report/qrband.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString longName(const QString &piece)
{
    QString name;
    while (name.size() < 100000)
        name += piece;
    name.truncate(100000);
    return name;
}

struct LongName
{
    const char *figure;
    QString surname;
};

const LongName longNames[] = {
    {"  100,000 characters, words and blanks", longName(QStringLiteral("DUPONT-DURAND "))},
    {"  100,000 letters, no blank", longName(QStringLiteral("DUPONTDURAND"))},
};

// `operation(surname)` gives what puts a surname in place and what is timed.
template <typename Operation>
void printFigures(const char *title, int rounds, const QString &ordinary, Operation operation)
{
    std::printf("%s:\n", title);
    Measurement::Medians medians;
    for (const LongName &name : longNames) {
        medians = Measurement::alternately(rounds, operation(name.surname), operation(ordinary));
        Measurement::printTime(name.figure, medians.measured);
    }
    Measurement::printTime("  ordinary surname", medians.baseline);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    MorvalenFixture program;
    if (!program.activated) {
        std::fprintf(stderr, "bench_longname: the main window was never activated\n");
        return 2;
    }
    const QString ordinarySurname = QStringLiteral("DUPONT");
    const auto settle = [] { QCoreApplication::processEvents(); };
    const auto calculate = [] { Form1->Image10Click(Form1->Image10); };
    constexpr int Rounds = 30;

    std::printf("Long name, %d rounds of each, medians:\n", Rounds);
    printFigures("surname written, chart title updated, main window repainted", Rounds,
                 ordinarySurname, [settle](const QString &surname) {
                     return Measurement::Operation{settle, [surname] {
                                                       Form1->EditNOM->changeText(surname);
                                                       Form1->repaint();
                                                   }};
                 });
    printFigures("calculation with the summary rebuilt", Rounds, ordinarySurname,
                 [settle, calculate](const QString &surname) {
                     return Measurement::Operation{[settle, surname] {
                                                       Form1->EditNOM->changeText(surname);
                                                       settle();
                                                   },
                                                   calculate};
                 });

    // The sheet printed to a PDF file, as the print command fills it.
    QTemporaryDir folder;
    SimulatedPrinters printers(folder.path());
    QuickReportImage->setPrinters(printers);
    printFigures("print sheet rendered to a PDF file", Rounds, ordinarySurname,
                 [settle](const QString &surname) {
                     return Measurement::Operation{settle, [surname] {
                                                       QuickReportImage->QRLabel2->setCaption(surname);
                                                       QuickReportImage->Print();
                                                   }};
                 });
    return 0;
}
