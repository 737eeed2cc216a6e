#pragma once

#include <QString>

class QTextStream;

// Prints the result page of a saved result file into a PDF file as "&Drucken" prints it on paper
// (with `alles`, as "D&rucken Alles"), without making a window. The file is read as the file
// browser reads it; the page is the record's result page (Ergebnisseite), laid out and printed as
// the print command does, through a printer that writes PDF instead of asking for a printer.
//
// Nothing waits for a person: every message goes to `fehler`. The page is made whole in memory
// and written through the program's atomic save (Dateitor::Ablegen): an existing `ausgabe` is
// replaced by a whole new one, keeping its permissions, or left byte-identical; no temporary file
// stays behind. Returns the exit code, every failure reported on `fehler` with its reason:
// AusgangFehler when the file cannot be read, a print step fails or the PDF cannot be written;
// AusgangFalscherAufruf, with nothing written, when `ausgabe` is the result file itself (by any
// path or link) or a directory, device or other non-regular file.
int PdfAusgeben(const QString& datei, const QString& ausgabe, bool alles, QTextStream& fehler);
