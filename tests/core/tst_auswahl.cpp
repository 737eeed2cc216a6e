/*
 * Checks SternzeichenWerten, which settles which of one or two zodiac signs count and marks their
 * essences in points column 5, and the three group-choice calls, which rewrite GruppeAktiv. Each
 * check is data-driven: a _data slot lists rows, and the matching slot builds a fresh
 * TestDatenSatz from one row, makes one call and compares the fields that call touches. Gewertet
 * reduces the points to the set of scored essence indices, so rows can name essences instead of
 * spelling out point tables.
 */
#include "KernTestHilfe.h"

#include "core/selection/Auswahl.h"
#include "core/selection/SternzeichenZuordnung.h"

#include <set>

// Registered so std::set<int> can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(std::set<int>)

using Gruppen = std::array<bool, GruppenFelder>;
// Registered through the alias, because std::array<bool, GruppenFelder> written out holds a comma
// that the macro would take as splitting its argument.
Q_DECLARE_METATYPE(Gruppen)

namespace {

// The essences whose zodiac column holds points.
std::set<int> Gewertet(const TestDatenSatz& satz) {
    // Only whether a point value is nonzero counts, not its size; row 0 is scanned as well.
    std::set<int> blueten;
    for (int e = 0; e < Zeilen; ++e)
        if (satz.Punkte[e][5] != 0)
            blueten.insert(e);
    return blueten;
}

} // namespace

// The selection rules without the dialog: weighted signs and the chosen groups.
class TestAuswahl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sternzeichenWerten_data() {
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<bool>("ohne");
        QTest::addColumn<bool>("stern1");
        QTest::addColumn<bool>("stern2");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("danach1");
        QTest::addColumn<QString>("danach2");
        QTest::addColumn<std::set<int>>("blueten");
        // With both border signs chosen, the two sets merge and essence 15, which lies in both,
        // appears once. With one sign chosen, that sign becomes the whole sign and the other part
        // is emptied. With none chosen, all three fields are emptied, yet a sign already "kein
        // Sternzeichen" keeps that text. 'ohne' sets "kein Sternzeichen", keeps the first part,
        // clears the second and scores nothing.
        QTest::newRow("ein Zeichen") << "Löwe" << false << true << false << "Löwe"
                                     << "Löwe"
                                     << "" << std::set<int>{3, 14, 15, 29};
        QTest::newRow("ohne Wertung") << "Löwe" << true << false << false << "kein Sternzeichen"
                                      << "Löwe"
                                      << "" << std::set<int>{};
        QTest::newRow("Grenze: beide") << "Krebs / Löwe" << false << true << true << "Krebs / Löwe"
                                       << "Krebs"
                                       << "Löwe" << std::set<int>{1, 2, 3, 8, 14, 15, 16, 20, 29, 38};
        QTest::newRow("Grenze: erstes") << "Krebs / Löwe" << false << true << false << "Krebs"
                                        << "Krebs"
                                        << "" << std::set<int>{1, 2, 8, 15, 16, 20, 38};
        QTest::newRow("Grenze: zweites") << "Krebs / Löwe" << false << false << true << "Löwe"
                                         << ""
                                         << "Löwe" << std::set<int>{3, 14, 15, 29};
        QTest::newRow("Grenze: keines") << "Krebs / Löwe" << false << false << false << ""
                                        << ""
                                        << "" << std::set<int>{};
        QTest::newRow("Grenze: ohne") << "Krebs / Löwe" << true << false << false << "kein Sternzeichen"
                                      << "Krebs"
                                      << "" << std::set<int>{};
        QTest::newRow("kein Sternzeichen bleibt")
            << "kein Sternzeichen" << false << false << false << "kein Sternzeichen"
            << ""
            << "" << std::set<int>{};
    }
    void sternzeichenWerten() {
        QFETCH(QString, sternzeichen);
        QFETCH(bool, ohne);
        QFETCH(bool, stern1);
        QFETCH(bool, stern2);
        QFETCH(QString, danach);
        QFETCH(QString, danach1);
        QFETCH(QString, danach2);
        QFETCH(std::set<int>, blueten);
        TestDatenSatz satz;
        satz.Sternzeichen = sternzeichen;
        // Splits the sign as a record holds it: for "Krebs / Löwe" the separator is at 5, so
        // left(5) gives "Krebs" and mid(8), skipping the three characters of " / ", gives "Löwe".
        // With no separator the second part stays a null QString, which compares equal to an empty
        // expected text.
        const qsizetype trenner = sternzeichen.indexOf(QStringLiteral(" / "));
        satz.Sternzeichen1 = trenner < 0 ? sternzeichen : sternzeichen.left(trenner);
        satz.Sternzeichen2 = trenner < 0 ? QString() : sternzeichen.mid(trenner + 3);
        SternzeichenWerten(ohne, stern1, stern2, satz);
        QCOMPARE(satz.Sternzeichen, danach);
        QCOMPARE(satz.Sternzeichen1, danach1);
        QCOMPARE(satz.Sternzeichen2, danach2);
        QCOMPARE(Gewertet(satz), blueten);
    }

    // Each step on a record, from a given choice of groups; index 5 is the whole test.
    void gruppenWahl_data() {
        QTest::addColumn<Gruppen>("vorher");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<Gruppen>("nachher");
        // Expected rules: abwählen clears groups 0..4 and leaves index 5 as it was, ganz keeps
        // index 5 alone, switching a group on drops the whole test but keeps the other groups, and
        // switching one off never turns the whole test on.
        const Gruppen ganz{false, false, false, false, false, true};
        const Gruppen alle{true, true, true, true, true, true};
        QTest::newRow("öffnen") << alle << "abwählen" << ganz;
        QTest::newRow("öffnen ohne ganzen Test")
            << Gruppen{true, false, true, false, false, false} << "abwählen" << Gruppen{};
        QTest::newRow("ganzer Test") << Gruppen{false, true, false, true, false, false} << "ganz" << ganz;
        QTest::newRow("Gruppe an") << ganz << "an 2" << Gruppen{false, false, true, false, false, false};
        QTest::newRow("Psycho an") << ganz << "an 0" << Gruppen{true, false, false, false, false, false};
        QTest::newRow("letzte Gruppe an") << Gruppen{true, false, false, false, false, false} << "an 4"
                                          << Gruppen{true, false, false, false, true, false};
        QTest::newRow("Gruppe aus lässt ganzen Test")
            << Gruppen{false, false, true, false, false, true} << "aus 2" << ganz;
        QTest::newRow("Gruppe aus") << Gruppen{true, false, true, false, false, false} << "aus 0"
                                    << Gruppen{false, false, true, false, false, false};
    }
    void gruppenWahl() {
        QFETCH(Gruppen, vorher);
        QFETCH(QString, schritt);
        QFETCH(Gruppen, nachher);
        TestDatenSatz satz;
        satz.GruppeAktiv = vorher;
        if (schritt == QStringLiteral("abwählen")) {
            EinzelneGruppenAbwaehlen(satz);
        } else if (schritt == QStringLiteral("ganz")) {
            GanzenTestWaehlen(satz);
        } else {
            // A step such as "aus 2" splits into "aus" and "2" and becomes GruppeWaehlen(2, false,
            // satz); any first word but "an" means off.
            const QStringList teile = schritt.split(QLatin1Char(' '));
            GruppeWaehlen(teile.at(1).toInt(), teile.at(0) == QStringLiteral("an"), satz);
        }
        QCOMPARE(satz.GruppeAktiv, nachher);
    }
};

VENTREL_KERN_TEST_MAIN(TestAuswahl)
#include "tst_auswahl.moc"
