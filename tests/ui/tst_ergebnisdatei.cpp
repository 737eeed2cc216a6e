#include "TestHilfe.h"

#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/commands/ErgebnisdateiBefehle.h"
#include "ui/screens/frmAusgabe.h"

#include "app/Main.h"
#include "ui/kit/Bildschirme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ergebnisdatei;

namespace {

QStringList AlleDateien(const QString& wurzel) {
    QStringList namen;
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << it.next();
    return namen;
}

} // namespace

// The result file: the golden files, the text form, broken inputs, and saving to disk.
class TestErgebnisdatei : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        FrischerZustand();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void goldeneDateiLesenUndGleichSchreiben_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QDate>("geburtstag");
        QTest::addColumn<float>("alter");
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<QDate>("testdatum");
        QTest::newRow("mit Geburtstag") << QStringLiteral("juergen_weiss.vtr") << QStringLiteral("Jürgen")
                                        << QStringLiteral("Weiß") << QDate(1985, 11, 12) << 38.22f
                                        << QStringLiteral("Skorpion") << QDate(2024, 2, 3);
        QTest::newRow("ohne Geburtstag") << QStringLiteral("ohne_geburtstag.vtr") << QStringLiteral("Änne")
                                         << QStringLiteral("Ohnegeburtstag") << QDate() << 0.0f
                                         << QStringLiteral("kein Sternzeichen") << QDate(2023, 8, 15);
    }
    void goldeneDateiLesenUndGleichSchreiben() {
        QFETCH(QString, datei);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(QDate, geburtstag);
        QFETCH(float, alter);
        QFETCH(QString, sternzeichen);
        QFETCH(QDate, testdatum);

        TestDatenSatz satz;
        // Fields the file does not hold must stay as they are.
        satz.Antworten[0][1] = QStringLiteral("Zurück");
        satz.Antworten[7][5] = QStringLiteral("Ja");
        satz.Punkte[0][3] = 9;
        satz.GruppeAktiv[2] = true;
        satz.AppPfad = QStringLiteral("/a/");
        const QByteArray bytes = Fixture(datei);
        QVERIFY(Dekodieren(bytes, satz).ok());

        QCOMPARE(satz.Vorname, vorname);
        QCOMPARE(satz.Nachname, nachname);
        const Datum geboren = geburtstag.isValid() ? DatumAus(geburtstag) : 0;
        QCOMPARE(satz.Geburtstag, geboren);
        QCOMPARE(satz.GeburtstagDatei, geboren);
        QCOMPARE(satz.Alter, alter);
        QCOMPARE(satz.Sternzeichen, sternzeichen);
        QCOMPARE(satz.TestDatum, DatumAus(testdatum));
        QCOMPARE(satz.BluetenNamen[1], QStringLiteral("Agrimony    "));
        QCOMPARE(satz.BluetenNamen[29], QStringLiteral("Star of Bethlehem"));
        QCOMPARE(satz.BluetenNamen[38], QStringLiteral("Willow      "));
        const std::array<std::uint16_t, PunkteSpalten> punkte1{7, 10, 60, 40, 20, 0};
        QCOMPARE(satz.Punkte[1], punkte1);
        QCOMPARE(satz.Punkte[23][0], std::uint16_t{300});
        QCOMPARE(satz.Punkte[21][5], std::uint16_t{20});
        QCOMPARE(satz.Antworten[1][2], QStringLiteral("Weißnicht"));
        QCOMPARE(satz.Antworten[1][4], QStringLiteral("Übergangen"));
        QCOMPARE(satz.Antworten[5][2], QStringLiteral("Abgewählt"));
        QCOMPARE(satz.Antworten[5][1], QString());
        QCOMPARE(satz.Antworten[24][0], QStringLiteral("-Frei-"));
        QCOMPARE(satz.BluetenSumme[1], std::int16_t{137});
        QCOMPARE(satz.BluetenSumme[23], std::int16_t{410});
        QCOMPARE(satz.MaxWert, std::int16_t{410});
        QCOMPARE(satz.TestSumme, 5341.0);

        QCOMPARE(satz.Antworten[0][1], QStringLiteral("Zurück"));
        QCOMPARE(satz.Antworten[7][5], QStringLiteral("Ja"));
        QCOMPARE(satz.Punkte[0][3], std::uint16_t{9});
        QVERIFY(satz.GruppeAktiv[2]);
        QVERIFY(!satz.DateiGeladen);

        QCOMPARE(Kodiert(satz), bytes);
    }

    void textform() {
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        satz.Alter = 45.67f;
        satz.Punkte[2][0] = 320;
        satz.TestSumme = 1234.5;
        satz.MaxWert = -3;
        const QByteArray bytes = Kodiert(satz);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), Zeilenzahl);
        QCOMPARE(bytes.count('\n'), Zeilenzahl);
        const QList<QByteArray> zeilen = DateiZeilen(bytes);
        QCOMPARE(zeilen.at(0), QByteArray("J\xFCrgen"));
        QCOMPARE(zeilen.at(1), QByteArray("Wei\xDF"));
        QCOMPARE(zeilen.at(3), QByteArray(" 45,67 "));
        QCOMPARE(zeilen.at(6 + 13 + 1), QByteArray(" 320 "));
        QCOMPARE(zeilen.at(500), QByteArray("-3 "));
        QCOMPARE(zeilen.at(501), QByteArray(" 1234,5 "));

        TestDatenSatz zurueck;
        QVERIFY(Dekodieren(bytes, zurueck).ok());
        QCOMPARE(zurueck.Alter, 45.67f);
        QCOMPARE(zurueck.Punkte[2][0], std::uint16_t{320});
        QCOMPARE(zurueck.TestSumme, 1234.5);
        QCOMPARE(zurueck.MaxWert, std::int16_t{-3});
    }

    void alterZeile_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<float>("alter");
        QTest::newRow("zwei Stellen") << QByteArray(" 45,67 ") << 45.67f;
        QTest::newRow("ganz") << QByteArray(" 46 ") << 46.0f;
        QTest::newRow("gerundet") << QByteArray("45,678") << 45.68f;
        QTest::newRow("viele Blanks") << QByteArray("   7,5\t  ") << 7.5f;
    }
    void alterZeile() {
        QFETCH(QByteArray, zeile);
        QFETCH(float, alter);
        TestDatenSatz satz;
        QVERIFY(Dekodieren(MitZeile(Fixture(QStringLiteral("juergen_weiss.vtr")), 4, zeile), satz).ok());
        QCOMPARE(satz.Alter, alter);
    }

    // Values at and beyond the limits of their fields; 0 means the file is read.
    void grenzen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fehler");
        QTest::newRow("320 psychosomatisch") << 8 << QByteArray(" 320 ") << 0;
        QTest::newRow("321 psychosomatisch") << 8 << QByteArray(" 321 ") << int(Ueberlauf);
        QTest::newRow("255 Gruppe 1") << 9 << QByteArray(" 255 ") << 0;
        QTest::newRow("256 Gruppe 1") << 9 << QByteArray(" 256 ") << int(Ueberlauf);
        QTest::newRow("256 Sternzeichen") << 13 << QByteArray(" 256 ") << int(Ueberlauf);
        QTest::newRow("negativer Punkt") << 8 << QByteArray("-1 ") << int(Ueberlauf);
        QTest::newRow("Bruch rundet auf 255") << 9 << QByteArray(" 255,4 ") << 0;
        QTest::newRow("Bruch rundet auf 256") << 9 << QByteArray(" 255,6 ") << int(Ueberlauf);
        QTest::newRow("Summe 32767") << 19 << QByteArray(" 32767 ") << 0;
        QTest::newRow("Summe 32768") << 19 << QByteArray(" 32768 ") << int(Ueberlauf);
        QTest::newRow("MaxWert -32769") << 501 << QByteArray("-32769 ") << int(Ueberlauf);
        QTest::newRow("Buchstabe") << 10 << QByteArray(" 6O ") << int(Typenkonflikt);
        QTest::newRow("leere Zahl") << 502 << QByteArray() << int(Typenkonflikt);
        QTest::newRow("Tausenderpunkt") << 502 << QByteArray(" 5.341 ") << int(Typenkonflikt);
        QTest::newRow("Alter Text") << 4 << QByteArray("achtunddreißig") << int(Typenkonflikt);
        QTest::newRow("Alter zu groß") << 4 << QByteArray(" 1e39 ") << int(Ueberlauf);
        QTest::newRow("kein Tag") << 3 << QByteArray("31.02.1985") << int(Typenkonflikt);
        QTest::newRow("Testdatum leer") << 6 << QByteArray() << int(Typenkonflikt);
        QTest::newRow("Datum mit Blanks") << 6 << QByteArray(" 03.02.2024 ") << 0;
    }
    void grenzen() {
        QFETCH(int, zeile);
        QFETCH(QByteArray, text);
        QFETCH(int, fehler);
        TestDatenSatz satz;
        const Ergebnis ergebnis = Dekodieren(MitZeile(Fixture(QStringLiteral("juergen_weiss.vtr")), zeile, text), satz);
        QCOMPARE(ergebnis.Fehler, fehler);
        if (fehler != 0) {
            QCOMPARE(ergebnis.Zeile, zeile);
            QVERIFY(satz.Vorname.isEmpty());
        }
    }

    void ohneSatzOderAbgeschnitten_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<int>("zeile");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        QTest::newRow("leer") << QByteArray() << 1;
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n \r\n\t\r\n") << 1;
        QTest::newRow("im Satz abgeschnitten") << ZeilenVerbinden(DateiZeilen(gold).mid(0, 300)) << 301;
        QTest::newRow("mitten in einer Zeile") << gold.left(gold.indexOf("Olive")) + "Oli" << 294;
        QTest::newRow("zweiter Satz abgeschnitten") << gold + ZeilenVerbinden(DateiZeilen(gold).mid(0, 10)) << 513;
    }
    void ohneSatzOderAbgeschnitten() {
        QFETCH(QByteArray, daten);
        QFETCH(int, zeile);
        TestDatenSatz satz = Gelesen(QStringLiteral("ohne_geburtstag.vtr"));
        const QByteArray vorher = Kodiert(satz);
        const Ergebnis ergebnis = Dekodieren(daten, satz);
        QCOMPARE(ergebnis.Fehler, int(EingabeHinterDateiende));
        QCOMPARE(ergebnis.Zeile, zeile);
        QCOMPARE(Kodiert(satz), vorher);
    }

    void letzterSatzGewinnt() {
        const QByteArray erster = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray zweiter = Fixture(QStringLiteral("ohne_geburtstag.vtr"));
        TestDatenSatz satz;
        QVERIFY(Dekodieren(erster + zweiter, satz).ok());
        QCOMPARE(satz.Vorname, QStringLiteral("Änne"));
        QCOMPARE(satz.GeburtstagDatei, 0.0);
        QCOMPARE(Kodiert(satz), zweiter);
    }

    void zeilenendenUndNachlauf_data() {
        QTest::addColumn<QByteArray>("daten");
        const QByteArray gold = Fixture(QStringLiteral("ohne_geburtstag.vtr"));
        QTest::newRow("Leerzeilen danach") << gold + "\r\n  \r\n";
        QTest::newRow("letzte Zeile ohne Ende") << gold.left(gold.size() - 2);
        QTest::newRow("nur LF") << QByteArray(gold).replace("\r\n", "\n");
    }
    void zeilenendenUndNachlauf() {
        QFETCH(QByteArray, daten);
        TestDatenSatz satz;
        QVERIFY(Dekodieren(daten, satz).ok());
        QCOMPARE(Kodiert(satz), Fixture(QStringLiteral("ohne_geburtstag.vtr")));
    }

    // Dates in the file are read by the rules of a typed birthday: day and month with one or two
    // digits, "." or "/", a two-digit year the latest such year not after today.
    void datumsformen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDate>("tag");
        const QDate heute = TagAus(Heute());
        const int jahrhundert = heute.year() - heute.year() % 100;
        QTest::newRow("Geburtstag einstellig") << 3 << QByteArray("1.2.1985") << QDate(1985, 2, 1);
        QTest::newRow("Geburtstag mit Schrägstrichen") << 3 << QByteArray("12/11/1985") << QDate(1985, 11, 12);
        QTest::newRow("Testdatum zweistellig") << 6 << QByteArray("3.2.20") << QDate(jahrhundert + 20, 2, 3);
        QTest::newRow("Geburtstag zweistellig, nach heute")
            << 3 << QByteArray("31.12.99") << QDate(jahrhundert - 1, 12, 31);
        QTest::newRow("wie geschrieben") << 6 << QByteArray("03.02.2024") << QDate(2024, 2, 3);
    }
    void datumsformen() {
        QFETCH(int, zeile);
        QFETCH(QByteArray, text);
        QFETCH(QDate, tag);
        TestDatenSatz satz;
        const Ergebnis ergebnis = Dekodieren(MitZeile(Fixture(QStringLiteral("juergen_weiss.vtr")), zeile, text), satz);
        QCOMPARE(ergebnis.Fehler, 0);
        QCOMPARE(TagAus(zeile == 3 ? satz.Geburtstag : satz.TestDatum), tag);
    }

    // Dates and numbers follow the settings in force when reading and writing; settings whose
    // short date holds a slash (it goes into the file name) get the German short date, their
    // numbers stay as they are.
    void regionaleEinstellungen_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("datumZeile"); // line 3, the birthday
        QTest::addColumn<QByteArray>("alterZeile"); // line 4
        QTest::addColumn<QString>("dateiname");
        QTest::addColumn<int>("deutscheDatei"); // reading the German file: 0 or the failing line
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("12.11.1985")
                               << QByteArray(" 38,22 ") << QStringLiteral("JürgenWeiß 03.02.2024.vtr") << 0;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("12.11.1985")
                               << QByteArray(" 38.22 ") << QStringLiteral("JürgenWeiß 03.02.2024.vtr") << 4;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QByteArray("12.11.1985")
                               << QByteArray(" 38.22 ") << QStringLiteral("JürgenWeiß 03.02.2024.vtr") << 4;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QByteArray("12.11.1985")
                               << QByteArray(" 38,22 ") << QStringLiteral("JürgenWeiß 03.02.2024.vtr") << 0;
        // A short date without a slash is the locale's own.
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << QByteArray("1985-11-12")
                               << QByteArray(" 38,22 ") << QStringLiteral("JürgenWeiß 2024-02-03.vtr") << 0;
    }
    void regionaleEinstellungen() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, datumZeile);
        QFETCH(QByteArray, alterZeile);
        QFETCH(QString, dateiname);
        QFETCH(int, deutscheDatei);
        const TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QLocale::setDefault(locale);

        TestDatenSatz leer;
        const Ergebnis gelesen = Dekodieren(Fixture(QStringLiteral("juergen_weiss.vtr")), leer);
        // The German age with its decimal comma is no number where the separator is a point.
        QCOMPARE(gelesen.Zeile, deutscheDatei);
        QCOMPARE(gelesen.Fehler, deutscheDatei == 0 ? int(KeinFehler) : int(Typenkonflikt));

        const QByteArray bytes = Kodiert(satz);
        QCOMPARE(DateiZeilen(bytes).at(2), datumZeile);
        QCOMPARE(DateiZeilen(bytes).at(3), alterZeile);
        QCOMPARE(DateiName(satz), dateiname);

        // Saved and read back under the same settings: every stored field as it was.
        QTemporaryDir ziel;
        QString pfad;
        QVERIFY(Speichern(satz, ziel.path() + QLatin1Char('/'), &pfad).ok());
        QCOMPARE(QFileInfo(pfad).fileName(), dateiname);
        TestDatenSatz zurueck;
        QVERIFY(Laden(pfad, zurueck).ok());
        QCOMPARE(Kodiert(zurueck), bytes);
        QCOMPARE(zurueck.Geburtstag, satz.Geburtstag);
        QCOMPARE(zurueck.TestDatum, satz.TestDatum);
        QCOMPARE(zurueck.Alter, satz.Alter);
    }

    // A file a text editor saved as UTF-8, with or without a byte-order mark, reads as UTF-8 (the
    // mark dropped); saved again it is the program's Windows-1252 file, byte for byte. A file that
    // is not valid UTF-8 throughout reads as Windows-1252.
    void kodierungen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("antwort"); // Antworten[1][2], "Weißnicht"
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("zeile");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray utf8 = QStringDecoder("windows-1252").decode(gold).operator QString().toUtf8();
        const QByteArray bom("\xEF\xBB\xBF");
        const QString antwort = Gelesen(QStringLiteral("juergen_weiss.vtr")).Antworten[1][2];
        QTest::newRow("Windows-1252") << gold << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("UTF-8") << utf8 << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("byte-order mark, UTF-8") << bom + utf8 << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("byte-order mark, Windows-1252") << bom + gold << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("UTF-8 with one Windows-1252 byte")
            << MitZeile(utf8, 2, QByteArray("Wei\xDF")) << "JÃ¼rgen" << QString() << int(KeinFehler) << 0;
        QTest::newRow("byte-order mark alone") << bom << "" << QString() << int(EingabeHinterDateiende) << 1;
        QTest::newRow("byte-order mark, blank lines") << bom + "\r\n\r\n"
                                                      << "" << QString() << int(EingabeHinterDateiende) << 1;
    }
    void kodierungen() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, vorname);
        QFETCH(QString, antwort);
        QFETCH(int, fehler);
        QFETCH(int, zeile);
        TestDatenSatz satz;
        const Ergebnis gelesen = Dekodieren(datei, satz);
        QCOMPARE(gelesen.Fehler, fehler);
        QCOMPARE(gelesen.Zeile, zeile);
        if (fehler != KeinFehler)
            return;
        QCOMPARE(satz.Vorname, vorname);
        if (antwort.isNull())
            return;
        QCOMPARE(satz.Nachname, QStringLiteral("Weiß"));
        QCOMPARE(satz.Antworten[1][2], antwort);
        QCOMPARE(Kodiert(satz), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QCOMPARE(DateiName(satz), DateiName(Gelesen(QStringLiteral("juergen_weiss.vtr"))));
    }

    void unkodierbarerTextWirdAbgelehnt_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeile");
        QTest::newRow("Omega im Vornamen") << QStringLiteral("Vorname") << QStringLiteral("Ωmega") << 1;
        QTest::newRow("Kanji in Antwort") << QStringLiteral("Antwort") << QStringLiteral("漢") << 7 + 13 + 7;
        QTest::newRow("Zeilenumbruch im Nachnamen") << QStringLiteral("Nachname") << QStringLiteral("A\r\nB") << 2;
    }
    void unkodierbarerTextWirdAbgelehnt() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, zeile);
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        if (feld == QLatin1String("Vorname"))
            satz.Vorname = text;
        else if (feld == QLatin1String("Nachname"))
            satz.Nachname = text;
        else
            satz.Antworten[2][0] = text;
        QByteArray bytes("alt");
        const Ergebnis ergebnis = Kodieren(satz, bytes);
        QCOMPARE(ergebnis.Fehler, int(UngueltigesArgument));
        QCOMPARE(ergebnis.Zeile, zeile);
        QVERIFY(bytes.isEmpty());
    }

    void euroZeichenIstErlaubt() {
        TestDatenSatz satz;
        satz.Antworten[3][3] = QStringLiteral("€ ‰ Œ");
        TestDatenSatz zurueck;
        QVERIFY(Dekodieren(Kodiert(satz), zurueck).ok());
        QCOMPARE(zurueck.Antworten[3][3], QStringLiteral("€ ‰ Œ"));
    }

    // ---- Files ----

    void dateiName() {
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Anna");
        satz.Nachname = QStringLiteral("Berger");
        satz.TestDatum = DatumAus(QDate(1985, 11, 12));
        QCOMPARE(DateiName(satz), QStringLiteral("AnnaBerger 12.11.1985.vtr"));
    }

    void zweimalAmSelbenTagErsetzt() {
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QString pfad;
        QVERIFY(Speichern(satz, verzeichnis, &pfad).ok());
        QCOMPARE(pfad, verzeichnis + QStringLiteral("JürgenWeiß 03.02.2024.vtr"));
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));

        satz.Punkte[4][2] = 60;
        QVERIFY(Speichern(satz, verzeichnis).ok());
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
        QCOMPARE(DateiInhalt(pfad), Kodiert(satz));
    }

    void nameMitPfadteilenSchreibtNichts_data() {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::newRow("Schrägstrich") << QStringLiteral("../../Anna") << QStringLiteral("Berger");
        QTest::newRow("Rückstrich") << QStringLiteral("Anna") << QStringLiteral("..\\Berger");
        QTest::newRow("absolut") << QStringLiteral("/tmp/Anna") << QString();
        QTest::newRow("NUL") << QStringLiteral("An") + QChar(0) + QStringLiteral("na") << QString();
        QTest::newRow("zu lang") << QString(300, QLatin1Char('a')) << QString();
    }
    void nameMitPfadteilenSchreibtNichts() {
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QTemporaryDir wurzel;
        const QString verzeichnis = wurzel.path() + QStringLiteral("/a/b/");
        QVERIFY(QDir().mkpath(verzeichnis));
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        satz.Vorname = vorname;
        satz.Nachname = nachname;
        QCOMPARE(Speichern(satz, verzeichnis).Fehler, int(DateinameUngueltig));
        QVERIFY(AlleDateien(wurzel.path()).isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/Anna 03.02.2024.vtr")));
    }

    void verzeichnisImWegLaesstAllesStehen() {
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        const TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QVERIFY(QDir().mkdir(verzeichnis + DateiName(satz)));
        QCOMPARE(Speichern(satz, verzeichnis).Fehler, int(Zugriffsfehler));
        QVERIFY(QFileInfo(verzeichnis + DateiName(satz)).isDir());
        QVERIFY(AlleDateien(ziel.path()).isEmpty());
    }

    // A write that fails half-way (the file size limit of the process) leaves the earlier file.
    void abgebrochenesSchreibenLaesstAlteDatei() {
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QString pfad;
        QVERIFY(Speichern(satz, verzeichnis, &pfad).ok());
        const QByteArray vorher = DateiInhalt(pfad);

        satz.Vorname = QStringLiteral("Jürgen");
        satz.Punkte[1][1] = 50;
        rlimit alt{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
        const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = alt;
        klein.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const Ergebnis ergebnis = Speichern(satz, verzeichnis);
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, alterHandler);

        QVERIFY(!ergebnis.ok());
        QCOMPARE(ergebnis.Fehler, int(DatentraegerVoll));
        QCOMPARE(DateiInhalt(pfad), vorher);
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
    }

    // A link planted at the file's name (in a shared folder anyone may create one) is replaced by
    // the saved file; whatever it pointed to stays as it was.
    void gepflanzterVerweis_data() {
        QTest::addColumn<QString>("ziel"); // what the link points to, relative to the outside folder
        QTest::newRow("another file") << QStringLiteral("fremd.txt");
        QTest::newRow("a read-only file") << QStringLiteral("nurlesen.txt");
        QTest::newRow("nothing") << QStringLiteral("fehlt.txt");
        QTest::newRow("a directory") << QStringLiteral("ordner");
    }
    void gepflanzterVerweis() {
        QFETCH(QString, ziel);
        QTemporaryDir draussen;
        QTemporaryDir start;
        for (const char* name : {"fremd.txt", "nurlesen.txt"}) {
            QFile datei(draussen.filePath(QString::fromLatin1(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("fremde Daten\n");
        }
        QVERIFY(QFile::setPermissions(draussen.filePath(QStringLiteral("nurlesen.txt")), QFile::ReadOwner));
        QVERIFY(QDir(draussen.path()).mkdir(QStringLiteral("ordner")));
        const QStringList vorherDraussen = AlleDateien(draussen.path());

        const TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        const QString pfad = start.filePath(DateiName(satz));
        QVERIFY(QFile::link(draussen.filePath(ziel), pfad));
        QString gespeichert;
        QVERIFY(Speichern(satz, start.path() + QLatin1Char('/'), &gespeichert).ok());
        QCOMPARE(gespeichert, pfad);

        const QFileInfo info(pfad);
        QVERIFY(!info.isSymLink());
        QVERIFY(info.isFile());
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QCOMPARE(AlleDateien(start.path()), QStringList{pfad});
        QCOMPARE(AlleDateien(draussen.path()), vorherDraussen);
        for (const char* name : {"fremd.txt", "nurlesen.txt"})
            QCOMPARE(DateiInhalt(draussen.filePath(QString::fromLatin1(name))), QByteArray("fremde Daten\n"));
        QVERIFY(QDir(draussen.filePath(QStringLiteral("ordner"))).isEmpty());
    }

    // A flush to disk that fails is a failed save: the earlier file stays byte-identical and no
    // temporary file is left. The failure is injected into fdatasync (Flushfehler.cpp).
    void flushFehlschlag_data() {
        QTest::addColumn<int>("systemFehler");
        QTest::addColumn<int>("nummer");
        QTest::newRow("I/O error") << EIO << int(Geraetefehler);
        QTest::newRow("no space") << ENOSPC << int(DatentraegerVoll);
        QTest::newRow("quota") << EDQUOT << int(DatentraegerVoll);
    }
    void flushFehlschlag() {
        QFETCH(int, systemFehler);
        QFETCH(int, nummer);
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        QString pfad;
        QVERIFY(Speichern(TestDaten, TestDaten.AppPfad, &pfad).ok());
        const QByteArray vorher = DateiInhalt(pfad);

        TestDaten.Punkte[1][1] = 55;
        qputenv("VENTREL_FLUSH_FEHLER", QByteArray::number(systemFehler));
        const Ergebnis ergebnis = Speichern(TestDaten, TestDaten.AppPfad);
        ErgebnisdateiSchreiben();
        qunsetenv("VENTREL_FLUSH_FEHLER");

        QCOMPARE(ergebnis.Fehler, nummer);
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = %1").arg(nummer)});
        QCOMPARE(DateiInhalt(pfad), vorher);
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});

        // Without the fault the same save goes through.
        QVERIFY(Speichern(TestDaten, TestDaten.AppPfad).ok());
        QCOMPARE(DateiInhalt(pfad), Kodiert(TestDaten));
    }

    // A file saved again keeps its permissions; a new one gets those of any new file. A
    // write-protected file (no write permission at all) is not replaced: a save failure with
    // Zugriffsfehler, the file as it was.
    void rechteBleiben_data() {
        QTest::addColumn<int>("vorher"); // -1: no earlier file
        QTest::addColumn<int>("nachher");
        QTest::addColumn<int>("fehler");
        QTest::newRow("new file") << -1 << 0644 << int(KeinFehler);
        QTest::newRow("private") << 0600 << 0600 << int(KeinFehler);
        QTest::newRow("group may read") << 0640 << 0640 << int(KeinFehler);
        QTest::newRow("open to all") << 0666 << 0666 << int(KeinFehler);
        QTest::newRow("owner may write alone") << 0200 << 0200 << int(KeinFehler);
        QTest::newRow("read-only") << 0444 << 0444 << int(Zugriffsfehler);
        QTest::newRow("no permissions at all") << 0000 << 0000 << int(Zugriffsfehler);
    }
    void rechteBleiben() {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QFETCH(int, fehler);
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        const QString pfad = verzeichnis + DateiName(satz);
        if (vorher >= 0) {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
            alt.close();
            QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), mode_t(vorher)), 0);
        }
        const mode_t maske = ::umask(022);
        satz.Punkte[2][2] = 33;
        const Ergebnis ergebnis = Speichern(satz, verzeichnis);
        ::umask(maske);
        QCOMPARE(ergebnis.Fehler, fehler);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), nachher);
        QCOMPARE(DateiInhalt(pfad), fehler == KeinFehler ? Kodiert(satz) : QByteArray("alt"));
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
    }

    // Before a save, what saves cut short left behind is removed: the program's temporary files
    // older than a few minutes that no running save holds. Anything else stays.
    void zwischendateienAufraeumen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("alterSekunden");
        QTest::addColumn<QString>("art"); // datei, gesperrt (a running save holds it), verweis
        QTest::addColumn<bool>("entfernt");
        const int alt = int(Dateitor::ZwischendateiAlter) + 60;
        QTest::newRow("old, left by a save cut short") << ".ventrel-a1B2c3D4e5.tmp" << alt << "datei" << true;
        QTest::newRow("fresh") << ".ventrel-a1B2c3D4e5.tmp" << 10 << "datei" << false;
        QTest::newRow("old, a save still holds it") << ".ventrel-a1B2c3D4e5.tmp" << alt << "gesperrt" << false;
        QTest::newRow("old, a link of the name") << ".ventrel-a1B2c3D4e5.tmp" << alt << "verweis" << false;
        QTest::newRow("old, another name") << ".ventrel-ausgabe.txt" << alt << "datei" << false;
        QTest::newRow("old, one letter short") << ".ventrel-a1B2c3D4e.tmp" << alt << "datei" << false;
        QTest::newRow("old, not a letter") << ".ventrel-a1B2c3D4e-.tmp" << alt << "datei" << false;
    }
    void zwischendateienAufraeumen() {
        QFETCH(QString, name);
        QFETCH(int, alterSekunden);
        QFETCH(QString, art);
        QFETCH(bool, entfernt);
        for (const bool vorDemSpeichern : {true, false}) {
            QTemporaryDir ziel;
            const QString pfad = ziel.filePath(name);
            const QByteArray datei = QFile::encodeName(pfad);
            if (art == QLatin1String("verweis")) {
                QVERIFY(QFile::link(QStringLiteral("fehlt"), pfad));
            } else {
                QFile f(pfad);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write("ein ganzer Satz") > 0);
            }
            const timespec zeit{::time(nullptr) - alterSekunden, 0};
            const timespec zeiten[2] = {zeit, zeit};
            QCOMPARE(::utimensat(AT_FDCWD, datei.constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0);
            const int halter = ::open(datei.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (art == QLatin1String("gesperrt"))
                QCOMPARE(::flock(halter, LOCK_EX), 0);

            if (vorDemSpeichern)
                QVERIFY(Speichern(Gelesen(QStringLiteral("juergen_weiss.vtr")), ziel.path() + QLatin1Char('/')).ok());
            else
                Dateitor::ZwischendateienAufraeumen(ziel.path());
            if (halter >= 0)
                ::close(halter);
            struct stat info {};
            QCOMPARE(::lstat(datei.constData(), &info) != 0, entfernt);
        }
    }

    void ladenFehlschlaege() {
        QTemporaryDir ziel;
        TestDatenSatz satz;
        QCOMPARE(Laden(ziel.path() + QStringLiteral("/fehlt.vtr"), satz).Fehler, int(DateiNichtGefunden));
        QCOMPARE(Laden(ziel.path(), satz).Fehler, int(KeineGewoehnlicheDatei));
    }

    // Deleting a result file: each kind of target and the error number it gives.
    void loeschen_data() {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Datei") << QStringLiteral("datei.vtr") << int(KeinFehler) << false;
        QTest::newRow("fehlt") << QStringLiteral("fehlt.vtr") << int(DateiNichtGefunden) << false;
        QTest::newRow("Verzeichnis") << QStringLiteral("verzeichnis.vtr") << int(Zugriffsfehler) << true;
        QTest::newRow("Verweis ins Leere") << QStringLiteral("verweis.vtr") << int(KeinFehler) << false;
        QTest::newRow("leerer Pfad") << QString() << int(DateiNichtGefunden) << false;
    }
    void loeschen() {
        QFETCH(QString, ziel);
        QFETCH(int, fehler);
        QFETCH(bool, bleibt);
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(QStringLiteral("datei.vtr")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("verzeichnis.vtr")));
        QVERIFY(
            QFile::link(ordner.filePath(QStringLiteral("fehlt.vtr")), ordner.filePath(QStringLiteral("verweis.vtr"))));
        const QString pfad = ziel.isEmpty() ? QString() : ordner.filePath(ziel);
        QCOMPARE(Loeschen(pfad).Fehler, fehler);
        if (!ziel.isEmpty())
            QCOMPARE(QFileInfo(pfad).exists() || QFileInfo(pfad).isSymLink(), bleibt);
        // Only the target goes.
        QCOMPARE(QFileInfo::exists(ordner.filePath(QStringLiteral("datei.vtr"))), ziel != QStringLiteral("datei.vtr"));
    }

    // ---- The save command ----

    void speichernMeldetErfolgMitPfad() {
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        TestDaten.DateiGeladen = true;
        ErgebnisdateiSchreiben();
        const QString pfad = ziel.path() + QStringLiteral("/JürgenWeiß 03.02.2024.vtr");
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + pfad});
        QCOMPARE(Fake().Meldungen.first().Titel, QString());
        QCOMPARE(Fake().Meldungen.first().Symbol, MeldungSymbol::Keins);
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QVERIFY(TestDaten.DateiGeladen);
    }

    // "&Speichern" on the results window runs the save command.
    void speichernKnopfDesErgebnisfensters() {
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
        // The window acts only once it shows the record.
        fenster->Timer1_Tick();
        auto* knopf = fenster->findChild<QPushButton*>(QStringLiteral("KeySpeichern"));
        QVERIFY(knopf != nullptr);
        Fake().Leeren();
        QTest::mouseClick(knopf, Qt::LeftButton);
        const QString pfad = ziel.path() + QStringLiteral("/JürgenWeiß 03.02.2024.vtr");
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + pfad});
        QVERIFY(QFile::exists(pfad));
    }

    // Started in a working directory that is gone, the program has no start folder: saving fails
    // with the message and writes nothing anywhere else (the root above all).
    void ohneArbeitsverzeichnisWirdNichtsGeschrieben() {
        const QString vorher = QDir::currentPath();
        QTemporaryDir wurzel;
        const QString weg = wurzel.filePath(QStringLiteral("weg"));
        QVERIFY(QDir().mkdir(weg));
        QVERIFY(QDir::setCurrent(weg));
        QVERIFY(QDir().rmdir(weg));
        PfadeSetzen();
        const QString app = TestDaten.AppPfad;
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        satz.AppPfad = TestDaten.AppPfad;
        satz.DatenPfad = TestDaten.DatenPfad;
        TestDaten = satz;
        ErgebnisdateiSchreiben();
        QVERIFY(QDir::setCurrent(vorher));

        QCOMPARE(app, QString());
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = 75")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("/") + DateiName(satz)));
        QVERIFY(AlleDateien(wurzel.path()).isEmpty());
    }

    void speichernMeldetFehlerNummer_data() {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<int>("nummer");
        QTest::newRow("Pfad im Namen") << QStringLiteral("a/b") << 52;
        QTest::newRow("nicht darstellbar") << QStringLiteral("Ωmega") << 5;
    }
    void speichernMeldetFehlerNummer() {
        QFETCH(QString, vorname);
        QFETCH(int, nummer);
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        TestDaten.Vorname = vorname;
        const QByteArray vorher = Kodiert(Gelesen(QStringLiteral("juergen_weiss.vtr")));
        ErgebnisdateiSchreiben();
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = %1").arg(nummer)});
        QVERIFY(AlleDateien(ziel.path()).isEmpty());
        QCOMPARE(TestDaten.Vorname, vorname);
    }
};

VENTREL_TEST_MAIN(TestErgebnisdatei)
#include "tst_ergebnisdatei.moc"
