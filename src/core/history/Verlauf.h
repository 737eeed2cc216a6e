#pragma once

#include "core/record/TestDaten.h"

#include <QString>
#include <QStringList>
#include <vector>

// The history of one person: the tests of that person side by side, oldest first, with the
// essences that entered the remedy mixture of at least one of them. Records in, table out; the
// window and the printed page show what this gives.
namespace Verlauf {

// One test as read from its file.
struct Eintrag {
    QString Datei; // file name without directory
    TestDatenSatz Satz;
};

// A file of the directory that could not be read: its name, error number and line.
struct Uebersprungen {
    QString Datei;
    int Fehler = 0;
    int Zeile = 0;
    friend bool operator==(const Uebersprungen&, const Uebersprungen&) = default;
};

// One column of the table: one test.
struct Spalte {
    QString Datei;
    Datum TestDatum = 0;
    QString Kopf; // the test date, with the file name when another test shares the date
    int TestSumme = 0;
    int MaxWert = 0;
    std::array<std::int16_t, Zeilen> Summen{}; // totals recomputed from Punkte, rows 1..38
    std::vector<int> Mischung;                 // the ranked essences, in ranking order
    bool InMischung(int bluete) const;
};

// One row of the table: one essence, its total in each test.
struct Zeile {
    int Bluete = 0;
    QString Name; // as the latest test holds it, trailing blanks removed
    std::vector<int> Werte;
    std::vector<bool> Markiert; // in that test's mixture
    int Aenderung = 0;          // latest minus previous test; 0 with one test
};

struct Vergleich {
    // The person as the latest test holds it.
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0;
    QString Sternzeichen;

    std::vector<Spalte> Spalten; // oldest left
    std::vector<Zeile> Zeilen;   // by the latest test's total, highest first, then essence number
    std::vector<Uebersprungen> Uebersprungene;

    // A change column stands beside the tests when there are two or more.
    bool MitAenderung() const { return Spalten.size() >= 2; }
};

// Compares the tests given (in any order). Totals are recomputed from Punkte as the results
// window does; the mixture of each test is its ranking (RanglisteBilden).
Vergleich Vergleichen(std::vector<Eintrag> tests);

// True when the record belongs to the person: first and last name equal, letter case ignored.
bool GleichePerson(const TestDatenSatz& satz, const QString& vorname, const QString& nachname);

// Reads every "*.vtr" file of the directory through the reading gate (all or nothing per file) and
// compares those of the person. Every "*.vtr" entry that was not read (unreadable, a link to
// nothing, a directory, pipe, socket or device, too large, broken at a line) is listed as skipped,
// by name, with its error number and line.
Vergleich AusVerzeichnis(const QString& verzeichnis, const QString& vorname, const QString& nachname);

// A change as shown: "+12", "−30" (with the minus sign), "0".
QString AenderungText(int aenderung);

// The table as texts, row 0 the header: "Nr.", "Blüten Name", one column per test, "Änderung"
// (with two or more tests); then one row per essence; then "Testsumme" and "Max. Wert".
QList<QStringList> Tabelle(const Vergleich& vergleich);

// The skipped files as lines: name, reason, error number and line, "übersprungen".
QStringList UebersprungenTexte(const Vergleich& vergleich);

} // namespace Verlauf
