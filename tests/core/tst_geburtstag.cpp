/*
 * Checks the birthday rules on the shared TestDaten record, which init resets before each test
 * function. The zodiac tests compare WerteSternzeichen and SternzeichenText with a local table of
 * 25 inclusive day ranges. DatumFiltern is checked as a per-keystroke filter that returns new
 * text, caret, a beep count and a changed flag. GeburtstagLesen parses a text against a test day,
 * AlterBerechnen turns a day difference into years, and GeburtstagUebernehmen combines them: it
 * fills Geburtstag, Alter and Sternzeichen or leaves them and returns a message, and builds the
 * label text.
 */
#include "KernTestHilfe.h"

#include "core/person/Geburtstag.h"
#include "core/record/Regional.h"
#include "core/record/TestDaten.h"

#include <QDate>

namespace {

// Shorthand for a Datum from year, month and day; Datum takes day arithmetic, as the age tests
// subtract a day count from one.
Datum D(int jahr, int monat, int tag) {
    return DatumAus(QDate(jahr, monat, tag));
}

// The zodiac text for every day of the year, both ends inclusive.
struct Bereich {
    // Start and end day of a range, both belonging to it.
    int vonMonat, vonTag, bisMonat, bisTag;
    const char* text;
};
// Ranges in calendar order from 1 January to 31 December without gaps; each mixed range such as
// Steinbock / Wassermann lasts seven days, and Steinbock appears at both ends because it spans the
// turn of the year.
const Bereich Sternbereiche[] = {
    {1, 1, 1, 16, "Steinbock"},    {1, 17, 1, 23, "Steinbock / Wassermann"},
    {1, 24, 2, 15, "Wassermann"},  {2, 16, 2, 22, "Wassermann / Fische"},
    {2, 23, 3, 17, "Fische"},      {3, 18, 3, 24, "Fische / Widder"},
    {3, 25, 4, 17, "Widder"},      {4, 18, 4, 24, "Widder / Stier"},
    {4, 25, 5, 18, "Stier"},       {5, 19, 5, 25, "Stier / Zwillinge"},
    {5, 26, 6, 18, "Zwillinge"},   {6, 19, 6, 25, "Zwillinge / Krebs"},
    {6, 26, 7, 19, "Krebs"},       {7, 20, 7, 26, "Krebs / Löwe"},
    {7, 27, 8, 20, "Löwe"},        {8, 21, 8, 27, "Löwe / Jungfrau"},
    {8, 28, 9, 19, "Jungfrau"},    {9, 20, 9, 26, "Jungfrau / Waage"},
    {9, 27, 10, 19, "Waage"},      {10, 20, 10, 26, "Waage / Skorpion"},
    {10, 27, 11, 19, "Skorpion"},  {11, 20, 11, 26, "Skorpion / Schütze"},
    {11, 27, 12, 18, "Schütze"},   {12, 19, 12, 25, "Schütze / Steinbock"},
    {12, 26, 12, 31, "Steinbock"},
};

} // namespace

// The birthday rules: zodiac sign, character filter, reading the date, age and taking over.
class TestGeburtstag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function, so values one test writes into the global
    // TestDaten never reach the next.
    void init() { TestDaten = TestDatenSatz{}; }

    // Both ends of each of the 25 ranges, and 29 February, through WerteSternzeichen on a date.
    void sternzeichenGrenzen_data() {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QString>("text");
        for (const Bereich& b : Sternbereiche) {
            const QString text = QString::fromUtf8(b.text);
            // 1987 is not a leap year; no range ends on 29 February, and the leap day gets its own
            // row in 1988.
            const QDate von(1987, b.vonMonat, b.vonTag);
            const QDate bis(1987, b.bisMonat, b.bisTag);
            // Row names come from the date, e.g. "17.01. von"; the von and bis rows of a range
            // never clash because no range is one day long.
            QTest::addRow("%s von", von.toString("dd.MM.").toLatin1().constData()) << von << text;
            QTest::addRow("%s bis", bis.toString("dd.MM.").toLatin1().constData()) << bis << text;
        }
        QTest::newRow("29.02. Schaltjahr") << QDate(1988, 2, 29) << QStringLiteral("Fische");
    }
    void sternzeichenGrenzen() {
        QFETCH(QDate, tag);
        QFETCH(QString, text);
        WerteSternzeichen(DatumAus(tag), TestDaten);
        QCOMPARE(TestDaten.Sternzeichen, text);
    }

    // Every day of a leap year lies in exactly the range the table gives it.
    void sternzeichenGanzesJahr() {
        // 2024 is a leap year, so the loop covers 366 days and 29 February falls inside the Fische
        // range 23.02. to 17.03.
        for (QDate tag(2024, 1, 1); tag.year() == 2024; tag = tag.addDays(1)) {
            QString erwartet;
            for (const Bereich& b : Sternbereiche) {
                const QDate von(2024, b.vonMonat, b.vonTag);
                const QDate bis(2024, b.bisMonat, b.bisTag);
                if (tag >= von && tag <= bis)
                    erwartet = QString::fromUtf8(b.text);
            }
            QVERIFY2(SternzeichenText(tag.month(), tag.day()) == erwartet, qPrintable(tag.toString()));
        }
    }

    // Piepser counts the characters in the text that are not allowed. Digits, '.' and '/' are
    // allowed, one contiguous run from '.' to '9' in ASCII, so '-' just below it and ':' just
    // above it test both edges.
    void datumFiltern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<int>("neuCaret");
        QTest::addColumn<int>("piepser");
        QTest::newRow("leer") << "" << 0 << "" << 0 << 0;
        QTest::newRow("erlaubt") << "12.11/1985" << 4 << "12.11/1985" << 4 << 0;
        QTest::newRow("Buchstabe am Ende") << "1a" << 2 << "1" << 1 << 1;
        // Removing the a at index 0 puts the caret at 0, where the removed character stood, not
        // one left of the old caret.
        QTest::newRow("Buchstabe vorn") << "a12" << 3 << "12" << 0 << 1;
        // Only the last wrong character is removed: in "1a2b" the b at index 3 goes and the caret
        // lands on 3, while the a stays, yet both count as beeps.
        QTest::newRow("zwei falsche: der letzte geht") << "1a2b" << 4 << "1a2" << 3 << 2;
        QTest::newRow("Leerzeichen") << "12 11" << 5 << "1211" << 2 << 1;
        QTest::newRow("Minus unter dem Punkt") << "12-" << 3 << "12" << 2 << 1;
        QTest::newRow("Doppelpunkt über der 9") << "00:00:00" << 8 << "00:0000" << 5 << 2;
        QTest::newRow("Umlaut") << "ä" << 1 << "" << 0 << 1;
        // The text keeps at most ten characters; an eleventh is cut from the end without a beep
        // and the caret goes to 10.
        QTest::newRow("zehn Zeichen bleiben") << "12.11.1985" << 10 << "12.11.1985" << 10 << 0;
        QTest::newRow("elftes Zeichen geht") << "12.11.19851" << 11 << "12.11.1985" << 10 << 0;
        // The cut comes first: the x stays in the text but is still counted as a beep.
        QTest::newRow("elftes Zeichen vor dem falschen") << "x2.11.19851" << 11 << "x2.11.1985" << 10 << 1;
        // Typed in the middle, the 3 stays and the last 5 is cut instead, with the caret moved to
        // the end.
        QTest::newRow("elftes Zeichen in der Mitte getippt") << "12.113.1985" << 6 << "12.113.198" << 10 << 0;
    }
    void datumFiltern() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, neu);
        QFETCH(int, neuCaret);
        QFETCH(int, piepser);
        const DatumFilterErgebnis ergebnis = DatumFiltern(text, caret);
        QCOMPARE(ergebnis.Text, neu);
        QCOMPARE(ergebnis.Caret, neuCaret);
        QCOMPARE(ergebnis.Piepser, piepser);
        // Geaendert must be set exactly when the filtered text differs from the input.
        QCOMPARE(ergebnis.Geaendert, neu != text);
    }

    // Day and month take one or two digits, separators '.' and '/' may be mixed, and the year has
    // two or four digits. A two-digit year counts as 20yy unless that lies after the test day,
    // then 19yy: with test day 15.06.2025, "15.06.25" is 2025 but "16.06.25" is 1925.
    void geburtstagLesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("testTag");
        QTest::addColumn<QDate>("erwartet"); // invalid: refused
        const QDate heute(2025, 6, 15);
        QTest::newRow("TT.MM.JJJJ") << "12.11.1985" << heute << QDate(1985, 11, 12);
        QTest::newRow("einstellig") << "1.2.1985" << heute << QDate(1985, 2, 1);
        QTest::newRow("Schrägstriche") << "12/11/1985" << heute << QDate(1985, 11, 12);
        QTest::newRow("gemischt") << "12.11/1985" << heute << QDate(1985, 11, 12);
        QTest::newRow("JJ vergangen") << "12.11.85" << heute << QDate(1985, 11, 12);
        QTest::newRow("JJ dieses Jahr, früher") << "01.01.25" << heute << QDate(2025, 1, 1);
        QTest::newRow("JJ am Testtag") << "15.06.25" << heute << QDate(2025, 6, 15);
        QTest::newRow("JJ dieses Jahr, später") << "16.06.25" << heute << QDate(1925, 6, 16);
        QTest::newRow("JJ nächstes Jahr") << "1/1/26" << heute << QDate(1926, 1, 1);
        QTest::newRow("JJ 29.02.00") << "29.02.00" << heute << QDate(2000, 2, 29);
        // The century window does not move with the test day: even on 01.03.2100, "29.02.00" stays
        // 2000.
        QTest::newRow("JJ 29.02.00 nach 2100") << "29.02.00" << QDate(2100, 3, 1) << QDate(2000, 2, 29);
        // Neither 2001 nor 1901 has a 29 February, so the text is refused rather than moved to the
        // other century.
        QTest::newRow("JJ 29.02.01 nie") << "29.02.01" << heute << QDate();
        // A four-digit year after the test day is still read; refusing future birthdays happens in
        // GeburtstagUebernehmen.
        QTest::newRow("zukünftig vierstellig") << "1.1.2100" << heute << QDate(2100, 1, 1);
        QTest::newRow("kein Tag") << "31.02.1980" << heute << QDate();
        QTest::newRow("Tag 0") << "00.11.1985" << heute << QDate();
        QTest::newRow("Monat 13") << "12.13.1985" << heute << QDate();
        QTest::newRow("dreistelliges Jahr") << "12.11.985" << heute << QDate();
        QTest::newRow("einstelliges Jahr") << "12.11.5" << heute << QDate();
        QTest::newRow("ohne Jahr") << "12.11" << heute << QDate();
        QTest::newRow("ohne Jahr mit Punkt") << "12.11." << heute << QDate();
        QTest::newRow("ohne Trenner") << "12111985" << heute << QDate();
        QTest::newRow("doppelter Punkt") << "12..1985" << heute << QDate();
        QTest::newRow("dreistelliger Tag") << "123.1.1985" << heute << QDate();
        QTest::newRow("Leerzeichen") << "12. 11. 1985" << heute << QDate();
        QTest::newRow("Hinweistext") << "TT. MM. JJJJ" << heute << QDate();
    }
    void geburtstagLesen() {
        QFETCH(QString, text);
        QFETCH(QDate, testTag);
        QFETCH(QDate, erwartet);
        const std::optional<Datum> gelesen = GeburtstagLesen(text, DatumAus(testTag));
        if (!erwartet.isValid()) {
            QVERIFY(!gelesen.has_value());
            return;
        }
        QVERIFY(gelesen.has_value());
        QCOMPARE(TagAus(*gelesen), erwartet);
    }

    // Days between birthday and test date; the age stored and how the label writes it.
    void alter_data() {
        QTest::addColumn<int>("tage");
        QTest::addColumn<float>("alter");
        QTest::addColumn<QString>("text");
        // Ages come out in hundredths of a year, one day giving 0 and two days 0,01; ZahlText
        // writes a decimal comma and drops trailing zeros, so 10.0 reads "10" and 36.7 reads
        // "36,7".
        QTest::newRow("genau 10") << 3652 << 10.0f << "10";
        QTest::newRow("zwei Tage mehr: aufgerundet") << 3654 << 10.01f << "10,01";
        QTest::newRow("ein Tag mehr: abgerundet") << 3653 << 10.0f << "10";
        QTest::newRow("am Testtag geboren") << 0 << 0.0f << "0";
        QTest::newRow("36,7") << 13403 << 36.7f << "36,7";
        QTest::newRow("ein Tag alt") << 1 << 0.0f << "0";
        QTest::newRow("zwei Tage alt") << 2 << 0.01f << "0,01";
    }
    void alter() {
        QFETCH(int, tage);
        QFETCH(float, alter);
        QFETCH(QString, text);
        const Datum testDatum = D(2025, 6, 15);
        // Subtracting tage from the Datum gives a birthday that many days before the test date;
        // AlterBerechnen takes the test date first.
        const float berechnet = AlterBerechnen(testDatum, testDatum - tage);
        QCOMPARE(berechnet, alter);
        QCOMPARE(Regional::ZahlText(berechnet), text);
    }

    void uebernehmenGueltig() {
        TestDaten.TestDatum = D(2022, 7, 20);
        const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(QStringLiteral("12.11.1985"), TestDaten);
        // A valid text fills Geburtstag, Sternzeichen and Alter, leaves Meldung empty and gives
        // the label as date plus age in comma notation.
        QVERIFY(ergebnis.Meldung.isEmpty());
        QCOMPARE(TagAus(TestDaten.Geburtstag), QDate(1985, 11, 12));
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("Skorpion"));
        QCOMPARE(TestDaten.Alter, 36.69f); // 13399 days
        QCOMPARE(ergebnis.LabelDatum,
                 std::optional<QString>(QStringLiteral("12.11.1985, Ist Aktuell 36,69 Jahre alt")));
    }

    void uebernehmenLabelGanzeZahl() {
        TestDaten.TestDatum = D(2025, 6, 15);
        // 3652 days before the test date gives an age of exactly 10, which the label writes with
        // no decimals.
        const QDate geburtstag = TagAus(TestDaten.TestDatum - 3652);
        const GeburtstagErgebnis ergebnis =
            GeburtstagUebernehmen(geburtstag.toString(QStringLiteral("dd.MM.yyyy")), TestDaten);
        QCOMPARE(ergebnis.LabelDatum, std::optional<QString>(geburtstag.toString(QStringLiteral("dd.MM.yyyy")) +
                                                             QStringLiteral(", Ist Aktuell 10 Jahre alt")));
    }

    void uebernehmenLeer() {
        TestDaten.TestDatum = D(2025, 6, 15);
        TestDaten.Geburtstag = D(1980, 1, 1);
        TestDaten.Alter = 45.45f;
        TestDaten.Sternzeichen = QStringLiteral("Steinbock");
        // An empty text sets Sternzeichen to "kein Sternzeichen" but keeps birthday and age, with
        // no message and no label text.
        const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(QString(), TestDaten);
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("kein Sternzeichen"));
        QCOMPARE(TestDaten.Geburtstag, D(1980, 1, 1));
        QCOMPARE(TestDaten.Alter, 45.45f);
        QVERIFY(ergebnis.Meldung.isEmpty());
        QVERIFY(!ergebnis.LabelDatum.has_value());
    }

    // A text that is no date and a birthday after the test date both bring the message and leave
    // the record as it was; the label is rewritten from the unchanged record.
    void uebernehmenAbgelehnt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("kein Tag") << "31.02.1980";
        // This text and the next are real dates that lie after the test date; "kein Tag" and "ohne
        // Jahr" already fail reading.
        QTest::newRow("nach dem Testtag") << "16.06.2025";
        QTest::newRow("weit in der Zukunft") << "01.01.2100";
        QTest::newRow("ohne Jahr") << "12.11";
    }
    void uebernehmenAbgelehnt() {
        QFETCH(QString, text);
        TestDaten.TestDatum = D(2025, 6, 15);
        TestDaten.Geburtstag = D(1985, 11, 12);
        TestDaten.Alter = 39.59f;
        TestDaten.Sternzeichen = QStringLiteral("Skorpion");
        const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(text, TestDaten);
        QCOMPARE(ergebnis.Meldung, QStringLiteral("Kein gültiges Datum eingeben!, Bitte Tag und Monat 2 stellig, und "
                                                  "Jahr 4 stellig eingeben. z.B.(12.11.1985)"));
        QCOMPARE(TestDaten.Geburtstag, D(1985, 11, 12));
        QCOMPARE(TestDaten.Alter, 39.59f);
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("Skorpion"));
        QCOMPARE(ergebnis.LabelDatum,
                 std::optional<QString>(QStringLiteral("12.11.1985, Ist Aktuell 39,59 Jahre alt")));
    }

    void uebernehmenAmTesttag() {
        TestDaten.TestDatum = D(2025, 6, 15);
        // A birthday on the test date itself is taken, so only later dates are refused; age 0 and
        // the Zwillinge range 26.05. to 18.06. follow.
        const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(QStringLiteral("15.06.2025"), TestDaten);
        QVERIFY(ergebnis.Meldung.isEmpty());
        QCOMPARE(TestDaten.Geburtstag, TestDaten.TestDatum);
        QCOMPARE(TestDaten.Alter, 0.0f);
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("Zwillinge"));
    }

    // Nothing read yet: the label shows the zero date and age 0.
    void uebernehmenOhneGespeichertenGeburtstag() {
        TestDaten.TestDatum = D(2025, 6, 15);
        // "xx" is refused, so Sternzeichen keeps the empty value init left, unlike an empty text,
        // which writes "kein Sternzeichen".
        const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(QStringLiteral("xx"), TestDaten);
        QCOMPARE(ergebnis.LabelDatum, std::optional<QString>(QStringLiteral("00:00:00, Ist Aktuell 0 Jahre alt")));
        QVERIFY(TestDaten.Sternzeichen.isEmpty());
    }
};

VENTREL_KERN_TEST_MAIN(TestGeburtstag)
#include "tst_geburtstag.moc"
