#pragma once

#include <QString>

class Drucker;
class QTextStream;

// The data-access report of one person (core/history/Auskunft.h), printed as one document: the
// cover page, each test's result page as "&Drucken" prints it (oldest first), then the history's
// pages in landscape as the history window prints them (from its plugin). The person is the one of
// the result file `datei`; the folder is that file's folder.

// Prints the report through the printer given: its dialog first (asked in portrait, the paper and
// the number of copies taken from it), then the document once per copy, every step under the print
// command's failure handling; the printer's orientation is put back afterwards. A file that cannot
// be read is reported in a message box. A history plugin that cannot be loaded leaves out the
// history's pages: the rest is printed, and a message box says so. False when nothing (or not
// everything) was printed.
bool AuskunftDrucken(Drucker& drucker, const QString& datei);

// `ventrel --auskunft AUSGABE.pdf DATEI.vtr`: the report into a PDF file without a window, saved
// as --pdf saves (PdfDokument) with its refusals and exit codes. The PDF is never written over one
// of the person's files. Returns the exit code; every failure is reported on `fehler`, and so is a
// report written without the history's pages (the plugin could not be loaded; exit code 0).
int AuskunftAusgeben(const QString& datei, const QString& ausgabe, QTextStream& fehler);
