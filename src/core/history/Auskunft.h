#pragma once

#include "core/history/Verlauf.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// A data-access report of one person: every result file of theirs in one folder, the records of
// their tests and their history, gathered for the printed report (cover page, each test's result
// page, the history). The person is the one of a result file (first and last name, birthday) by
// the person rule (Personenregel::GleichePerson); the folder is that file's folder.
namespace Auskunft {

// One file of the person as the cover lists it.
struct Datei {
    QString Name;        // file name without the folder
    QString Anzeige;     // shown in place of the name of a link that is not named as the person's, else empty
    Datum TestDatum = 0; // the record's test date; 0 for a file that could not be read
    QDateTime Geaendert; // last change; invalid when the entry has none (a link to nothing)
    qint64 Groesse = -1; // bytes of a regular file, -1 for anything else
    int Fehler = 0;      // why the file could not be read (its error number), 0 for a read one
    int Zeile = 0;       // the line where reading failed, 0 for none
    bool Lesbar() const { return Fehler == 0; }
};

struct Bericht {
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0; // 0: none stored
    QString Verzeichnis;  // the folder, absolute, with native separators
    Datum Erstellt = 0;   // the day of the report
    // The person's tests, oldest first, then the files with the person's file name that could not be
    // read, by name.
    std::vector<Datei> Dateien;
    // The records of the tests, oldest first (the readable entries of Dateien, in their order).
    std::vector<TestDatenSatz> Tests;
    // The history of the tests, as the history window compares them.
    Verlauf::Vergleich Vergleich;
};

// Where gathering failed: the file and what reading it gave.
struct Fehlschlag {
    QString Datei; // as named (the file given) or the path in the folder
    Ergebnisdatei::Ergebnis Ergebnis;
    bool ok() const { return Ergebnis.ok(); }
};

// Gathers the report of the person of the result file `datei`, on the day `heute`. The file is read
// through the reading gate; the folder is scanned as the history scans it (Verlauf::AusVerzeichnis)
// and each test of the person read again for its result page. Fails when the file given cannot be
// read, or a test of the person cannot be read again or no longer names the person (changed
// meanwhile: Zugriffsfehler).
Fehlschlag Sammeln(const QString& datei, Datum heute, Bericht& bericht);

// The paths of every file the report lists (the report is never written over one of them).
QStringList Pfade(const Bericht& bericht);

// The texts of the cover page.
namespace Texte {
inline const QString Titel = QStringLiteral("Auskunft über gespeicherte Daten");
inline const QString Untertitel =
    QStringLiteral("Ventrel-Blütentest: was das Programm über diese Person gespeichert hat (Art. 15 DSGVO)");
// "Name: Anna Berger"
QString Name(const Bericht& bericht);
// "Geburtstag: 12.11.1986", or "Geburtstag: keiner gespeichert"
QString Geburtstag(const Bericht& bericht);
// "Ordner: /home/praxis/Tests"
QString Ordner(const Bericht& bericht);
// "Erstellt am: 13.12.2026"
QString Erstellt(const Bericht& bericht);
// "Dateien dieser Person (3)"
QString DateienUeberschrift(const Bericht& bericht);
// The heads of the file list's columns.
QStringList Spaltenkoepfe();
// One file as the cells of its row: name, test date (or that it could not be read, with the
// reason and the error number), last change, size.
QStringList Zeile(const Datei& datei);
// Under the list when files could not be read: what that means.
inline const QString Unlesbar =
    QStringLiteral("Nicht lesbare Dateien tragen den Namen dieser Person; ob sie zu ihr gehören, lässt sich "
                   "nicht prüfen. Sie stehen hier, damit keine Datei ihres Namens übersehen wird.");
inline const QString InhaltUeberschrift = QStringLiteral("Was eine Ergebnisdatei enthält");
// What one result file holds, in plain German, one paragraph per entry.
QStringList Inhalt();
inline const QString FolgeUeberschrift = QStringLiteral("Auf den folgenden Seiten");
// What follows the cover.
QStringList Folge(const Bericht& bericht);
} // namespace Texte

} // namespace Auskunft
