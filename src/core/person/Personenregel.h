#pragma once

#include "core/record/Datum.h"
#include "core/record/TestDaten.h"

#include <QString>
#include <optional>
#include <tuple>

// Who is who among the result files of a folder: the one rule every feature follows (the client
// list, the history, the data-access report, the erasure, the retention view and saving).
//
// Two records are one person when first and last name are equal under full case folding ("Weiß"
// and "WEISS" are one name) and the birthday is the same; a record without a birthday is a person
// of its own and never joins one who has a birthday. A file name is a person's when it follows the
// program's naming scheme for that person exactly: first and last name, a blank, a test date, for
// a namesake's test of the same day " (2)", " (3)" …, and ".vtr". A name that merely begins with
// the person's ("JanBauermann …" for Jan Bauer) is another person's.
namespace Personenregel {

// The name in full case folding: letter case ignored, "ß" and "ẞ" as "ss", ligatures spelt out.
QString Gefaltet(const QString& name);

// The person of a record as a key: both names folded, the birthday (0 for none).
struct Schluessel {
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0;
    friend bool operator==(const Schluessel&, const Schluessel&) = default;
    friend bool operator<(const Schluessel& a, const Schluessel& b) {
        return std::tie(a.Vorname, a.Nachname, a.Geburtstag) < std::tie(b.Vorname, b.Nachname, b.Geburtstag);
    }
};
Schluessel SchluesselVon(const QString& vorname, const QString& nachname, Datum geburtstag);
Schluessel SchluesselVon(const TestDatenSatz& satz);

// The same first and last name under full case folding.
bool GleicherName(const QString& vorname1, const QString& nachname1, const QString& vorname2, const QString& nachname2);

// The record is the person's: the same names and the same birthday, a birthday not set (below 1)
// counting as a value of its own.
bool GleichePerson(const TestDatenSatz& satz, const QString& vorname, const QString& nachname, Datum geburtstag);

// The file name of a test: Vorname + Nachname + " " + test date as short date, for `nummer` 2 and
// more with " (nummer)", and ".vtr".
QString DateiName(const TestDatenSatz& satz, int nummer = 1);

// The text is a date exactly as the program writes it into file names (the short date, "12.11.2026"),
// not merely one it can read ("1.1.2020", "01.01.20").
bool IstKurzDatum(const QString& text);

// The folded names (first and last name run together) of a file name that follows the naming
// scheme; nothing for any other name. "AnnaBerger 01.02.2026 (2).vtr" gives "annaberger".
std::optional<QString> NamensteilDesDateinamens(const QString& datei);

// The file name follows the naming scheme for the person exactly.
bool DateinameDerPerson(const QString& datei, const QString& vorname, const QString& nachname);

} // namespace Personenregel
