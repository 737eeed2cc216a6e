/*
 * Checks the four result tables against the evaluated record they are built from. Each test reads
 * a fixture, runs Auswerten, builds a table and compares its header row with the matching Koepfe
 * array, its shape with Rechteckig, and each cell's text with the record field it comes from. Row
 * 0 is the header, so data rows count from 1: by essence number in the diagnose table, by rank in
 * the two ranked tables. The tests also pin where each table leaves its current cell and what a
 * record with no ranked essence gives.
 */
#include "KernTestHilfe.h"

#include "core/record/TestDaten.h"
#include "core/results/Auswertung.h"
#include "core/results/Ergebnistabellen.h"

// The four tables of a result as the core gives them from a record: their shape read from the
// column tables, every cell from the record's fields.
class TestErgebnistabellen : public QObject {
    Q_OBJECT

    static TestDatenSatz Ausgewertet(const QString& fixture) {
        // The tables are compared with evaluated fields such as BluetenSumme, so Auswerten must
        // run on the read record before any table is built.
        TestDatenSatz satz = Gelesen(fixture);
        Auswerten(satz);
        return satz;
    }

    // Every row has a cell per column.
    static void Rechteckig(const Tabellendaten& tabelle) {
        // Every entry of Zeilen is checked, so a single short or long row anywhere fails the test.
        for (const QList<Tabellenzelle>& zeile : tabelle.Zeilen)
            QCOMPARE(zeile.size(), tabelle.SpaltenAnzahl());
    }

    // N is deduced from the array reference, so the column count must equal the Koepfe array's
    // length exactly; row 0 must then carry each header text, and each column its width and Fest
    // value, in the array's order.
    template <std::size_t N> static void KopfWieTabelle(const Tabellendaten& tabelle, const Spaltenkopf (&spalten)[N]) {
        QCOMPARE(tabelle.SpaltenAnzahl(), static_cast<int>(N));
        for (std::size_t i = 0; i < N; ++i) {
            // Kopf is UTF-8 text and is turned into a QString before it is compared with the
            // header cell.
            QCOMPARE(tabelle.Text(0, int(i)), QString::fromUtf8(spalten[i].Kopf));
            QCOMPARE(tabelle.Spalten[i].Breite, spalten[i].Breite);
            QCOMPARE(tabelle.Spalten[i].Fest, spalten[i].Fest);
        }
    }

private Q_SLOTS:
    void diagnose_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("with birthday") << "juergen_weiss.vtr";
        QTest::newRow("without birthday") << "ohne_geburtstag.vtr";
    }

    void diagnose() {
        QFETCH(QString, fixture);
        const TestDatenSatz satz = Ausgewertet(fixture);
        // The diagnose table lists essences in their own numbering, one row each, even those with
        // no points.
        const Tabellendaten tabelle = DiagnoseTabelle(satz);
        namespace D = Diagnosespalten;
        KopfWieTabelle(tabelle, D::Koepfe);
        Rechteckig(tabelle);
        // One header row plus a row per essence: with the catalog's 38 essences that is 39 rows.
        QCOMPARE(tabelle.ZeilenAnzahl(), AnzahlBlueten + 1);
        for (int k = 1; k <= AnzahlBlueten; ++k) {
            QCOMPARE(tabelle.Text(k, D::Nummer), QString::number(k));
            QCOMPARE(tabelle.Text(k, D::Name), satz.BluetenNamen[k]);
            // Point columns follow each other from ErstePunkte, one per source, each the plain
            // QString::number of the point value.
            for (int quelle = 0; quelle < PunkteSpalten; ++quelle)
                QCOMPARE(tabelle.Text(k, D::ErstePunkte + quelle), QString::number(satz.Punkte[k][quelle]));
            QCOMPARE(tabelle.Text(k, D::Summe), QString::number(satz.BluetenSumme[k]));
            // Answer columns run from ErsteAntwort for groups 0 up to LetzteGruppe inclusive, with
            // the answer text copied unchanged.
            for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
                QCOMPARE(tabelle.Text(k, D::ErsteAntwort + gruppe), satz.Antworten[k][gruppe]);
        }
        // After building, the current cell is the last essence row in the last column.
        QCOMPARE(tabelle.AktuelleZeile, AnzahlBlueten);
        QCOMPARE(tabelle.AktuelleSpalte, D::Anzahl - 1);
    }

    void rangfolge() {
        const TestDatenSatz satz = Ausgewertet(QStringLiteral("juergen_weiss.vtr"));
        const std::vector<RangPlatz> rangliste = RanglisteBilden(satz);
        // Guards the loop below, which would pass without checking anything on an empty ranking.
        QVERIFY(!rangliste.empty());

        const Tabellendaten bewertung = BewertungsTabelle(satz);
        KopfWieTabelle(bewertung, Bewertungsspalten::Koepfe);
        Rechteckig(bewertung);
        const Tabellendaten rezept = AufkleberTabelle(satz);
        KopfWieTabelle(rezept, Aufkleberspalten::Koepfe);
        Rechteckig(rezept);
        // Both ranked tables hold one header row plus exactly one row per ranked essence.
        QCOMPARE(bewertung.ZeilenAnzahl(), int(rangliste.size()) + 1);
        QCOMPARE(rezept.ZeilenAnzahl(), int(rangliste.size()) + 1);
        for (const RangPlatz& platz : rangliste) {
            const int k = platz.Bluete;
            // Rows are addressed by rank, so row r holds the essence ranked r; the Nummer column
            // shows the essence number, not the rank.
            QCOMPARE(bewertung.Text(platz.Rang, Bewertungsspalten::Nummer), QString::number(k));
            QCOMPARE(bewertung.Text(platz.Rang, Bewertungsspalten::Summe), QString::number(satz.BluetenSumme[k]));
            QCOMPARE(rezept.Text(platz.Rang, Aufkleberspalten::Rang), QString::number(platz.Rang));
            QCOMPARE(rezept.Text(platz.Rang, Aufkleberspalten::Name), satz.BluetenNamen[k]);
            // The label's name and total stand each in their own way in every ranked row.
            QCOMPARE(rezept.Zeilen[platz.Rang][Aufkleberspalten::Name].Ausrichtung, Zellausrichtung::Zentriert);
            QCOMPARE(rezept.Zeilen[platz.Rang][Aufkleberspalten::Summe].Ausrichtung, Zellausrichtung::LinksUnten);
        }
        // Unlike the diagnose table, the current cell ends on the last ranked row in the Summe
        // column, not the last column.
        QCOMPARE(bewertung.AktuelleZeile, int(rangliste.size()));
        QCOMPARE(bewertung.AktuelleSpalte, Bewertungsspalten::Summe);
    }

    // No essence reaches the least value: both ranked tables keep their header row only.
    void leereRangliste() {
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        // Points are cleared before Auswerten, so the empty ranking comes from the evaluation
        // itself.
        for (auto& zeile : satz.Punkte)
            zeile.fill(0);
        Auswerten(satz);
        // ErgebnisTabellen builds the tables together from one record.
        const Ergebnistabellen tabellen = ErgebnisTabellen(satz);
        QCOMPARE(tabellen.Bewertung.ZeilenAnzahl(), 1);
        QCOMPARE(tabellen.Rezept.ZeilenAnzahl(), 1);
        // The diagnose table keeps every essence row even when all points are zero.
        QCOMPARE(tabellen.Diagnose.ZeilenAnzahl(), AnzahlBlueten + 1);
        // With no data rows the current row stays on the header row, 0.
        QCOMPARE(tabellen.Bewertung.AktuelleZeile, 0);
    }

    void datenfeld() {
        const TestDatenSatz satz = Ausgewertet(QStringLiteral("ohne_geburtstag.vtr"));
        // A caption and value sheet: column 0 holds the captions, column 1 the record's values.
        const Tabellendaten tabelle = DatenfeldTabelle(satz);
        Rechteckig(tabelle);
        QCOMPARE(tabelle.ZeilenAnzahl(), Datenfeldspalten::Zeilen);
        QCOMPARE(tabelle.Text(0, 0), QStringLiteral("Vorname:"));
        QCOMPARE(tabelle.Text(0, 1), satz.Vorname);
        QCOMPARE(tabelle.Text(1, 1), satz.Nachname);
        // No birthday: the row stays, with the zero date's text.
        QCOMPARE(tabelle.Text(2, 1), QStringLiteral(" am 00:00:00"));
        // Row 4 holds the age text, here with age 0.
        QCOMPARE(tabelle.Text(4, 1), QStringLiteral(" 0 Jahren"));
        // Value cells sit in the lower left, while column 0 is fixed centred.
        QCOMPARE(tabelle.Zeilen[0][1].Ausrichtung, Zellausrichtung::LinksUnten);
        QCOMPARE(tabelle.Spalten[0].Fest, Zellausrichtung::Zentriert);
        // Cells outside the table read empty.
        QCOMPARE(tabelle.Text(6, 0), QString());
        QCOMPARE(tabelle.Text(0, 2), QString());
    }
};

VENTREL_KERN_TEST_MAIN(TestErgebnistabellen)
#include "tst_ergebnistabellen.moc"
