/*
 * Checks SternzeichenZuordnung, which writes a sign's points into column 5 of a record's points
 * and rewrites the caller's text to Fehler when it is not exactly one sign name. Each test starts
 * from a record whose every cell holds the marker Vorher, so NurGesetzt can tell which cells were
 * written: column 5 of the listed essences must hold SternzeichenPunkte, and every other cell must
 * hold the marker.
 */
#include "KernTestHilfe.h"

#include "core/selection/SternzeichenZuordnung.h"

#include <set>

// QTest columns can carry a std::set<int> only once it is declared as a metatype.
Q_DECLARE_METATYPE(std::set<int>)

namespace {

// A value no sign sets, so that a test sees which cells were written.
constexpr std::uint16_t Vorher = 7;

TestDatenSatz SatzMitMarken() {
    TestDatenSatz satz;
    // Every column of every row is filled, row 0 included, so that a write anywhere shows.
    for (auto& zeile : satz.Punkte)
        zeile.fill(Vorher);
    return satz;
}

// Column 5 holds 20 exactly for the given essences; every other cell still holds the marker.
void NurGesetzt(const TestDatenSatz& satz, const std::set<int>& blueten) {
    for (int e = 0; e < Zeilen; ++e) {
        for (int s = 0; s < PunkteSpalten; ++s) {
            // Row 0 and the columns other than 5 are checked as well, so a write outside the
            // sign's cells fails here.
            const bool gesetzt = s == 5 && blueten.count(e) > 0;
            QVERIFY2(satz.Punkte[e][s] == (gesetzt ? SternzeichenPunkte : Vorher),
                     qPrintable(QStringLiteral("Essenz %1, Spalte %2: %3").arg(e).arg(s).arg(satz.Punkte[e][s])));
        }
    }
}

} // namespace

class TestSternzeichenZuordnung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jedesZeichen_data() {
        QTest::addColumn<QString>("stern");
        QTest::addColumn<std::set<int>>("blueten");
        // Each row lists exactly the essences of one sign, so an essence missing or extra in the
        // function makes NurGesetzt fail.
        QTest::newRow("Wassermann") << QStringLiteral("Wassermann") << std::set<int>{3, 6, 18, 34};
        QTest::newRow("Fische") << QStringLiteral("Fische") << std::set<int>{2, 4, 9, 16, 21, 24, 27};
        QTest::newRow("Widder") << QStringLiteral("Widder") << std::set<int>{7, 15, 18, 31};
        QTest::newRow("Stier") << QStringLiteral("Stier") << std::set<int>{3, 7, 8, 15, 20, 37};
        QTest::newRow("Zwillinge") << QStringLiteral("Zwillinge") << std::set<int>{18, 28};
        QTest::newRow("Krebs") << QStringLiteral("Krebs") << std::set<int>{1, 2, 8, 15, 16, 20, 38};
        QTest::newRow("Löwe") << QStringLiteral("Löwe") << std::set<int>{3, 14, 15, 29};
        QTest::newRow("Jungfrau") << QStringLiteral("Jungfrau") << std::set<int>{10, 19, 24, 32};
        QTest::newRow("Waage") << QStringLiteral("Waage") << std::set<int>{1, 4, 5, 14, 28};
        QTest::newRow("Skorpion") << QStringLiteral("Skorpion") << std::set<int>{8, 10, 11, 15, 22, 31, 32};
        QTest::newRow("Schütze") << QStringLiteral("Schütze") << std::set<int>{3, 9, 11, 31};
        QTest::newRow("Steinbock") << QStringLiteral("Steinbock") << std::set<int>{1, 21, 22, 24, 27, 32, 38};
    }

    // Each sign sets its essences and nothing else; the caller's text stays as it was. A second
    // call for the same sign changes nothing.
    void jedesZeichen() {
        QFETCH(QString, stern);
        QFETCH(std::set<int>, blueten);
        TestDatenSatz satz = SatzMitMarken();
        QString text = stern;
        // text is passed as a modifiable string; for a valid sign it must come back unchanged.
        SternzeichenZuordnung(text, satz);
        QCOMPARE(text, stern);
        NurGesetzt(satz, blueten);

        // This keeps a copy of all points after the first call, to compare against after the
        // second call.
        const auto nachErstem = satz.Punkte;
        SternzeichenZuordnung(text, satz);
        QCOMPARE(text, stern);
        QCOMPARE(satz.Punkte, nachErstem);
    }

    // The points are set, not added: Holly, in both signs, holds 20 and not 40.
    void grenzzoneKrebsLoewe() {
        TestDatenSatz satz = SatzMitMarken();
        QString erstes = QStringLiteral("Krebs");
        QString zweites = QStringLiteral("Löwe");
        SternzeichenZuordnung(erstes, satz);
        SternzeichenZuordnung(zweites, satz);
        // The expected set is the union of the two signs' sets. Essence 15 belongs to both, and
        // NurGesetzt still expects SternzeichenPunkte there.
        NurGesetzt(satz, {1, 2, 3, 8, 14, 15, 16, 20, 29, 38});
    }

    void keinEinzelnesZeichen_data() {
        QTest::addColumn<QString>("stern");
        // Only an exact sign name counts, so letter case, a trailing space, the spelling without
        // umlaut and the combined border-zone text all fail.
        QTest::newRow("leer") << QString();
        QTest::newRow("Grenzzone") << QStringLiteral("Krebs / Löwe");
        QTest::newRow("kleingeschrieben") << QStringLiteral("krebs");
        QTest::newRow("Leerzeichen dahinter") << QStringLiteral("Krebs ");
        QTest::newRow("ohne Umlaut") << QStringLiteral("Loewe");
        QTest::newRow("kein Sternzeichen") << QStringLiteral("kein Sternzeichen");
        QTest::newRow("Fehler") << QStringLiteral("Fehler");
    }

    void keinEinzelnesZeichen() {
        QFETCH(QString, stern);
        TestDatenSatz satz = SatzMitMarken();
        SternzeichenZuordnung(stern, satz);
        // Even the input Fehler ends as Fehler, and no cell is written for any of these.
        QCOMPARE(stern, QStringLiteral("Fehler"));
        NurGesetzt(satz, {});
    }
};

VENTREL_KERN_TEST_MAIN(TestSternzeichenZuordnung)
#include "tst_sternzeichenzuordnung.moc"
