#pragma once

#include "core/record/Datum.h"
#include "core/record/TestDaten.h"

#include <QString>

// The names the print commands propose for printing into a file, each made from what it prints,
// never from the record on screen or an earlier print:
//
//   result page   "AnnaBerger 12.11.2026 geb. 12.11.1985.pdf"   (test date)
//   history       "Verlauf AnnaBerger 14.12.2026 geb. 12.11.1985.pdf"   (day of printing)
//   report        "Auskunft AnnaBerger 14.12.2026 geb. 12.11.1985.pdf"   (day of printing)
//
// A person without a birthday goes without " geb. …", so namesakes' proposals differ. The erasure
// of a person takes the files of these names with her files (VonPerson).
namespace Druckvorschlag {

QString Ergebnisseite(const TestDatenSatz& satz);
QString Verlauf(const QString& vorname, const QString& nachname, Datum geburtstag, Datum heute);
QString Auskunft(const QString& vorname, const QString& nachname, Datum geburtstag, Datum heute);

// The file name is one of the three proposals for the person (of any day), names compared under
// full case folding, the birthday exactly.
bool VonPerson(const QString& datei, const QString& vorname, const QString& nachname, Datum geburtstag);

} // namespace Druckvorschlag
