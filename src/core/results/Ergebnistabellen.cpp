/*
 * Builds the four result tables of a test record as plain data. The diagnosis and evaluation grids
 * share BluetenZeile for number, name, points and total. The evaluation grid and bottle label put
 * each essence in the row numbered by its rank from RanglisteBilden. The person block pairs
 * captions with regionally formatted fields. Each builder starts from Kopftabelle or
 * Tabellendaten::Leer, fills the rows and sets the current cell last.
 */
#include "core/results/Ergebnistabellen.h"

#include "core/record/Regional.h"
#include "core/results/Auswertung.h"

namespace {

QString Zahl(int wert) {
    return QString::number(wert);
}

// The number, name and points of essence k, and its total, into one row of a grid with the
// point sources from `erstePunkte` on and the total at `summe`.
void BluetenZeile(QList<Tabellenzelle>& zeile, const TestDatenSatz& daten, int k, int erstePunkte, int summe) {
    // Column 0 and column 1 are number and name in both grids that call this; only the point and
    // total columns differ, so their positions are passed in.
    zeile[0].Text = Zahl(k);
    zeile[1].Text = daten.BluetenNamen[k];
    for (int quelle = 0; quelle < PunkteSpalten; ++quelle)
        zeile[erstePunkte + quelle].Text = Zahl(daten.Punkte[k][quelle]);
    zeile[summe].Text = Zahl(daten.BluetenSumme[k]);
}

} // namespace

// The column is checked against the row's own length, so a short row yields empty text instead of
// an out-of-range access.
QString Tabellendaten::Text(int zeile, int spalte) const {
    if (zeile < 0 || zeile >= ZeilenAnzahl() || spalte < 0 || spalte >= Zeilen[zeile].size())
        return {};
    return Zeilen[zeile][spalte].Text;
}

Tabellendaten Tabellendaten::Leer(int zeilen, int spalten) {
    Tabellendaten tabelle;
    tabelle.Spalten.resize(spalten);
    // Every row gets `spalten` empty cells, which keeps the rule that each row has a cell per
    // column.
    tabelle.Zeilen.resize(zeilen, QList<Tabellenzelle>(spalten));
    return tabelle;
}

Tabellendaten DiagnoseTabelle(const TestDatenSatz& daten) {
    namespace D = Diagnosespalten;
    Tabellendaten tabelle = Kopftabelle(D::Koepfe);
    // Row 0 keeps the headers from Kopftabelle, and the new rows get D::Anzahl empty cells.
    // Essence k then fills row k.
    tabelle.Zeilen.resize(Zeilen, QList<Tabellenzelle>(D::Anzahl));
    for (int k = 1; k <= AnzahlBlueten; ++k) {
        BluetenZeile(tabelle.Zeilen[k], daten, k, D::ErstePunkte, D::Summe);
        // Answer group g (0 is psychosomatic) lands in column ErsteAntwort + g; with LetzteGruppe
        // 4 that is five columns.
        for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
            tabelle.Zeilen[k][D::ErsteAntwort + gruppe].Text = daten.Antworten[k][gruppe];
    }
    tabelle.AktuelleZeile = AnzahlBlueten;
    tabelle.AktuelleSpalte = D::Anzahl - 1;
    return tabelle;
}

Tabellendaten BewertungsTabelle(const TestDatenSatz& daten) {
    namespace B = Bewertungsspalten;
    Tabellendaten tabelle = Kopftabelle(B::Koepfe);
    for (const RangPlatz& platz : RanglisteBilden(daten)) {
        // The table is resized to hold row Rang, so rank 3 gives four rows with the header. Since
        // resize also shortens, ranks are expected in rising order.
        tabelle.Zeilen.resize(platz.Rang + 1, QList<Tabellenzelle>(B::Anzahl));
        BluetenZeile(tabelle.Zeilen[platz.Rang], daten, platz.Bluete, B::ErstePunkte, B::Summe);
        tabelle.AktuelleZeile = platz.Rang;
    }
    tabelle.AktuelleSpalte = B::Summe;
    return tabelle;
}

Tabellendaten AufkleberTabelle(const TestDatenSatz& daten) {
    namespace R = Aufkleberspalten;
    Tabellendaten tabelle = Kopftabelle(R::Koepfe);
    for (const RangPlatz& platz : RanglisteBilden(daten)) {
        tabelle.Zeilen.resize(platz.Rang + 1, QList<Tabellenzelle>(R::Anzahl));
        QList<Tabellenzelle>& zeile = tabelle.Zeilen[platz.Rang];
        zeile[R::Rang].Text = Zahl(platz.Rang);
        zeile[R::Nummer].Text = Zahl(platz.Bluete);
        // Name and total carry their own alignment, which overrides the column's.
        zeile[R::Name] = {daten.BluetenNamen[platz.Bluete], Zellausrichtung::Zentriert};
        zeile[R::Summe] = {Zahl(daten.BluetenSumme[platz.Bluete]), Zellausrichtung::LinksUnten};
        tabelle.AktuelleZeile = platz.Rang;
    }
    tabelle.AktuelleSpalte = R::Summe;
    return tabelle;
}

Tabellendaten DatenfeldTabelle(const TestDatenSatz& daten) {
    namespace P = Datenfeldspalten;
    Tabellendaten tabelle = Tabellendaten::Leer(P::Zeilen, P::Anzahl);
    for (Tabellenspalte& spalte : tabelle.Spalten)
        spalte.Breite = P::Breite;
    tabelle.Spalten[0].Fest = Zellausrichtung::Zentriert;
    const QString zeilen[P::Zeilen][P::Anzahl] = {
        {QStringLiteral("Vorname:"), daten.Vorname},
        {QStringLiteral("Nachname:"), daten.Nachname},
        {QStringLiteral("Geburtstag:"), QStringLiteral(" am ") + Regional::KurzDatum(daten.Geburtstag)},
        {QStringLiteral("Sternzeichen:"), daten.Sternzeichen},
        {QStringLiteral("Alter:"), QLatin1Char(' ') + Regional::ZahlText(daten.Alter) + QStringLiteral(" Jahren")},
        {QStringLiteral("Test Datum:"), QStringLiteral(" vom ") + Regional::KurzDatum(daten.TestDatum)},
    };
    for (int zeile = 0; zeile < P::Zeilen; ++zeile)
        for (int spalte = 0; spalte < P::Anzahl; ++spalte)
            tabelle.Zeilen[zeile][spalte].Text = zeilen[zeile][spalte];
    // Only the Vorname value is set to LinksUnten. The other values keep the column's Allgemein,
    // while column 0 is centred through Fest.
    tabelle.Zeilen[0][1].Ausrichtung = Zellausrichtung::LinksUnten;
    tabelle.AktuelleZeile = P::Zeilen - 1;
    tabelle.AktuelleSpalte = P::Anzahl - 1;
    return tabelle;
}

Ergebnistabellen ErgebnisTabellen(const TestDatenSatz& daten) {
    // Aggregate initialisation is positional, so this order must match the fields Name, Rezept,
    // Bewertung, Diagnose.
    return {DatenfeldTabelle(daten), AufkleberTabelle(daten), BewertungsTabelle(daten), DiagnoseTabelle(daten)};
}
