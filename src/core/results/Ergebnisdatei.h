#pragma once

#include "core/record/TestDaten.h"

#include <QByteArray>
#include <QString>

// The result file: one test as 502 lines of Windows-1252 text, each line ended by CR LF.
//
//   1 Vorname   2 Nachname   3 Geburtstag (short date, "00:00:00" for none)   4 Alter (number)
//   5 Sternzeichen   6 TestDatum (short date)
//   7..500  38 blocks of 13 lines, block i: BluetenNamen(i); Punkte(i, 0..5); Antworten(i, 0..4);
//           BluetenSumme(i)
//   501 MaxWert   502 TestSumme
//
// Texts stand as held (trailing blanks kept, an empty answer is an empty line). Numbers carry one
// blank in front (the sign's place) and one behind: " 20 ", " 45,67 ", with the decimal separator of
// the regional settings and no trailing zeros. Dates and numbers are read by the regional settings
// in force when reading.
//
// The codec works on bytes; the file layer (Speichern, Laden) sits on top of it.
namespace Ergebnisdatei {

// Error numbers, one per kind of failure; the failure messages show them.
enum Fehler : int {
    KeinFehler = 0,
    UngueltigesArgument = 5,     // a text the Windows-1252 code page cannot hold (saving)
    Ueberlauf = 6,               // a number outside the range of its field
    ZuGross = 7,                 // the file to read is larger than any result file can be
    Typenkonflikt = 13,          // a line that should be a number or a date is none
    DateinameUngueltig = 52,     // the file name is not one plain name ("/" or "\\", ".", "..", empty, too long)
    DateiNichtGefunden = 53,     // the file to read does not exist
    KeineGewoehnlicheDatei = 54, // the name to read is a directory, pipe, socket or device
    Geraetefehler = 57,          // the medium failed: a read or write, or the flush to disk, gave an I/O error
    DatentraegerVoll = 61,       // no space left on the disk (or quota exceeded)
    EingabeHinterDateiende = 62, // the file ends inside a record, or holds no record at all
    KeineLeseberechtigung = 70,  // the file to read may not be read (permissions)
    Zugriffsfehler = 75,         // any other failure to open, read, write or replace the file
    VerweisInsLeere = 76,        // the name to read is a link to nothing
};

// What an error number means, in a few German words for messages and lists ("zu groß",
// "keine gewöhnliche Datei", "fehlerhaft" …).
QString Ursache(int fehler);

// The reason with its number and, where the failure belongs to a line, that line, as lists and
// reports name a file that cannot be read: "fehlerhaft, Fehler Nummer = 62, Zeile 301".
QString UrsacheText(int fehler, int zeile);

inline constexpr int Zeilenzahl = 502;      // lines of one record
inline constexpr int BlockZeilen = 13;      // lines per essence block
inline constexpr int PunkteMaxPsycho = 320; // column 0 of Punkte may exceed a byte (essence 23)
inline constexpr int PunkteMax = 255;       // columns 1..5 of Punkte

// Outcome of a codec or file operation. Zeile is the 1-based line of the file where reading
// failed (0 when the failure belongs to no line); for a text refused on saving, the record line.
struct Ergebnis {
    int Fehler = KeinFehler;
    int Zeile = 0;
    bool ok() const { return Fehler == KeinFehler; }
};

// The record as the bytes of one result file, in Windows-1252. A record read from UTF-8
// (Utf8Datei) whose text Windows-1252 cannot hold is written in UTF-8, as it came; any other
// record with such a text fails with UngueltigesArgument and `ziel` is left empty. Text whose
// Windows-1252 bytes would read back as UTF-8 (or begin with a byte-order mark) is written in
// UTF-8 too, so that what is written always reads back the same.
Ergebnis Kodieren(const TestDatenSatz& satz, QByteArray& ziel);

// Reads the bytes of a result file into `satz`, all or nothing: the fields the file holds change
// only when every record in the bytes was read completely; on a failure `satz` is untouched. When
// several records follow each other the last one wins; blank lines after a complete record are
// ignored. Bytes with no record (empty, or blank lines only) fail with EingabeHinterDateiende.
// Reads Vorname, Nachname, Geburtstag and GeburtstagDatei (both from line 3), Alter (rounded to two
// decimals), Sternzeichen, TestDatum, and for rows 1..38 BluetenNamen, Punkte, Antworten columns
// 0..4 and BluetenSumme, then MaxWert and TestSumme, and Utf8Datei. Nothing else is touched
// (DateiGeladen included). The text is Windows-1252, or UTF-8 as Textkodierung::Erkennen tells
// (byte-order marks dropped, inside the text too). Values no test can hold fail with their line:
// a date before 1900 (the zero date aside), a birthday after the test date, an age outside
// 0 to 150, a test sum beyond 38 essence totals.
Ergebnis Dekodieren(const QByteArray& daten, TestDatenSatz& satz);

// The file name of a record: Vorname + Nachname + " " + TestDatum as short date + ".vtr".
QString DateiName(const TestDatenSatz& satz);

// True when `name` is one plain file name: not empty, not "." or "..", no "/", "\" or NUL, and
// short enough for the file system.
bool EinfacherName(const QString& name);

// Saves the record in `verzeichnis` (ending in a separator) through Dateitor::Ablegen, under the
// first of the test day's names (DateiName, then Personenregel::DateiName with "(2)", "(3)" …)
// that holds no other person's test: the same person's test of the same day is replaced (keeping
// its permissions), a namesake's file (a whole record of another person) never. A link at that name is replaced by the
// file and never followed; a failed save, the flush to disk included, leaves an earlier file byte-identical and no
// partial file behind. `pfad` receives the full path (also on a failure, when the name was built);
// `hinweis` what a save that went through could not keep (Dateitor::Ablegen).
Ergebnis Speichern(const TestDatenSatz& satz, const QString& verzeichnis, QString* pfad = nullptr,
                   QString* hinweis = nullptr);

// Reads the file at `pfad` into `satz` through the reading gate (Dateitor::Einlesen: regular files
// within the size limit only), all or nothing as Dekodieren.
Ergebnis Laden(const QString& pfad, TestDatenSatz& satz);

// Deletes the file at `pfad`: DateiNichtGefunden when there is none, Zugriffsfehler when it is a
// directory or cannot be removed.
Ergebnis Loeschen(const QString& pfad);

} // namespace Ergebnisdatei
