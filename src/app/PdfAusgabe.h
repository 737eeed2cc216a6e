#pragma once

#include <QString>

class QTextStream;

// Prints the result page of a saved result file into a PDF file as "&Drucken" prints it on paper
// (with `alles`, as "D&rucken Alles"), without showing a window. The file is read as the file
// browser reads it; the page is made by the results window's own print command, through a printer
// that writes PDF instead of asking for a printer.
//
// The PDF is written to a temporary file beside `ausgabe` and renamed to it only when complete:
// an existing `ausgabe` is replaced by a whole new one or left as it was. Every failure (the file
// cannot be read, a print step fails, the PDF cannot be written) is reported on `fehler` and
// leaves no PDF behind. Returns the exit code (Befehlszeile::AusgangOk or AusgangFehler).
int PdfAusgeben(const QString& datei, const QString& ausgabe, bool alles, QTextStream& fehler);
