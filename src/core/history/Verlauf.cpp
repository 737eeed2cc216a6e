#include "core/history/Verlauf.h"

#include "core/record/Regional.h"
#include "core/results/Auswertung.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <set>

namespace Verlauf {

bool Spalte::InMischung(int bluete) const {
    return std::find(Mischung.begin(), Mischung.end(), bluete) != Mischung.end();
}

bool GleichePerson(const TestDatenSatz& satz, const QString& vorname, const QString& nachname) {
    return satz.Vorname.compare(vorname, Qt::CaseInsensitive) == 0 &&
           satz.Nachname.compare(nachname, Qt::CaseInsensitive) == 0;
}

Vergleich Vergleichen(std::vector<Eintrag> tests) {
    // Oldest left; tests of one date in the order of their file names.
    std::stable_sort(tests.begin(), tests.end(), [](const Eintrag& a, const Eintrag& b) {
        if (a.Satz.TestDatum != b.Satz.TestDatum)
            return a.Satz.TestDatum < b.Satz.TestDatum;
        return a.Datei < b.Datei;
    });

    Vergleich v;
    if (tests.empty())
        return v;
    const TestDatenSatz& letzter = tests.back().Satz;
    v.Vorname = letzter.Vorname;
    v.Nachname = letzter.Nachname;
    v.Geburtstag = letzter.Geburtstag;
    v.Sternzeichen = letzter.Sternzeichen;

    std::set<int> blueten;
    for (Eintrag& test : tests) {
        Auswerten(test.Satz);
        Spalte spalte;
        spalte.Datei = test.Datei;
        spalte.TestDatum = test.Satz.TestDatum;
        spalte.Kopf = Regional::KurzDatum(test.Satz.TestDatum);
        spalte.TestSumme = static_cast<int>(std::llround(test.Satz.TestSumme));
        spalte.MaxWert = test.Satz.MaxWert;
        spalte.Summen = test.Satz.BluetenSumme;
        for (const RangPlatz& platz : RanglisteBilden(test.Satz.BluetenSumme, test.Satz.MaxWert)) {
            spalte.Mischung.push_back(platz.Bluete);
            blueten.insert(platz.Bluete);
        }
        v.Spalten.push_back(std::move(spalte));
    }
    for (std::size_t i = 0; i < v.Spalten.size(); ++i) {
        const bool geteilt = std::any_of(v.Spalten.begin(), v.Spalten.end(), [&](const Spalte& s) {
            return &s != &v.Spalten[i] && s.TestDatum == v.Spalten[i].TestDatum;
        });
        if (geteilt)
            v.Spalten[i].Kopf += QStringLiteral(" (") + v.Spalten[i].Datei + QLatin1Char(')');
    }

    const Spalte& neueste = v.Spalten.back();
    for (int bluete : blueten) {
        Zeile zeile;
        zeile.Bluete = bluete;
        zeile.Name = letzter.BluetenNamen[bluete].trimmed();
        for (const Spalte& spalte : v.Spalten) {
            zeile.Werte.push_back(spalte.Summen[bluete]);
            zeile.Markiert.push_back(spalte.InMischung(bluete));
        }
        if (v.MitAenderung())
            zeile.Aenderung = zeile.Werte.back() - zeile.Werte[zeile.Werte.size() - 2];
        v.Zeilen.push_back(std::move(zeile));
    }
    std::stable_sort(v.Zeilen.begin(), v.Zeilen.end(), [&](const Zeile& a, const Zeile& b) {
        if (neueste.Summen[a.Bluete] != neueste.Summen[b.Bluete])
            return neueste.Summen[a.Bluete] > neueste.Summen[b.Bluete];
        return a.Bluete < b.Bluete;
    });
    return v;
}

Vergleich AusVerzeichnis(const QString& verzeichnis, const QString& vorname, const QString& nachname) {
    const QDir dir(verzeichnis);
    // Every entry of that name, whatever it is: what cannot be read is listed with its reason.
    // Reading goes through the gate, which opens nothing but regular files and never waits.
    const QStringList namen = dir.entryList({QStringLiteral("*.vtr")},
                                            QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<Eintrag> tests;
    std::vector<Uebersprungen> uebersprungen;
    for (const QString& name : namen) {
        Eintrag eintrag{name, {}};
        const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Laden(dir.filePath(name), eintrag.Satz);
        if (!ergebnis.ok()) {
            uebersprungen.push_back({name, ergebnis.Fehler, ergebnis.Zeile});
            continue;
        }
        if (GleichePerson(eintrag.Satz, vorname, nachname))
            tests.push_back(std::move(eintrag));
    }
    Vergleich v = Vergleichen(std::move(tests));
    v.Uebersprungene = std::move(uebersprungen);
    return v;
}

QString AenderungText(int aenderung) {
    if (aenderung > 0)
        return QLatin1Char('+') + QString::number(aenderung);
    if (aenderung < 0)
        return QChar(0x2212) + QString::number(-aenderung);
    return QStringLiteral("0");
}

QList<QStringList> Tabelle(const Vergleich& v) {
    QList<QStringList> tabelle;
    QStringList kopf{QStringLiteral("Nr."), QStringLiteral("Blüten Name")};
    for (const Spalte& spalte : v.Spalten)
        kopf << spalte.Kopf;
    if (v.MitAenderung())
        kopf << QStringLiteral("Änderung");
    tabelle << kopf;

    for (const Zeile& zeile : v.Zeilen) {
        QStringList texte{QString::number(zeile.Bluete), zeile.Name};
        for (int wert : zeile.Werte)
            texte << QString::number(wert);
        if (v.MitAenderung())
            texte << AenderungText(zeile.Aenderung);
        tabelle << texte;
    }

    const auto summenZeile = [&](const QString& titel, int Spalte::*feld) {
        QStringList texte{QString(), titel};
        for (const Spalte& spalte : v.Spalten)
            texte << QString::number(spalte.*feld);
        if (v.MitAenderung())
            texte << AenderungText(v.Spalten.back().*feld - v.Spalten[v.Spalten.size() - 2].*feld);
        tabelle << texte;
    };
    if (!v.Spalten.empty()) {
        summenZeile(QStringLiteral("Testsumme"), &Spalte::TestSumme);
        summenZeile(QStringLiteral("Max. Wert"), &Spalte::MaxWert);
    }
    return tabelle;
}

QStringList UebersprungenTexte(const Vergleich& v) {
    QStringList texte;
    for (const Uebersprungen& u : v.Uebersprungene) {
        QString text = u.Datei + QStringLiteral(": ") + Ergebnisdatei::Ursache(u.Fehler) +
                       QStringLiteral(", Fehler Nummer = ") + QString::number(u.Fehler);
        if (u.Zeile > 0)
            text += QStringLiteral(", Zeile ") + QString::number(u.Zeile);
        texte << text + QStringLiteral(", übersprungen");
    }
    return texte;
}

} // namespace Verlauf
