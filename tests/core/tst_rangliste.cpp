#include "KernTestHilfe.h"

#include "core/record/TestDaten.h"
#include "core/results/Auswertung.h"

using Summen = QList<QPair<int, int>>; // (essence, total) pairs; every other essence has 0

// The evaluation pass and the ranking of the remedy mixture.
class TestRangliste : public QObject {
    Q_OBJECT

    // Spreads each total over the six point columns, so the evaluation pass has to add them up.
    static TestDatenSatz SatzMit(const Summen& summen) {
        TestDatenSatz satz;
        for (const auto& [bluete, summe] : summen) {
            int rest = summe;
            for (int spalte = 0; spalte < PunkteSpalten && rest > 0; ++spalte) {
                const int teil = std::min(rest, spalte == 0 ? 320 : 60);
                satz.Punkte[bluete][spalte] = static_cast<std::uint16_t>(teil);
                rest -= teil;
            }
            if (rest > 0)
                satz.Punkte[bluete][5] = static_cast<std::uint16_t>(satz.Punkte[bluete][5] + rest);
        }
        return satz;
    }

private Q_SLOTS:
    void rangliste_data() {
        QTest::addColumn<Summen>("summen");
        QTest::addColumn<QList<int>>("erwartet"); // essences in ranking order

        QTest::newRow("100 100 90 80 80 80 70: six rows, 70 left out")
            << Summen{{1, 100}, {2, 100}, {3, 90}, {4, 80}, {5, 80}, {6, 80}, {7, 70}, {8, 12}}
            << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("one at 100, six at 90: seven rows, 89 not looked at")
            << Summen{{9, 90}, {10, 90}, {11, 90}, {12, 90}, {13, 90}, {14, 90}, {20, 100}, {21, 89}}
            << QList<int>{20, 9, 10, 11, 12, 13, 14};
        QTest::newRow("five listed and three tied next: eight rows, then stop")
            << Summen{{1, 100}, {2, 95}, {3, 90}, {4, 85}, {5, 80}, {30, 70}, {31, 70}, {32, 70}, {33, 69}}
            << QList<int>{1, 2, 3, 4, 5, 30, 31, 32};
        QTest::newRow("MaxWert 29: empty") << Summen{{1, 29}, {2, 29}, {38, 5}} << QList<int>{};
        QTest::newRow("30 ranked, 29 not") << Summen{{5, 30}, {6, 29}} << QList<int>{5};
        QTest::newRow("equal totals by essence number") << Summen{{30, 50}, {2, 50}, {17, 50}} << QList<int>{2, 17, 30};
        QTest::newRow("total above 255 ranked by its full value")
            << Summen{{23, 400}, {1, 255}, {2, 256}} << QList<int>{23, 2, 1};
        QTest::newRow("fewer than six reach 30") << Summen{{3, 31}, {4, 45}, {5, 10}} << QList<int>{4, 3};
        QTest::newRow("nothing scored") << Summen{} << QList<int>{};
    }

    void rangliste() {
        QFETCH(Summen, summen);
        QFETCH(QList<int>, erwartet);
        TestDatenSatz satz = SatzMit(summen);
        Auswerten(satz);

        const std::vector<RangPlatz> rangliste = RanglisteBilden(satz.BluetenSumme, satz.MaxWert);
        QList<int> blueten;
        for (std::size_t i = 0; i < rangliste.size(); ++i) {
            QCOMPARE(rangliste[i].Rang, static_cast<int>(i) + 1);
            blueten.append(rangliste[i].Bluete);
        }
        QCOMPARE(blueten, erwartet);

        // The overload on TestDaten ranks the same record the same way.
        TestDaten = satz;
        QVERIFY(RanglisteBilden(TestDaten) == rangliste);
    }

    // Totals, MaxWert and TestSumme are recomputed from the points each time, never added up
    // again; totals above 255 keep their value; row 0 is neither read nor written.
    void auswertung() {
        TestDatenSatz satz;
        satz.Punkte[0] = {99, 99, 99, 99, 99, 99};
        satz.BluetenSumme[0] = 7;
        satz.Punkte[1] = {10, 20, 0, 0, 5, 20};
        satz.Punkte[23] = {320, 60, 60, 60, 60, 20};
        satz.Punkte[38] = {0, 0, 0, 0, 0, 20};
        satz.BluetenSumme[5] = 444; // stale total of an earlier pass
        satz.MaxWert = 1000;
        satz.TestSumme = 12345;

        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            Auswerten(satz);
            QCOMPARE(satz.BluetenSumme[1], 55);
            QCOMPARE(satz.BluetenSumme[23], 580);
            QCOMPARE(satz.BluetenSumme[38], 20);
            QCOMPARE(satz.BluetenSumme[5], 0);
            QCOMPARE(satz.MaxWert, 580);
            QCOMPARE(satz.TestSumme, 655.0);
            QCOMPARE(satz.BluetenSumme[0], 7);
        }
    }

    // An earlier ranking leaves nothing behind once MaxWert falls below 30.
    void leereRanglisteNachVoller() {
        TestDatenSatz satz = SatzMit({{1, 100}, {2, 90}});
        Auswerten(satz);
        QCOMPARE(RanglisteBilden(satz.BluetenSumme, satz.MaxWert).size(), std::size_t{2});
        satz.Punkte[1].fill(0);
        satz.Punkte[2] = {29, 0, 0, 0, 0, 0};
        Auswerten(satz);
        QCOMPARE(satz.MaxWert, 29);
        QVERIFY(RanglisteBilden(satz.BluetenSumme, satz.MaxWert).empty());
    }
};

VENTREL_KERN_TEST_MAIN(TestRangliste)
#include "tst_rangliste.moc"
