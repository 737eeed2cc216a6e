#pragma once

#include "core/history/Ordnerlauf.h"
#include "core/record/Datum.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <vector>

// Erasing a person's files from a folder: first the list of exactly what will go, then the
// deletion of that list and nothing else, then a report. Nothing is ever followed through a link.
namespace Loeschen {

enum class Art {
    Ergebnisdatei, // a regular file whose record is the person's (the history's person rule)
    Verknuepfung,  // a link: named as the person's files are, or leading to a record of the person;
                   // the link goes, what it leads to stays
    Zwischendatei, // a temporary file a save of the person's record left behind
    Ausdruck,      // a PDF named as the program proposes the person's prints (Druckvorschlag)
    Unlesbar,      // a file named exactly as the person's files are that cannot be read
};

struct Posten {
    QString Datei; // file name without directory
    Art Typ = Art::Ergebnisdatei;
    // The entry as listed (Kennung): another entry at that name when the deletion comes is left alone.
    QByteArray Stand;
    // Of a link: where it leads (absolute, links resolved; empty when nowhere), and whether that
    // lies outside the folder, where the erasure does not reach.
    QString Ziel;
    bool ZielAusserhalb = false;
    // Of an unreadable file: why it cannot be read.
    QString Grund;
};

// What tells an entry from another that took its name: device, inode, type and the time of its
// last status change (an inode number freed by a deletion is soon given to a new entry).
QByteArray Kennung(const struct stat& info);

struct Plan {
    QString Verzeichnis;
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0;
    std::vector<Posten> Eintraege; // in name order
    // Files named exactly as the person's that cannot be read: nothing shows they are hers, so they
    // go only when chosen apart (Ausfuehren's `mitUnlesbaren`).
    std::vector<Posten> Unlesbare;
};

// Lists what erasing the person (first and last name and birthday, by Personenregel; birthday 0
// for none) from the folder deletes: the "*.vtr" entries whose record is the person's and that are
// regular files (every name of a file with several); every link among them that is named exactly as
// the program names the person's files or that leads to a record of the person; the program's
// leftover temporary files (Dateitor::IstZwischendatei) that are regular files, held by no save
// still running, whose bytes are a whole record of the person; and the PDFs named as the program
// proposes the person's prints. Apart from these, the files named exactly as hers that cannot be
// read. Empty with `abgebrochen` set when the progress callback cancels.
Plan Aufstellen(const QString& verzeichnis, const QString& vorname, const QString& nachname, Datum geburtstag,
                const Verlauf::Fortschritt& fortschritt = {}, bool* abgebrochen = nullptr);

// The list as lines: the file name, a link (and where it leads outside the folder), a temporary
// file and a print marked as such.
QStringList PlanTexte(const Plan& plan);
// The unreadable files as lines: name and why.
QStringList UnlesbarTexte(const Plan& plan);

// "12 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?"; "1 Datei von …"; without
// ", geb. …" for a person without a birthday.
QString Frage(const Plan& plan);
// The line under the question.
QString Unwiderruflich();

struct Fehlschlag {
    QString Datei;
    QString Grund;
};

struct Bericht {
    QStringList Geloescht;
    std::vector<Fehlschlag> NichtGeloescht;
    // Empty when the folder's new state reached the disk; else why not.
    QString OrdnerFehler;
};

// Deletes the entries of the plan (with `mitUnlesbaren` its unreadable files too), each by its name in the folder
// opened once, as the entry itself (a link is removed, never followed), and only when the name still holds the entry
// listed; then flushes the folder to disk. A failure stops nothing: the report names it with its reason.
Bericht Ausfuehren(const Plan& plan, bool mitUnlesbaren = false);

// The report as lines: "Gelöscht: …", "Nicht gelöscht: … (reason)".
QStringList BerichtTexte(const Bericht& bericht);

// What the erasure leaves of the person and why, as sentences for the final message: the unreadable
// files not chosen, the targets of links outside the folder. Empty when nothing is left.
QStringList Verbleibt(const Plan& plan, bool mitUnlesbaren);

// The reason of a failed system call in German words, with its error number: "keine Berechtigung
// (Fehler 13)".
QString SystemGrund(int errnoWert);

} // namespace Loeschen
