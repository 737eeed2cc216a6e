/*
 * Builds the client list of a folder. The history's folder walk hands over each test found; each
 * is read through the reading gate and decoded, then folded into one Person per person key, which
 * keeps the newest test's names and file name, the earliest test date and a count. Files that fail
 * to read are collected apart. After the walk, each of them is attached to every person whose
 * folded first and last name matches the name part of its file name, and those matching nobody are
 * only counted. The finished list is then stably sorted by the column order of Klientenliste.
 */
#include "core/history/Klienten.h"

#include "core/history/Klientenliste.h"

#include "core/person/Personenregel.h"
#include "core/record/Regional.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace Klienten {

// Each part is trimmed before joining, and the joined text again, so a missing part leaves no
// stray space: "" and "Berger" give "Berger".
QString Person::Name() const {
    return (Vorname.trimmed() + QLatin1Char(' ') + Nachname.trimmed()).trimmed();
}

QString Person::GeburtstagText() const {
    // Any value below 1 counts as no birthday stored.
    return Geburtstag >= 1 ? Regional::KurzDatum(Geburtstag) : QStringLiteral("ohne Geburtstag");
}

QStringList Person::UnlesbarTexte() const {
    QStringList texte;
    for (const Verlauf::Uebersprungen& u : Unlesbare) {
        texte << u.Datei + QStringLiteral(": ") + Ergebnisdatei::UrsacheText(u.Fehler, u.Zeile);
    }
    return texte;
}

Liste AusVerzeichnis(const QString& verzeichnis, const Verlauf::Fortschritt& fortschritt, bool* abgebrochen) {
    if (abgebrochen != nullptr)
        *abgebrochen = false;
    std::map<Personenregel::Schluessel, Person> personen;
    const Verlauf::Folge folge;
    std::vector<Verlauf::Uebersprungen> unlesbar;
    // The callback runs once per test found; ganz is false when the progress callback cancelled
    // the walk.
    const bool ganz = Verlauf::TestsDurchgehen(verzeichnis, fortschritt, [&](const Verlauf::Fund& fund) {
        QByteArray daten;
        TestDatenSatz satz;
        // A failed read skips decoding. Either failure records the file under the first name it
        // was found by, with error number and line, and the file counts for no person.
        Ergebnisdatei::Ergebnis ergebnis = Dateitor::Einlesen(fund.Pfad(), daten);
        if (ergebnis.ok())
            ergebnis = Ergebnisdatei::Dekodieren(daten, satz);
        if (!ergebnis.ok()) {
            unlesbar.push_back({fund.Erster().Datei, ergebnis.Fehler, ergebnis.Zeile});
            return;
        }
        // The name under which this test's file is shown for the person; it breaks ties between
        // equal test dates in the history's order.
        const QString name = fund.FuerPerson(satz.Vorname, satz.Nachname).Datei;
        // operator[] creates an empty Person (Tests 0) for the first file of a key.
        Person& p = personen[Personenregel::SchluesselVon(satz)];
        // The first file of a person, or one the history's order puts later, sets the shown names
        // and the newest file, so names always come from the newest test.
        if (p.Tests == 0 || folge.Frueher(p.LetzterTest, p.NeuesteDatei, satz.TestDatum, name)) {
            p.Vorname = satz.Vorname;
            p.Nachname = satz.Nachname;
            p.LetzterTest = satz.TestDatum;
            p.NeuesteDatei = name;
        }
        // ErsterTest ends as the smallest test date of the person's files.
        if (p.Tests == 0 || satz.TestDatum < p.ErsterTest)
            p.ErsterTest = satz.TestDatum;
        // Every file of the key sets the birthday, with anything below 1 stored as 0.
        p.Geburtstag = satz.Geburtstag >= 1 ? satz.Geburtstag : 0;
        ++p.Tests;
    });
    // A cancelled walk yields an empty list, never a partial one.
    if (!ganz) {
        if (abgebrochen != nullptr)
            *abgebrochen = true;
        return {};
    }

    Liste liste;
    liste.Personen.reserve(personen.size());
    for (auto& [schluessel, person] : personen)
        liste.Personen.push_back(std::move(person));
    // An unreadable file names nobody: it goes to every person whose files are named exactly as it is.
    QHash<QString, std::vector<std::size_t>> nachNamen; // folded names run together → persons
    // First and last name are folded run together with no separator, the form they are looked up
    // by from a file name's name part.
    for (std::size_t i = 0; i < liste.Personen.size(); ++i)
        nachNamen[Personenregel::Gefaltet(liste.Personen[i].Vorname + liste.Personen[i].Nachname)].push_back(i);
    for (const Verlauf::Uebersprungen& u : unlesbar) {
        // A file name without a name part, or whose name part matches no person, only raises
        // WeitereUnlesbare.
        const std::optional<QString> teil = Personenregel::NamensteilDesDateinamens(u.Datei);
        const auto treffer = teil ? nachNamen.constFind(*teil) : nachNamen.constEnd();
        if (treffer == nachNamen.constEnd()) {
            ++liste.WeitereUnlesbare;
            continue;
        }
        // Namesakes, such as the same name with different birthdays, each get the same unreadable
        // file.
        for (std::size_t i : *treffer)
            liste.Personen[i].Unlesbare.push_back(u);
    }
    // stable_sort keeps the map's key order among persons equal in all three columns.
    std::stable_sort(liste.Personen.begin(), liste.Personen.end(), [](const Person& a, const Person& b) {
        for (int spalte : {SpNachname, SpVorname, SpGeburtstag})
            if (const int n = Vergleichen(a, b, spalte); n != 0)
                return n < 0;
        return false;
    });
    return liste;
}

// A person without tests never counts as expired.
bool AufbewahrungAbgelaufen(const Person& person, Datum heute, int jahre) {
    if (person.Tests == 0)
        return false;
    // Example: newest test 13.12.2016 and jahre 10 give 13.12.2026; because the comparison is
    // strict, the person counts as expired only from 14.12.2026 on.
    return TagAus(person.LetzterTest).addYears(jahre) < TagAus(heute);
}

// The persons are copied out, in the list's order.
std::vector<Person> Aufbewahrung(const Liste& liste, Datum heute, int jahre) {
    std::vector<Person> alte;
    for (const Person& p : liste.Personen)
        if (AufbewahrungAbgelaufen(p, heute, jahre))
            alte.push_back(p);
    return alte;
}

} // namespace Klienten
