/*
 * Defines the run's single record and its three resets. Each public reset bumps Stand first, so a
 * window showing the record can tell it was cleared. NeuerTestLeeren and AbgebrochenesLesenLeeren
 * share ErgebnisseLeeren to clear the per-essence results.
 */
#include "core/record/TestDaten.h"

TestDatenSatz TestDaten;

void TestDatenSatz::ErgebnisseLeeren() {
    // Starting at 1 leaves row 0 untouched, and column 5 of Antworten is never cleared.
    for (int i = 1; i < Zeilen; ++i) {
        Punkte[i].fill(0);
        for (int g = 0; g <= LetzteGruppe; ++g)
            Antworten[i][g].clear();
        BluetenSumme[i] = 0;
    }
}

void TestDatenSatz::NeuerTestLeeren(Datum heute) {
    ++Stand;
    ErgebnisseLeeren();
    TestDatum = heute;
    MaxWert = 0;
    TestSumme = 0;
    Sternzeichen.clear();
    StartFrage = 0;
    StartGruppe = 0;
    NeuerTestFlag = true;
}

void TestDatenSatz::AbgebrochenesLesenLeeren() {
    ++Stand;
    DateiGeladen = false;
    Utf8Datei = false;
    ErgebnisseLeeren();
    Vorname.clear();
    Nachname.clear();
    Sternzeichen.clear();
    Geburtstag = 0;
    GeburtstagDatei = 0;
    Alter = 0;
    MaxWert = 0;
    TestSumme = 0;
}

void TestDatenSatz::DateibrowserZurueckLeeren(Datum heute) {
    ++Stand;
    DateiGeladen = false;
    Utf8Datei = false;
    Vorname.clear();
    Nachname.clear();
    Sternzeichen.clear();
    GeburtstagDatei = 0;
    Alter = 0;
    TestDatum = heute;
}
