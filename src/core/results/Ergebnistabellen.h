#pragma once

#include "core/record/TestDaten.h"

#include <QList>
#include <QString>
#include <iterator>
#include <optional>

// The four tables of a result: the person block, the bottle label, the evaluation grid and the
// diagnosis grid, as data. The grid control shows a table, a picture of a table paints it for the
// printer; neither decides what stands in it.

// How a cell's text stands in its cell. Zentriert: centred both ways. LinksUnten: left and at the
// bottom. Allgemein: text left, numbers right, vertically centred.
enum class Zellausrichtung { Allgemein, Zentriert, LinksUnten };

// One column of a table: its least width in twips (a longer text widens it), the alignment of its
// fixed cells (for column 0: the whole column) and of its data cells.
struct Tabellenspalte {
    int Breite = 960;
    Zellausrichtung Fest = Zellausrichtung::Allgemein;
    Zellausrichtung Daten = Zellausrichtung::Allgemein;
    friend bool operator==(const Tabellenspalte&, const Tabellenspalte&) = default;
};

// One cell: its text and, where it differs from its column's, its own alignment.
struct Tabellenzelle {
    QString Text;
    std::optional<Zellausrichtung> Ausrichtung;
    friend bool operator==(const Tabellenzelle&, const Tabellenzelle&) = default;
};

// A table: row 0 is the fixed row, column 0 the fixed column. Every row has a cell per column.
// The current cell names the cell a fill left current (the first key column of a sort).
struct Tabellendaten {
    QList<Tabellenspalte> Spalten;
    QList<QList<Tabellenzelle>> Zeilen;
    int AktuelleZeile = 0;
    int AktuelleSpalte = 0;

    int ZeilenAnzahl() const { return static_cast<int>(Zeilen.size()); }
    int SpaltenAnzahl() const { return static_cast<int>(Spalten.size()); }
    // The text of a cell; empty outside the table.
    QString Text(int zeile, int spalte) const;
    // A table of the given size with empty cells.
    static Tabellendaten Leer(int zeilen, int spalten);
    friend bool operator==(const Tabellendaten&, const Tabellendaten&) = default;
};

// A column as the tables below declare it: its header text, least width and fixed alignment.
struct Spaltenkopf {
    const char* Kopf;
    int Breite;
    Zellausrichtung Fest;
};

namespace Diagnosespalten {
// The diagnosis grid: number, name, the six point sources, total, the five answer columns.
inline constexpr Spaltenkopf Koepfe[] = {
    {"Nr.", 340, Zellausrichtung::Zentriert},      {"Blüten Name", 1400, Zellausrichtung::Zentriert},
    {"Psyo.", 540, Zellausrichtung::LinksUnten},   {"Gr.1", 500, Zellausrichtung::Allgemein},
    {"Gr.2", 500, Zellausrichtung::Allgemein},     {"Gr.3", 500, Zellausrichtung::Allgemein},
    {"Gr.4", 500, Zellausrichtung::Allgemein},     {"Stern", 530, Zellausrichtung::LinksUnten},
    {"Summe", 650, Zellausrichtung::Zentriert},    {"Psychoso.", 890, Zellausrichtung::Zentriert},
    {"Gruppe 1", 890, Zellausrichtung::Allgemein}, {"Gruppe 2", 890, Zellausrichtung::Allgemein},
    {"Gruppe 3", 890, Zellausrichtung::Allgemein}, {"Gruppe 4", 890, Zellausrichtung::Allgemein},
};
inline constexpr int Nummer = 0;
inline constexpr int Name = 1;
// The first of the point sources, one column per source of Punkte.
inline constexpr int ErstePunkte = 2;
inline constexpr int Summe = ErstePunkte + PunkteSpalten;
// The first of the answer columns, one per question group (psychosomatic, groups 1 to 4).
inline constexpr int ErsteAntwort = Summe + 1;
inline constexpr int Anzahl = ErsteAntwort + LetzteGruppe + 1;
static_assert(std::size(Koepfe) == Anzahl, "one header per column of the diagnosis grid");
} // namespace Diagnosespalten

namespace Bewertungsspalten {
// The evaluation grid: number, name, the six point sources, total.
inline constexpr Spaltenkopf Koepfe[] = {
    {"Nr.", 390, Zellausrichtung::Zentriert},         {"Blüten Name", 1700, Zellausrichtung::Zentriert},
    {"Psychoso.", 1000, Zellausrichtung::LinksUnten}, {"Wert Gr1", 1000, Zellausrichtung::Allgemein},
    {"Wert Gr2", 1000, Zellausrichtung::Allgemein},   {"Wert Gr3", 1000, Zellausrichtung::Allgemein},
    {"Wert Gr4", 1000, Zellausrichtung::Allgemein},   {"Sternwert", 1000, Zellausrichtung::LinksUnten},
    {" Summe ", 1000, Zellausrichtung::Zentriert},
};
inline constexpr int Nummer = 0;
inline constexpr int Name = 1;
inline constexpr int ErstePunkte = 2;
inline constexpr int Summe = ErstePunkte + PunkteSpalten;
inline constexpr int Anzahl = Summe + 1;
static_assert(std::size(Koepfe) == Anzahl, "one header per column of the evaluation grid");
} // namespace Bewertungsspalten

namespace Aufkleberspalten {
// The bottle label: rank, number, name, total.
inline constexpr Spaltenkopf Koepfe[] = {
    {"Rang", 550, Zellausrichtung::LinksUnten},
    {"Nr.", 350, Zellausrichtung::LinksUnten},
    {"Blüten Name", 1600, Zellausrichtung::LinksUnten},
    {"Wertung", 850, Zellausrichtung::Allgemein},
};
inline constexpr int Rang = 0;
inline constexpr int Nummer = 1;
inline constexpr int Name = 2;
inline constexpr int Summe = 3;
inline constexpr int Anzahl = Summe + 1;
static_assert(std::size(Koepfe) == Anzahl, "one header per column of the bottle label");
} // namespace Aufkleberspalten

namespace Datenfeldspalten {
// The person block: a caption and its value on each of six rows, both columns 2000 twips.
inline constexpr int Breite = 2000;
inline constexpr int Zeilen = 6;
inline constexpr int Anzahl = 2;
} // namespace Datenfeldspalten

// An empty table with the given columns: row 0 holds their headers.
template <std::size_t N> Tabellendaten Kopftabelle(const Spaltenkopf (&spalten)[N]) {
    Tabellendaten tabelle = Tabellendaten::Leer(1, static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        tabelle.Spalten[i].Breite = spalten[i].Breite;
        tabelle.Spalten[i].Fest = spalten[i].Fest;
        tabelle.Zeilen[0][i].Text = QString::fromUtf8(spalten[i].Kopf);
    }
    return tabelle;
}

// The four tables of a result, from the totals and MaxWert of the last evaluation pass of the
// record (Auswerten): every essence with its points, total and answers; the ranked essences with
// their points and total; the bottle label in ranking order; the person block.
Tabellendaten DiagnoseTabelle(const TestDatenSatz& daten);
Tabellendaten BewertungsTabelle(const TestDatenSatz& daten);
Tabellendaten AufkleberTabelle(const TestDatenSatz& daten);
Tabellendaten DatenfeldTabelle(const TestDatenSatz& daten);

struct Ergebnistabellen {
    Tabellendaten Name;      // person block
    Tabellendaten Rezept;    // bottle label
    Tabellendaten Bewertung; // evaluation grid
    Tabellendaten Diagnose;  // diagnosis grid
};
Ergebnistabellen ErgebnisTabellen(const TestDatenSatz& daten);
