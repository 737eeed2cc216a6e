/*
 * Checks the Regional text helpers and the path helpers: short dates written and read back, the
 * short-date form chosen for the default locale, the rules for dates typed by hand, decimal
 * numbers, and directory paths with and without a trailing separator. Dates are Datum values in
 * which 0 is 30 December 1899, converted with DatumAus and TagAus. The slots expect German as the
 * default locale, and the one slot that changes it puts German back when it ends.
 */
#include "KernTestHilfe.h"

#include "core/record/Pfade.h"
#include "core/record/Regional.h"

#include <QDir>
#include <QScopeGuard>

// Regional texts under German and other settings, and the paths of the start.
class TestRegional : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void datumUndZurueck_data() {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QString>("text");
        QTest::newRow("vierstelliges Jahr") << QDate(1985, 11, 12) << QStringLiteral("12.11.1985");
        QTest::newRow("einstellige Tage") << QDate(2001, 2, 3) << QStringLiteral("03.02.2001");
        QTest::newRow("vor 1900") << QDate(1899, 12, 31) << QStringLiteral("31.12.1899");
    }
    void datumUndZurueck() {
        QFETCH(QDate, tag);
        QFETCH(QString, text);
        // Writing a date and reading the text back gives the same value, with two-digit day and
        // month and the full year, also before 1900.
        QCOMPARE(Regional::KurzDatum(DatumAus(tag)), text);
        QCOMPARE(Regional::TextZuDatum(text), std::optional<Datum>(DatumAus(tag)));
    }

    // Settings whose short date holds a slash (it goes into file names) show, write and read the
    // German short date; their decimal numbers stay their own. Other forms are kept.
    void kurzdatumDerEinstellungen_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zahl");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy"
                               << "12.11.1985"
                               << "36,7";
        // Each row gives the format, date text and number text expected; in the first five rows
        // only the number text follows the locale.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "dd.MM.yyyy"
                               << "12.11.1985"
                               << "36.7";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "dd.MM.yyyy"
                               << "12.11.1985"
                               << "36.7";
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "dd.MM.yyyy"
                               << "12.11.1985"
                               << "36,7";
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "dd.MM.yyyy"
                               << "12.11.1985"
                               << "36.7";
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "yyyy-MM-dd"
                               << "1985-11-12"
                               << "36,7";
    }
    void kurzdatumDerEinstellungen() {
        QFETCH(QLocale, locale);
        QFETCH(QString, format);
        QFETCH(QString, datum);
        QFETCH(QString, zahl);
        QLocale::setDefault(locale);
        // The guard restores German even when a failed QCOMPARE returns early, so later slots do
        // not run under the row's locale.
        const auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
        const Datum tag = DatumAus(QDate(1985, 11, 12));
        QCOMPARE(Regional::KurzDatumFormat(), format);
        QCOMPARE(Regional::KurzDatum(tag), datum);
        QCOMPARE(Regional::TextZuDatum(datum), std::optional<Datum>(tag));
        QCOMPARE(Regional::ZahlText(36.7), zahl);
        QCOMPARE(Regional::TextZuZahl(zahl), std::optional<double>(36.7));
    }

    void nullDatumIstMitternacht() {
        // Datum 0 prints as a time, 00:00:00, not as a date, and that text reads back as 0;
        // DatumAus of 30.12.1899 shows 0 is that day.
        QCOMPARE(Regional::KurzDatum(0), QStringLiteral("00:00:00"));
        QCOMPARE(Regional::TextZuDatum(QStringLiteral("00:00:00")), std::optional<Datum>(0));
        QCOMPARE(DatumAus(QDate(1899, 12, 30)), 0.0);
        QCOMPARE(TagAus(DatumAus(QDate(1905, 3, 14))), QDate(1905, 3, 14));
    }

    // Dates the program did not write are read by the rules of a typed birthday.
    void datumsregeln_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("tag"); // invalid: refused
        QTest::newRow("einstellig") << "1.2.1985" << QDate(1985, 2, 1);
        QTest::newRow("Schrägstriche") << "1/2/1985" << QDate(1985, 2, 1);
        QTest::newRow("gemischt") << "12/11.1985" << QDate(1985, 11, 12);
        // With today at 13.12.2026, a two-digit year is placed in this century unless that lands
        // after today, then in the one before: 13.12.26 is 2026, 14.12.26 is 1926, 5.3.99 is 1999.
        QTest::newRow("zweistellig, dieses Jahrhundert") << "12.11.20" << QDate(2020, 11, 12);
        QTest::newRow("zweistellig, heute") << "13.12.26" << QDate(2026, 12, 13);
        QTest::newRow("zweistellig, morgen") << "14.12.26" << QDate(1926, 12, 14);
        QTest::newRow("zweistellig, voriges Jahrhundert") << "5.3.99" << QDate(1999, 3, 5);
        QTest::newRow("Blanks") << " 1.2.1985 " << QDate(1985, 2, 1);
        QTest::newRow("Nulldatum") << "00:00:00" << QDate(1899, 12, 30);
        QTest::newRow("dreistelliges Jahr") << "1.2.198" << QDate();
        QTest::newRow("Bindestriche") << "1-2-1985" << QDate();
        // Rejected: a three-digit year, hyphens as separators, and 29 February 1900, which is no
        // leap year.
        QTest::newRow("29. Februar 1900") << "29.2.1900" << QDate();
    }
    void datumsregeln() {
        QFETCH(QString, text);
        QFETCH(QDate, tag);
        // A fixed today keeps the two-digit year rows independent of the clock.
        const Datum heute = DatumAus(QDate(2026, 12, 13));
        const std::optional<Datum> gelesen = Regional::TextZuDatum(text, heute);
        QCOMPARE(gelesen.has_value(), tag.isValid());
        if (gelesen)
            QCOMPARE(TagAus(*gelesen), tag);
    }

    void ungueltigeDaten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("kein Tag") << QStringLiteral("31.02.1980");
        QTest::newRow("Buchstaben") << QStringLiteral("1a.02.1980");
        QTest::newRow("leer") << QString();
        // A bare number without separators is no date.
        QTest::newRow("Zahl") << QStringLiteral("20");
    }
    void ungueltigeDaten() {
        QFETCH(QString, text);
        QVERIFY(!Regional::TextZuDatum(text).has_value());
    }

    void zahlen_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("Bruch") << 36.7 << QStringLiteral("36,7");
        QTest::newRow("ganz") << 40.0 << QStringLiteral("40");
        QTest::newRow("zwei Stellen") << 45.67 << QStringLiteral("45,67");
        QTest::newRow("ohne Tausender") << 58140.0 << QStringLiteral("58140");
        // German output: a comma as decimal separator, no ,0 on whole numbers and no thousands
        // grouping.
        QTest::newRow("null") << 0.0 << QStringLiteral("0");
    }
    void zahlen() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(Regional::ZahlText(wert), text);
        // The float overload must give the same text, and blanks around the text are accepted when
        // reading.
        QCOMPARE(Regional::ZahlText(static_cast<float>(wert)), text);
        QCOMPARE(Regional::TextZuZahl(QLatin1Char(' ') + text + QLatin1Char(' ')), std::optional<double>(wert));
    }

    // Every finite value is written out in full and reads back as itself (a sum read from a file
    // may be that large).
    void grosseUndKleineZahlen() {
        // A very large value, the most negative double, the smallest positive subnormal and a
        // small fraction: none may be written with an exponent, and each must read back exactly.
        for (const double wert : {5.4e126, -1.7976931348623157e308, 4.9e-324, 1e-7}) {
            const QString text = Regional::ZahlText(wert);
            QVERIFY(!text.contains(QLatin1Char('e')));
            QCOMPARE(Regional::TextZuZahl(text), std::optional<double>(wert));
        }
        const float einfach = 3.4e38F;
        // 3.4e38F, near the top of the float range, goes through the float overload and must read
        // back as the same value widened to double.
        QCOMPARE(Regional::TextZuZahl(Regional::ZahlText(einfach)), std::optional<double>(double(einfach)));
    }

    void format00HatZweiStellen() {
        // Format00 rounds to two decimals and pads, so 10.0055 gives 10,01, 10.0027 gives 10,00
        // and 1234.5 gives 1234,50.
        QCOMPARE(Regional::Format00(10.0055), QStringLiteral("10,01"));
        QCOMPARE(Regional::Format00(10.0027), QStringLiteral("10,00"));
        QCOMPARE(Regional::Format00(1234.5), QStringLiteral("1234,50"));
    }

    void keineZahl() {
        // 2O holds a letter O, not a zero, so it is refused; an empty text is refused too.
        QVERIFY(!Regional::TextZuZahl(QStringLiteral("2O")).has_value());
        QVERIFY(!Regional::TextZuZahl(QString()).has_value());
    }

    void pfadEndetMitGenauEinemTrenner_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("ohne") << QStringLiteral("/home/anna") << QStringLiteral("/home/anna/");
        QTest::newRow("mit") << QStringLiteral("/home/anna/") << QStringLiteral("/home/anna/");
        // The root already ends in a separator and is kept as it is.
        QTest::newRow("Wurzel") << QStringLiteral("/") << QStringLiteral("/");
    }
    void pfadEndetMitGenauEinemTrenner() {
        QFETCH(QString, pfad);
        QFETCH(QString, erwartet);
        QCOMPARE(PfadMitTrenner(pfad), erwartet);
    }

    // Adding and removing the trailing separator of a directory.
    void trenner_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("mit");
        QTest::addColumn<QString>("ohne");
        QTest::newRow("ohne") << QStringLiteral("/home/anna") << QStringLiteral("/home/anna/")
                              << QStringLiteral("/home/anna");
        QTest::newRow("einer") << QStringLiteral("/home/anna/") << QStringLiteral("/home/anna/")
                               << QStringLiteral("/home/anna");
        QTest::newRow("zwei") << QStringLiteral("/home/anna//") << QStringLiteral("/home/anna//")
                              << QStringLiteral("/home/anna");
        QTest::newRow("Wurzel") << QStringLiteral("/") << QStringLiteral("/") << QStringLiteral("/");
        QTest::newRow("leer") << QString() << QStringLiteral("/") << QString();
        // MitTrenner only appends a separator when none ends the path and leaves the rest alone,
        // turning an empty path into /; OhneTrenner removes every trailing separator except the
        // root's and also resolves . and .. parts.
        QTest::newRow("Punkte") << QStringLiteral("/home/./anna/../ben") << QStringLiteral("/home/./anna/../ben/")
                                << QStringLiteral("/home/ben");
    }
    void trenner() {
        QFETCH(QString, pfad);
        QFETCH(QString, mit);
        QFETCH(QString, ohne);
        QCOMPARE(MitTrenner(pfad), mit);
        QCOMPARE(OhneTrenner(pfad), ohne);
    }
};

VENTREL_KERN_TEST_MAIN(TestRegional)
#include "tst_regional.moc"
