/*
 * Tests of the text form of a result record. Dekodieren parses bytes into a TestDatenSatz and
 * returns an Ergebnis with an error number and the failing line. Kodieren and Kodiert write a
 * record, and DateiName builds its file name. Most tests start from the golden fixture files and
 * swap one line with MitZeile (lines counted from 1). They then check the reported error and line,
 * or encode again and compare byte for byte with the fixture. init resets the default QLocale to
 * German before each test, because numbers and dates are read and written by the default locale.
 */
#include "KernTestHilfe.h"

#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace Ergebnisdatei;

// The result file's text form: the golden files read and written byte for byte, the limits of
// its fields, broken and cut-off inputs, dates, regional settings, text encodings and the name.
class TestErgebnisdateiKodierung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A test that changes the regional settings leaves the German ones for the next.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Two golden files: one with a birthday, and one whose birthday line is empty, read as 0 with
    // age 0.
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

    // Fields are set before decoding that the file does not hold, to show that Dekodieren leaves
    // them as they are.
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
        // With no birthday in the file, both Geburtstag and GeburtstagDatei are 0.
        const Datum geboren = geburtstag.isValid() ? DatumAus(geburtstag) : 0;
        QCOMPARE(satz.Geburtstag, geboren);
        QCOMPARE(satz.GeburtstagDatei, geboren);
        QCOMPARE(satz.Alter, alter);
        QCOMPARE(satz.Sternzeichen, sternzeichen);
        QCOMPARE(satz.TestDatum, DatumAus(testdatum));
        // Flower names keep their trailing blanks as the file has them. That is needed for the
        // byte-for-byte write below.
        QCOMPARE(satz.BluetenNamen[1], QStringLiteral("Agrimony    "));
        QCOMPARE(satz.BluetenNamen[29], QStringLiteral("Star of Bethlehem"));
        QCOMPARE(satz.BluetenNamen[38], QStringLiteral("Willow      "));
        // One whole row of points, to check the order of the columns.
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

        // These fields keep the values set before decoding.
        QCOMPARE(satz.Antworten[0][1], QStringLiteral("Zurück"));
        QCOMPARE(satz.Antworten[7][5], QStringLiteral("Ja"));
        QCOMPARE(satz.Punkte[0][3], std::uint16_t{9});
        QVERIFY(satz.GruppeAktiv[2]);
        // Decoding bytes does not set DateiGeladen.
        QVERIFY(!satz.DateiGeladen);

        // Writing the decoded record gives back the golden bytes exactly.
        QCOMPARE(Kodiert(satz), bytes);
    }

    // Every line ends in CRLF and there are exactly Zeilenzahl lines. Because the LF count
    // matches, no line ends in a bare LF.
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
        // Names are written in Windows-1252, one byte per letter: 0xFC for ü and 0xDF for ß.
        QCOMPARE(zeilen.at(0), QByteArray("J\xFCrgen"));
        QCOMPARE(zeilen.at(1), QByteArray("Wei\xDF"));
        QCOMPARE(zeilen.at(3), QByteArray(" 45,67 "));
        QCOMPARE(zeilen.at(6 + 13 + 1), QByteArray(" 320 "));
        // A negative number has its minus sign in place of the leading blank. Index 500 is MaxWert
        // and index 501 is TestSumme.
        QCOMPARE(zeilen.at(500), QByteArray("-3 "));
        QCOMPARE(zeilen.at(501), QByteArray(" 1234,5 "));

        // The changed values read back as they were written.
        TestDatenSatz zurueck;
        QVERIFY(Dekodieren(bytes, zurueck).ok());
        QCOMPARE(zurueck.Alter, 45.67f);
        QCOMPARE(zurueck.Punkte[2][0], std::uint16_t{320});
        QCOMPARE(zurueck.TestSumme, 1234.5);
        QCOMPARE(zurueck.MaxWert, std::int16_t{-3});
    }

    // The age line is trimmed of blanks and tabs, and is rounded to two decimals: 45,678 becomes
    // 45.68.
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
        // A thousands point is not part of a number here, so " 5.341 " is a type conflict rather
        // than 5341.
        QTest::newRow("Tausenderpunkt") << 502 << QByteArray(" 5.341 ") << int(Typenkonflikt);
        QTest::newRow("Alter Text") << 4 << QByteArray("achtunddreißig") << int(Typenkonflikt);
        QTest::newRow("Alter zu groß") << 4 << QByteArray(" 1e39 ") << int(Ueberlauf);
        // A day that does not exist, such as 31 February, is a type conflict.
        QTest::newRow("kein Tag") << 3 << QByteArray("31.02.1985") << int(Typenkonflikt);
        QTest::newRow("Testdatum leer") << 6 << QByteArray() << int(Typenkonflikt);
        QTest::newRow("Datum mit Blanks") << 6 << QByteArray(" 03.02.2024 ") << 0;
        // Values no test can hold.
        QTest::newRow("Alter -5") << 4 << QByteArray("-5 ") << int(Ueberlauf);
        QTest::newRow("Alter 150") << 4 << QByteArray(" 150 ") << 0;
        QTest::newRow("Alter 150,01") << 4 << QByteArray(" 150,01 ") << int(Ueberlauf);
        QTest::newRow("Alter 3,4e38") << 4 << QByteArray(" 339999995214436424907732413799364296704 ") << int(Ueberlauf);
        QTest::newRow("Geburtstag negatives Jahr") << 3 << QByteArray("12.11.-1985") << int(Typenkonflikt);
        // A birthday must lie from 1900 up to the test date. "00:00:00" stands for no birthday and
        // reads as 0.
        QTest::newRow("Geburtstag 1899") << 3 << QByteArray("31.12.1899") << int(Typenkonflikt);
        QTest::newRow("Geburtstag 1900") << 3 << QByteArray("01.01.1900") << 0;
        QTest::newRow("Geburtstag nach dem Test") << 3 << QByteArray("12.11.2100") << int(Typenkonflikt);
        QTest::newRow("kein Geburtstag") << 3 << QByteArray("00:00:00") << 0;
        QTest::newRow("Testdatum 1899") << 6 << QByteArray("12.11.1899") << int(Typenkonflikt);
        // The test sum may be at most 38 times the sum limit: 38 × 32767 = 1245146, so 1245147
        // overflows.
        QTest::newRow("Testsumme über 38 Summen") << 502 << QByteArray(" 1245147 ") << int(Ueberlauf);
        QTest::newRow("Testsumme 38 Summen") << 502 << QByteArray(" 1245146 ") << 0;
        QTest::newRow("Testsumme zu groß für eine Zahl") << 502 << QByteArray(" 1e400 ") << int(Ueberlauf);
        QTest::newRow("Punkt zu groß für eine Zahl") << 9 << QByteArray(" 1e400 ") << int(Ueberlauf);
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

    // zeile is the line reported as read past the end.
    void ohneSatzOderAbgeschnitten_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<int>("zeile");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        QTest::newRow("leer") << QByteArray() << 1;
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n \r\n\t\r\n") << 1;
        QTest::newRow("im Satz abgeschnitten") << ZeilenVerbinden(DateiZeilen(gold).mid(0, 300)) << 301;
        QTest::newRow("mitten in einer Zeile") << gold.left(gold.indexOf("Olive")) + "Oli" << 294;
        // Lines are counted across the whole input: the 502 lines of the first record plus the 10
        // copied lines make 513 the first missing one.
        QTest::newRow("zweiter Satz abgeschnitten") << gold + ZeilenVerbinden(DateiZeilen(gold).mid(0, 10)) << 513;
    }

    // The record starts loaded, and the failed decode must leave every field as it was.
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

    // Two whole records in a row read as the second one, which replaces every field of the first,
    // including the birthday that the second one lacks.
    void letzterSatzGewinnt() {
        const QByteArray erster = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray zweiter = Fixture(QStringLiteral("ohne_geburtstag.vtr"));
        TestDatenSatz satz;
        QVERIFY(Dekodieren(erster + zweiter, satz).ok());
        QCOMPARE(satz.Vorname, QStringLiteral("Änne"));
        QCOMPARE(satz.GeburtstagDatei, 0.0);
        QCOMPARE(Kodiert(satz), zweiter);
    }

    // Trailing blank lines, a last line without its end, and LF-only ends all read. Writing again
    // gives the canonical CRLF form.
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
        // jahrhundert is the current year with its last two digits set to zero. A two-digit year
        // is placed in this century unless that would be after today, and then in the previous
        // one.
        const QDate heute = TagAus(Heute());
        const int jahrhundert = heute.year() - heute.year() % 100;
        QTest::newRow("Geburtstag einstellig") << 3 << QByteArray("1.2.1985") << QDate(1985, 2, 1);
        QTest::newRow("Geburtstag mit Schrägstrichen") << 3 << QByteArray("12/11/1985") << QDate(1985, 11, 12);
        QTest::newRow("Testdatum zweistellig") << 6 << QByteArray("3.2.20") << QDate(jahrhundert + 20, 2, 3);
        // In this century 99 would be after today, so the year becomes jahrhundert - 1, that is
        // the year ending in 99 of the century before.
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
        // deutscheDatei is the line at which reading the German golden file fails under this
        // locale, or 0 when it reads.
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
        // fr_FR uses a decimal comma and has a short date with slashes, so the file is the same as
        // the German one.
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
        // The record is read under the German locale before the row's locale is set.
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
        // A save and a load under the same locale give back the same bytes, dates and age.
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
        // vorname and antwort are the expected decoded values. A null antwort ends the test after
        // the first name.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("antwort"); // Antworten[1][2], "Weißnicht"
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("zeile");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        // The UTF-8 form is made by reading the golden bytes as Windows-1252 and writing them out
        // as UTF-8.
        const QByteArray utf8 = QStringDecoder("windows-1252").decode(gold).operator QString().toUtf8();
        const QByteArray bom("\xEF\xBB\xBF");
        const QString antwort = Gelesen(QStringLiteral("juergen_weiss.vtr")).Antworten[1][2];
        QTest::newRow("Windows-1252") << gold << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("UTF-8") << utf8 << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("byte-order mark, UTF-8") << bom + utf8 << "Jürgen" << antwort << int(KeinFehler) << 0;
        // Byte-order marks in front of Windows-1252 text are dropped, even when there are two, and
        // the rest reads as Windows-1252.
        QTest::newRow("byte-order mark, Windows-1252") << bom + gold << "Jürgen" << antwort << int(KeinFehler) << 0;
        QTest::newRow("two byte-order marks, Windows-1252")
            << bom + bom + gold << "Jürgen" << antwort << int(KeinFehler) << 0;
        // A single ß byte makes the whole file invalid UTF-8, so all of it is read as
        // Windows-1252. The UTF-8 ü of the first name then becomes the two letters "Ã¼".
        QTest::newRow("UTF-8 with one Windows-1252 byte")
            << MitZeile(utf8, 2, QByteArray("Wei\xDF")) << "JÃ¼rgen" << QString() << int(KeinFehler) << 0;
        QTest::newRow("byte-order mark alone") << bom << "" << QString() << int(EingabeHinterDateiende) << 1;
        QTest::newRow("byte-order mark, blank lines") << bom + "\r\n\r\n"
                                                      << "" << QString() << int(EingabeHinterDateiende) << 1;
    }

    // The test stops after the error check for failing rows, and after the first name for rows
    // without an answer to check.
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
        // Any of the accepted encodings writes back the program's own Windows-1252 golden file and
        // gives the same file name.
        QCOMPARE(Kodiert(satz), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QCOMPARE(DateiName(satz), DateiName(Gelesen(QStringLiteral("juergen_weiss.vtr"))));
    }

    // What reads can be written again and reads back the same: letters Windows-1252 has not are
    // written back in UTF-8, as is text whose Windows-1252 bytes would read as UTF-8; byte-order
    // marks inside UTF-8 text are marks, not letters of a name. The first three files are in the
    // fuzzing corpus too.
    void utf8GelesenWirdGeschrieben_data() {
        // utf8 says whether the written bytes must hold the last name in UTF-8.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<bool>("utf8");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray utf8 = QStringDecoder("windows-1252").decode(gold).operator QString().toUtf8();
        // These three fixtures are named by hash. The first holds letters such as ř that
        // Windows-1252 lacks, so it is written back in UTF-8.
        QTest::newRow("Dvořák") << Fixture(QStringLiteral("c086a625b22434ebe32c846b4571be251399e5f1"))
                                << QStringLiteral("Antonín") << QStringLiteral("Dvořák") << true;
        QTest::newRow("two records, each with a byte-order mark")
            << Fixture(QStringLiteral("27c41ec5afcbb734db154ca9fa397195d772593a")) << QStringLiteral("Jürgen")
            << QStringLiteral("Weiß") << false;
        // Read as Windows-1252 (the second record is no UTF-8): its first name begins with the
        // letters of a byte-order mark, and its letters would form UTF-8 if written as read.
        QTest::newRow("Windows-1252 that would read back as UTF-8")
            << Fixture(QStringLiteral("3306b5aa5ad40ebd9c1e498ee7afe185c5c1c808")) << QStringLiteral("ï»¿JÃ¼rgen")
            << QStringLiteral("WeiÃŸ") << true;
        // Byte-order marks inside and at the end of the first name are dropped, so the name reads
        // as "Jürgen".
        QTest::newRow("byte-order mark inside the name")
            << MitZeile(utf8, 1, QByteArray("J\xC3\xBC\xEF\xBB\xBFrgen\xEF\xBB\xBF")) << QStringLiteral("Jürgen")
            << QStringLiteral("Weiß") << false;
    }

    void utf8GelesenWirdGeschrieben() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(bool, utf8);
        TestDatenSatz satz;
        QVERIFY(Dekodieren(datei, satz).ok());
        QCOMPARE(satz.Vorname, vorname);
        QCOMPARE(satz.Nachname, nachname);
        QByteArray bytes;
        // Kodieren returns an Ergebnis and fills bytes, unlike Kodiert.
        const Ergebnis geschrieben = Kodieren(satz, bytes);
        QCOMPARE(geschrieben.Fehler, int(KeinFehler));
        // The UTF-8 bytes of "Weiß" cannot occur in Windows-1252 output, so their presence shows
        // which encoding was written.
        QCOMPARE(bytes.contains(nachname.toUtf8()), utf8);
        if (!utf8)
            QCOMPARE(bytes, Fixture(QStringLiteral("juergen_weiss.vtr")));
        TestDatenSatz zurueck;
        QVERIFY(Dekodieren(bytes, zurueck).ok());
        QCOMPARE(zurueck.Vorname, satz.Vorname);
        QCOMPARE(zurueck.Nachname, satz.Nachname);
        QCOMPARE(zurueck.Punkte, satz.Punkte);
        QCOMPARE(zurueck.Antworten, satz.Antworten);
        // The re-read record writes the same bytes again, so the chosen encoding is stable.
        QCOMPARE(Kodiert(zurueck), bytes);
    }

    // zeile is the line the rejected text would have gone to: 1 for the first name, 2 for the last
    // name, 27 for Antworten[2][0].
    void unkodierbarerTextWirdAbgelehnt_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeile");
        QTest::newRow("Omega im Vornamen") << QStringLiteral("Vorname") << QStringLiteral("Ωmega") << 1;
        QTest::newRow("Kanji in Antwort") << QStringLiteral("Antwort") << QStringLiteral("漢") << 7 + 13 + 7;
        // A line break in a field would split one line into two, so it is rejected like a letter
        // that cannot be encoded.
        QTest::newRow("Zeilenumbruch im Nachnamen") << QStringLiteral("Nachname") << QStringLiteral("A\r\nB") << 2;
    }

    void unkodierbarerTextWirdAbgelehnt() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, zeile);
        // The record comes from the Windows-1252 golden file, and then one field is given text it
        // cannot take.
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        if (feld == QLatin1String("Vorname"))
            satz.Vorname = text;
        else if (feld == QLatin1String("Nachname"))
            satz.Nachname = text;
        else
            satz.Antworten[2][0] = text;
        // bytes starts as "alt", to show that a failed Kodieren leaves the output empty rather
        // than half-written or unchanged.
        QByteArray bytes("alt");
        const Ergebnis ergebnis = Kodieren(satz, bytes);
        QCOMPARE(ergebnis.Fehler, int(UngueltigesArgument));
        QCOMPARE(ergebnis.Zeile, zeile);
        QVERIFY(bytes.isEmpty());
    }

    // €, ‰ and Œ are in Windows-1252, so they are written and read back unchanged.
    void euroZeichenIstErlaubt() {
        TestDatenSatz satz;
        satz.Antworten[3][3] = QStringLiteral("€ ‰ Œ");
        TestDatenSatz zurueck;
        QVERIFY(Dekodieren(Kodiert(satz), zurueck).ok());
        QCOMPARE(zurueck.Antworten[3][3], QStringLiteral("€ ‰ Œ"));
    }

    // Under the German default from init, the test date becomes the dd.MM.yyyy part of the name,
    // behind the joined first and last name.
    void dateiName() {
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Anna");
        satz.Nachname = QStringLiteral("Berger");
        satz.TestDatum = DatumAus(QDate(1985, 11, 12));
        QCOMPARE(DateiName(satz), QStringLiteral("AnnaBerger 12.11.1985.vtr"));
    }
};

VENTREL_KERN_TEST_MAIN(TestErgebnisdateiKodierung)
#include "tst_ergebnisdatei_kodierung.moc"
