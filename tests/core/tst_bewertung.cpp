#include "KernTestHilfe.h"

#include "core/questionnaire/AntwortTabelle.h"
#include "core/questionnaire/Bewertung.h"
#include "core/questionnaire/Katalog.h"

#include <set>

Q_DECLARE_METATYPE(std::set<int>)

namespace {

// The answers' words from the answer table, in its order ("Akut", "Ja", "Manchmal", "Weißnicht",
// "Nein": the first four score), then the markers the questionnaire and the scoring write.
const QStringList AlleWorte = [] {
    QStringList worte;
    for (const Antwort& antwort : AntwortTabelle)
        worte << QString::fromUtf8(antwort.Wort);
    worte << QStringLiteral("Übergangen") << QStringLiteral("Zurück") << QStringLiteral("Abbruch")
          << QStringLiteral("Abgewählt") << QStringLiteral("Unwichtig") << QStringLiteral("-Frei-") << QString();
    return worte;
}();

} // namespace

class TestBewertung : public QObject {
    Q_OBJECT

    Katalog katalog;
    TestDatenSatz satz;

    // A record with the psychosomatic group chosen and no answers.
    void Frisch() {
        satz = TestDatenSatz{};
        satz.GruppeAktiv[0] = true;
        KatalogLaden(katalog, satz);
    }

private Q_SLOTS:
    void init() { Frisch(); }

    // One answer on a statement scores its essence in its group's column and nothing else.
    void gruppenMatrix_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("punkte");
        const int erwartet[4][4] = {{60, 40, 24, 10}, {46, 31, 18, 8}, {35, 24, 14, 6}, {25, 17, 10, 4}};
        for (int g = 1; g <= 4; ++g) {
            for (int w = 0; w < AlleWorte.size(); ++w) {
                const int p = w < 4 ? erwartet[g - 1][w] : 0;
                QTest::addRow("Gruppe %d %s", g, qPrintable(AlleWorte[w])) << g << AlleWorte[w] << p;
            }
            // Words are compared exactly.
            QTest::addRow("Gruppe %d ja", g) << g << QStringLiteral("ja") << 0;
            QTest::addRow("Gruppe %d Weiß nicht", g) << g << QStringLiteral("Weiß nicht") << 0;
            QTest::addRow("Gruppe %d Akut ", g) << g << QStringLiteral("Akut ") << 0;
        }
    }

    void gruppenMatrix() {
        QFETCH(int, gruppe);
        QFETCH(QString, antwort);
        QFETCH(int, punkte);
        for (int n : {1, 17, 38}) {
            Frisch();
            satz.Antworten[n][gruppe] = antwort;
            Bewertung(satz, katalog);
            for (int i = 0; i < Zeilen; ++i)
                for (int s = 0; s < PunkteSpalten; ++s)
                    QCOMPARE(satz.Punkte[i][s], (i == n && s == gruppe) ? punkte : 0);
        }
    }

    // One psychosomatic answer scores every essence of its question alike and no other essence.
    void psychoMatrix_data() {
        QTest::addColumn<int>("frage");
        QTest::addColumn<std::set<int>>("blueten");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("punkte");
        const int erwartet[] = {20, 13, 8, 3};
        for (int w = 0; w < AlleWorte.size(); ++w) {
            const int p = w < 4 ? erwartet[w] : 0;
            QTest::addRow("Frage 10 %s", qPrintable(AlleWorte[w]))
                << 10 << std::set<int>{10, 16, 17, 23} << AlleWorte[w] << p;
        }
        QTest::newRow("Frage 23 Ja") << 23 << std::set<int>{1, 8, 11, 12, 13, 21, 23, 26, 29, 30, 33, 35, 37, 38}
                                     << QStringLiteral("Ja") << 13;
        QTest::newRow("Frage 1 Akut") << 1 << std::set<int>{3, 10, 15, 23, 29} << QStringLiteral("Akut") << 20;
        QTest::newRow("Frage 20 Weißnicht") << 20 << std::set<int>{15, 21, 36} << QStringLiteral("Weißnicht") << 3;
    }

    void psychoMatrix() {
        QFETCH(int, frage);
        QFETCH(std::set<int>, blueten);
        QFETCH(QString, antwort);
        QFETCH(int, punkte);
        satz.Antworten[frage][0] = antwort;
        Bewertung(satz, katalog);
        for (int i = 0; i < Zeilen; ++i)
            for (int s = 0; s < PunkteSpalten; ++s)
                QCOMPARE(satz.Punkte[i][s], (s == 0 && blueten.count(i) > 0) ? punkte : 0);
    }

    // Questions 1, 2 and 10 share essences 10 and 23: each "Ja" adds exactly 13, so three give
    // 39 and not 40. Essence 3 is in questions 1 and 2 only.
    void dreiJaMitGemeinsamerEssenz() {
        for (int n : {1, 2, 10})
            satz.Antworten[n][0] = QStringLiteral("Ja");
        Bewertung(satz, katalog);
        QCOMPARE(satz.Punkte[23][0], 39);
        QCOMPARE(satz.Punkte[10][0], 39);
        QCOMPARE(satz.Punkte[3][0], 26);
        QCOMPARE(satz.Punkte[17][0], 13);
    }

    // The psychosomatic sums are held in full, above what a byte holds: essence 23 belongs to 16
    // questions, essence 38 to 11.
    void psychoSummenUngekappt_data() {
        QTest::addColumn<QList<int>>("akutFragen");
        QTest::addColumn<int>("essenz23");
        QTest::addColumn<int>("essenz38");
        QList<int> alle;
        for (int n = 1; n <= PsychoFragen; ++n)
            alle << n;
        QTest::newRow("13 Akut") << QList<int>{1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16} << 260 << 80;
        QTest::newRow("alle 23 Akut") << alle << 320 << 220;
    }

    void psychoSummenUngekappt() {
        QFETCH(QList<int>, akutFragen);
        QFETCH(int, essenz23);
        QFETCH(int, essenz38);
        for (int n : akutFragen)
            satz.Antworten[n][0] = QStringLiteral("Akut");
        Bewertung(satz, katalog);
        QCOMPARE(satz.Punkte[23][0], essenz23);
        QCOMPARE(satz.Punkte[38][0], essenz38);
    }

    void fuellwoerter() {
        for (int n = 0; n <= PsychoFragen; ++n)
            satz.Antworten[n][0] = QStringLiteral("Ja");
        for (int n = PsychoFragen + 1; n < Zeilen; ++n)
            satz.Antworten[n][0] = QStringLiteral("Akut");
        Bewertung(satz, katalog);
        for (int n = 0; n <= PsychoFragen; ++n)
            QCOMPARE(satz.Antworten[n][0], QStringLiteral("Ja"));
        for (int n = PsychoFragen + 1; n < Zeilen; ++n)
            QCOMPARE(satz.Antworten[n][0], QStringLiteral("-Frei-"));
        // Rows 24..38 never score, whatever they held.
        QCOMPARE(satz.Punkte[23][0], 16 * 13);
    }

    void psychoGruppeAbgewaehlt() {
        satz.GruppeAktiv[0] = false;
        for (int n = 0; n < Zeilen; ++n) {
            satz.Antworten[n][0] = QStringLiteral("Akut");
            satz.Punkte[n][0] = 99;
        }
        Bewertung(satz, katalog);
        for (int n = 0; n <= PsychoFragen; ++n)
            QCOMPARE(satz.Antworten[n][0], QStringLiteral("Abgewählt"));
        for (int n = PsychoFragen + 1; n < Zeilen; ++n)
            QCOMPARE(satz.Antworten[n][0], QStringLiteral("-Frei-"));
        for (int n = 1; n < Zeilen; ++n)
            QCOMPARE(satz.Punkte[n][0], 0);
    }

    // Columns 0..4 come from the answers alone, whatever they held; column 5 and row 0 stay. A
    // second run gives the same record.
    void vollstaendigNeuBerechnet() {
        for (int n = 0; n < Zeilen; ++n) {
            satz.Punkte[n].fill(77);
            for (int g = 0; g <= 4; ++g)
                satz.Antworten[n][g] = AlleWorte[(n + g) % AlleWorte.size()];
        }
        Bewertung(satz, katalog);
        const TestDatenSatz ersterLauf = satz;
        QCOMPARE(satz.Punkte[0], (std::array<std::uint16_t, PunkteSpalten>{77, 77, 77, 77, 77, 77}));
        for (int n = 1; n < Zeilen; ++n) {
            QCOMPARE(satz.Punkte[n][5], 77);
            // Statement n of group g answered with "Nein" or a marker scores 0.
            for (int g = 1; g <= 4; ++g)
                if ((n + g) % AlleWorte.size() >= 4)
                    QCOMPARE(satz.Punkte[n][g], 0);
        }

        Bewertung(satz, katalog);
        QCOMPARE(satz.Punkte, ersterLauf.Punkte);
        QCOMPARE(satz.Antworten, ersterLauf.Antworten);
    }

    // Relevance of statement n of groups 3 and 4 from the answers to statement n of groups 1 and 2.
    void relevanz_data() {
        QTest::addColumn<QString>("gruppe1");
        QTest::addColumn<QString>("gruppe2");
        QTest::addColumn<int>("summe");
        QTest::addColumn<bool>("relevant");
        const QString akut = QStringLiteral("Akut"), ja = QStringLiteral("Ja"), manchmal = QStringLiteral("Manchmal"),
                      weiss = QStringLiteral("Weißnicht"), nein = QStringLiteral("Nein");
        QTest::newRow("Manchmal Manchmal") << manchmal << manchmal << 42 << true;
        QTest::newRow("Manchmal Weißnicht") << manchmal << weiss << 32 << true;
        QTest::newRow("Weißnicht Manchmal") << weiss << manchmal << 28 << false;
        QTest::newRow("Manchmal allein") << manchmal << QString() << 24 << false;
        QTest::newRow("Weißnicht Weißnicht") << weiss << weiss << 18 << false;
        QTest::newRow("Akut allein") << akut << nein << 60 << true;
        QTest::newRow("Ja allein") << ja << QStringLiteral("Übergangen") << 40 << true;
        QTest::newRow("nur Gruppe 2 Akut") << QStringLiteral("Unwichtig") << akut << 46 << true;
        QTest::newRow("nur Gruppe 2 Ja") << QString() << ja << 31 << true;
        QTest::newRow("nur Gruppe 2 Manchmal") << nein << manchmal << 18 << false;
        QTest::newRow("nichts") << QString() << QString() << 0 << false;
    }

    void relevanz() {
        QFETCH(QString, gruppe1);
        QFETCH(QString, gruppe2);
        QFETCH(int, summe);
        QFETCH(bool, relevant);
        const int n = 12;
        satz.Antworten[n][1] = gruppe1;
        satz.Antworten[n][2] = gruppe2;
        // Answers in groups 0, 3 and 4 play no part.
        satz.Antworten[5][0] = QStringLiteral("Akut");
        satz.Antworten[n][3] = QStringLiteral("Akut");
        satz.Antworten[n][4] = QStringLiteral("Akut");
        Bewertung(satz, katalog);
        QCOMPARE(satz.Punkte[n][1] + satz.Punkte[n][2], summe);
        QCOMPARE(IstRelevant(satz, n), relevant);
        for (int i = 1; i < Zeilen; ++i)
            if (i != n)
                QVERIFY(!IstRelevant(satz, i));
    }

    // The rule reads the points of the last run: an answer changed since counts from the next run.
    void relevanzNachLetztemLauf() {
        satz.Antworten[7][1] = QStringLiteral("Ja");
        Bewertung(satz, katalog);
        QVERIFY(IstRelevant(satz, 7));
        satz.Antworten[7][1] = QStringLiteral("Nein");
        QVERIFY(IstRelevant(satz, 7));
        Bewertung(satz, katalog);
        QVERIFY(!IstRelevant(satz, 7));
    }
};

VENTREL_KERN_TEST_MAIN(TestBewertung)
#include "tst_bewertung.moc"
