#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read without a window so a wrong call ends before any window opens:
//
//   ventrel                                     the normal start
//   ventrel DATEI.vtr                           start, then straight into the results of that file
//   ventrel --pdf AUSGABE.pdf DATEI.vtr [--alles]  print the file's result page into a PDF, no window
//   ventrel --help | --version
namespace Befehlszeile {

// Exit codes of a call that opens no window.
inline constexpr int AusgangOk = 0;
inline constexpr int AusgangFehler = 1;         // the file could not be read or the PDF not written
inline constexpr int AusgangFalscherAufruf = 2; // unknown option, several names, missing value

struct Aufruf {
    enum Art { Normal, MitDatei, Pdf, Hilfe, Version, Fehler };
    Art Was = Normal;
    QString Datei;   // the result file (MitDatei, Pdf)
    QString Ausgabe; // the PDF to write (Pdf)
    bool Alles = false;
    QString Meldung; // what is wrong with the call (Fehler), one German line
};

// Reads the arguments; the first is the program's own name.
Aufruf Lesen(const QStringList& argumente);

// The texts of --help and --version, each ending in a line break.
QString Hilfetext();
QString Versionstext();

// Whether a window system can be reached: an X display or a Wayland socket is named.
bool BildschirmVorhanden(const QString& display, const QString& waylandDisplay);

// The line printed on standard error when the file of a --pdf call cannot be read: file name, the
// error number and, where the failure belongs to a line, that line.
QString LesefehlerText(const QString& datei, int fehlerNummer, int zeile);

} // namespace Befehlszeile
