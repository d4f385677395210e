// "Calculer" as the user sees it: one calculation with its chart refill and
// summary rebuild, and the repaint of the main window that shows them,
// against one repaint of the unchanged main window.
#include "measurement.h"
#include "support/morvalenfixture.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    MorvalenFixture program;
    if (!program.activated) {
        std::fprintf(stderr, "bench_calculer: the main window was never activated\n");
        return 2;
    }
    const auto settle = [] { QCoreApplication::processEvents(); };
    constexpr int Rounds = 300;
    const Measurement::Medians medians = Measurement::alternately(
        Rounds,
        {settle, [] {
             Form1->Image10Click(Form1->Image10);
             Form1->repaint();
         }},
        {settle, [] { Form1->repaint(); }});

    std::printf("\"Calculer\", %d rounds of each, medians:\n", Rounds);
    Measurement::printRatio("calculation with its repaint", 1000 * medians.measured,
                            1000 * medians.baseline, "ms", 1.2);
    return 0;
}
