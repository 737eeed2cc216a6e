#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read without a window so a wrong call ends before any window opens:
//
//   ventrel                                     the normal start
//   ventrel DATEI.vtr                           start, then straight into the results of that file
//   ventrel --klienten                          start, then straight into the list of the persons of
//                                               the working directory
//   ventrel --pdf AUSGABE.pdf DATEI.vtr [--alles]  print the file's result page into a PDF, no window
//   ventrel --auskunft AUSGABE.pdf DATEI.vtr    the data-access report of the file's person, no window
//   ventrel --klientenliste LISTE.csv           the list of the persons of the working directory as
//                                               CSV, no window
//   ventrel --help | --version
namespace Befehlszeile {

// Exit codes of a call that opens no window.
inline constexpr int AusgangOk = 0;
inline constexpr int AusgangFehler = 1; // the file could not be read or the PDF not written
// Unknown option, several names, a missing value, or a PDF that would overwrite its own result file
// or stand where no regular file can (a directory, a device).
inline constexpr int AusgangFalscherAufruf = 2;

struct Aufruf {
    enum Art { Normal, MitDatei, Pdf, Auskunft, Hilfe, Version, Fehler, Klienten, Klientenliste };
    Art Was = Normal;
    QString Datei;   // the result file (MitDatei, Pdf, Auskunft)
    QString Ausgabe; // the file to write (Pdf, Auskunft: a PDF; Klientenliste: a CSV file)
    bool Alles = false;
    QString Meldung; // what is wrong with the call (Fehler), one German line
};

// Reads the arguments; the first is the program's own name.
Aufruf Lesen(const QStringList& argumente);

// The texts of --help and --version, each ending in a line break.
QString Hilfetext();
QString Versionstext();

// The line printed on standard error when the file of a --pdf call cannot be read: file name, the
// error number and, where the failure belongs to a line, that line, then what the number means.
QString LesefehlerText(const QString& datei, int fehlerNummer, int zeile);

// The same when the PDF file cannot be written: its name, the error number and what it means.
QString SchreibfehlerText(const QString& datei, int fehlerNummer);

} // namespace Befehlszeile
