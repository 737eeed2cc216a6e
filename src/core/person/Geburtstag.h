#pragma once

#include "core/record/Datum.h"
#include "core/record/TestDaten.h"

#include <QString>
#include <optional>

// The rules behind the birthday box of the person entry: the character filter, reading the
// birthday, the age and the zodiac sign. Plain values in, plain values out; the screen shows them.

// The message for a birthday that cannot be taken over.
QString DatumMeldung();

// What DatumFiltern makes of the box text before a key takes effect.
struct DatumFilterErgebnis {
    QString Text;    // the new box text (the old one when nothing changed)
    int Caret = 0;   // the new caret position (the old one when nothing changed)
    int Piepser = 0; // beeps to sound: one per wrong character
    bool Geaendert = false;
};

// Allowed are the full stop, the slash and the digits. One beep per wrong character; a text longer
// than ten characters loses its last character; otherwise the last wrong character is removed and
// the caret stands where it stood. The earlier wrong characters go at the following key presses.
DatumFilterErgebnis DatumFiltern(const QString& text, int caret);

// Reads d.M.yyyy or d.M.yy with full stops or slashes as separators (day and month with one or two
// digits), nothing else. A two-digit year means the latest such year whose date is not after
// testDatum. Returns nothing for any other text and for days that do not exist.
std::optional<Datum> GeburtstagLesen(const QString& text, Datum testDatum);

// Age in years: (testDatum - geburtstag) / 365.2 as a single-precision number, rounded to two
// decimals by the "0.00" pattern and read back.
float AlterBerechnen(Datum testDatum, Datum geburtstag);

// The zodiac text of a day of the year: one sign, or two joined by " / " in the seven-day border
// zone around each change of sign. The year plays no part.
QString SternzeichenText(int monat, int tag);

// Sets Sternzeichen of the record to the zodiac text of the date.
void WerteSternzeichen(Datum Datumeingabe, TestDatenSatz& daten);

// The caption of LabelDatum after a birthday was taken over: the stored birthday and age,
// "12.11.1985, Ist Aktuell 36,7 Jahre alt".
QString LabelDatumText(const TestDatenSatz& daten);

// What the screen has to show after GeburtstagUebernehmen. Every taking over enables WeiterBottom.
struct GeburtstagErgebnis {
    QString Meldung;                   // text of a message box, empty for none
    std::optional<QString> LabelDatum; // new caption of LabelDatum; none leaves it as it is
};

// Takes over the (already filtered) text of the birthday box into Geburtstag, Alter and
// Sternzeichen. An empty text sets "kein Sternzeichen" only. A text that is no date, or a date
// after the test date, brings the date message and changes nothing in the record.
GeburtstagErgebnis GeburtstagUebernehmen(const QString& text, TestDatenSatz& daten);
