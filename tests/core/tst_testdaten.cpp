/*
 * Checks a record's starting state, the width of its point cells, and the three reset methods
 * NeuerTestLeeren, AbgebrochenesLesenLeeren and DateibrowserZurueckLeeren. Each reset test starts
 * from GefuellterSatz, in which every field holds a non-default value and each row's points and
 * totals hold the row number plus one. It then checks the fields the reset must clear and those it
 * must keep. ErgebnisseGeleert holds the checks shared by the first two resets.
 */
#include "KernTestHilfe.h"

#include "core/record/TestDaten.h"

// The three resets clear exactly their fields and leave row 0 and everything else alone.
class TestTestDaten : public QObject {
    Q_OBJECT

    static TestDatenSatz GefuellterSatz() {
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Anna");
        satz.Nachname = QStringLiteral("Berger");
        satz.TestDatum = 40000;
        satz.Geburtstag = 30000;
        satz.GeburtstagDatei = 30001;
        satz.Sternzeichen = QStringLiteral("Krebs");
        satz.Sternzeichen1 = QStringLiteral("Krebs");
        satz.Alter = 27.38f;
        satz.MaxWert = 120;
        satz.TestSumme = 999;
        satz.DateiGeladen = true;
        satz.GruppeAktiv.fill(true);
        satz.StartFrage = 3;
        satz.StartGruppe = 2;
        for (int i = 0; i < Zeilen; ++i) {
            // Row i holds i + 1 everywhere, so row 0 holds 1 and a cleared row shows as 0.
            satz.Punkte[i].fill(static_cast<std::uint16_t>(i + 1));
            satz.BluetenSumme[i] = static_cast<std::int16_t>(i + 1);
            satz.BluetenNamen[i] = QStringLiteral("Name %1").arg(i);
            // Every answer column holds Ja, so a column left alone by a reset stays visible.
            for (int g = 0; g < AntwortSpalten; ++g)
                satz.Antworten[i][g] = QStringLiteral("Ja");
        }
        return satz;
    }

    static void ErgebnisseGeleert(const TestDatenSatz& satz) {
        for (int i = 1; i < Zeilen; ++i) {
            for (int s = 0; s < PunkteSpalten; ++s)
                QCOMPARE(satz.Punkte[i][s], 0);
            // Answer columns 0 to 4 must be empty, while column 5 must still hold Ja, so the
            // resets clear only those five answer columns.
            for (int g = 0; g <= 4; ++g)
                QVERIFY(satz.Antworten[i][g].isEmpty());
            QCOMPARE(satz.Antworten[i][5], QStringLiteral("Ja"));
            QCOMPARE(satz.BluetenSumme[i], 0);
        }
        // Row 0 is never cleared.
        QCOMPARE(satz.Punkte[0][0], 1);
        QCOMPARE(satz.Antworten[0][0], QStringLiteral("Ja"));
        QCOMPARE(satz.BluetenSumme[0], 1);
    }

private Q_SLOTS:
    void anfangsZustandIstLeer() {
        const TestDatenSatz satz;
        for (int i = 0; i < Zeilen; ++i) {
            for (int s = 0; s < PunkteSpalten; ++s)
                QCOMPARE(satz.Punkte[i][s], 0);
            for (int g = 0; g < AntwortSpalten; ++g)
                QVERIFY(satz.Antworten[i][g].isEmpty());
            QVERIFY(satz.BluetenNamen[i].isEmpty());
        }
        // A default record has every group inactive.
        QCOMPARE(satz.GruppeAktiv, (std::array<bool, GruppenFelder>{}));
        QCOMPARE(satz.Geburtstag, 0.0);
    }

    void punkteHaltenMehrAls255() {
        TestDatenSatz satz;
        // 320 exceeds 255; an 8-bit cell would read back 320 − 256 = 64.
        satz.Punkte[23][0] = 320;
        QCOMPARE(satz.Punkte[23][0], 320);
    }

    void neuerTestBehaeltPersonUndGruppen() {
        TestDatenSatz satz = GefuellterSatz();
        // The argument becomes the new test date.
        satz.NeuerTestLeeren(45000);
        ErgebnisseGeleert(satz);
        QCOMPARE(satz.TestDatum, 45000.0);
        QCOMPARE(satz.MaxWert, 0);
        QCOMPARE(satz.TestSumme, 0.0);
        QVERIFY(satz.Sternzeichen.isEmpty());
        QCOMPARE(satz.StartFrage, 0);
        QCOMPARE(satz.StartGruppe, 0);
        QVERIFY(satz.NeuerTestFlag);
        QCOMPARE(satz.Vorname, QStringLiteral("Anna"));
        QCOMPARE(satz.Nachname, QStringLiteral("Berger"));
        // Both birthdays, the age, the loaded flag, the active groups, Sternzeichen1 and the
        // essence names survive this reset, while Sternzeichen is cleared.
        QCOMPARE(satz.Geburtstag, 30000.0);
        QCOMPARE(satz.GeburtstagDatei, 30001.0);
        QCOMPARE(satz.Alter, 27.38f);
        QVERIFY(satz.DateiGeladen);
        QVERIFY(satz.GruppeAktiv[3]);
        QCOMPARE(satz.Sternzeichen1, QStringLiteral("Krebs"));
        QCOMPARE(satz.BluetenNamen[5], QStringLiteral("Name 5"));
    }

    void abgebrochenesLesenLeertPersonUndTest() {
        TestDatenSatz satz = GefuellterSatz();
        satz.AbgebrochenesLesenLeeren();
        ErgebnisseGeleert(satz);
        QVERIFY(!satz.DateiGeladen);
        QVERIFY(satz.Vorname.isEmpty());
        QVERIFY(satz.Nachname.isEmpty());
        QVERIFY(satz.Sternzeichen.isEmpty());
        QCOMPARE(satz.Geburtstag, 0.0);
        QCOMPARE(satz.GeburtstagDatei, 0.0);
        QCOMPARE(satz.Alter, 0.0f);
        QCOMPARE(satz.MaxWert, 0);
        QCOMPARE(satz.TestSumme, 0.0);
        // This reset takes no date, so the test date keeps its old value.
        QCOMPARE(satz.TestDatum, 40000.0);
        QCOMPARE(satz.BluetenNamen[5], QStringLiteral("Name 5"));
    }

    void dateibrowserZurueckLeertNurDiePerson() {
        TestDatenSatz satz = GefuellterSatz();
        // The argument becomes the test date, as with NeuerTestLeeren.
        satz.DateibrowserZurueckLeeren(45000);
        QVERIFY(!satz.DateiGeladen);
        QVERIFY(satz.Vorname.isEmpty());
        QVERIFY(satz.Nachname.isEmpty());
        QVERIFY(satz.Sternzeichen.isEmpty());
        // The birthday read from a file is cleared, while the typed one, checked below, stays.
        QCOMPARE(satz.GeburtstagDatei, 0.0);
        QCOMPARE(satz.Alter, 0.0f);
        QCOMPARE(satz.TestDatum, 45000.0);
        // Points, answers, totals and the typed birthday stay.
        QCOMPARE(satz.Geburtstag, 30000.0);
        QCOMPARE(satz.Punkte[7][2], 8);
        QCOMPARE(satz.Antworten[7][2], QStringLiteral("Ja"));
        QCOMPARE(satz.MaxWert, 120);
    }
};

VENTREL_KERN_TEST_MAIN(TestTestDaten)
#include "tst_testdaten.moc"
