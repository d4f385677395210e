// A surname of 100,000 characters through what takes the name: the chart
// title that follows the name field, and the summary that the calculation
// rebuilds. Figures for information, beside the same with an ordinary name.
#include "measurement.h"
#include "support/morvalenfixture.h"
#include "support/simulatedprinters.h"

#include "platform/report/qrband.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Appends whole 14-character pieces until the size reaches 100,000, which takes 7,143 of them and
// gives 100,002 characters; the cut then drops the last two.
QString longName()
{
    const QString piece = QStringLiteral("DUPONT-DURAND ");
    QString name;
    while (name.size() < 100000)
        name += piece;
    name.truncate(100000);
    return name;
}

void printFigures(const char *operation, const Measurement::Medians &medians)
{
    std::printf("%s:\n", operation);
    Measurement::printTime("  100,000-character surname", medians.measured);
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
    const QString longSurname = longName();
    const QString ordinarySurname = QStringLiteral("DUPONT");
    const auto settle = [] { QCoreApplication::processEvents(); };
    // The surname is captured by value, so the returned closure does not depend on the argument's
    // lifetime. Since the two closures run in turn, each write replaces the other surname instead
    // of repeating the text already there.
    const auto writeSurname = [](const QString &surname) {
        return [surname] {
            Form1->EditNOM->changeText(surname);
            Form1->repaint();
        };
    };
    // The same write used as untimed preparation. Events are processed after it, so that work
    // queued by the new name is not counted in the calculation.
    const auto withSurname = [settle](const QString &surname) {
        return [settle, surname] {
            Form1->EditNOM->changeText(surname);
            settle();
        };
    };
    const auto calculate = [] { Form1->Image10Click(Form1->Image10); };
    constexpr int Rounds = 30;

    // With 30 rounds, each operation first runs 3 times uncounted.
    std::printf("Long name, %d rounds of each, medians:\n", Rounds);
    printFigures("surname written, chart title updated, main window repainted",
                 Measurement::alternately(Rounds, {settle, writeSurname(longSurname)},
                                          {settle, writeSurname(ordinarySurname)}));
    printFigures("calculation with the summary rebuilt",
                 Measurement::alternately(Rounds, {withSurname(longSurname), calculate},
                                          {withSurname(ordinarySurname), calculate}));

    // The sheet printed to a PDF file, as the print command fills it.
    QTemporaryDir folder;
    // The folder is declared before the printers and so destroyed after them; its destructor
    // removes the directory with what was printed there.
    SimulatedPrinters printers(folder.path());
    QuickReportImage->setPrinters(printers);
    const auto printWith = [](const QString &surname) {
        return [surname] {
            // The caption is set on the sheet directly, inside the timed part, so no calculation
            // is needed first.
            QuickReportImage->QRLabel2->setCaption(surname);
            QuickReportImage->Print();
        };
    };
    printFigures("print sheet rendered to a PDF file",
                 Measurement::alternately(Rounds, {settle, printWith(longSurname)},
                                          {settle, printWith(ordinarySurname)}));
    return 0;
}
