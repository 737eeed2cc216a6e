#pragma once

#include "core/results/Ergebnisdatei.h"

#include <QByteArray>
#include <QString>

// The one way files come into the program and go out of it. Every door that reads a file (the
// browser's reading, a file named on the command line, --pdf, the history) reads through Einlesen;
// result files and PDF pages are written through Ablegen. The error numbers are those of
// Ergebnisdatei.
namespace Dateitor {

// Far above anything the program writes (a result file is about 4 KiB): room for hundreds of
// records, and still no more memory than a small picture.
inline constexpr qint64 Hoechstgroesse = qint64(1) << 20;

// Reads the whole file at `pfad` into `daten`. Only a regular file (after following links) is
// read: its type is checked before it is opened and again on the open descriptor, which is opened
// non-blocking, so a pipe, socket or device is refused without waiting on it. A file larger than
// `grenze` is refused without being read into memory, also when it grows while being read.
// Failures: DateinameUngueltig (empty path), DateiNichtGefunden, VerweisInsLeere (a link to
// nothing), KeineGewoehnlicheDatei (directory, pipe, socket, device), ZuGross,
// KeineLeseberechtigung, Geraetefehler (the medium failed), Zugriffsfehler (anything else).
// `daten` is empty after a failure.
Ergebnisdatei::Ergebnis Einlesen(const QString& pfad, QByteArray& daten, qint64 grenze = Hoechstgroesse);

// Writes `daten` as the file `pfad`, whole or not at all: the bytes go to a new temporary file in
// the same directory, are flushed to disk, and then replace the target in one step. The result is
// always a regular file in that directory: a link standing at the target name is replaced itself,
// never followed, so nothing outside the directory is written. The temporary file is readable by
// nobody else until it is complete; then a file saved again keeps its permissions and its group, a
// new one gets those of any new file (0666 less the umask). A group this user may not give the
// file (one they do not belong to) does not stop the save: `hinweis` (when given) says so, a
// sentence for the user; it is empty after any other save. Any failure (writing, the flush to disk, the
// replacement) leaves an earlier file byte-identical and no temporary file behind. A directory at
// the target name, and a write-protected file (one this user may not write, or nobody may), are
// refused with Zugriffsfehler and stay as they are. Before the save, old temporary files of the
// directory are cleaned up (ZwischendateienAufraeumen).
Ergebnisdatei::Ergebnis Ablegen(const QString& pfad, const QByteArray& daten, QString* hinweis = nullptr);

// Temporary files of saves older than this (seconds) that no save holds any more are removed.
inline constexpr long ZwischendateiAlter = 5 * 60;

// Removes what saves that were cut short (the program killed, the machine off) left in
// `verzeichnis`: the program's temporary files (".ventrel-" + ten letters or digits + ".tmp"),
// regular files of this user, last changed more than ZwischendateiAlter ago and not locked by a
// save still running. Nothing else is touched; failures are passed over.
void ZwischendateienAufraeumen(const QString& verzeichnis);

// True when `name` (a file name without directory) is one a save gives its temporary file.
bool IstZwischendatei(const QString& name);

// True when a save still running holds the temporary file open at `fd`: every save locks its
// temporary file for as long as it lasts. When no save holds it, the lock is taken for the caller
// and lasts while `fd` stays open, so no save can start on it meanwhile.
bool VonSpeichernGehalten(int fd);

// The error number of a failed file operation from the system's error code; `nichtDa` for a file
// or directory that does not exist.
int SystemFehler(int errnoWert, int nichtDa = Ergebnisdatei::Zugriffsfehler);

} // namespace Dateitor
