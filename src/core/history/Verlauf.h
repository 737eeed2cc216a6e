#pragma once

#include "core/history/Ordnerlauf.h"
#include "core/record/TestDaten.h"

#include <QCollator>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The history of one person: the tests of that person side by side, oldest first, with the
// essences that entered the remedy mixture of at least one of them. Records in, table out; the
// window and the printed page show what this gives.
namespace Verlauf {

// One test as read from its file.
struct Eintrag {
    QString Datei; // file name without directory
    TestDatenSatz Satz;
};

// A file of the directory that could not be read: its name, error number and line; error number
// AndererName for a file named as the person's files are whose record names another person.
inline constexpr int AndererName = 0;
struct Uebersprungen {
    QString Datei;
    int Fehler = 0;
    int Zeile = 0;
    friend bool operator==(const Uebersprungen&, const Uebersprungen&) = default;
};

// What a test covered of one question group, read from its answers: a group not chosen holds
// "Abgewählt" in every question, a group cancelled part way holds "Abbruch" from there on.
enum class Teil { Abgewaehlt, Ganz, Abgebrochen };

// The name of a group as the group dialog shows it: "Pychosomatische Bewertung" for group 0,
// "Gruppe 1" .. "Gruppe 4".
QString GruppenName(int gruppe);
// Groups named together: "Gruppe 2", "Gruppen 1, 2", "Pychosomatische Bewertung und Gruppe 2".
QString GruppenText(const std::vector<int>& gruppen);

// What a test covered: one part per group 0..4.
struct Umfang {
    std::array<Teil, LetzteGruppe + 1> Gruppen{};
    bool GanzerTest() const;
    // "ganzer Test", "Gruppe 2", "Pychosomatische Bewertung und Gruppe 2",
    // "Pychosomatische Bewertung und Gruppen 1, 2 (Gruppe 2 abgebrochen)".
    QString Text() const;
    friend bool operator==(const Umfang&, const Umfang&) = default;
};

// The coverage of a record, from its answers.
Umfang UmfangAus(const TestDatenSatz& satz);

using Punktetabelle = std::array<std::array<std::uint16_t, PunkteSpalten>, Zeilen>;

// One column of the table: one test.
struct Spalte {
    QString Datei;   // the name of the folder's entry it was read from
    QString Anzeige; // what to call the file where its own name must not show (VerknuepfungText), else empty
    // The name shown for the file: Anzeige, else Datei.
    QString AnzeigeName() const;
    Datum TestDatum = 0;
    QString Kopf; // the test date, with the file name when another test shares the date
    Verlauf::Umfang Umfang;
    Punktetabelle Punkte{};
    // The totals shown: the full sums, or the sums over the groups every shown test covered.
    int TestSumme = 0;
    int MaxWert = 0;
    std::array<std::int16_t, Zeilen> Summen{}; // rows 1..38
    std::vector<int> Mischung;                 // the test's own ranking (full sums), in ranking order
    bool InMischung(int bluete) const;
    // The header of the test's column, two lines: "05.01.2026", "ganzer Test".
    QString Ueberschrift() const;
};

// What the newest test's mixture did with an essence against the test before it.
enum class Wechsel { Keiner, Neu, Entfaellt };

// One row of the table: one essence, its total in each test.
struct Zeile {
    int Bluete = 0;
    QString Name; // as the latest test holds it, trailing blanks removed
    std::vector<int> Werte;
    std::vector<bool> Markiert; // in that test's mixture
    // The newest test against the one before it (Vergleich::LetzterVergleich); none with one test
    // or where the two share no group.
    std::optional<int> Aenderung;
    Wechsel Mischungswechsel = Wechsel::Keiner;
    // The number of tests whose mixture holds the essence.
    int Mischungen() const;
};

// Two tests compared over what both measured: the groups both covered whole, and the zodiac
// points. With no group in common there is nothing to compare.
struct Paar {
    std::vector<int> Gruppen;            // groups 0..4 both covered whole
    std::array<int, Zeilen> Aenderung{}; // rows 1..38: later minus earlier over those columns
    int TestSumme = 0;                   // the change of the sum of all essences
    int MaxWert = 0;                     // the change of the highest total
    bool Vergleichbar() const { return !Gruppen.empty(); }
};

struct Vergleich {
    // The person as the latest test holds it (the birthday of the latest test that holds one).
    QString Vorname;
    QString Nachname;
    Datum Geburtstag = 0;
    QString Sternzeichen;

    std::vector<Spalte> Spalten;               // oldest left
    std::vector<Zeile> Zeilen;                 // by the latest test's shown total, highest first, then essence number
    std::vector<Zeile> Uebrige;                // the essences never in a mixture, by number (for the chart)
    std::vector<Uebersprungen> Uebersprungene; // files of this person by their name that could not be read
    int WeitereUnlesbare = 0;                  // other files of the directory that could not be read
    // Files of the same name left out as another person (Personenregel::GleichePerson): with another birthday, or
    // with a birthday where the person has none; and without a birthday where the person has one.
    int Namensvettern = 0;
    int OhneGeburtstag = 0;
    // The newest test against the one before it (with two tests or more): over the columns of the
    // totals shown where those are the common groups' sums, so that the change is the difference of
    // the two columns beside it; over full sums, over what both tests measured (PaarVergleichen).
    Paar LetzterVergleich;

    // Groups 0..4 that every test covered whole.
    std::vector<int> GemeinsameGruppen;
    // The tests do not all cover the same groups.
    bool UmfangVerschieden = false;
    // The full sums are shown although the coverage differs (the window's check box).
    bool VolleSummen = false;

    // A change column stands beside the tests when there are two or more.
    bool MitAenderung() const { return Spalten.size() >= 2; }
    // The totals compare the groups every test covered (plus the zodiac points).
    bool NurGemeinsame() const { return UmfangVerschieden && !VolleSummen && !GemeinsameGruppen.empty(); }
    // The ranking's threshold of 30 belongs to full sums: it is drawn only where they are shown.
    bool SchwelleGilt() const { return !NurGemeinsame(); }
    // Whether a test's point joins the line of an essence: always where the totals shown measure
    // the same in every test; with full sums of differing coverage only the points of whole tests,
    // so that a test of fewer groups never shows as a dip (it is drawn as a hollow marker).
    bool PunktVerbunden(int test) const;
    // The change column is the difference of the totals shown in the two newest tests' columns:
    // always over the common groups' sums; over full sums where neither test answered a group that
    // the other did not cover whole. Otherwise UmfangHinweis says what the change compares.
    bool AenderungWieGezeigt() const;
};

// Compares the tests given (in any order). Totals are recomputed from Punkte as the results
// window does; the mixture of each test is its ranking (RanglisteBilden) over its full sums. When
// the tests cover different groups, the totals shown are the sums over the groups all of them
// covered (SummenWaehlen).
Vergleich Vergleichen(std::vector<Eintrag> tests);

// Chooses the totals shown: the full sums (volle) or, where the coverage differs, the sums over
// the common groups; recomputes Testsumme, Max. Wert, the change (LetzterVergleich) and the order
// of the rows.
void SummenWaehlen(Vergleich& vergleich, bool volle);

// The newest test against the one before it over what both measured.
Paar PaarVergleichen(const Spalte& vorher, const Spalte& nachher);

// The lines above the table, the same on screen and on paper: what the totals count when the tests
// cover different groups, and what the change column compares where that is not simply the two
// columns beside it, with the meaning of "neu" and "entfällt" (the mixtures, of the full sums)
// where the totals shown are others (empty when there is nothing to say).
QString UmfangHinweis(const Vergleich& vergleich);
// The line below the table counting the files of the same name left out (empty when none).
QString NamensvetternText(const Vergleich& vergleich);
// The header of the change column: "Änderung", under it "seit " and the previous test's date.
QString AenderungKopf(const Vergleich& vergleich);

// How a link is named where its own name must not show (it may be another client's): "Verknüpfung auf
// /praxis/alt/AnnaBerger 01.02.2020.vtr".
QString VerknuepfungText(const QString& ziel);

// The order of the tests, oldest first; tests of one date in the order of their file names without
// the extension, numbers by their value: "AnnaBerger 01.02.2026.vtr" before its copy
// "AnnaBerger 01.02.2026 (2).vtr", "(2)" before "(10)".
class Folge {
public:
    Folge() {
        m_kollator.setNumericMode(true);
        m_kollator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    bool Frueher(Datum a, const QString& dateiA, Datum b, const QString& dateiB) const {
        if (a != b)
            return a < b;
        const int vergleich = m_kollator.compare(Stamm(dateiA), Stamm(dateiB));
        return vergleich != 0 ? vergleich < 0 : dateiA < dateiB;
    }

private:
    static QString Stamm(const QString& datei) {
        return datei.endsWith(QStringLiteral(".vtr"), Qt::CaseInsensitive) ? datei.chopped(4) : datei;
    }
    QCollator m_kollator;
};

// Reads the "*.vtr" entries of the directory through the reading gate and compares the tests of
// the person (Personenregel), each file once however many names reach it; a record is decoded only
// when its two name lines are the person's. An entry that
// cannot be read (unreadable, a link to nothing, a directory, pipe, socket or device, too large,
// broken at a line) is listed with its reason when its file name is exactly the person's
// (Personenregel::DateinameDerPerson), and only counted otherwise.
// Gives an empty comparison with `abgebrochen` set when the progress callback cancels.
Vergleich AusVerzeichnis(const QString& verzeichnis, const QString& vorname, const QString& nachname,
                         Datum geburtstag = 0, const Fortschritt& fortschritt = {}, bool* abgebrochen = nullptr);

// A change as shown: "+12", "−30" (with the minus sign), "0".
QString AenderungText(int aenderung);

// The table as texts, row 0 the header: "Nr.", "Blüten Name", one column per test, and with two
// tests or more "Änderung" (AenderungKopf) and "Häufigkeit"; then one row per essence (the change
// with "neu" or "entfällt" where the newest mixture took the essence in or left it out, the
// frequency "in N von M Mischungen"); then "Testsumme", "Max. Wert" and "Mischung" (the essence
// numbers of each test's mixture).
// From `erste` on, only the tests from that one (the newest that fit a page); the change and the
// frequency stay those of all tests.
QList<QStringList> Tabelle(const Vergleich& vergleich, int erste = 0);

// The essence numbers of a test's mixture, ascending: "3, 12, 24".
QString MischungsText(const Spalte& spalte);

// The skipped files as lines: name, reason, error number and line, "übersprungen"; then one line
// counting the other unreadable entries of the directory.
QStringList UebersprungenTexte(const Vergleich& vergleich);

// The chart of a long history opens on its newest tests: from DiagrammAbTests tests on, the last
// DiagrammLetzte of them, until all are asked for.
inline constexpr int DiagrammAbTests = 30;
inline constexpr int DiagrammLetzte = 12;
// The index of the first test the chart shows.
int DiagrammErster(const Vergleich& vergleich, bool alle);

// The tests whose dates label the date axis: positions spread over `breite` by date, a label
// needing `abstand` of it. The first and the latest test always (the first only where it keeps
// its distance from the latest); between them, going forward, each date whose label keeps its
// distance from the one before it and from the latest. Ascending indexes into `daten` (dates ascending).
std::vector<int> DatumsMarken(const std::vector<Datum>& daten, double breite, double abstand);

} // namespace Verlauf
