/*
 * Scans a folder for one person's result files, keeps a compact column for each of their tests,
 * and builds the comparison the history window and its table show. AusVerzeichnis reads each file
 * once through TestsDurchgehen and DateiLesen. It sorts files of other people, unreadable files
 * and name-twins into counts or the skipped list, and turns each matching record into a Spalte
 * with SpalteAus. Zusammenstellen orders the columns oldest to newest and builds one Zeile per
 * essence. SummenWaehlen then fills the shown sums, the change between the two newest columns and
 * the row order, and it runs again whenever the choice of sums changes. Tabelle, UmfangHinweis and
 * the other text functions only read a Vergleich that SummenWaehlen has already filled.
 */
#include "core/history/Verlauf.h"

#include "core/history/Ordnerlauf.h"

#include "core/person/Personenregel.h"
#include "core/questionnaire/Katalog.h"
#include "core/record/Regional.h"
#include "core/results/Auswertung.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

#include <QCollator>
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

// The columns of Punkte that count for the groups given: theirs and the zodiac points.
std::vector<int> Spalten(const std::vector<int>& gruppen) {
    // Copies the groups and appends the last points column, so {0, 2} becomes {0, 2, PunkteSpalten
    // - 1}.
    std::vector<int> spalten(gruppen);
    spalten.push_back(PunkteSpalten - 1);
    return spalten;
}

// Adds the values of row `bluete` over exactly the columns given; rows are indexed by essence
// number.
int Summe(const Punktetabelle& punkte, int bluete, const std::vector<int>& spalten) {
    int summe = 0;
    for (int s : spalten)
        summe += punkte[bluete][s];
    return summe;
}

using Personenregel::GleicherName;

// Whether the first two lines of a file's bytes (first and last name) may be the person's name:
// read as Windows-1252 as the program writes them, or, after a UTF-8 byte-order mark or where they
// are valid UTF-8, as UTF-8. Only a cheap look before the whole record is decoded; the record's own
// names decide. True as well when the bytes hold fewer than two whole lines (decoding reports it).
bool VielleichtDerPerson(QByteArrayView daten, const QString& vorname, const QString& nachname) {
    // The BOM is dropped before the lines are counted, so its three bytes never become part of the
    // first name.
    const QByteArrayView bom("\xEF\xBB\xBF");
    const bool mitBom = daten.startsWith(bom);
    if (mitBom)
        daten = daten.sliced(bom.size());
    const qsizetype erstes = daten.indexOf('\n');
    const qsizetype zweites = erstes < 0 ? -1 : daten.indexOf('\n', erstes + 1);
    // With no second newline the cheap look cannot judge, so the file passes and the full decode
    // decides.
    if (zweites < 0)
        return true;
    // Trailing '\r' is cut so that files with CRLF line ends compare like files with plain LF.
    const auto zeile = [&](qsizetype von, qsizetype bis) {
        QByteArrayView bytes = daten.sliced(von, bis - von);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        return bytes;
    };
    const QByteArrayView erster = zeile(0, erstes);
    const QByteArrayView zweiter = zeile(erstes + 1, zweites);
    // A fresh decoder for each encoding means an error under one does not carry over to the other;
    // a match under either encoding is enough.
    for (const char* kodierung : {"windows-1252", "UTF-8"}) {
        QStringDecoder dekoder(kodierung);
        const QString v = dekoder.decode(erster);
        const QString n = dekoder.decode(zweiter);
        if (!dekoder.hasError() && GleicherName(v, n, vorname, nachname))
            return true;
    }
    return false;
}

// How one file of the directory was read.
enum class Lesart { Gelesen, NichtDerPerson, Fehler };

// The one place where the scan reads a file: through the reading gate (regular files only, within
// its size limit, never waiting). A file whose name lines are not the person's is decoded only
// when its file name is the person's (`ganz`), so that the list of skipped files can name it.
Lesart DateiLesen(const QString& pfad, const QString& vorname, const QString& nachname, bool ganz, TestDatenSatz& satz,
                  Ergebnisdatei::Ergebnis& ergebnis) {
    // Einlesen fills both `daten` and `ergebnis`; on failure `ergebnis` carries the reason the
    // caller lists.
    QByteArray daten;
    ergebnis = Dateitor::Einlesen(pfad, daten);
    if (!ergebnis.ok())
        return Lesart::Fehler;
    // For a file not named as the person's, a name mismatch returns here before decoding, so a
    // broken record of someone else never counts as an error.
    if (!ganz && !VielleichtDerPerson(daten, vorname, nachname))
        return Lesart::NichtDerPerson;
    ergebnis = Ergebnisdatei::Dekodieren(daten, satz);
    if (!ergebnis.ok())
        return Lesart::Fehler;
    // The decoded record's own names decide, even when the cheap look let the bytes through.
    return GleicherName(satz.Vorname, satz.Nachname, vorname, nachname) ? Lesart::Gelesen : Lesart::NichtDerPerson;
}

} // namespace

QString GruppenName(int gruppe) {
    return gruppe == 0 ? QStringLiteral("Pychosomatische Bewertung") : QStringLiteral("Gruppe %1").arg(gruppe);
}

// Group 0 is named first and all other groups follow as one numbered part: {0, 2, 5} gives
// "Pychosomatische Bewertung und Gruppen 2, 5", and {3} gives "Gruppe 3".
QString GruppenText(const std::vector<int>& gruppen) {
    QStringList teile;
    QStringList nummern;
    for (int gruppe : gruppen) {
        if (gruppe == 0)
            teile << GruppenName(0);
        else
            nummern << QString::number(gruppe);
    }
    if (nummern.size() == 1)
        teile << QStringLiteral("Gruppe ") + nummern.first();
    else if (nummern.size() > 1)
        teile << QStringLiteral("Gruppen ") + nummern.join(QStringLiteral(", "));
    return teile.join(QStringLiteral(" und "));
}

bool Umfang::GanzerTest() const {
    return std::all_of(Gruppen.begin(), Gruppen.end(), [](Teil t) { return t == Teil::Ganz; });
}

// A group counts as chosen unless it was deselected, so an aborted group still counts: all groups
// chosen with group 3 aborted reads "ganzer Test (Gruppe 3 abgebrochen)".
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
        text = GruppenText(gewaehlt);
    if (!abgebrochen.empty())
        text += QStringLiteral(" (") + GruppenText(abgebrochen) + QStringLiteral(" abgebrochen)");
    return text;
}

// For each group, answers are read from question 1 up. Every answer "Abgewählt" gives Abgewaehlt;
// otherwise any "Abbruch" gives Abgebrochen; anything else gives Ganz.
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

QString VerknuepfungText(const QString& ziel) {
    return ziel.isEmpty() ? QStringLiteral("Verknüpfung") : QStringLiteral("Verknüpfung auf ") + ziel;
}

QString Spalte::AnzeigeName() const {
    return Anzeige.isEmpty() ? Datei : Anzeige;
}

bool Spalte::InMischung(int bluete) const {
    return std::find(Mischung.begin(), Mischung.end(), bluete) != Mischung.end();
}

QString Spalte::Ueberschrift() const {
    return Kopf + QLatin1Char('\n') + Umfang.Text();
}

int Zeile::Mischungen() const {
    return static_cast<int>(std::count(Markiert.begin(), Markiert.end(), true));
}

// Only groups both tests covered whole are compared, always together with the zodiac column. If
// the pair is not comparable it returns holding just its (empty) groups. Rows run from 1 to Zeilen
// - 1.
Paar PaarVergleichen(const Spalte& vorher, const Spalte& nachher) {
    Paar paar;
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
        if (vorher.Umfang.Gruppen[gruppe] == Teil::Ganz && nachher.Umfang.Gruppen[gruppe] == Teil::Ganz)
            paar.Gruppen.push_back(gruppe);
    if (!paar.Vergleichbar())
        return paar;
    const std::vector<int> spalten = Spalten(paar.Gruppen);
    int maxVorher = 0;
    int maxNachher = 0;
    for (int k = 1; k < Zeilen; ++k) {
        const int alt = Summe(vorher.Punkte, k, spalten);
        const int neu = Summe(nachher.Punkte, k, spalten);
        paar.Aenderung[k] = neu - alt;
        paar.TestSumme += neu - alt;
        maxVorher = std::max(maxVorher, alt);
        maxNachher = std::max(maxNachher, neu);
    }
    // This is the difference of the two maxima, not the largest row change: an old maximum of 40
    // and a new maximum of 35, in any rows, give -5.
    paar.MaxWert = maxNachher - maxVorher;
    return paar;
}

namespace {

// Two tests compared over the groups given (all covered whole by both), and the zodiac points: the
// two as though each had answered those groups only.
Paar PaarUeber(Spalte vorher, Spalte nachher, const std::vector<int>& gruppen) {
    // Both columns are copies, so marking the other groups deselected here leaves the caller's
    // columns untouched and makes PaarVergleichen see only `gruppen`.
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
        if (std::find(gruppen.begin(), gruppen.end(), gruppe) == gruppen.end())
            vorher.Umfang.Gruppen[gruppe] = nachher.Umfang.Gruppen[gruppe] = Teil::Abgewaehlt;
    return PaarVergleichen(vorher, nachher);
}

// What the comparison keeps of a test: its points, what it covered and its mixture (the record
// itself is let go, so that thousands of tests take little memory).
Spalte SpalteAus(const QString& datei, TestDatenSatz& satz) {
    // The record is evaluated in place before its points and ranking are copied out of it.
    Auswerten(satz);
    Spalte spalte;
    spalte.Datei = datei;
    spalte.TestDatum = satz.TestDatum;
    spalte.Kopf = Regional::KurzDatum(satz.TestDatum);
    spalte.Umfang = UmfangAus(satz);
    spalte.Punkte = satz.Punkte;
    // Mischung keeps the ranking's order; MischungsText sorts a copy for display.
    for (const RangPlatz& platz : RanglisteBilden(satz))
        spalte.Mischung.push_back(platz.Bluete);
    return spalte;
}

// The comparison of the tests' columns (in any order); person and essence names from the newest
// test's record.
Vergleich Zusammenstellen(std::vector<Spalte> spalten, const TestDatenSatz& neuester, Datum geburtstag) {
    Vergleich v;
    if (spalten.empty())
        return v;
    // Indices are sorted rather than columns, so the columns are moved once into `v.Spalten`,
    // oldest first. Later code relies on this: the last column is the newest and the one before it
    // is the previous test.
    const Folge folge;
    std::vector<std::size_t> reihe(spalten.size());
    for (std::size_t i = 0; i < reihe.size(); ++i)
        reihe[i] = i;
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        return folge.Frueher(spalten[a].TestDatum, spalten[a].Datei, spalten[b].TestDatum, spalten[b].Datei);
    });
    v.Spalten.reserve(spalten.size());
    for (std::size_t i : reihe)
        v.Spalten.push_back(std::move(spalten[i]));
    const TestDatenSatz& letzter = neuester;
    v.Vorname = letzter.Vorname;
    v.Nachname = letzter.Nachname;
    v.Sternzeichen = letzter.Sternzeichen;
    v.Geburtstag = geburtstag;

    std::set<int> blueten;
    for (const Spalte& spalte : v.Spalten)
        blueten.insert(spalte.Mischung.begin(), spalte.Mischung.end());
    // Tests of one date stand side by side (sorted by date): each is headed with its file name too.
    for (std::size_t i = 0; i < v.Spalten.size(); ++i) {
        // Dates A, B, B, C: only the two B columns get their file or link name added to their
        // heading.
        const Datum tag = v.Spalten[i].TestDatum;
        const bool geteilt = (i > 0 && v.Spalten[i - 1].TestDatum == tag) ||
                             (i + 1 < v.Spalten.size() && v.Spalten[i + 1].TestDatum == tag);
        if (geteilt)
            v.Spalten[i].Kopf += QStringLiteral(" (") + v.Spalten[i].AnzeigeName() + QLatin1Char(')');
    }

    // A group is common only when every column has it whole; with a single column, these are that
    // test's whole groups.
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
        if (std::all_of(v.Spalten.begin(), v.Spalten.end(),
                        [&](const Spalte& s) { return s.Umfang.Gruppen[gruppe] == Teil::Ganz; }))
            v.GemeinsameGruppen.push_back(gruppe);
    // True as soon as any column's scope differs from the first column's scope.
    v.UmfangVerschieden = std::any_of(v.Spalten.begin(), v.Spalten.end(),
                                      [&](const Spalte& s) { return !(s.Umfang == v.Spalten.front().Umfang); });

    const std::size_t n = v.Spalten.size();
    // Every essence gets a row. Essences found in any column's mixture go to Zeilen and the rest
    // to Uebrige.
    for (int bluete = 1; bluete <= AnzahlBlueten; ++bluete) {
        Zeile zeile;
        zeile.Bluete = bluete;
        zeile.Name = letzter.BluetenNamen[bluete].trimmed();
        zeile.Markiert.reserve(n);
        for (const Spalte& spalte : v.Spalten)
            zeile.Markiert.push_back(spalte.InMischung(bluete));
        // The mixture change looks only at the two newest columns: an essence present now but not
        // before is Neu, and the reverse is Entfaellt.
        if (n >= 2) {
            const bool vorher = zeile.Markiert[n - 2];
            const bool jetzt = zeile.Markiert[n - 1];
            zeile.Mischungswechsel = jetzt && !vorher   ? Wechsel::Neu
                                     : vorher && !jetzt ? Wechsel::Entfaellt
                                                        : Wechsel::Keiner;
        }
        (blueten.contains(bluete) ? v.Zeilen : v.Uebrige).push_back(std::move(zeile));
    }
    // This must come after the rows exist, since it fills each row's values and change.
    SummenWaehlen(v, false);
    return v;
}

} // namespace

Vergleich Vergleichen(std::vector<Eintrag> tests) {
    if (tests.empty())
        return {};
    const Folge folge;
    // Folge::Frueher decides which test is the newest; its record later supplies the names shown.
    std::size_t neuester = 0;
    for (std::size_t i = 1; i < tests.size(); ++i)
        if (folge.Frueher(tests[neuester].Satz.TestDatum, tests[neuester].Datei, tests[i].Satz.TestDatum,
                          tests[i].Datei))
            neuester = i;
    // The birthday of the newest test that holds one.
    Datum geburtstag = 0;
    Datum tag = 0;
    // With `>=`, a later test in the list wins on an equal date. Tests without a birthday (below
    // 1) never replace one already found.
    for (const Eintrag& test : tests)
        if (test.Satz.Geburtstag >= 1 && (geburtstag < 1 || test.Satz.TestDatum >= tag)) {
            geburtstag = test.Satz.Geburtstag;
            tag = test.Satz.TestDatum;
        }
    std::vector<Spalte> spalten;
    spalten.reserve(tests.size());
    for (Eintrag& test : tests)
        spalten.push_back(SpalteAus(test.Datei, test.Satz));
    return Zusammenstellen(std::move(spalten), tests[neuester].Satz, geburtstag);
}

// The zodiac column always counts. When only common groups count, it adds those groups; otherwise
// it adds all other points columns too.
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
    // The change over the columns of the totals shown where those are the common groups' (every
    // test, the two newest too, covered them whole), so that it is the difference of the two
    // columns beside it; over full sums over what the two tests both measured.
    const std::size_t n = v.Spalten.size();
    // Reset first, so that with a single column no change from an earlier call remains.
    v.LetzterVergleich = {};
    if (n >= 2)
        v.LetzterVergleich = v.NurGemeinsame() ? PaarUeber(v.Spalten[n - 2], v.Spalten[n - 1], v.GemeinsameGruppen)
                                               : PaarVergleichen(v.Spalten[n - 2], v.Spalten[n - 1]);
    // Both row lists get values for every column, but only when the pair is comparable does a row
    // get a change; otherwise Tabelle leaves that cell empty.
    for (std::vector<Zeile>* zeilen : {&v.Zeilen, &v.Uebrige})
        for (Zeile& zeile : *zeilen) {
            zeile.Werte.clear();
            zeile.Werte.reserve(n);
            for (const Spalte& spalte : v.Spalten)
                zeile.Werte.push_back(spalte.Summen[zeile.Bluete]);
            zeile.Aenderung.reset();
            if (v.LetzterVergleich.Vergleichbar())
                zeile.Aenderung = v.LetzterVergleich.Aenderung[zeile.Bluete];
        }
    const Spalte& neueste = v.Spalten.back();
    // Shown rows are ordered by the newest column's sum, highest first, with ties going to the
    // lower essence number; Uebrige keeps its order.
    std::stable_sort(v.Zeilen.begin(), v.Zeilen.end(), [&](const Zeile& a, const Zeile& b) {
        if (neueste.Summen[a.Bluete] != neueste.Summen[b.Bluete])
            return neueste.Summen[a.Bluete] > neueste.Summen[b.Bluete];
        return a.Bluete < b.Bluete;
    });
}

namespace {

// Whether the comparison leaves out points of the test: a group it answered (whole or in part) that
// the other test did not cover whole.
bool LaesstAus(const Paar& paar, const Spalte& spalte) {
    // A test with group 3 aborted, compared with one that has group 3 whole, still leaves out
    // group 3's points, because only groups whole in both form the pair.
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
        if (spalte.Umfang.Gruppen[gruppe] != Teil::Abgewaehlt &&
            std::find(paar.Gruppen.begin(), paar.Gruppen.end(), gruppe) == paar.Gruppen.end())
            return true;
    return false;
}

} // namespace

// With common groups shown, the change counts the same groups as the sums beside it. With full
// sums it matches only when neither of the two newest tests answered a group outside the pair.
bool Vergleich::AenderungWieGezeigt() const {
    if (!MitAenderung() || !LetzterVergleich.Vergleichbar())
        return false;
    if (NurGemeinsame())
        return true;
    const std::size_t n = Spalten.size();
    return !LaesstAus(LetzterVergleich, Spalten[n - 2]) && !LaesstAus(LetzterVergleich, Spalten[n - 1]);
}

// Returns one sentence when only common groups count. Otherwise it returns up to two sentences
// joined by a space, and an empty string when nothing needs explaining.
QString UmfangHinweis(const Vergleich& v) {
    // One sentence for every number of the table: all but the mixtures count the common groups.
    if (v.NurGemeinsame())
        return QStringLiteral("Die Tests umfassen verschiedene Gruppen: Summen, ") +
               (v.MitAenderung() ? QStringLiteral("Änderung, ") : QString()) +
               QStringLiteral("Reihenfolge und Diagramm zählen nur, was jeder Test enthält (") +
               GruppenText(v.GemeinsameGruppen) + QStringLiteral(" und Sternzeichen); die grün markierte Mischung") +
               (v.MitAenderung() ? QStringLiteral(" mit „neu“ und „entfällt“") : QString()) +
               QStringLiteral(" und die Linie bei 30 gehören zu den vollen Summen, die Linie fehlt darum.");
    QStringList saetze;
    if (v.UmfangVerschieden) {
        if (v.GemeinsameGruppen.empty())
            saetze << QStringLiteral("Die Tests umfassen verschiedene Gruppen und keine ist allen gemeinsam: gezeigt "
                                     "werden die vollen Summen.");
        else
            saetze << QStringLiteral("Die Tests umfassen verschiedene Gruppen: gezeigt werden die vollen Summen, "
                                     "Tests mit weniger Gruppen als leere Punkte im Diagramm.");
    }
    if (v.MitAenderung() && !v.AenderungWieGezeigt()) {
        const Paar& paar = v.LetzterVergleich;
        const std::size_t n = v.Spalten.size();
        if (!paar.Vergleichbar())
            saetze << QStringLiteral("Keine Änderung: der Test vom %1 und der vom %2 haben keine Gruppe gemeinsam.")
                          .arg(v.Spalten[n - 2].Kopf, v.Spalten[n - 1].Kopf);
        else
            saetze << QStringLiteral("Die Änderung vergleicht nur, was beide Tests ganz enthalten (") +
                          GruppenText(paar.Gruppen) +
                          QStringLiteral(" und Sternzeichen), nicht die gezeigten vollen Summen; „neu“ und "
                                         "„entfällt“ gehören zu den Mischungen der vollen Summen.");
    }
    return saetze.join(QLatin1Char(' '));
}

QString NamensvetternText(const Vergleich& v) {
    // The singular sentences already spell out "1"; for any other count the number is put before
    // the plural text.
    const auto zahl = [](int n, const QString& einzahl, const QString& mehrzahl) {
        return n == 1 ? einzahl : QString::number(n) + mehrzahl;
    };
    QStringList saetze;
    // The wording depends on whether the person sought has a birthday: with one, the others are
    // known to differ; without one, a different person is only presumed.
    if (v.Namensvettern > 0 && v.Geburtstag >= 1)
        saetze << zahl(v.Namensvettern,
                       QStringLiteral("1 Datei einer anderen Person gleichen Namens (anderer Geburtstag) wurde "
                                      "nicht aufgenommen."),
                       QStringLiteral(" Dateien einer anderen Person gleichen Namens (anderer Geburtstag) wurden "
                                      "nicht aufgenommen."));
    else if (v.Namensvettern > 0)
        saetze << zahl(v.Namensvettern,
                       QStringLiteral("1 Datei gleichen Namens mit Geburtstag, vermutlich eine andere Person, wurde "
                                      "nicht aufgenommen."),
                       QStringLiteral(" Dateien gleichen Namens mit Geburtstag, vermutlich eine andere Person, "
                                      "wurden nicht aufgenommen."));
    if (v.OhneGeburtstag > 0)
        saetze << zahl(v.OhneGeburtstag,
                       QStringLiteral("1 Datei gleichen Namens ohne Geburtstag wurde nicht aufgenommen."),
                       QStringLiteral(" Dateien gleichen Namens ohne Geburtstag wurden nicht aufgenommen."));
    return saetze.join(QLatin1Char(' '));
}

QString AenderungKopf(const Vergleich& v) {
    if (!v.MitAenderung())
        return {};
    // The header names the second-newest column's heading, since the change runs from that test to
    // the newest.
    return QStringLiteral("Änderung\nseit ") + v.Spalten[v.Spalten.size() - 2].Kopf;
}

Vergleich AusVerzeichnis(const QString& verzeichnis, const QString& vorname, const QString& nachname, Datum geburtstag,
                         const Fortschritt& fortschritt, bool* abgebrochen) {
    if (abgebrochen != nullptr)
        *abgebrochen = false;
    std::vector<Spalte> tests;
    TestDatenSatz neuester; // the newest test's record, for the person and the essences' names
    const Folge folge;
    std::vector<Uebersprungen> uebersprungen;
    int weitere = 0;
    int vettern = 0;
    int ohneGeburtstag = 0;
    // The callback runs once per file, whatever its number of names; false comes back only when
    // the progress cancelled.
    const bool ganz = TestsDurchgehen(verzeichnis, fortschritt, [&](const Fund& fund) {
        // The name the test goes by: one named as the person's files are where the file has one.
        const Name& eigener = fund.FuerPerson(vorname, nachname);
        const QString name = eigener.Datei;
        Eintrag eintrag{name, {}};
        Ergebnisdatei::Ergebnis ergebnis;
        // A file named as the person's files are is listed by name when skipped; any other
        // unreadable file is only counted.
        const bool genau = Personenregel::DateinameDerPerson(name, vorname, nachname);
        switch (DateiLesen(fund.Pfad(eigener), vorname, nachname, genau, eintrag.Satz, ergebnis)) {
        case Lesart::NichtDerPerson:
            // A file named as the person's files are that names someone else (or reads so) is
            // listed, so that no file of that name vanishes without a word.
            if (genau)
                uebersprungen.push_back({name, AndererName, 0});
            break;
        case Lesart::Fehler:
            if (genau)
                uebersprungen.push_back({name, ergebnis.Fehler, ergebnis.Zeile});
            else
                ++weitere;
            break;
        case Lesart::Gelesen:
            // The name matched, so a failed person check means a different birthday: that counts
            // as a name-twin when the record holds a birthday and as without birthday otherwise.
            if (Personenregel::GleichePerson(eintrag.Satz, vorname, nachname, geburtstag)) {
                Spalte spalte = SpalteAus(name, eintrag.Satz);
                // A link not named as the person's files are goes by what it leads to: its own
                // name may be another client's.
                if (eigener.Verknuepfung && !genau)
                    spalte.Anzeige = VerknuepfungText(fund.Ziel);
                // While reading, the front column is always the newest test so far and `neuester`
                // is its record. A newer test is appended and swapped to the front; the order of
                // the rest does not matter, since Zusammenstellen sorts them.
                if (tests.empty() ||
                    folge.Frueher(neuester.TestDatum, tests.front().Datei, eintrag.Satz.TestDatum, name)) {
                    neuester = eintrag.Satz;
                    // The newest test's file name stands first while reading, to compare with.
                    tests.push_back(std::move(spalte));
                    std::swap(tests.front(), tests.back());
                } else {
                    tests.push_back(std::move(spalte));
                }
            } else if (eintrag.Satz.Geburtstag >= 1)
                ++vettern;
            else
                ++ohneGeburtstag;
            break;
        }
    });
    // A cancelled scan yields an empty comparison, so no partial list is ever shown.
    if (!ganz) {
        if (abgebrochen != nullptr)
            *abgebrochen = true;
        return {};
    }
    Vergleich v = Zusammenstellen(std::move(tests), neuester, geburtstag);
    v.Uebersprungene = std::move(uebersprungen);
    v.WeitereUnlesbare = weitere;
    v.Namensvettern = vettern;
    v.OhneGeburtstag = ohneGeburtstag;
    // This is set again here because Zusammenstellen returns before setting the birthday when
    // there is no column.
    v.Geburtstag = geburtstag;
    if (v.Spalten.empty()) {
        // No test of the person: the window still names whom it looked for.
        v.Vorname = vorname;
        v.Nachname = nachname;
    }
    return v;
}

// Negative values use the minus sign U+2212 rather than a hyphen: -4 gives "−4", 3 gives "+3" and
// 0 gives "0".
QString AenderungText(int aenderung) {
    if (aenderung > 0)
        return QLatin1Char('+') + QString::number(aenderung);
    if (aenderung < 0)
        return QChar(0x2212) + QString::number(-aenderung);
    return QStringLiteral("0");
}

QString MischungsText(const Spalte& spalte) {
    std::vector<int> nummern(spalte.Mischung);
    std::sort(nummern.begin(), nummern.end());
    QStringList texte;
    for (int nummer : nummern)
        texte << QString::number(nummer);
    return texte.join(QStringLiteral(", "));
}

int DiagrammErster(const Vergleich& v, bool alle) {
    const int tests = static_cast<int>(v.Spalten.size());
    // With `alle` set, or with fewer than DiagrammAbTests tests, the diagram starts at the first
    // test; otherwise only the last DiagrammLetzte tests are drawn.
    return alle || tests < DiagrammAbTests ? 0 : tests - DiagrammLetzte;
}

bool Vergleich::PunktVerbunden(int test) const {
    // A point is joined to its neighbours when all tests share one scope, when only common groups
    // count, or when this test covered every group whole.
    return !UmfangVerschieden || NurGemeinsame() || Spalten.at(test).Umfang.GanzerTest();
}

QList<QStringList> Tabelle(const Vergleich& v, int erste) {
    QList<QStringList> tabelle;
    const int tests = static_cast<int>(v.Spalten.size());
    // `erste` is clamped into 0 to tests - 1 (0 when there are no tests), so the loops below never
    // index past the columns.
    erste = std::clamp(erste, 0, std::max(tests - 1, 0));
    tabelle.reserve(static_cast<qsizetype>(v.Zeilen.size()) + 4);
    QStringList kopf{QStringLiteral("Nr."), QStringLiteral("Blüten Name")};
    kopf.reserve(tests + 4);
    for (int test = erste; test < tests; ++test)
        kopf << v.Spalten[test].Ueberschrift();
    if (v.MitAenderung())
        kopf << AenderungKopf(v) << QStringLiteral("Häufigkeit");
    tabelle << kopf;

    for (const Zeile& zeile : v.Zeilen) {
        QStringList texte{QString::number(zeile.Bluete), zeile.Name};
        texte.reserve(tests + 4);
        for (int test = erste; test < tests; ++test)
            texte << QString::number(zeile.Werte[test]);
        if (v.MitAenderung()) {
            QString aenderung = zeile.Aenderung ? AenderungText(*zeile.Aenderung) : QString();
            if (zeile.Mischungswechsel != Wechsel::Keiner)
                aenderung +=
                    (aenderung.isEmpty() ? QString() : QStringLiteral(" ")) +
                    (zeile.Mischungswechsel == Wechsel::Neu ? QStringLiteral("neu") : QStringLiteral("entfällt"));
            // The frequency counts the mixtures of all tests, including columns hidden before
            // `erste`.
            texte << aenderung << QStringLiteral("in %1 von %2 Mischungen").arg(zeile.Mischungen()).arg(tests);
        }
        tabelle << texte;
    }

    // Member pointers let one lambda write both sum rows. The two trailing cells (an empty change
    // when not comparable, and no frequency) keep each row as wide as the header.
    const auto summenZeile = [&](const QString& titel, int Spalte::*feld, int Paar::*aenderung) {
        QStringList texte{QString(), titel};
        texte.reserve(tests + 4);
        for (int test = erste; test < tests; ++test)
            texte << QString::number(v.Spalten[test].*feld);
        if (v.MitAenderung())
            texte << (v.LetzterVergleich.Vergleichbar() ? AenderungText(v.LetzterVergleich.*aenderung) : QString())
                  << QString();
        tabelle << texte;
    };
    if (!v.Spalten.empty()) {
        summenZeile(QStringLiteral("Testsumme"), &Spalte::TestSumme, &Paar::TestSumme);
        summenZeile(QStringLiteral("Max. Wert"), &Spalte::MaxWert, &Paar::MaxWert);
        QStringList mischung{QString(), QStringLiteral("Mischung")};
        mischung.reserve(tests + 4);
        for (int test = erste; test < tests; ++test)
            mischung << MischungsText(v.Spalten[test]);
        if (v.MitAenderung())
            mischung << QString() << QString();
        tabelle << mischung;
    }
    return tabelle;
}

QStringList UebersprungenTexte(const Vergleich& v) {
    QStringList texte;
    for (const Uebersprungen& u : v.Uebersprungene) {
        // Files naming another person get their own wording; every other reason is worded by
        // Ergebnisdatei::UrsacheText with its line.
        if (u.Fehler == AndererName) {
            texte << u.Datei + QStringLiteral(": nennt eine andere Person, übersprungen");
            continue;
        }
        texte << u.Datei + QStringLiteral(": ") + Ergebnisdatei::UrsacheText(u.Fehler, u.Zeile) +
                     QStringLiteral(", übersprungen");
    }
    if (v.WeitereUnlesbare == 1)
        texte << QStringLiteral("1 weitere Datei des Ordners konnte nicht gelesen werden");
    else if (v.WeitereUnlesbare > 1)
        texte << QString::number(v.WeitereUnlesbare) +
                     QStringLiteral(" weitere Dateien des Ordners konnten nicht gelesen werden");
    return texte;
}

// Positions run from the first date (0) to the last (breite). The last date is always marked. An
// earlier date is marked only when it differs from the previous mark and from the last date, and
// lies at least `abstand` from both: dates {0, 10, 100} with width 100 and spacing 20 give marks
// {0, 2}. When all dates are equal, every position is 0 and only the last date is marked.
std::vector<int> DatumsMarken(const std::vector<Datum>& daten, double breite, double abstand) {
    std::vector<int> marken;
    if (daten.empty())
        return marken;
    const double spanne = daten.back() - daten.front();
    const auto stelle = [&](int i) { return spanne > 0 ? (daten[i] - daten.front()) / spanne * breite : 0.0; };
    const int letzter = static_cast<int>(daten.size()) - 1;
    for (int i = 0; i < letzter; ++i) {
        const bool frei =
            marken.empty() || (daten[i] != daten[marken.back()] && stelle(i) - stelle(marken.back()) >= abstand);
        if (frei && daten[i] != daten[letzter] && stelle(letzter) - stelle(i) >= abstand)
            marken.push_back(i);
    }
    marken.push_back(letzter);
    return marken;
}

} // namespace Verlauf
