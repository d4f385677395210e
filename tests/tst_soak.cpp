// Ten thousand calculations with "Nouveau" and name changes between them:
// after a warm-up the program's memory stays where it was.
#include "support/morvalenfixture.h"

#include <QFile>
#include <QTest>

namespace {
// Resident memory in KiB, from the kernel's account of this process.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // The -1 given here and at the end fails the `warm > 0` check, so a system without this file
    // does not pass unmeasured.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    static void oneRound(int round)
    {
        Form1->Image5Click(Form1->Image5);
        Form1->EditNOM->changeText(QStringLiteral("NOM%1").arg(round));
        Form1->EditPRENOM->changeText(QStringLiteral("Prénom %1").arg(round));
        // Runs through 100 to 999, so successive rounds differ.
        Form1->EditTAILLE->changeText(QString::number(100 + round % 900));
        Form1->EditACTUEL->changeText(QStringLiteral("%1,5").arg(40 + round % 60));
        Form1->Image10Click(Form1->Image10);
        // Paints at once; no event loop runs between rounds to do it later.
        Form1->repaint();
    }

private slots:
    void memoryStaysFlat()
    {
        MorvalenFixture program;
        QVERIFY(program.activated);
        // Lets caches and pools fill before the first measurement.
        constexpr int WarmUp = 1000;
        constexpr int Rounds = 10000;
        for (int round = 0; round < WarmUp; ++round)
            oneRound(round);
        const long warm = residentKiB();
        QVERIFY(warm > 0);
        for (int round = WarmUp; round < Rounds; ++round)
            oneRound(round);
        const long last = residentKiB();
        // 2048 KiB over the 9000 measured rounds allows about 233 bytes a round.
        QVERIFY2(last - warm < 2048, qPrintable(QStringLiteral("grew from %1 KiB to %2 KiB").arg(warm).arg(last)));
        // The series must not gather points from round to round.
        QCOMPARE(Form1->Series1->Count(), 4);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
