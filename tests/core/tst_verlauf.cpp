// The comparison of one person's tests: result files in a directory in, the table out.
#include "KernTestHilfe.h"

#include "core/history/Verlauf.h"
#include "core/person/Personenregel.h"
#include "core/record/Regional.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <set>

using Tabelle = QList<QStringList>;

namespace {

// A result file described in one line: "file name|first name|last name|test date|essence:total,..."
// or "file name|#bytes" for a file of broken bytes: "#cut" (a record cut after line 300), "#empty",
// "#letter" (a letter in the point line 8).
void Ablegen(const QDir& dir, const QString& beschreibung) {
    // Two parts mean a broken file and five mean a complete record; the count of parts alone
    // decides which.
    const QStringList teile = beschreibung.split(QLatin1Char('|'));
    QByteArray bytes;
    if (teile.size() == 2) {
        // A minimal record of Anna Berger is encoded only to be spoilt, and its Kodieren result is
        // not checked.
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Anna");
        satz.Nachname = QStringLiteral("Berger");
        satz.TestDatum = DatumAus(QDate(2026, 1, 1));
        Ergebnisdatei::Kodieren(satz, bytes);
        QList<QByteArray> zeilen = bytes.split('\n');
        if (teile[1] == QLatin1String("#cut"))
            bytes = zeilen.mid(0, 300).join('\n') + '\n';
        else if (teile[1] == QLatin1String("#empty"))
            bytes.clear();
        else if (teile[1] == QLatin1String("#letter")) {
            // Index 7 is the eighth line, which the expected message reports as Zeile 8.
            zeilen[7] = " 1x \r";
            bytes = zeilen.join('\n');
        }
    } else {
        TestDatenSatz satz;
        satz.Vorname = teile[1];
        satz.Nachname = teile[2];
        satz.Geburtstag = DatumAus(QDate(1985, 11, 12));
        satz.Sternzeichen = QStringLiteral("Skorpion");
        // Regional::TextZuDatum reads the date text of the description, written as day, month and
        // year with dots.
        satz.TestDatum = *Regional::TextZuDatum(teile[3]);
        for (int k = 1; k <= AnzahlBlueten; ++k)
            satz.BluetenNamen[k] = QStringLiteral("Essenz %1").arg(k).leftJustified(12);
        for (const QString& paar : teile[4].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Each pair reads essence:total, so 3:80 gives essence 3 with 80 points.
            const int bluete = paar.section(QLatin1Char(':'), 0, 0).toInt();
            int rest = paar.section(QLatin1Char(':'), 1, 1).toInt();
            // Spread over the columns, so the totals must be recomputed from Punkte.
            for (int spalte = 1; spalte < PunkteSpalten && rest > 0; ++spalte) {
                // Totals are spread in parts of at most 40 from column 1 on, so 90 becomes 40 in
                // column 1, 40 in column 2 and 10 in column 3; column 0 is never written here.
                const int teil = std::min(rest, 40);
                satz.Punkte[bluete][spalte] = static_cast<std::uint16_t>(teil);
                rest -= teil;
            }
        }
        // Stored totals that disagree with the points: the comparison must not trust them.
        satz.BluetenSumme.fill(7);
        satz.MaxWert = 7;
        QVERIFY(Ergebnisdatei::Kodieren(satz, bytes).ok());
    }
    // The file is written under the description's file name, so the name and the record's person
    // can differ, as the Otto Meier row needs.
    QFile datei(dir.filePath(teile[0]));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// The table with the cells of each test's mixture marked by "*".
Tabelle MitMarken(const Verlauf::Vergleich& v) {
    // Verlauf::Tabelle puts the header in row 0 and the number and name in columns 0 and 1, hence
    // the offsets of 1 and 2. The summary rows after the essence rows are never marked.
    Tabelle tabelle = Verlauf::Tabelle(v);
    for (int zeile = 0; zeile < static_cast<int>(v.Zeilen.size()); ++zeile)
        for (int test = 0; test < static_cast<int>(v.Spalten.size()); ++test)
            if (v.Zeilen[zeile].Markiert[test])
                tabelle[zeile + 1][test + 2] += QLatin1Char('*');
    return tabelle;
}

// U+2212 is the minus sign AenderungText puts before a decrease, not the ASCII hyphen.
const QString Minus = QString(QChar(0x2212));

// The header of a test's column: its date, and under it what the test covered.
QString K(const QString& kopf, const QString& umfang = QStringLiteral("ganzer Test")) {
    // Date and coverage are joined by a newline, as in the table's header cells.
    return kopf + QLatin1Char('\n') + umfang;
}

// A record of Anna Berger with answers that cover the groups given: "ganz" (every group answered),
// or a list like "0,2" (the others deselected as the questionnaire leaves them), with "3!5" for a
// group cancelled at statement 5. Points: the essence's total in each covered group's column.
TestDatenSatz MitUmfang(const QString& umfang, const QDate& tag, const QList<QPair<int, int>>& proGruppe,
                        Datum geburtstag = DatumAus(QDate(1975, 3, 4))) {
    TestDatenSatz satz;
    satz.Vorname = QStringLiteral("Anna");
    satz.Nachname = QStringLiteral("Berger");
    satz.Geburtstag = geburtstag;
    satz.TestDatum = DatumAus(tag);
    for (int k = 1; k <= AnzahlBlueten; ++k)
        satz.BluetenNamen[k] = QStringLiteral("Essenz %1").arg(k).leftJustified(12);
    // Both arrays are indexed by group 0 to LetzteGruppe; an abbruchAb of 0 means the group is not
    // cancelled.
    std::array<bool, LetzteGruppe + 1> gewaehlt{};
    std::array<int, LetzteGruppe + 1> abbruchAb{};
    for (const QString& teil : umfang.split(QLatin1Char(','))) {
        // ganz selects every group, and a later part of the same list can still add a cancel.
        if (teil == QLatin1String("ganz")) {
            gewaehlt.fill(true);
            continue;
        }
        // 3!5 gives group 3 cancelled from statement 5 on, and a bare 3 gives group 3 answered
        // whole.
        const int gruppe = teil.section(QLatin1Char('!'), 0, 0).toInt();
        gewaehlt[gruppe] = true;
        if (teil.contains(QLatin1Char('!')))
            abbruchAb[gruppe] = teil.section(QLatin1Char('!'), 1, 1).toInt();
    }
    for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe) {
        for (int frage = 1; frage <= AnzahlBlueten; ++frage) {
            QString& antwort = satz.Antworten[frage][gruppe];
            // Statements past 23 in group 0 hold -Frei- whether or not group 0 was chosen. A
            // cancelled group answers up to the statement before its cancel and Abbruch from it
            // on, so 2!5 answers statements 1 to 4. From group 3 up, statements 4, 8, 12 and so on
            // answer Unwichtig, and the rest answer Nein.
            if (gruppe == 0 && frage > 23)
                antwort = QStringLiteral("-Frei-");
            else if (!gewaehlt[gruppe])
                antwort = QStringLiteral("Abgewählt");
            else if (abbruchAb[gruppe] > 0 && frage >= abbruchAb[gruppe])
                antwort = QStringLiteral("Abbruch");
            else
                antwort = gruppe >= 3 && frage % 4 == 0 ? QStringLiteral("Unwichtig") : QStringLiteral("Nein");
        }
        // Points go only to chosen groups, cancelled ones included, and column 5 gets none. Tests
        // that need column 5 set it after the call.
        if (!gewaehlt[gruppe])
            continue;
        for (const auto& [bluete, punkte] : proGruppe)
            satz.Punkte[bluete][gruppe] = static_cast<std::uint16_t>(punkte);
    }
    return satz;
}

// Writes one encoded record to pfad; the encoding must succeed first.
void Schreiben(const QString& pfad, const TestDatenSatz& satz) {
    QByteArray bytes;
    QVERIFY(Ergebnisdatei::Kodieren(satz, bytes).ok());
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// Returns n dates one week apart, oldest first, so label distances come in whole weeks.
std::vector<Datum> Woechentlich(int anzahl) {
    std::vector<Datum> daten;
    for (int i = 0; i < anzahl; ++i)
        daten.push_back(DatumAus(QDate(2026, 1, 5).addDays(7 * i)));
    return daten;
}

} // namespace

class TestVerlauf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vergleich_data() {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("person"); // as the latest test holds it
        QTest::addColumn<Tabelle>("erwartet");
        QTest::addColumn<QStringList>("uebersprungen");

        // Essence 2 with 20 points is not in the mixture and gets no row, yet it counts in the
        // total 80 + 40 + 20 = 140. A single test leaves no change or frequency column.
        QTest::newRow("one test: one column, no change column")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|3:80,1:40,2:20"} << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026")},
                       {"3", "Essenz 3", "80*"},
                       {"1", "Essenz 1", "40*"},
                       {"", "Testsumme", "140"},
                       {"", "Max. Wert", "80"},
                       {"", "Mischung", "1, 3"}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // Rows follow the newest test's totals, 90, 40, 0, and the change is newest minus the
        // column before. 40 − 60 gives −20; 90 − 0 gives +90 with neu as essence 7 enters the
        // mixture; 0 − 50 gives −50 with entfällt as essence 6 leaves it. The totals are 60 + 50 =
        // 110 and 40 + 90 = 130.
        QTest::newRow("out of date order: oldest left, rows by the latest test")
            << QStringList{"AnnaBerger 01.03.2026.vtr|Anna|Berger|01.03.2026|5:40,7:90",
                           "AnnaBerger 15.01.2026.vtr|Anna|Berger|15.01.2026|5:60,6:50"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("15.01.2026"), K("01.03.2026"), "Änderung\nseit 15.01.2026",
                        "Häufigkeit"},
                       {"7", "Essenz 7", "0", "90*", "+90 neu", "in 1 von 2 Mischungen"},
                       {"5", "Essenz 5", "60*", "40*", Minus + "20", "in 2 von 2 Mischungen"},
                       {"6", "Essenz 6", "50*", "0", Minus + "50 entfällt", "in 1 von 2 Mischungen"},
                       {"", "Testsumme", "110", "130", "+20", ""},
                       {"", "Max. Wert", "60", "90", "+30", ""},
                       {"", "Mischung", "5, 6", "5, 7", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // Both tests of one date get the file name in their header, ordered a before b, while the
        // third, alone on its date, gets the date only. The change is taken since the column left
        // of the newest: 35 − 30 = +5.
        QTest::newRow("two tests on one date: headed by date and file name")
            << QStringList{"b.vtr|Anna|Berger|01.02.2026|1:30", "a.vtr|Anna|Berger|01.02.2026|1:35",
                           "c.vtr|Anna|Berger|10.03.2026|1:35"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026 (a.vtr)"), K("01.02.2026 (b.vtr)"), K("10.03.2026"),
                        "Änderung\nseit 01.02.2026 (b.vtr)", "Häufigkeit"},
                       {"1", "Essenz 1", "35*", "30*", "35*", "+5", "in 3 von 3 Mischungen"},
                       {"", "Testsumme", "35", "30", "35", "+5", ""},
                       {"", "Max. Wert", "35", "30", "35", "+5", ""},
                       {"", "Mischung", "1", "1", "1", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // The copy without a number comes first, then (2) before (10). The numbers compare by
        // value, whereas a plain text comparison would put (10) first because 1 sorts before 2.
        // The change is 40 − 32 = +8.
        QTest::newRow("copies of one date: the first, then (2) before (10)")
            << QStringList{"AnnaBerger 01.02.2026 (2).vtr|Anna|Berger|01.02.2026|1:32",
                           "AnnaBerger 01.02.2026 (10).vtr|Anna|Berger|01.02.2026|1:40",
                           "AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|1:35"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026 (AnnaBerger 01.02.2026.vtr)"),
                        K("01.02.2026 (AnnaBerger 01.02.2026 (2).vtr)"),
                        K("01.02.2026 (AnnaBerger 01.02.2026 (10).vtr)"),
                        "Änderung\nseit 01.02.2026 (AnnaBerger 01.02.2026 (2).vtr)", "Häufigkeit"},
                       {"1", "Essenz 1", "35*", "32*", "40*", "+8", "in 3 von 3 Mischungen"},
                       {"", "Testsumme", "35", "32", "40", "+8", ""},
                       {"", "Max. Wert", "35", "32", "40", "+8", ""},
                       {"", "Mischung", "1", "1", "1", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // Essence 9 is in the mixture only in the middle test, so its change is 10 − 45 = −35 with
        // entfällt and its frequency is 1 of 3. The totals 70, 95 and 70 give −25.
        QTest::newRow("an essence entering and leaving the mixture")
            << QStringList{"t1.vtr|Anna|Berger|01.01.2026|1:50,9:20", "t2.vtr|Anna|Berger|01.02.2026|1:50,9:45",
                           "t3.vtr|Anna|Berger|01.03.2026|1:60,9:10"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026"), K("01.02.2026"), K("01.03.2026"),
                        "Änderung\nseit 01.02.2026", "Häufigkeit"},
                       {"1", "Essenz 1", "50*", "50*", "60*", "+10", "in 3 von 3 Mischungen"},
                       {"9", "Essenz 9", "20", "45*", "10", Minus + "35 entfällt", "in 1 von 3 Mischungen"},
                       {"", "Testsumme", "70", "95", "70", Minus + "25", ""},
                       {"", "Max. Wert", "50", "50", "60", "+10", ""},
                       {"", "Mischung", "1", "1, 9", "1", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // Seven essences of the newest test are in its mixture, down to the three with 50, while
        // essence 12 at 49 is not and gets no row. Equal totals are ordered by number (8, 9, 10
        // and 4, 11, 20), and essence 30, present only in the older test, comes last with 0. The
        // total is 70 + 3·60 + 3·50 + 49 = 449.
        QTest::newRow("ties in a ranking: all of the last total, equal totals by number")
            << QStringList{"alt.vtr|Anna|Berger|01.01.2026|30:55",
                           "neu.vtr|Anna|Berger|01.02.2026|11:50,4:50,20:50,7:70,8:60,10:60,9:60,12:49"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026"), K("01.02.2026"), "Änderung\nseit 01.01.2026",
                        "Häufigkeit"},
                       {"7", "Essenz 7", "0", "70*", "+70 neu", "in 1 von 2 Mischungen"},
                       {"8", "Essenz 8", "0", "60*", "+60 neu", "in 1 von 2 Mischungen"},
                       {"9", "Essenz 9", "0", "60*", "+60 neu", "in 1 von 2 Mischungen"},
                       {"10", "Essenz 10", "0", "60*", "+60 neu", "in 1 von 2 Mischungen"},
                       {"4", "Essenz 4", "0", "50*", "+50 neu", "in 1 von 2 Mischungen"},
                       {"11", "Essenz 11", "0", "50*", "+50 neu", "in 1 von 2 Mischungen"},
                       {"20", "Essenz 20", "0", "50*", "+50 neu", "in 1 von 2 Mischungen"},
                       {"30", "Essenz 30", "55*", "0", Minus + "55 entfällt", "in 1 von 2 Mischungen"},
                       {"", "Testsumme", "55", "449", "+394", ""},
                       {"", "Max. Wert", "55", "70", "+15", ""},
                       {"", "Mischung", "30", "4, 7, 8, 9, 10, 11, 20", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // Files of the same names in another letter case join the history. Bergmann, Hanna,
        // Bergerova and a first name with a trailing space do not, and are neither shown nor
        // listed. The name reported is the one the newest test holds, here written in capitals.
        QTest::newRow("names differing only in letter case; other people left out")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|2:40",
                           "ANNABERGER 05.02.2026.vtr|ANNA|BERGER|05.02.2026|2:44",
                           "AnnaBergmann 03.02.2026.vtr|Anna|Bergmann|03.02.2026|5:90",
                           "HannaBerger 04.02.2026.vtr|Hanna|Berger|04.02.2026|6:90",
                           "AnnaBergerova 07.02.2026.vtr|Anna|Bergerova|07.02.2026|6:90",
                           "Anna Berger 06.02.2026.vtr|Anna |Berger|06.02.2026|7:90"}
            << "ANNA BERGER"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026"), K("05.02.2026"), "Änderung\nseit 01.02.2026",
                        "Häufigkeit"},
                       {"2", "Essenz 2", "40*", "44*", "+4", "in 2 von 2 Mischungen"},
                       {"", "Testsumme", "40", "44", "+4", ""},
                       {"", "Max. Wert", "40", "44", "+4", ""},
                       {"", "Mischung", "2", "2", "", ""}}
            << QStringList{"1 weitere Datei des Ordners konnte nicht gelesen werden"};

        QTest::newRow("broken files of the person: named, never dropped silently")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|2:40", "AnnaBerger 03.02.2026.vtr|#cut",
                           "annaberger 04.02.2026.vtr|#empty", "AnnaBerger 05.02.2026 (2).vtr|#letter",
                           "AnnaBerger 02.02.2026.vtr|Otto|Meier|02.02.2026|2:40"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026")},
                       {"2", "Essenz 2", "40*"},
                       {"", "Testsumme", "40"},
                       {"", "Max. Wert", "40"},
                       {"", "Mischung", "2"}}
            << QStringList{"AnnaBerger 02.02.2026.vtr: nennt eine andere Person, übersprungen",
                           "AnnaBerger 03.02.2026.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 301, übersprungen",
                           "AnnaBerger 05.02.2026 (2).vtr: fehlerhaft, Fehler Nummer = 13, Zeile 8, übersprungen",
                           "annaberger 04.02.2026.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 1, übersprungen",
                           "1 weitere Datei des Ordners konnte nicht gelesen werden"};

        // A name that merely begins with hers ("AnnaBergerX", "AnnaBerger Kopie") is another's.
        QTest::newRow("unreadable files of others: counted in one line, not named")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|2:40",
                           "Sonnenschein 02.02.2026.vtr|#empty",
                           "OttoMeier 01.01.2026.vtr|#letter",
                           "AnnaBergerX 01.01.2026.vtr|#cut",
                           "AnnaBerger Kopie.vtr|#cut",
                           "Kaputt.vtr|#cut"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", K("01.02.2026")},
                       {"2", "Essenz 2", "40*"},
                       {"", "Testsumme", "40"},
                       {"", "Max. Wert", "40"},
                       {"", "Mischung", "2"}}
            << QStringList{"6 weitere Dateien des Ordners konnten nicht gelesen werden"};
    }

    void vergleich() {
        QFETCH(QStringList, dateien);
        QFETCH(QString, person);
        QFETCH(Tabelle, erwartet);
        QFETCH(QStringList, uebersprungen);

        // A fresh directory per row means only that row's files and the one subdirectory are read.
        QTemporaryDir verzeichnis;
        const QDir dir(verzeichnis.path());
        for (const QString& datei : dateien)
            Ablegen(dir, datei);
        // A directory of that name is no result file: not the person's by its name, so it is counted
        // with the other entries that could not be read (in every row's last line).
        QDir(verzeichnis.path()).mkdir(QStringLiteral("Unterordner.vtr"));

        // The names are searched in lower case, yet the names reported come from the newest file.
        // The birthday given is the one Ablegen writes into every complete record, so all of her
        // complete files match it.
        const Verlauf::Vergleich v =
            Verlauf::AusVerzeichnis(verzeichnis.path(), "anna", "berger", DatumAus(QDate(1985, 11, 12)));
        QCOMPARE(v.Vorname + QLatin1Char(' ') + v.Nachname, person);
        QCOMPARE(v.Geburtstag, DatumAus(QDate(1985, 11, 12)));
        QCOMPARE(v.Sternzeichen, QStringLiteral("Skorpion"));
        QCOMPARE(MitMarken(v), erwartet);
        // In the last row, the five broken files not named for her plus the directory make 6,
        // which switches the line to its plural form.
        QCOMPARE(Verlauf::UebersprungenTexte(v), uebersprungen);
    }

    void aenderungText_data() {
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << 12 << "+12";
        QTest::newRow("down, with the minus sign") << -30 << Minus + "30";
        // No change is written as 0, without a sign.
        QTest::newRow("none") << 0 << "0";
    }

    void aenderungText() {
        QFETCH(int, aenderung);
        QFETCH(QString, text);
        QCOMPARE(Verlauf::AenderungText(aenderung), text);
    }

    // No file of the person (the chosen one deleted meanwhile): an empty table, nothing shown as tests.
    void keinTest() {
        QTemporaryDir verzeichnis;
        Ablegen(QDir(verzeichnis.path()), "Other.vtr|Otto|Meier|01.02.2026|1:50");
        // This is called without a birthday argument. With no file of the person, both the column
        // and the row lists stay empty.
        const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(verzeichnis.path(), "Anna", "Berger");
        QVERIFY(v.Spalten.empty());
        QVERIFY(v.Zeilen.empty());
        // Only the number and name headers remain: no test column, and no change or frequency
        // column.
        QCOMPARE(Verlauf::Tabelle(v), (Tabelle{{"Nr.", "Blüten Name"}}));
    }

    // What a test covered, read from its answers: deselected groups hold "Abgewählt", a cancelled
    // group "Abbruch" from its cancel on; "Unwichtig" statements belong to a whole group.
    void umfang_data() {
        QTest::addColumn<QString>("antworten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("whole test") << "ganz"
                                    << "ganzer Test" << true;
        QTest::newRow("one group") << "2"
                                   << "Gruppe 2" << false;
        QTest::newRow("two groups") << "1,3"
                                    << "Gruppen 1, 3" << false;
        // Group 0 is named by its title and the other groups by number; the two parts are joined
        // with und.
        QTest::newRow("psychosomatic and group 2: as the group dialog names them")
            << "0,2"
            << "Pychosomatische Bewertung und Gruppe 2" << false;
        QTest::newRow("psychosomatic alone") << "0"
                                             << "Pychosomatische Bewertung" << false;
        // A cancelled group is still listed among the groups and is named again in brackets.
        QTest::newRow("a group cancelled part way")
            << "0,1,2!5"
            << "Pychosomatische Bewertung und Gruppen 1, 2 (Gruppe 2 abgebrochen)" << false;
        // All five groups are answered but group 3 is cancelled from statement 30, so the text
        // says whole test while GanzerTest is false.
        QTest::newRow("whole test, one group cancelled") << "0,1,2,3!30,4"
                                                         << "ganzer Test (Gruppe 3 abgebrochen)" << false;
    }

    void umfang() {
        QFETCH(QString, antworten);
        QFETCH(QString, text);
        QFETCH(bool, ganz);
        // No points are needed, because the coverage is read from the answers alone.
        const Verlauf::Umfang u = Verlauf::UmfangAus(MitUmfang(antworten, QDate(2026, 1, 1), {}));
        QCOMPARE(u.Text(), text);
        QCOMPARE(u.GanzerTest(), ganz);
        // The same read back from a file.
        QTemporaryDir verzeichnis;
        // The file is named after her and holds 40 points for essence 1 in each covered group, so
        // it is read and appears as a column.
        Schreiben(verzeichnis.filePath("AnnaBerger 01.01.2026.vtr"),
                  MitUmfang(antworten, QDate(2026, 1, 1), {{1, 40}}));
        const Verlauf::Vergleich v =
            Verlauf::AusVerzeichnis(verzeichnis.path(), "Anna", "Berger", DatumAus(QDate(1975, 3, 4)));
        QCOMPARE(v.Spalten.size(), std::size_t(1));
        QCOMPARE(v.Spalten[0].Umfang.Text(), text);
        // The coverage text also appears as the second line of the test's header cell, under the
        // date.
        QCOMPARE(Verlauf::Tabelle(v).first()[2], K("01.01.2026", text));
    }

    // A whole test beside a test of fewer groups: the totals and the order compare the groups every
    // test covered (and the zodiac column), the full sums come back on request; the change compares
    // the groups both covered in either view; the mixture marks stay each test's own.
    void gemeinsameGruppen_data() {
        // Worked numbers for the first row, whose common group is 2: essence 2 has 35, essence 5
        // has 10 + 20 from column 5 = 30, and essence 1 has 20, for a total of 85. In the whole
        // test the full sums are 35·5 = 175, 10·5 + 20 = 70 and 20·5 = 100, for a total of 345.
        // The group-2 test reads the same in both views.
        QTest::addColumn<QStringList>("umfaenge");
        // The common groups are expected in ascending order.
        QTest::addColumn<QList<int>>("gemeinsam");
        QTest::addColumn<Tabelle>("erwartet");
        // This is the same table after SummenWaehlen(v, true).
        QTest::addColumn<Tabelle>("voll");
        // Essence 1: 20 points in each covered group; essence 2: 35; essence 5: 10; zodiac 20 for essence 5.
        QTest::newRow("whole test, then group 2 alone")
            << QStringList{"ganz", "2"} << QList<int>{2}
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026"), K("01.02.2026", "Gruppe 2"), "Änderung\nseit 01.01.2026",
                        "Häufigkeit"},
                       {"2", "Essenz 2", "35*", "35*", "0", "in 2 von 2 Mischungen"},
                       {"5", "Essenz 5", "30*", "30*", "0", "in 2 von 2 Mischungen"},
                       {"1", "Essenz 1", "20*", "20", "0 entfällt", "in 1 von 2 Mischungen"},
                       {"", "Testsumme", "85", "85", "0", ""},
                       {"", "Max. Wert", "35", "35", "0", ""},
                       {"", "Mischung", "1, 2, 5", "2, 5", "", ""}}
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026"), K("01.02.2026", "Gruppe 2"), "Änderung\nseit 01.01.2026",
                        "Häufigkeit"},
                       {"2", "Essenz 2", "175*", "35*", "0", "in 2 von 2 Mischungen"},
                       {"5", "Essenz 5", "70*", "30*", "0", "in 2 von 2 Mischungen"},
                       {"1", "Essenz 1", "100*", "20", "0 entfällt", "in 1 von 2 Mischungen"},
                       {"", "Testsumme", "345", "85", "0", ""},
                       {"", "Max. Wert", "175", "35", "0", ""},
                       {"", "Mischung", "1, 2, 5", "2, 5", "", ""}};
        // Group 1 cancelled in the second test leaves groups 0 and 2 in common. Essence 2 then
        // gives 2·35 = 70, and essences 1 and 5 both give 40 (essence 5 from 2·10 + 20), sorted by
        // number. In the full sums the cancelled group's points still count, giving 105, 60 and 50
        // in both tests.
        const QString mitAbbruch = QStringLiteral("Pychosomatische Bewertung und Gruppen 1, 2");
        QTest::newRow("a cancelled group is no common group")
            << QStringList{"0,1,2", "0,1!10,2"} << QList<int>{0, 2}
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026", mitAbbruch),
                        K("01.02.2026", mitAbbruch + " (Gruppe 1 abgebrochen)"), "Änderung\nseit 01.01.2026",
                        "Häufigkeit"},
                       {"2", "Essenz 2", "70*", "70*", "0", "in 2 von 2 Mischungen"},
                       {"1", "Essenz 1", "40*", "40*", "0", "in 2 von 2 Mischungen"},
                       {"5", "Essenz 5", "40*", "40*", "0", "in 2 von 2 Mischungen"},
                       {"", "Testsumme", "150", "150", "0", ""},
                       {"", "Max. Wert", "70", "70", "0", ""},
                       {"", "Mischung", "1, 2, 5", "1, 2, 5", "", ""}}
            << Tabelle{{"Nr.", "Blüten Name", K("01.01.2026", mitAbbruch),
                        K("01.02.2026", mitAbbruch + " (Gruppe 1 abgebrochen)"), "Änderung\nseit 01.01.2026",
                        "Häufigkeit"},
                       {"2", "Essenz 2", "105*", "105*", "0", "in 2 von 2 Mischungen"},
                       {"1", "Essenz 1", "60*", "60*", "0", "in 2 von 2 Mischungen"},
                       {"5", "Essenz 5", "50*", "50*", "0", "in 2 von 2 Mischungen"},
                       {"", "Testsumme", "215", "215", "0", ""},
                       {"", "Max. Wert", "105", "105", "0", ""},
                       {"", "Mischung", "1, 2, 5", "1, 2, 5", "", ""}};
    }

    void gemeinsameGruppen() {
        QFETCH(QStringList, umfaenge);
        QFETCH(QList<int>, gemeinsam);
        QFETCH(Tabelle, erwartet);
        QFETCH(Tabelle, voll);
        std::vector<Verlauf::Eintrag> tests;
        for (int i = 0; i < umfaenge.size(); ++i) {
            // Test i is dated one month after test i − 1, so the columns keep the order of the
            // descriptions.
            TestDatenSatz satz = MitUmfang(umfaenge[i], QDate(2026, i + 1, 1), {{1, 20}, {2, 35}, {5, 10}});
            // Column 5 for essence 5 counts in both views.
            satz.Punkte[5][5] = 20;
            tests.push_back({QStringLiteral("t%1.vtr").arg(i), satz});
        }
        // Vergleichen works on records already in memory, with the file names given, without
        // reading a directory.
        Verlauf::Vergleich v = Verlauf::Vergleichen(tests);
        QVERIFY(v.UmfangVerschieden);
        QCOMPARE(QList<int>(v.GemeinsameGruppen.begin(), v.GemeinsameGruppen.end()), gemeinsam);
        // With differing coverage and at least one common group, the default view counts only the
        // common groups.
        QVERIFY(v.NurGemeinsame());
        // The marks show each test's own mixture, so essence 1 is marked in the whole test
        // although its common sum of 20 equals the unmarked cell beside it.
        QCOMPARE(MitMarken(v), erwartet);
        QVERIFY(Verlauf::UmfangHinweis(v).contains(QStringLiteral("jeder Test enthält")));
        // true switches the totals and the order to the full sums; in this data the marks and the
        // change column stay as they were.
        Verlauf::SummenWaehlen(v, true);
        QCOMPARE(MitMarken(v), voll);
        QVERIFY(Verlauf::UmfangHinweis(v).contains(QStringLiteral("vollen Summen")));
        // Switching back restores the first table exactly.
        Verlauf::SummenWaehlen(v, false);
        QCOMPARE(MitMarken(v), erwartet);
    }

    // Tests of one coverage compare their full sums and say nothing about coverage.
    void gleicherUmfang() {
        // Both tests answer group 2 alone, so their coverage is equal.
        Verlauf::Vergleich v = Verlauf::Vergleichen({{"a.vtr", MitUmfang("2", QDate(2026, 1, 1), {{1, 40}})},
                                                     {"b.vtr", MitUmfang("2", QDate(2026, 2, 1), {{1, 50}})}});
        QVERIFY(!v.UmfangVerschieden);
        QVERIFY(!v.NurGemeinsame());
        QVERIFY(Verlauf::UmfangHinweis(v).isEmpty());
        // The second test's full sum is its one essence with 50 in its one group.
        QCOMPARE(v.Spalten[1].TestSumme, 50);
    }

    // One person, not one name: the same birthday, a birthday not set counting as a value of its own.
    // Files of the name left out are counted below the table, never joined.
    void namensvettern_data() {
        QTest::addColumn<QDate>("gesucht"); // the chosen file's birthday; invalid: none
        QTest::addColumn<QList<QDate>>("geburtstage");
        QTest::addColumn<int>("tests");
        QTest::addColumn<QString>("zeile");
        const QDate a(1975, 3, 4);
        const QDate b(1990, 1, 5);
        const QDate keiner;
        // Two of the four files carry birthday b, so two tests are shown and two are counted as
        // another person's, in the plural wording.
        QTest::newRow("namesake born 1990 left out") << a << QList<QDate>{a, b, a, b} << 2
                                                     << "2 Dateien einer anderen Person gleichen Namens (anderer "
                                                        "Geburtstag) wurden nicht aufgenommen.";
        QTest::newRow("one namesake") << a << QList<QDate>{a, b} << 1
                                      << "1 Datei einer anderen Person gleichen Namens (anderer Geburtstag) wurde "
                                         "nicht aufgenommen.";
        // A file without a birthday is counted in a sentence of its own, apart from files with
        // another birthday.
        QTest::newRow("a file without birthday does not join a person who has one")
            << a << QList<QDate>{a, keiner} << 1 << "1 Datei gleichen Namens ohne Geburtstag wurde nicht aufgenommen.";
        QTest::newRow("chosen without birthday: none of those with one")
            << keiner << QList<QDate>{a, b} << 0
            << "2 Dateien gleichen Namens mit Geburtstag, vermutlich eine andere Person, wurden nicht aufgenommen.";
        // Searching without a birthday takes the first and third files, which have none, and
        // counts the one with a birthday.
        QTest::newRow("chosen without birthday: the files without one")
            << keiner << QList<QDate>{keiner, a, keiner} << 2
            << "1 Datei gleichen Namens mit Geburtstag, vermutlich eine andere Person, wurde nicht aufgenommen.";
        // When both kinds are counted, the two sentences are joined by a space, with the
        // other-birthday sentence first.
        QTest::newRow("another birthday and none: both counted")
            << a << QList<QDate>{a, b, keiner, keiner} << 1
            << "1 Datei einer anderen Person gleichen Namens (anderer Geburtstag) wurde nicht aufgenommen. 2 Dateien "
               "gleichen Namens ohne Geburtstag wurden nicht aufgenommen.";
        // With nothing left out, the line is empty.
        QTest::newRow("all of one birthday: nothing to say") << a << QList<QDate>{a, a, a} << 3 << "";
    }

    void namensvettern() {
        QFETCH(QDate, gesucht);
        QFETCH(QList<QDate>, geburtstage);
        QFETCH(int, tests);
        QFETCH(QString, zeile);
        QTemporaryDir verzeichnis;
        for (int i = 0; i < geburtstage.size(); ++i) {
            // File i is dated in month i + 1, so a column's month tells which file it came from.
            const QDate tag(2026, i + 1, 1);
            Schreiben(verzeichnis.filePath(QStringLiteral("AnnaBerger %1.vtr").arg(tag.toString("dd.MM.yyyy"))),
                      MitUmfang("ganz", tag, {{1, 40}}, geburtstage[i].isValid() ? DatumAus(geburtstage[i]) : 0));
        }
        // 0 is passed when no birthday is searched, and records without a birthday are written
        // with 0 as well.
        const Datum person = gesucht.isValid() ? DatumAus(gesucht) : 0;
        const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(verzeichnis.path(), "Anna", "Berger", person);
        QCOMPARE(static_cast<int>(v.Spalten.size()), tests);
        QCOMPARE(Verlauf::NamensvetternText(v), zeile);
        // The birthday reported is the one searched for.
        QCOMPARE(v.Geburtstag, person);
        // Every test shown is of the chosen birthday, and every one of it is shown.
        int gleiche = 0;
        // QDate() == QDate() holds, so when no birthday is searched, the files without one count
        // as equal.
        for (int i = 0; i < geburtstage.size(); ++i)
            gleiche += geburtstage[i] == gesucht ? 1 : 0;
        QCOMPARE(gleiche, tests);
        // Month − 1 gives the index of the file the column came from.
        for (const Verlauf::Spalte& spalte : v.Spalten)
            QCOMPARE(geburtstage[TagAus(spalte.TestDatum).month() - 1], gesucht);
        // The rule itself, record by record.
        for (int i = 0; i < geburtstage.size(); ++i) {
            TestDatenSatz satz =
                MitUmfang("ganz", QDate(2026, 1, 1), {}, geburtstage[i].isValid() ? DatumAus(geburtstage[i]) : 0);
            // Names in another letter case still match, so only the birthday decides here.
            QCOMPARE(Personenregel::GleichePerson(satz, "ANNA", "berger", person), geburtstage[i] == gesucht);
            satz.Nachname = QStringLiteral("Bergmann");
            // A different last name never matches, whatever the birthday.
            QVERIFY(!Personenregel::GleichePerson(satz, "Anna", "Berger", person));
        }
    }

    // Files that are no regular files are reported, never opened: a pipe (opening it would wait for
    // a writer), a dangling link; a file without read permission too. The scan runs in a child
    // process with a time limit, so a scan that blocks fails instead of hanging.
    void besondereDateien() {
        QTemporaryDir verzeichnis;
        const QDir dir(verzeichnis.path());
        // This readable file of hers is the one test expected when permissions are enforced.
        Schreiben(dir.filePath("AnnaBerger 01.01.2026.vtr"), MitUmfang("ganz", QDate(2026, 1, 1), {{1, 40}}));
        QVERIFY(QProcess::execute("mkfifo", {dir.filePath("AnnaBerger 03.01.2026.vtr")}) == 0);
        // The link's target, fehlt, is never created.
        QVERIFY(QFile::link(dir.filePath("fehlt"), dir.filePath("AnnaBerger 04.01.2026.vtr")));
        // This pipe is not named for her, so it counts only in the closing line.
        QVERIFY(QProcess::execute("mkfifo", {dir.filePath("Fremd.vtr")}) == 0);
        Schreiben(dir.filePath("AnnaBerger 02.02.2026.vtr"), MitUmfang("ganz", QDate(2026, 2, 1), {{1, 40}}));
        // Only the owner's write permission is left, so reading fails unless the process can read
        // regardless of permissions.
        QFile(dir.filePath("AnnaBerger 02.02.2026.vtr")).setPermissions(QFileDevice::WriteOwner);
        // Opening succeeds only where permissions are not enforced, as for root. In that case the
        // file is read as a second test and no unreadable line is expected.
        const bool root = QFile(dir.filePath("AnnaBerger 02.02.2026.vtr")).open(QIODevice::ReadOnly);

        QProcess kind;
        // The child runs this same test program in the --scan mode handled in main.
        kind.setProgram(QCoreApplication::applicationFilePath());
        kind.setArguments({"--scan", verzeichnis.path()});
        kind.start();
        // waitForFinished returns false if the 20000 ms pass first, so a blocked child fails this
        // check.
        QVERIFY(kind.waitForFinished(20000));
        const QStringList zeilen = QString::fromUtf8(kind.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList erwartet{"tests 1",
                             "AnnaBerger 03.01.2026.vtr: keine gewöhnliche Datei, Fehler Nummer = 54, übersprungen",
                             "AnnaBerger 04.01.2026.vtr: Verweis ins Leere, Fehler Nummer = 76, übersprungen",
                             "1 weitere Datei des Ordners konnte nicht gelesen werden"};
        // The unreadable file's name sorts before the pipe's, so its line goes in at index 1,
        // right after the count.
        if (!root)
            erwartet.insert(1, "AnnaBerger 02.02.2026.vtr: nicht lesbar, Fehler Nummer = 70, übersprungen");
        else
            erwartet[0] = "tests 2";
        QCOMPARE(zeilen, erwartet);
    }

    // Reading a directory can be cancelled: the callback is asked as the files are read.
    void abbrechen() {
        QTemporaryDir verzeichnis;
        // 200 files of another name are written; none becomes a test, so only the progress calls
        // are observed.
        for (int i = 0; i < 200; ++i)
            Schreiben(verzeichnis.filePath(QStringLiteral("Otto%1.vtr").arg(i)),
                      MitUmfang("ganz", QDate(2026, 1, 1), {}));
        QList<int> gefragt;
        bool abgebrochen = false;
        const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(
            verzeichnis.path(), "Anna", "Berger", 0,
            [&](int erledigt, int gesamt) {
                gefragt << erledigt;
                // The callback continues while the total is 200 and fewer than 64 files are done,
                // so the answer at 64 cancels.
                return gesamt == 200 && erledigt < 64;
            },
            &abgebrochen);
        QVERIFY(abgebrochen);
        QVERIFY(v.Spalten.empty());
        // The callback is asked at the start and after 64 files, and the cancel there ends the
        // reading with no columns.
        QCOMPARE(gefragt, (QList<int>{0, 64}));
        QList<int> ganz;
        // The comma expression records the count and then answers true, so reading runs to the
        // end.
        Verlauf::AusVerzeichnis(
            verzeichnis.path(), "Anna", "Berger", 0, [&](int erledigt, int) { return ganz << erledigt, true; },
            &abgebrochen);
        QVERIFY(!abgebrochen);
        // The calls come at 0, 64, 128 and 192, and once more at 200, reporting all files done.
        QCOMPARE(ganz, (QList<int>{0, 64, 128, 192, 200}));
    }

    // A large folder is asked about while it is still being listed, before its number of files is
    // known (a total of -1), so a progress window shows from the start; it can be cancelled there.
    void abbrechenBeimListen_data() {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("asked while listing") << false;
        QTest::newRow("cancelled while listing") << true;
    }
    void abbrechenBeimListen() {
        QFETCH(bool, abbrechen);
        QTemporaryDir verzeichnis;
        // These are 2·ListenSchritt + 10 empty files named Otto, never hers, so their content does
        // not matter.
        const int dateien = 2 * Verlauf::ListenSchritt + 10;
        for (int i = 0; i < dateien; ++i) {
            QFile leer(verzeichnis.filePath(QStringLiteral("Otto%1.vtr").arg(i)));
            QVERIFY(leer.open(QIODevice::WriteOnly));
        }
        QList<QPair<int, int>> gefragt;
        bool abgebrochen = false;
        Verlauf::AusVerzeichnis(
            verzeichnis.path(), "Anna", "Berger", 0,
            [&](int erledigt, int gesamt) {
                gefragt.append({erledigt, gesamt});
                // When cancelling, the callback answers false on every call, so the first question
                // ends the run.
                return !abbrechen;
            },
            &abgebrochen);
        QCOMPARE(abgebrochen, abbrechen);
        if (abbrechen) {
            // A cancel at the first question, while listing, gives exactly one call, with the
            // total still −1.
            QCOMPARE(gefragt, (QList<QPair<int, int>>{{0, -1}}));
            return;
        }
        // Listing, then looking at every entry, then reading: the total known from the second step.
        const QList<QPair<int, int>> anfang{{0, -1}, {0, -1}, {0, dateien}, {0, dateien}, {0, dateien}, {64, dateien}};
        QCOMPARE(gefragt.mid(0, anfang.size()), anfang);
        // The last call reports every file done.
        QCOMPARE(gefragt.last(), qMakePair(dateien, dateien));
    }

    // The date axis: labels at test dates only, the latest always, none after it; thinned so that
    // labels keep their distance.
    void datumsMarken_data() {
        QTest::addColumn<int>("tests");
        QTest::addColumn<double>("breite");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("one test: its date") << 1 << 800.0 << QList<int>{0};
        QTest::newRow("two tests far apart") << 2 << 800.0 << QList<int>{0, 1};
        QTest::newRow("five tests, room for all") << 5 << 800.0 << QList<int>{0, 1, 2, 3, 4};
        // Twelve weekly tests span 77 days, so at width 800 one week is 800·7/77 ≈ 72.7, under 80,
        // and every second test is labelled. Test 10 is dropped because the latest, 11, would lie
        // one week from it, while 8 to 11 spans three weeks (≈ 218).
        QTest::newRow("twelve tests, every second, the first and the latest")
            << 12 << 800.0 << QList<int>{0, 2, 4, 6, 8, 11};
        // The span is 343 days, so a week is ≈ 16.3 wide and five weeks ≈ 81.6 reach 80. Test 45
        // gives way to 49, which is only four weeks (≈ 65) later, and 40 to 49 spans nine weeks.
        QTest::newRow("fifty tests, thinned") << 50 << 800.0 << QList<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 49};
        // One week spread over width 60 is under 80, so only the latest test keeps its label.
        QTest::newRow("two tests too close for two labels: the latest") << 2 << 60.0 << QList<int>{1};
        // A week is ≈ 32.7 wide, so three weeks (≈ 98) pass and two (≈ 65) do not. Test 48 gives
        // way to 49, and 45 to 49 spans four weeks (≈ 131).
        QTest::newRow("twice the width, twice the labels")
            << 50 << 1600.0 << QList<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 49};
    }

    void datumsMarken() {
        QFETCH(int, tests);
        QFETCH(double, breite);
        QFETCH(QList<int>, erwartet);
        const std::vector<Datum> daten = Woechentlich(tests);
        // 80 is the least distance between two labels, in the same units as breite.
        const std::vector<int> marken = Verlauf::DatumsMarken(daten, breite, 80);
        QCOMPARE(QList<int>(marken.begin(), marken.end()), erwartet);
        // The latest test always carries a label.
        QCOMPARE(marken.back(), tests - 1);
        // The span is at least 1, so a single test with a span of 0 does not divide by zero.
        const double spanne = std::max(daten.back() - daten.front(), 1.0);
        // A label's position is its date scaled over the span to the width, and each neighbouring
        // pair must lie at least 80 apart.
        for (std::size_t i = 1; i < marken.size(); ++i)
            QVERIFY((daten[marken[i]] - daten[marken[i - 1]]) / spanne * breite >= 80);
    }

    // Two tests on one date and one far away: one label for the shared date.
    void datumsMarkenGleicherTag() {
        const Datum a = DatumAus(QDate(2026, 9, 20));
        const Datum b = DatumAus(QDate(2026, 12, 13));
        // The first two tests share a date, 0 apart, so only the first of them is labelled; the
        // third is far from both and is the latest.
        const std::vector<int> marken = Verlauf::DatumsMarken({a, a, b}, 800, 80);
        QCOMPARE(QList<int>(marken.begin(), marken.end()), (QList<int>{0, 2}));
    }

    // The change between each test and the one before it counts the groups both covered whole and
    // the zodiac points, whatever the view: computed here from the points written, the groups taken
    // from the description, not from the program's reading of the answers. Points differ by test,
    // essence and group, so a wrong group changes the numbers.
    void aenderungPaarweise_data() {
        QTest::addColumn<QStringList>("umfaenge");
        QTest::newRow("two whole tests") << QStringList{"ganz", "ganz"};
        // Both pairs share group 2 only.
        QTest::newRow("whole, group 2 alone, whole") << QStringList{"ganz", "2", "ganz"};
        QTest::newRow("three tests of group 2 between whole ones: the last two whole")
            << QStringList{"ganz", "2", "2", "2", "ganz", "ganz"};
        // The pairs share group 2 and then group 3, while the intersection over all three tests is
        // empty.
        QTest::newRow("no group common to all, each pair shares one") << QStringList{"1,2", "2,3", "3,4"};
        // The last pair, group 1 alone and then group 2 alone, shares no group.
        QTest::newRow("group 1 alone, then group 2 alone: nothing to compare") << QStringList{"ganz", "1", "2"};
        // Group 3 is cancelled in the middle test, so both of its pairs share groups 0, 1, 2 and
        // 4.
        QTest::newRow("a cancelled group counts for neither") << QStringList{"ganz", "0,1,2,3!30,4", "ganz"};
        QTest::newRow("psychosomatic and group 2, then group 2") << QStringList{"0,2", "2", "0,2"};
        QTest::newRow("group 2 alone each time: nothing left out") << QStringList{"2", "2"};
    }

    void aenderungPaarweise() {
        QFETCH(QStringList, umfaenge);
        const auto punkte = [](int test, int bluete, int spalte) {
            // The remainder mod 29 gives 0 to 28. For example, test 1, essence 2, column 3 gives
            // (17 + 14 + 39 + 6) % 29 = 76 % 29 = 18.
            return (test * 17 + bluete * 7 + spalte * 13 + test * bluete * spalte) % 29;
        };
        // The groups a description covers whole.
        const auto ganz = [](const QString& umfang) {
            std::set<int> gruppen;
            // A cancelled part such as 3!30 is left out here, because its group is answered but
            // not whole.
            for (const QString& teil : umfang.split(QLatin1Char(',')))
                if (teil == QLatin1String("ganz"))
                    gruppen = {0, 1, 2, 3, 4};
                else if (!teil.contains(QLatin1Char('!')))
                    gruppen.insert(teil.toInt());
            return gruppen;
        };
        // The groups a description answered at all, whole or cancelled.
        const auto beruehrt = [](const QString& umfang) {
            std::set<int> gruppen;
            // Here a cancelled part counts by its group number before the !.
            for (const QString& teil : umfang.split(QLatin1Char(',')))
                if (teil == QLatin1String("ganz"))
                    gruppen = {0, 1, 2, 3, 4};
                else
                    gruppen.insert(teil.section(QLatin1Char('!'), 0, 0).toInt());
            return gruppen;
        };
        // The groups test i and the one before it both covered whole.
        const auto ganzBeide = [&](int i) {
            std::set<int> beide;
            const std::set<int> vorher = ganz(umfaenge[i - 1]);
            for (int gruppe : ganz(umfaenge[i]))
                if (vorher.contains(gruppe))
                    beide.insert(gruppe);
            return beide;
        };
        std::vector<Verlauf::Eintrag> tests;
        for (int i = 0; i < umfaenge.size(); ++i) {
            // The tests are one month apart, in the order of the descriptions.
            TestDatenSatz satz = MitUmfang(umfaenge[i], QDate(2026, 1, 1).addMonths(i), {});
            // Cells of deselected groups stay 0, while column 5 and cancelled groups get points,
            // so counting a cancelled group would change the result.
            const Verlauf::Umfang umfang = Verlauf::UmfangAus(satz);
            for (int k = 1; k <= AnzahlBlueten; ++k)
                for (int spalte = 0; spalte < PunkteSpalten; ++spalte)
                    satz.Punkte[k][spalte] = static_cast<std::uint16_t>(
                        spalte == 5 || umfang.Gruppen[spalte] != Verlauf::Teil::Abgewaehlt ? punkte(i, k, spalte) : 0);
            tests.push_back({QStringLiteral("t%1.vtr").arg(i), satz});
        }
        // The pair comparison is checked in both views, since it must not change with
        // SummenWaehlen.
        for (bool volle : {false, true}) {
            Verlauf::Vergleich v = Verlauf::Vergleichen(tests);
            Verlauf::SummenWaehlen(v, volle);
            for (int i = 1; i < umfaenge.size(); ++i) {
                const std::set<int> beide = ganzBeide(i);
                // Each neighbouring pair is compared directly from its two columns.
                const Verlauf::Paar paar = Verlauf::PaarVergleichen(v.Spalten[i - 1], v.Spalten[i]);
                QCOMPARE(paar.Vergleichbar(), !beide.empty());
                QCOMPARE(std::set<int>(paar.Gruppen.begin(), paar.Gruppen.end()), beide);
                if (beide.empty())
                    continue;
                int testsumme = 0;
                for (int k = 1; k <= AnzahlBlueten; ++k) {
                    // Column 5 always counts, plus each group that both tests covered whole.
                    int erwartet = punkte(i, k, 5) - punkte(i - 1, k, 5);
                    for (int gruppe : beide)
                        erwartet += punkte(i, k, gruppe) - punkte(i - 1, k, gruppe);
                    QCOMPARE(paar.Aenderung[k], erwartet);
                    testsumme += erwartet;
                }
                QCOMPARE(paar.TestSumme, testsumme);
            }
            // The table's change column: where the totals shown are the sums of the groups every
            // test covered whole, the change over those (the difference of the two columns beside
            // it); otherwise the last pair's, or empty with the reason above the table.
            const int n = static_cast<int>(umfaenge.size());
            // The groups every test covered whole form the intersection over all descriptions.
            std::set<int> gemeinsam = ganz(umfaenge[0]);
            bool verschieden = false;
            for (const QString& umfang : umfaenge) {
                std::set<int> beide;
                for (int gruppe : ganz(umfang))
                    if (gemeinsam.contains(gruppe))
                        beide.insert(gruppe);
                gemeinsam = beide;
                // Coverage counts as different when any description's text differs from the first.
                verschieden = verschieden || umfang != umfaenge[0];
            }
            // The table shows common sums only in the default view, with differing coverage and at
            // least one common group.
            const bool nurGemeinsame = !volle && verschieden && !gemeinsam.empty();
            const Verlauf::Paar letztes = Verlauf::PaarVergleichen(v.Spalten[n - 2], v.Spalten[n - 1]);
            const Tabelle tabelle = Verlauf::Tabelle(v);
            // The two leading columns and n test columns put the change column at index n + 2.
            const int aenderung = n + 2;
            QCOMPARE(tabelle[0][aenderung], "Änderung\nseit " + v.Spalten[n - 2].Kopf);
            for (int zeile = 0; zeile < static_cast<int>(v.Zeilen.size()); ++zeile) {
                // Only the first word is kept, which drops a trailing neu or entfällt.
                const QString zelle = tabelle[zeile + 1][aenderung].section(QLatin1Char(' '), 0, 0);
                const int bluete = v.Zeilen[zeile].Bluete;
                // With common sums, the expected change is over the common groups and column 5
                // between the last two tests. Otherwise a comparable last pair gives its own
                // change, and without one the cell is empty or holds only neu or entfällt.
                if (nurGemeinsame) {
                    int erwartet = punkte(n - 1, bluete, 5) - punkte(n - 2, bluete, 5);
                    for (int gruppe : gemeinsam)
                        erwartet += punkte(n - 1, bluete, gruppe) - punkte(n - 2, bluete, gruppe);
                    QCOMPARE(zelle, Verlauf::AenderungText(erwartet));
                } else if (letztes.Vergleichbar()) {
                    QCOMPARE(zelle, Verlauf::AenderungText(letztes.Aenderung[bluete]));
                } else {
                    QVERIFY(zelle.isEmpty() || zelle == "neu" || zelle == QStringLiteral("entfällt"));
                }
            }
            const QString hinweis = Verlauf::UmfangHinweis(v);
            // The hint covers three cases: common sums shown; no group shared by the last two
            // tests; or one of the last two answered more than the groups both covered whole,
            // cancelled ones included. For example, a whole test followed by a group-2 test in the
            // full view falls in the third case. Otherwise the hint never mentions the change.
            if (nurGemeinsame)
                QVERIFY2(hinweis.contains("Summen, Änderung, Reihenfolge und Diagramm zählen nur, was jeder Test "
                                          "enthält"),
                         qPrintable(hinweis));
            else if (!letztes.Vergleichbar())
                QVERIFY2(hinweis.contains("Keine Änderung: der Test vom " + v.Spalten[n - 2].Kopf + " und der vom " +
                                          v.Spalten[n - 1].Kopf + " haben keine Gruppe gemeinsam."),
                         qPrintable(hinweis));
            else if (beruehrt(umfaenge[n - 2]) != ganzBeide(n - 1) || beruehrt(umfaenge[n - 1]) != ganzBeide(n - 1))
                QVERIFY2(hinweis.contains("Die Änderung vergleicht nur, was beide Tests ganz enthalten (" +
                                          Verlauf::GruppenText(letztes.Gruppen) +
                                          " und Sternzeichen), nicht die gezeigten vollen Summen"),
                         qPrintable(hinweis));
            else
                QVERIFY(!hinweis.contains("Änderung"));
        }
    }

    // The change column agrees with the table: where it stands beside the totals it compares, each
    // row's change (the essences, "Testsumme", "Max. Wert") is the newest column's number minus the
    // one before it, read from the table's texts; where it cannot be (full sums of tests that
    // answered different groups), the line above the table says what it compares instead.
    void aenderungWieGezeigt_data() {
        QTest::addColumn<QStringList>("umfaenge");
        QTest::addColumn<bool>("volle");
        // gezeigt says whether the change equals, row by row, the newest column minus the one
        // before it.
        QTest::addColumn<bool>("gezeigt");
        QTest::addColumn<QString>("satz"); // part of the line above the table
        // This is the hint for common sums, with the groups filled in by arg.
        const QString gemeinsam = QStringLiteral("Summen, Änderung, Reihenfolge und Diagramm zählen nur, was jeder "
                                                 "Test enthält (%1 und Sternzeichen); die grün markierte Mischung mit "
                                                 "„neu“ und „entfällt“ und die Linie bei 30 gehören zu den vollen "
                                                 "Summen");
        // This is the hint for when the change compares fewer groups than the full sums shown.
        const QString nur = QStringLiteral("Die Änderung vergleicht nur, was beide Tests ganz enthalten (%1 und "
                                           "Sternzeichen), nicht die gezeigten vollen Summen; „neu“ und „entfällt“ "
                                           "gehören zu den Mischungen der vollen Summen.");
        QTest::newRow("group 2, then two whole tests: the common sums and their change")
            << QStringList{"2", "ganz", "ganz"} << false << true << gemeinsam.arg("Gruppe 2");
        QTest::newRow("group 2, then two whole tests, full sums: full change")
            << QStringList{"2", "ganz", "ganz"} << true << true << "gezeigt werden die vollen Summen";
        QTest::newRow("whole test, then group 2: the common sums")
            << QStringList{"ganz", "2"} << false << true << gemeinsam.arg("Gruppe 2");
        // The full sums of a whole test and a group-2 test differ by the other groups, while the
        // change counts only group 2 and column 5.
        QTest::newRow("whole test, then group 2, full sums: the change says what it compares")
            << QStringList{"ganz", "2"} << true << false << nur.arg("Gruppe 2");
        QTest::newRow("groups 1, 2 between whole tests, common groups 1, 2")
            << QStringList{"ganz", "1,2", "ganz", "0,1,2,4"} << false << true << gemeinsam.arg("Gruppen 1, 2");
        // The last pair shares groups 0, 1, 2 and 4, but the earlier test's full sum also holds
        // group 3, which the change leaves out.
        QTest::newRow("the same, full sums") << QStringList{"ganz", "1,2", "ganz", "0,1,2,4"} << true << false
                                             << nur.arg("Pychosomatische Bewertung und Gruppen 1, 2, 4");
        // No group is common to all three tests, so full sums are shown, and the last pair shares
        // only group 3 while each of the two also answered another group.
        QTest::newRow("no group common to all: full sums, the pair's groups")
            << QStringList{"1,2", "2,3", "3,4"} << false << false << nur.arg("Gruppe 3");
        // The last two tests answered groups 3 and 4 whole alike, so their full sums and their
        // change agree.
        QTest::newRow("no group common to all, the last two alike: the full change")
            << QStringList{"1,2", "3,4", "3,4"} << false << true << "keine ist allen gemeinsam";
        // The same description for both tests makes the coverage equal, so full sums are shown.
        // Group 2 is cancelled, and the change over groups 0 and 1 and column 5 differs from those
        // sums.
        QTest::newRow("one coverage with a cancelled group: the change leaves it out")
            << QStringList{"0,1,2!10", "0,1,2!10"} << false << false
            << nur.arg("Pychosomatische Bewertung und Gruppe 1");
        QTest::newRow("one coverage, whole groups: nothing to say") << QStringList{"1,3", "1,3"} << false << true << "";
    }

    void aenderungWieGezeigt() {
        QFETCH(QStringList, umfaenge);
        QFETCH(bool, volle);
        QFETCH(bool, gezeigt);
        QFETCH(QString, satz);
        std::vector<Verlauf::Eintrag> tests;
        for (int i = 0; i < umfaenge.size(); ++i) {
            TestDatenSatz satz = MitUmfang(umfaenge[i], QDate(2026, 1, 1).addMonths(i), {});
            // Only cells of groups that are not deselected, plus column 5, get points. For
            // example, test 1, essence 2, column 3 gives (11 + 10 + 51 + 8) % 31 = 18.
            const Verlauf::Umfang umfang = Verlauf::UmfangAus(satz);
            // Points by test, essence and column, so that the totals over other columns differ.
            for (int k = 1; k <= AnzahlBlueten; ++k)
                for (int spalte = 0; spalte < PunkteSpalten; ++spalte)
                    if (spalte == 5 || umfang.Gruppen[spalte] != Verlauf::Teil::Abgewaehlt)
                        satz.Punkte[k][spalte] =
                            static_cast<std::uint16_t>((i * 11 + k * 5 + spalte * 17 + i * k * (spalte + 1)) % 31);
            tests.push_back({QStringLiteral("t%1.vtr").arg(i), satz});
        }
        Verlauf::Vergleich v = Verlauf::Vergleichen(tests);
        Verlauf::SummenWaehlen(v, volle);
        // AenderungWieGezeigt must agree with the row-by-row check below.
        QCOMPARE(v.AenderungWieGezeigt(), gezeigt);
        const QString hinweis = Verlauf::UmfangHinweis(v);
        // An empty fixture text means no hint at all.
        if (satz.isEmpty())
            QVERIFY2(hinweis.isEmpty(), qPrintable(hinweis));
        else
            QVERIFY2(hinweis.contains(satz), qPrintable(hinweis));

        const Tabelle tabelle = Verlauf::Tabelle(v);
        const int n = static_cast<int>(umfaenge.size());
        const int aenderung = n + 2;
        int abweichend = 0;
        // The loop runs from the first essence row to Max. Wert, skipping the header and the
        // closing Mischung row.
        for (qsizetype zeile = 1; zeile + 1 < tabelle.size(); ++zeile) {
            const QString zelle = tabelle[zeile][aenderung].section(QLatin1Char(' '), 0, 0);
            // Verlauf::Tabelle adds no marks, so each cell is a plain number for toInt; the latest
            // column minus the one before gives the difference.
            const int differenz = tabelle[zeile][aenderung - 1].toInt() - tabelle[zeile][aenderung - 2].toInt();
            if (zelle != Verlauf::AenderungText(differenz))
                ++abweichend;
        }
        // Agreement row by row; where the change compares something else, the fixture shows it.
        QCOMPARE(abweichend == 0, gezeigt);
        if (gezeigt)
            QVERIFY2(!hinweis.contains(QStringLiteral("Die Änderung vergleicht nur")), qPrintable(hinweis));
    }

    // The client's history as it was seen: Impatiens (essence 18) after a test of group 2 alone and
    // two whole tests; in the whole tests it rose in group 2 and fell in the others, and left the
    // mixture. By default the table shows group 2's sums 34 and 57 and beside them their change +23,
    // "entfällt" telling the mixture's (full sums') story; with the full sums 94 and 83 and −11.
    void impatiens() {
        std::vector<Verlauf::Eintrag> tests;
        const QStringList umfaenge{"2", "ganz", "ganz"};
        // Impatiens per group (0..4) in each test, and essences 1..6 with the same points in every group.
        const QList<std::array<int, 5>> impatiens{{0, 0, 40, 0, 0}, {15, 15, 34, 15, 15}, {6, 7, 57, 6, 7}};
        // Essences 1 to 6 get 0, 10 and 20 in every group of the three tests.
        const QList<int> andere{0, 10, 20};
        for (int i = 0; i < umfaenge.size(); ++i) {
            TestDatenSatz satz = MitUmfang(umfaenge[i], QDate(2026, i + 1, 1), {});
            satz.BluetenNamen[18] = QStringLiteral("Impatiens   ");
            for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe) {
                // Points are written to all five groups even where a group is deselected. In test
                // 0, Impatiens is non-zero only in group 2 and the other essences are 0.
                satz.Punkte[18][gruppe] = static_cast<std::uint16_t>(impatiens[i][gruppe]);
                for (int k = 1; k <= 6; ++k)
                    satz.Punkte[k][gruppe] = static_cast<std::uint16_t>(andere[i]);
            }
            tests.push_back({QStringLiteral("t%1.vtr").arg(i), satz});
        }
        Verlauf::Vergleich v = Verlauf::Vergleichen(tests);
        // The table is rebuilt on each call, so a row read after SummenWaehlen shows the new view;
        // an essence without a row gives an empty list.
        const auto zeile = [&](int bluete) {
            const Tabelle tabelle = Verlauf::Tabelle(v);
            for (const QStringList& texte : tabelle)
                if (texte.first() == QString::number(bluete))
                    return texte;
            return QStringList();
        };
        // With common group 2 the row reads 34 and then 57, a change of +23. The full sums would
        // be 15·4 + 34 = 94 and 6 + 7 + 57 + 6 + 7 = 83.
        QCOMPARE(zeile(18),
                 (QStringList{"18", "Impatiens", "40", "34", "57", "+23 entfällt", "in 2 von 3 Mischungen"}));
        // Essence 1 in group 2 alone reads 0, 10 and 20.
        QCOMPARE(zeile(1), (QStringList{"1", "Essenz 1", "0", "10", "20", "+10", "in 2 von 3 Mischungen"}));
        QCOMPARE(Verlauf::UmfangHinweis(v),
                 QStringLiteral("Die Tests umfassen verschiedene Gruppen: Summen, Änderung, Reihenfolge und Diagramm "
                                "zählen nur, was jeder Test enthält (Gruppe 2 und Sternzeichen); die grün markierte "
                                "Mischung mit „neu“ und „entfällt“ und die Linie bei 30 gehören zu den vollen Summen, "
                                "die Linie fehlt darum."));
        Verlauf::SummenWaehlen(v, true);
        // In the full sums, 94 and 83 give −11, while the first test's 40 is the same in both
        // views.
        QCOMPARE(zeile(18),
                 (QStringList{"18", "Impatiens", "40", "94", "83", Minus + "11 entfällt", "in 2 von 3 Mischungen"}));
        // The full sums of essence 1 are five groups of 10 and of 20, giving 50 and 100; the first
        // test's 0 stays.
        QCOMPARE(zeile(1), (QStringList{"1", "Essenz 1", "0", "50", "100", "+50", "in 2 von 3 Mischungen"}));
        QCOMPARE(Verlauf::UmfangHinweis(v),
                 QStringLiteral("Die Tests umfassen verschiedene Gruppen: gezeigt werden die vollen Summen, Tests mit "
                                "weniger Gruppen als leere Punkte im Diagramm."));
        Verlauf::SummenWaehlen(v, false);
        QCOMPARE(zeile(18),
                 (QStringList{"18", "Impatiens", "40", "34", "57", "+23 entfällt", "in 2 von 3 Mischungen"}));
    }

    // Every file named after the person appears in the history or in the skipped list with its
    // reason: hidden files (a name saved with a leading "."), a file naming someone else, files with
    // a byte-order mark or UTF-8 text.
    void jedeDateiDerPerson() {
        QTemporaryDir verzeichnis;
        const QDir dir(verzeichnis.path());
        TestDatenSatz versteckt = MitUmfang("ganz", QDate(2026, 1, 1), {{1, 40}});
        // The first name itself starts with a dot, so the record names the person searched.
        versteckt.Vorname = QStringLiteral(".Anna");
        Schreiben(dir.filePath(".AnnaBerger 01.01.2026.vtr"), versteckt);
        Ablegen(dir, ".AnnaBerger 03.01.2026.vtr|#cut");
        TestDatenSatz fremd = MitUmfang("ganz", QDate(2026, 2, 1), {{1, 40}});
        fremd.Vorname = QStringLiteral("Otto");
        // This file carries her file name but someone else's record.
        Schreiben(dir.filePath(".AnnaBerger 01.02.2026.vtr"), fremd);
        const Verlauf::Vergleich v =
            Verlauf::AusVerzeichnis(verzeichnis.path(), ".Anna", "Berger", DatumAus(QDate(1975, 3, 4)));
        // Hidden files are read: one is shown and the others are listed. There is no unreadable
        // entry of others, so no closing count line appears.
        QCOMPARE(v.Spalten.size(), std::size_t(1));
        QCOMPARE(v.Spalten[0].Datei, QStringLiteral(".AnnaBerger 01.01.2026.vtr"));
        QCOMPARE(Verlauf::UebersprungenTexte(v),
                 (QStringList{".AnnaBerger 01.02.2026.vtr: nennt eine andere Person, übersprungen",
                              ".AnnaBerger 03.01.2026.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 301, übersprungen"}));

        // Jürgen Weiß written with a byte-order mark, and as UTF-8 text: each shows as a test or is
        // listed with a reason, never dropped without a word.
        QTemporaryDir utf8;
        TestDatenSatz juergen = MitUmfang("ganz", QDate(2026, 3, 1), {{1, 40}});
        juergen.Vorname = QStringLiteral("Jürgen");
        juergen.Nachname = QStringLiteral("Weiß");
        QByteArray bytes;
        QVERIFY(Ergebnisdatei::Kodieren(juergen, bytes).ok());
        // The copy swaps the single-byte spellings of the two names for their UTF-8 form; the
        // check below confirms that at least one was found.
        QByteArray alsUtf8 = bytes;
        alsUtf8.replace(QByteArray("J\xFCrgen"), QByteArray("J\xC3\xBCrgen"));
        alsUtf8.replace(QByteArray("Wei\xDF"), QByteArray("Wei\xC3\x9F"));
        QVERIFY(alsUtf8 != bytes);
        // One file starts with the UTF-8 byte-order mark before the encoded record.
        const QMap<QString, QByteArray> dateien{{"JürgenWeiß 01.03.2026.vtr", "\xEF\xBB\xBF" + bytes},
                                                {"JürgenWeiß 02.03.2026.vtr", alsUtf8}};
        for (auto it = dateien.begin(); it != dateien.end(); ++it) {
            QFile datei(QDir(utf8.path()).filePath(it.key()));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(it.value()), it.value().size());
        }
        // The names are searched as Unicode text.
        const Verlauf::Vergleich w = Verlauf::AusVerzeichnis(utf8.path(), QStringLiteral("Jürgen"),
                                                             QStringLiteral("Weiß"), DatumAus(QDate(1975, 3, 4)));
        QStringList gezeigt;
        for (const Verlauf::Spalte& spalte : w.Spalten)
            gezeigt << spalte.Datei;
        const QStringList uebersprungen = Verlauf::UebersprungenTexte(w);
        // The file name is escaped for the pattern, and the reason must sit between ': ' and ',
        // übersprungen'.
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            QVERIFY2(
                gezeigt.contains(it.key()) ||
                    !uebersprungen
                         .filter(QRegularExpression("^" + QRegularExpression::escape(it.key()) + ": .+, übersprungen$"))
                         .isEmpty(),
                qPrintable(it.key() + " | " + uebersprungen.join(" | ")));
    }
};

// With "--scan <directory>" the program reads the directory for Anna Berger (born 04.03.1975) and
// prints the tests found and the skipped lines: the child process of besondereDateien.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Both modes get the same set-up, so the child scans as the tests would.
    KernUmgebungEinrichten();
    // Exactly --scan followed by a path selects the child mode, and anything else runs the tests.
    if (argc == 3 && QByteArray(argv[1]) == "--scan") {
        // The path comes from the command line in the local encoding.
        const Verlauf::Vergleich v =
            Verlauf::AusVerzeichnis(QString::fromLocal8Bit(argv[2]), "Anna", "Berger", DatumAus(QDate(1975, 3, 4)));
        QTextStream aus(stdout);
        // The first line is the number of tests found, as besondereDateien expects, followed by
        // the skipped lines in the order UebersprungenTexte gives.
        aus << "tests " << v.Spalten.size() << '\n';
        for (const QString& zeile : Verlauf::UebersprungenTexte(v))
            aus << zeile << '\n';
        return 0;
    }
    TestVerlauf tests;
    // qExec receives the arguments, so test functions can be chosen from the command line.
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_verlauf.moc"
