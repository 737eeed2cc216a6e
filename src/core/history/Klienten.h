#pragma once

#include "core/history/Ordnerlauf.h"
#include "core/history/Verlauf.h"
#include "core/record/Datum.h"

#include <QString>
#include <QStringList>
#include <vector>

// Everyone whose result files lie in a folder: one row per person, by the person rule
// (Personenregel: first and last name under full case folding, and the birthday; a file without a
// birthday makes a person of its own, by name alone). Read by the history's folder scan, through
// the reading gate; a file reached by several names (hard links, links) is one test.
namespace Klienten {

struct Person {
    // As the newest test holds them.
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0; // 0: none, the person is known by name alone
    int Tests = 0;
    Datum ErsterTest = 0;
    Datum LetzterTest = 0;
    QString NeuesteDatei; // the newest test's file name (the history's order of tests)
    // Files named exactly as the person's (Personenregel::DateinameDerPerson) that could not be
    // read, with the gate's reasons. A file that cannot be read names nobody, so it counts for every
    // person of that name (namesakes each).
    std::vector<Verlauf::Uebersprungen> Unlesbare;

    // "Anna Berger".
    QString Name() const;
    // "12.11.1986", or "ohne Geburtstag".
    QString GeburtstagText() const;
    // The unreadable files as lines: name, reason, error number and line.
    QStringList UnlesbarTexte() const;
};

struct Liste {
    // By last name, then first name (letter case ignored, numbers by value), then birthday, the
    // persons without a birthday first.
    std::vector<Person> Personen;
    // Unreadable files that name no person of the list.
    int WeitereUnlesbare = 0;
};

// Reads the folder. Empty with `abgebrochen` set when the progress callback cancels.
Liste AusVerzeichnis(const QString& verzeichnis, const Verlauf::Fortschritt& fortschritt = {},
                     bool* abgebrochen = nullptr);

// Whether the person's newest test is older than `jahre` years on the day `heute`: the day the
// newest test was `jahre` years old lies before `heute`.
bool AufbewahrungAbgelaufen(const Person& person, Datum heute, int jahre);

// The persons of the list whose newest test is older than `jahre` years on `heute`, in the list's order.
std::vector<Person> Aufbewahrung(const Liste& liste, Datum heute, int jahre);

} // namespace Klienten
