// The comparison of one person's tests: result files in a directory in, the table out.
#include "KernTestHilfe.h"

#include "core/history/Verlauf.h"
#include "core/record/Regional.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Tabelle = QList<QStringList>;

namespace {

// A result file described in one line: "file name|first name|last name|test date|essence:total,..."
// or "file name|#bytes" for a file of broken bytes: "#cut" (a record cut after line 300), "#empty",
// "#letter" (a letter in the point line 8).
void Ablegen(const QDir& dir, const QString& beschreibung) {
    const QStringList teile = beschreibung.split(QLatin1Char('|'));
    QByteArray bytes;
    if (teile.size() == 2) {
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
            zeilen[7] = " 1x \r";
            bytes = zeilen.join('\n');
        }
    } else {
        TestDatenSatz satz;
        satz.Vorname = teile[1];
        satz.Nachname = teile[2];
        satz.Geburtstag = DatumAus(QDate(1985, 11, 12));
        satz.Sternzeichen = QStringLiteral("Skorpion");
        satz.TestDatum = *Regional::TextZuDatum(teile[3]);
        for (int k = 1; k <= AnzahlBlueten; ++k)
            satz.BluetenNamen[k] = QStringLiteral("Essenz %1").arg(k).leftJustified(12);
        for (const QString& paar : teile[4].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int bluete = paar.section(QLatin1Char(':'), 0, 0).toInt();
            int rest = paar.section(QLatin1Char(':'), 1, 1).toInt();
            // Spread over the columns, so the totals must be recomputed from Punkte.
            for (int spalte = 1; spalte < PunkteSpalten && rest > 0; ++spalte) {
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
    QFile datei(dir.filePath(teile[0]));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// The table with the cells of each test's mixture marked by "*".
Tabelle MitMarken(const Verlauf::Vergleich& v) {
    Tabelle tabelle = Verlauf::Tabelle(v);
    for (int zeile = 0; zeile < static_cast<int>(v.Zeilen.size()); ++zeile)
        for (int test = 0; test < static_cast<int>(v.Spalten.size()); ++test)
            if (v.Zeilen[zeile].Markiert[test])
                tabelle[zeile + 1][test + 2] += QLatin1Char('*');
    return tabelle;
}

const QString Minus = QString(QChar(0x2212));

} // namespace

class TestVerlauf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vergleich_data() {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("person"); // as the latest test holds it
        QTest::addColumn<Tabelle>("erwartet");
        QTest::addColumn<QStringList>("uebersprungen");

        QTest::newRow("one test: one column, no change column")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|3:80,1:40,2:20"} << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "01.02.2026"},
                       {"3", "Essenz 3", "80*"},
                       {"1", "Essenz 1", "40*"},
                       {"", "Testsumme", "140"},
                       {"", "Max. Wert", "80"}}
            << QStringList{};

        QTest::newRow("out of date order: oldest left, rows by the latest test")
            << QStringList{"AnnaBerger 01.03.2026.vtr|Anna|Berger|01.03.2026|5:40,7:90",
                           "AnnaBerger 15.01.2026.vtr|Anna|Berger|15.01.2026|5:60,6:50"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "15.01.2026", "01.03.2026", "Änderung"},
                       {"7", "Essenz 7", "0", "90*", "+90"},
                       {"5", "Essenz 5", "60*", "40*", Minus + "20"},
                       {"6", "Essenz 6", "50*", "0", Minus + "50"},
                       {"", "Testsumme", "110", "130", "+20"},
                       {"", "Max. Wert", "60", "90", "+30"}}
            << QStringList{};

        QTest::newRow("two tests on one date: headed by date and file name")
            << QStringList{"b.vtr|Anna|Berger|01.02.2026|1:30", "a.vtr|Anna|Berger|01.02.2026|1:35",
                           "c.vtr|Anna|Berger|10.03.2026|1:35"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "01.02.2026 (a.vtr)", "01.02.2026 (b.vtr)", "10.03.2026", "Änderung"},
                       {"1", "Essenz 1", "35*", "30*", "35*", "+5"},
                       {"", "Testsumme", "35", "30", "35", "+5"},
                       {"", "Max. Wert", "35", "30", "35", "+5"}}
            << QStringList{};

        QTest::newRow("an essence entering and leaving the mixture")
            << QStringList{"t1.vtr|Anna|Berger|01.01.2026|1:50,9:20", "t2.vtr|Anna|Berger|01.02.2026|1:50,9:45",
                           "t3.vtr|Anna|Berger|01.03.2026|1:60,9:10"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "01.01.2026", "01.02.2026", "01.03.2026", "Änderung"},
                       {"1", "Essenz 1", "50*", "50*", "60*", "+10"},
                       {"9", "Essenz 9", "20", "45*", "10", Minus + "35"},
                       {"", "Testsumme", "70", "95", "70", Minus + "25"},
                       {"", "Max. Wert", "50", "50", "60", "+10"}}
            << QStringList{};

        QTest::newRow("ties in a ranking: all of the last total, equal totals by number")
            << QStringList{"alt.vtr|Anna|Berger|01.01.2026|30:55",
                           "neu.vtr|Anna|Berger|01.02.2026|11:50,4:50,20:50,7:70,8:60,10:60,9:60,12:49"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "01.01.2026", "01.02.2026", "Änderung"},
                       {"7", "Essenz 7", "0", "70*", "+70"},
                       {"8", "Essenz 8", "0", "60*", "+60"},
                       {"9", "Essenz 9", "0", "60*", "+60"},
                       {"10", "Essenz 10", "0", "60*", "+60"},
                       {"4", "Essenz 4", "0", "50*", "+50"},
                       {"11", "Essenz 11", "0", "50*", "+50"},
                       {"20", "Essenz 20", "0", "50*", "+50"},
                       {"30", "Essenz 30", "55*", "0", Minus + "55"},
                       {"", "Testsumme", "55", "449", "+394"},
                       {"", "Max. Wert", "55", "70", "+15"}}
            << QStringList{};

        QTest::newRow("names differing only in letter case; other people left out")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|2:40",
                           "ANNABERGER 05.02.2026.vtr|ANNA|BERGER|05.02.2026|2:44",
                           "AnnaBergmann 03.02.2026.vtr|Anna|Bergmann|03.02.2026|5:90",
                           "HannaBerger 04.02.2026.vtr|Hanna|Berger|04.02.2026|6:90",
                           "Anna Berger 06.02.2026.vtr|Anna |Berger|06.02.2026|7:90"}
            << "ANNA BERGER"
            << Tabelle{{"Nr.", "Blüten Name", "01.02.2026", "05.02.2026", "Änderung"},
                       {"2", "Essenz 2", "40*", "44*", "+4"},
                       {"", "Testsumme", "40", "44", "+4"},
                       {"", "Max. Wert", "40", "44", "+4"}}
            << QStringList{};

        QTest::newRow("broken files among good ones: listed, never dropped silently")
            << QStringList{"AnnaBerger 01.02.2026.vtr|Anna|Berger|01.02.2026|2:40", "Kaputt.vtr|#cut",
                           "Leer.vtr|#empty", "Buchstabe.vtr|#letter"}
            << "Anna Berger"
            << Tabelle{{"Nr.", "Blüten Name", "01.02.2026"},
                       {"2", "Essenz 2", "40*"},
                       {"", "Testsumme", "40"},
                       {"", "Max. Wert", "40"}}
            << QStringList{"Buchstabe.vtr: fehlerhaft, Fehler Nummer = 13, Zeile 8, übersprungen",
                           "Kaputt.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 301, übersprungen",
                           "Leer.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 1, übersprungen"};
    }

    void vergleich() {
        QFETCH(QStringList, dateien);
        QFETCH(QString, person);
        QFETCH(Tabelle, erwartet);
        QFETCH(QStringList, uebersprungen);

        QTemporaryDir verzeichnis;
        const QDir dir(verzeichnis.path());
        for (const QString& datei : dateien)
            Ablegen(dir, datei);
        // A directory of that name is no result file: named as skipped, like every entry not read.
        QDir(verzeichnis.path()).mkdir(QStringLiteral("Unterordner.vtr"));
        uebersprungen << QStringLiteral("Unterordner.vtr: keine gewöhnliche Datei, Fehler Nummer = 54, übersprungen");
        uebersprungen.sort();

        const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(verzeichnis.path(), "anna", "berger");
        QCOMPARE(v.Vorname + QLatin1Char(' ') + v.Nachname, person);
        QCOMPARE(v.Geburtstag, DatumAus(QDate(1985, 11, 12)));
        QCOMPARE(v.Sternzeichen, QStringLiteral("Skorpion"));
        QCOMPARE(MitMarken(v), erwartet);
        QCOMPARE(Verlauf::UebersprungenTexte(v), uebersprungen);
    }

    void aenderungText_data() {
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << 12 << "+12";
        QTest::newRow("down, with the minus sign") << -30 << Minus + "30";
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
        const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(verzeichnis.path(), "Anna", "Berger");
        QVERIFY(v.Spalten.empty());
        QVERIFY(v.Zeilen.empty());
        QCOMPARE(Verlauf::Tabelle(v), (Tabelle{{"Nr.", "Blüten Name"}}));
    }
};

VENTREL_KERN_TEST_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
