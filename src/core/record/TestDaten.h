#pragma once

#include "core/record/Datum.h"

#include <QString>
#include <array>
#include <cstdint>

// Row counts of the per-essence arrays: row 0 is no essence, rows 1..38 are essences 1..38.
inline constexpr int AnzahlBlueten = 38;
inline constexpr int Zeilen = AnzahlBlueten + 1;
// Columns of Punkte: 0 psychosomatic, 1..4 statement groups, 5 zodiac.
inline constexpr int PunkteSpalten = 6;
// Columns of Antworten: 0 psychosomatic, 1..4 statement groups, 5 past the last group.
inline constexpr int AntwortSpalten = 6;
// The last statement group: groups run 0 (psychosomatic) to 4.
inline constexpr int LetzteGruppe = 4;
// Indexes of GruppeAktiv: 0 psychosomatic, 1..4 statement groups, 5 the whole test.
inline constexpr int GanzerTest = LetzteGruppe + 1;
inline constexpr int GruppenFelder = GanzerTest + 1;

// The one record that carries a test from screen to screen. Every screen reads and writes its
// fields directly; it holds no behaviour beyond the three resets the commands call and the count of them.
struct TestDatenSatz {
    QString Vorname;
    QString Nachname;
    Datum TestDatum = 0;
    Datum Geburtstag = 0;
    Datum GeburtstagDatei = 0;
    QString Sternzeichen;
    std::int16_t SternTrenner = 0;
    float Alter = 0;
    // 16-bit cells: the psychosomatic column can reach 320 for essence 23.
    std::array<std::array<std::uint16_t, PunkteSpalten>, Zeilen> Punkte{};
    double TestSumme = 0;
    std::array<std::int16_t, Zeilen> BluetenSumme{};
    std::int16_t MaxWert = 0;
    std::array<std::array<QString, AntwortSpalten>, Zeilen> Antworten{};
    std::array<QString, Zeilen> BluetenNamen{};
    std::int16_t StartFrage = 0;
    std::int16_t StartGruppe = 0;
    bool NeuerTestFlag = false;
    bool DateiGeladen = false;
    // The record was read from a UTF-8 file: saved again in UTF-8 where Windows-1252 cannot hold
    // its text, so that what was read can always be written back.
    bool Utf8Datei = false;
    std::array<bool, GruppenFelder> GruppeAktiv{};
    QString AppPfad;
    QString DatenPfad;
    QString Sternzeichen1;
    QString Sternzeichen2;
    // Counts each time the record is cleared by one of the resets below or replaced by a file read
    // into it, so that a window showing the record can tell when what it shows is gone.
    std::uint64_t Stand = 0;

    // "Ne&uer Test": clears the test-specific fields; the person, both birthdays, the age, the
    // group choice, the single signs and row 0 stay.
    void NeuerTestLeeren(Datum heute);

    // A failed file read that the user cancelled: clears the person and the test, keeps
    // TestDatum and BluetenNamen.
    void AbgebrochenesLesenLeeren();

    // Back from the file browser: clears the person fields and sets the test date to today.
    void DateibrowserZurueckLeeren(Datum heute);

    // A file was read into the record, replacing it.
    void Ersetzt() { ++Stand; }

private:
    // Points, answers (columns 0..4) and totals of rows 1..38.
    void ErgebnisseLeeren();
};

// The instance for the whole run.
extern TestDatenSatz TestDaten;
