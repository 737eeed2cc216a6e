#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Drucker;
class QTextStream;

// A document printed into a PDF file without a window, as --pdf and --auskunft make theirs. While
// it lives, every message box goes to `fehler` (nothing waits for a click) and the printer in force
// is its own: Qt's printer writing PDF, whose dialog gives A4 and one copy. The document is made
// whole in memory and written through the program's atomic save (Dateitor::Ablegen): an existing
// `ausgabe` is replaced by a whole new one, keeping its permissions, or left byte-identical; no
// temporary file stays behind.
class PdfDokument {
public:
    PdfDokument(QString ausgabe, QTextStream& fehler);
    ~PdfDokument();
    PdfDokument(const PdfDokument&) = delete;
    PdfDokument& operator=(const PdfDokument&) = delete;

    // True, with the reason on `fehler`, when the PDF may not be written at `ausgabe` at all: it
    // would be one of the files it is made from (`quellen`, by any spelling of the path or through a
    // link), or the name stands for a directory, device or other file that is not a regular one.
    bool Verboten(const QStringList& quellen) const;
    // False, with the reason on `fehler`, when the document cannot be made in memory.
    bool Bereit() const;
    // The printer to print the document through.
    Drucker& Geraet();
    // Saves the finished document; the exit code. A message shown while printing, a document left
    // incomplete or a failed save is AusgangFehler, reported on `fehler`.
    int Ablegen();

private:
    struct Innen;
    std::unique_ptr<Innen> m;
};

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
