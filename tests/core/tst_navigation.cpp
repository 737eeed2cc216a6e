/*
 * Drives FragenNavigation over the catalogue loaded into the global TestDaten and checks, through
 * a recording NavigationsAnzeige, which pages it shows and where it stops. Each slot builds a
 * navigator on TestDaten, the catalogue and the shared Protokoll, and must point protokoll.nav at
 * it before the first call, because every log entry reads the navigator's position.
 */
#include "KernTestHilfe.h"

#include "core/questionnaire/Katalog.h"
#include "core/questionnaire/Navigation.h"
#include "core/record/TestDaten.h"

namespace {
// Records what the navigation asks the screen to do, with the position at that moment.
class Protokoll final : public NavigationsAnzeige {
public:
    const FragenNavigation* nav = nullptr;
    QStringList Schritte;

    void FrageAnzeigen() override {
        Schritte.append(QStringLiteral("Seite %1/%2").arg(nav->FrageNr).arg(nav->GruppenNr));
    }
    void ZurueckZeigen() override {}
    void AnfangErreicht() override { Schritte.append(QStringLiteral("Anfang")); }
    // Also logs the points of statement 38 in group 4, so the slot sees the answer was scored
    // before the end was reported.
    void TestEnde() override {
        Schritte.append(
            QStringLiteral("Ende %1/%2 Punkte %3").arg(nav->FrageNr).arg(nav->GruppenNr).arg(TestDaten.Punkte[38][4]));
    }
};
} // namespace

class TstNavigation : public QObject {
    Q_OBJECT

    Katalog katalog;
    Protokoll protokoll;

private Q_SLOTS:
    // Runs before every slot: a fresh record and catalogue, so answers and points from one slot
    // never reach the next.
    void init() {
        TestDaten = TestDatenSatz{};
        KatalogLaden(katalog, TestDaten);
    }

    // The last group ends on the empty page past group 4, then the test ends at (38, 4) after
    // scoring the answers.
    void testende() {
        TestDaten.GruppeAktiv[4] = true;
        FragenNavigation nav(TestDaten, katalog, protokoll);
        protokoll.nav = &nav;
        nav.GrupAktiv();
        // Only group 4 is active, so the first page shown is page 0 of group 4.
        QCOMPARE(protokoll.Schritte, QStringList{"Seite 0/4"});
        nav.FrageNr = 38;
        TestDaten.Antworten[38][4] = QStringLiteral("Akut");
        protokoll.Schritte.clear();
        nav.PlusRecord();
        // Moving on from 38 shows page 0 of group 5, past the last group, then ends the test with
        // the position put back to 38/4.
        QCOMPARE(protokoll.Schritte, QStringList({"Seite 0/5", "Ende 38/4 Punkte 25"}));
        QCOMPARE(nav.FrageNr, 38);
        QCOMPARE(nav.GruppenNr, 4);
    }

    void keineGruppeZeigtNichts() {
        FragenNavigation nav(TestDaten, katalog, protokoll);
        protokoll.nav = &nav;
        protokoll.Schritte.clear();
        nav.GrupAktiv();
        QVERIFY(protokoll.Schritte.isEmpty());
        // With no active group the position lands past the last group, nothing is shown, and
        // statement 38 of each group is marked Abgewählt.
        QCOMPARE(nav.GruppenNr, 5);
        QCOMPARE(nav.FrageNr, 0);
        for (int g = 0; g <= 4; ++g)
            QCOMPARE(TestDaten.Antworten[38][g], QStringLiteral("Abgewählt"));
    }

    void zurueckVomKopf_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Gruppe 1") << 1 << "Seite 23/0";
        QTest::newRow("Gruppe 2") << 2 << "Seite 38/1";
        QTest::newRow("Gruppe 3") << 3 << "Seite 38/2";
        QTest::newRow("Gruppe 4") << 4 << "Seite 38/3";
        QTest::newRow("hinter Gruppe 4") << 5 << "Seite 38/4";
        // Back from the head of a group shows the last page of the group before, 23 for group 0
        // and 38 for the others; from group 0 it reports the start.
        QTest::newRow("Gruppe 0") << 0 << "Anfang";
    }

    void zurueckVomKopf() {
        QFETCH(int, gruppe);
        QFETCH(QString, seite);
        FragenNavigation nav(TestDaten, katalog, protokoll);
        protokoll.nav = &nav;
        protokoll.Schritte.clear();
        nav.GruppenNr = gruppe;
        TestDaten.Punkte[38][1] = 40; // statement 38 counts, so the back skip stops there
        nav.FrageZurueck();
        QCOMPARE(protokoll.Schritte.first(), seite);
    }
};

VENTREL_KERN_TEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
