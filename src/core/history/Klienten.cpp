#include "core/history/Klienten.h"

#include "core/record/Regional.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

#include <QCollator>
#include <algorithm>
#include <map>
#include <tuple>

namespace Klienten {

namespace {

// The person rule as a key: both names case-folded, the birthday (0 for none).
using Schluessel = std::tuple<QString, QString, Datum>;

Schluessel SchluesselVon(const QString& vorname, const QString& nachname, Datum geburtstag) {
    return {vorname.toCaseFolded(), nachname.toCaseFolded(), geburtstag >= 1 ? geburtstag : 0};
}

} // namespace

QString Person::Name() const {
    return (Vorname.trimmed() + QLatin1Char(' ') + Nachname.trimmed()).trimmed();
}

QString Person::GeburtstagText() const {
    return Geburtstag >= 1 ? Regional::KurzDatum(Geburtstag) : QStringLiteral("ohne Geburtstag");
}

QStringList Person::UnlesbarTexte() const {
    QStringList texte;
    for (const Verlauf::Uebersprungen& u : Unlesbare) {
        QString text = u.Datei + QStringLiteral(": ") + Ergebnisdatei::Ursache(u.Fehler) +
                       QStringLiteral(", Fehler Nummer = ") + QString::number(u.Fehler);
        if (u.Zeile > 0)
            text += QStringLiteral(", Zeile ") + QString::number(u.Zeile);
        texte << text;
    }
    return texte;
}

Liste AusVerzeichnis(const QString& verzeichnis, const Verlauf::Fortschritt& fortschritt, bool* abgebrochen) {
    if (abgebrochen != nullptr)
        *abgebrochen = false;
    std::map<Schluessel, Person> personen;
    const Verlauf::Folge folge;
    std::vector<Verlauf::Uebersprungen> unlesbar;
    const bool ganz = Verlauf::OrdnerDurchgehen(verzeichnis, fortschritt, [&](const QFileInfo& datei) {
        const QString name = datei.fileName();
        QByteArray daten;
        TestDatenSatz satz;
        Ergebnisdatei::Ergebnis ergebnis = Dateitor::Einlesen(datei.filePath(), daten);
        if (ergebnis.ok())
            ergebnis = Ergebnisdatei::Dekodieren(daten, satz);
        if (!ergebnis.ok()) {
            unlesbar.push_back({name, ergebnis.Fehler, ergebnis.Zeile});
            return;
        }
        Person& p = personen[SchluesselVon(satz.Vorname, satz.Nachname, satz.Geburtstag)];
        if (p.Tests == 0 || folge.Frueher(p.LetzterTest, p.NeuesteDatei, satz.TestDatum, name)) {
            p.Vorname = satz.Vorname;
            p.Nachname = satz.Nachname;
            p.LetzterTest = satz.TestDatum;
            p.NeuesteDatei = name;
        }
        if (p.Tests == 0 || satz.TestDatum < p.ErsterTest)
            p.ErsterTest = satz.TestDatum;
        p.Geburtstag = satz.Geburtstag >= 1 ? satz.Geburtstag : 0;
        ++p.Tests;
    });
    if (!ganz) {
        if (abgebrochen != nullptr)
            *abgebrochen = true;
        return {};
    }

    Liste liste;
    liste.Personen.reserve(personen.size());
    for (auto& [schluessel, person] : personen)
        liste.Personen.push_back(std::move(person));
    // An unreadable file names nobody: it goes to every person its file name belongs to.
    for (const Verlauf::Uebersprungen& u : unlesbar) {
        bool zugeordnet = false;
        for (Person& p : liste.Personen)
            if (Verlauf::DateinameDerPerson(u.Datei, p.Vorname, p.Nachname)) {
                p.Unlesbare.push_back(u);
                zugeordnet = true;
            }
        if (!zugeordnet)
            ++liste.WeitereUnlesbare;
    }
    QCollator kollator;
    kollator.setNumericMode(true);
    kollator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(liste.Personen.begin(), liste.Personen.end(), [&](const Person& a, const Person& b) {
        if (const int n = kollator.compare(a.Nachname.trimmed(), b.Nachname.trimmed()); n != 0)
            return n < 0;
        if (const int v = kollator.compare(a.Vorname.trimmed(), b.Vorname.trimmed()); v != 0)
            return v < 0;
        return a.Geburtstag < b.Geburtstag;
    });
    return liste;
}

bool AufbewahrungAbgelaufen(const Person& person, Datum heute, int jahre) {
    if (person.Tests == 0)
        return false;
    return TagAus(person.LetzterTest).addYears(jahre) < TagAus(heute);
}

std::vector<Person> Aufbewahrung(const Liste& liste, Datum heute, int jahre) {
    std::vector<Person> alte;
    for (const Person& p : liste.Personen)
        if (AufbewahrungAbgelaufen(p, heute, jahre))
            alte.push_back(p);
    return alte;
}

} // namespace Klienten
