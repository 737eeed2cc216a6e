#include "core/history/Verlauf.h"

#include "core/questionnaire/Katalog.h"
#include "core/record/Regional.h"
#include "core/results/Auswertung.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <set>

namespace Verlauf {

namespace {

// Questions of a group: 23 psychosomatic ones, 38 statements in each other group.
int Fragen(int gruppe) {
    return gruppe == 0 ? PsychoFragen : AnzahlBlueten;
}

QString Liste(const std::vector<int>& gruppen) {
    QStringList texte;
    for (int gruppe : gruppen)
        texte << QString::number(gruppe);
    return texte.join(QStringLiteral(", "));
}

// The same first and last name, whatever the letter case.
bool GleicherName(const QString& vorname1, const QString& nachname1, const QString& vorname2,
                  const QString& nachname2) {
    return vorname1.compare(vorname2, Qt::CaseInsensitive) == 0 &&
           nachname1.compare(nachname2, Qt::CaseInsensitive) == 0;
}

// The first two lines of a file's bytes (first and last name): false when they hold fewer than two
// whole lines.
bool NamenLesen(const QByteArray& daten, QStringDecoder& dekoder, QString& vorname, QString& nachname) {
    const qsizetype erstes = daten.indexOf('\n');
    const qsizetype zweites = erstes < 0 ? -1 : daten.indexOf('\n', erstes + 1);
    if (zweites < 0)
        return false;
    const auto zeile = [&](qsizetype von, qsizetype bis) {
        QByteArray bytes = daten.mid(von, bis - von);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        return QString(dekoder.decode(bytes));
    };
    vorname = zeile(0, erstes);
    nachname = zeile(erstes + 1, zweites);
    return true;
}

// How one file of the directory was read.
enum class Lesart { Gelesen, NichtDerPerson, Fehler };

// The one place where the scan reads a file: through the reading gate (regular files only, within
// its size limit, never waiting); the two name lines decide whether the record is decoded at all.
Lesart DateiLesen(const QString& pfad, QStringDecoder& dekoder, const QString& vorname, const QString& nachname,
                  TestDatenSatz& satz, Ergebnisdatei::Ergebnis& ergebnis) {
    QByteArray daten;
    ergebnis = Dateitor::Einlesen(pfad, daten);
    if (!ergebnis.ok())
        return Lesart::Fehler;
    QString erster;
    QString zweiter;
    if (NamenLesen(daten, dekoder, erster, zweiter) && !GleicherName(erster, zweiter, vorname, nachname))
        return Lesart::NichtDerPerson;
    ergebnis = Ergebnisdatei::Dekodieren(daten, satz);
    return ergebnis.ok() ? Lesart::Gelesen : Lesart::Fehler;
}

} // namespace

bool Umfang::GanzerTest() const {
    return std::all_of(Gruppen.begin(), Gruppen.end(), [](Teil t) { return t == Teil::Ganz; });
}

QString Umfang::Text() const {
    std::vector<int> gewaehlt;
    std::vector<int> abgebrochen;
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe) {
        if (Gruppen[gruppe] != Teil::Abgewaehlt)
            gewaehlt.push_back(gruppe);
        if (Gruppen[gruppe] == Teil::Abgebrochen)
            abgebrochen.push_back(gruppe);
    }
    QString text;
    if (gewaehlt.size() == Gruppen.size())
        text = QStringLiteral("ganzer Test");
    else if (gewaehlt.empty())
        text = QStringLiteral("keine Gruppe");
    else
        text = (gewaehlt.size() == 1 ? QStringLiteral("Gruppe ") : QStringLiteral("Gruppen ")) + Liste(gewaehlt);
    if (!abgebrochen.empty())
        text += QStringLiteral(" (") + Liste(abgebrochen) + QStringLiteral(" abgebrochen)");
    return text;
}

Umfang UmfangAus(const TestDatenSatz& satz) {
    Umfang umfang;
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe) {
        bool alleAbgewaehlt = true;
        bool abbruch = false;
        for (int frage = 1; frage <= Fragen(gruppe); ++frage) {
            const QString& antwort = satz.Antworten[frage][gruppe];
            alleAbgewaehlt = alleAbgewaehlt && antwort == u"Abgewählt";
            abbruch = abbruch || antwort == u"Abbruch";
        }
        umfang.Gruppen[gruppe] = alleAbgewaehlt ? Teil::Abgewaehlt : abbruch ? Teil::Abgebrochen : Teil::Ganz;
    }
    return umfang;
}

bool Spalte::InMischung(int bluete) const {
    return std::find(Mischung.begin(), Mischung.end(), bluete) != Mischung.end();
}

QString Spalte::Ueberschrift() const {
    return Kopf + QLatin1Char('\n') + Umfang.Text();
}

bool Zeile::NieInMischung() const {
    return std::none_of(Markiert.begin(), Markiert.end(), [](bool b) { return b; });
}

bool GleichePerson(const TestDatenSatz& satz, const QString& vorname, const QString& nachname, Datum geburtstag) {
    if (!GleicherName(satz.Vorname, satz.Nachname, vorname, nachname))
        return false;
    return satz.Geburtstag < 1 || geburtstag < 1 || satz.Geburtstag == geburtstag;
}

bool DateinameDerPerson(const QString& datei, const QString& vorname, const QString& nachname) {
    return !(vorname + nachname).isEmpty() && datei.startsWith(vorname + nachname, Qt::CaseInsensitive);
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
    v.Sternzeichen = letzter.Sternzeichen;
    for (auto test = tests.rbegin(); test != tests.rend() && v.Geburtstag < 1; ++test)
        v.Geburtstag = test->Satz.Geburtstag;

    std::set<int> blueten;
    for (Eintrag& test : tests) {
        Auswerten(test.Satz);
        Spalte spalte;
        spalte.Datei = test.Datei;
        spalte.TestDatum = test.Satz.TestDatum;
        spalte.Kopf = Regional::KurzDatum(test.Satz.TestDatum);
        spalte.Umfang = UmfangAus(test.Satz);
        spalte.Punkte = test.Satz.Punkte;
        for (const RangPlatz& platz : RanglisteBilden(test.Satz)) {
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

    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
        if (std::all_of(v.Spalten.begin(), v.Spalten.end(),
                        [&](const Spalte& s) { return s.Umfang.Gruppen[gruppe] == Teil::Ganz; }))
            v.GemeinsameGruppen.push_back(gruppe);
    v.UmfangVerschieden = std::any_of(v.Spalten.begin(), v.Spalten.end(),
                                      [&](const Spalte& s) { return !(s.Umfang == v.Spalten.front().Umfang); });

    for (int bluete : blueten) {
        Zeile zeile;
        zeile.Bluete = bluete;
        zeile.Name = letzter.BluetenNamen[bluete].trimmed();
        for (const Spalte& spalte : v.Spalten)
            zeile.Markiert.push_back(spalte.InMischung(bluete));
        v.Zeilen.push_back(std::move(zeile));
    }
    SummenWaehlen(v, false);
    return v;
}

void SummenWaehlen(Vergleich& v, bool volle) {
    v.VolleSummen = volle;
    std::vector<int> spalten{PunkteSpalten - 1}; // the zodiac points count in either way
    if (v.NurGemeinsame())
        spalten.insert(spalten.begin(), v.GemeinsameGruppen.begin(), v.GemeinsameGruppen.end());
    else
        for (int s = 0; s < PunkteSpalten - 1; ++s)
            spalten.push_back(s);
    for (Spalte& spalte : v.Spalten) {
        spalte.Summen.fill(0);
        spalte.TestSumme = 0;
        spalte.MaxWert = 0;
        for (int k = 1; k < Zeilen; ++k) {
            int summe = 0;
            for (int s : spalten)
                summe += spalte.Punkte[k][s];
            spalte.Summen[k] = static_cast<std::int16_t>(summe);
            spalte.TestSumme += summe;
            spalte.MaxWert = std::max(spalte.MaxWert, summe);
        }
    }
    if (v.Spalten.empty())
        return;
    for (Zeile& zeile : v.Zeilen) {
        zeile.Werte.clear();
        for (const Spalte& spalte : v.Spalten)
            zeile.Werte.push_back(spalte.Summen[zeile.Bluete]);
        zeile.Aenderung = v.MitAenderung() ? zeile.Werte.back() - zeile.Werte[zeile.Werte.size() - 2] : 0;
    }
    const Spalte& neueste = v.Spalten.back();
    std::stable_sort(v.Zeilen.begin(), v.Zeilen.end(), [&](const Zeile& a, const Zeile& b) {
        if (neueste.Summen[a.Bluete] != neueste.Summen[b.Bluete])
            return neueste.Summen[a.Bluete] > neueste.Summen[b.Bluete];
        return a.Bluete < b.Bluete;
    });
}

QString UmfangHinweis(const Vergleich& v) {
    if (!v.UmfangVerschieden)
        return {};
    const QString anfang = QStringLiteral("Die Tests umfassen verschiedene Gruppen: ");
    if (v.GemeinsameGruppen.empty())
        return anfang + QStringLiteral("keine Gruppe ist allen gemeinsam, gezeigt werden die vollen Summen.");
    const QString gruppen = (v.GemeinsameGruppen.size() == 1 ? QStringLiteral("Gruppe ") : QStringLiteral("Gruppen ")) +
                            Liste(v.GemeinsameGruppen);
    if (v.VolleSummen)
        return anfang + QStringLiteral("gezeigt werden die vollen Summen; vergleichbar sind nur die Punkte aus ") +
               gruppen + QLatin1Char('.');
    return anfang +
           QStringLiteral("Summen, Änderung und Diagramm zählen nur die Punkte der Gruppen, die jeder Test "
                          "enthält (") +
           gruppen + QStringLiteral(", dazu Sternzeichen). Die Mischung bleibt die jedes Tests.");
}

QString NamensvetternText(const Vergleich& v) {
    if (v.Namensvettern == 0)
        return {};
    if (v.Namensvettern == 1)
        return QStringLiteral("1 Datei einer anderen Person gleichen Namens (anderer Geburtstag) wurde nicht "
                              "aufgenommen.");
    return QString::number(v.Namensvettern) +
           QStringLiteral(" Dateien einer anderen Person gleichen Namens (anderer Geburtstag) wurden nicht "
                          "aufgenommen.");
}

Vergleich AusVerzeichnis(const QString& verzeichnis, const QString& vorname, const QString& nachname, Datum geburtstag,
                         const Fortschritt& fortschritt, bool* abgebrochen) {
    if (abgebrochen != nullptr)
        *abgebrochen = false;
    const QDir dir(verzeichnis);
    // Every entry of that name, whatever it is: what cannot be read is reported. Reading goes
    // through the gate, which opens nothing but regular files and never waits.
    const QFileInfoList dateien = dir.entryInfoList(
        {QStringLiteral("*.vtr")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    const int gesamt = static_cast<int>(dateien.size());
    QStringDecoder dekoder("windows-1252");
    std::vector<Eintrag> tests;
    std::vector<Uebersprungen> uebersprungen;
    int weitere = 0;
    int vettern = 0;
    for (int i = 0; i < gesamt; ++i) {
        if (fortschritt && i % 64 == 0 && !fortschritt(i, gesamt)) {
            if (abgebrochen != nullptr)
                *abgebrochen = true;
            return {};
        }
        const QString name = dateien[i].fileName();
        Eintrag eintrag{name, {}};
        Ergebnisdatei::Ergebnis ergebnis;
        switch (DateiLesen(dateien[i].filePath(), dekoder, vorname, nachname, eintrag.Satz, ergebnis)) {
        case Lesart::NichtDerPerson:
            break;
        case Lesart::Fehler:
            if (DateinameDerPerson(name, vorname, nachname))
                uebersprungen.push_back({name, ergebnis.Fehler, ergebnis.Zeile});
            else
                ++weitere;
            break;
        case Lesart::Gelesen:
            if (GleichePerson(eintrag.Satz, vorname, nachname, geburtstag))
                tests.push_back(std::move(eintrag));
            else if (GleichePerson(eintrag.Satz, vorname, nachname))
                ++vettern;
            break;
        }
    }
    if (fortschritt)
        fortschritt(gesamt, gesamt);
    Vergleich v = Vergleichen(std::move(tests));
    v.Uebersprungene = std::move(uebersprungen);
    v.WeitereUnlesbare = weitere;
    v.Namensvettern = vettern;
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
        kopf << spalte.Ueberschrift();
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
    if (v.WeitereUnlesbare == 1)
        texte << QStringLiteral("1 weitere Datei des Ordners konnte nicht gelesen werden");
    else if (v.WeitereUnlesbare > 1)
        texte << QString::number(v.WeitereUnlesbare) +
                     QStringLiteral(" weitere Dateien des Ordners konnten nicht gelesen werden");
    return texte;
}

std::vector<int> DatumsMarken(const std::vector<Datum>& daten, double breite, double abstand) {
    std::vector<int> marken;
    if (daten.empty())
        return marken;
    const double spanne = daten.back() - daten.front();
    const auto stelle = [&](int i) { return spanne > 0 ? (daten[i] - daten.front()) / spanne * breite : 0.0; };
    const int letzter = static_cast<int>(daten.size()) - 1;
    marken.push_back(letzter);
    for (int i = letzter - 1; i >= 0; --i) {
        const int rechts = marken.back();
        if (daten[i] != daten[rechts] && stelle(rechts) - stelle(i) >= abstand)
            marken.push_back(i);
    }
    std::reverse(marken.begin(), marken.end());
    return marken;
}

} // namespace Verlauf
