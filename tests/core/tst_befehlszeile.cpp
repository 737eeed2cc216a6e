/*
 * Checks Befehlszeile::Lesen, which turns the argument list into one Aufruf: a kind in Was, a
 * result file in Datei, an output name in Ausgabe, the Alles flag, and for a wrong call a German
 * message in Meldung. Each lesen row feeds one argument list and compares all five fields, with
 * the message matched only by its prefix and an expected part. texte checks the fixed strings the
 * program prints: help, version, and the read and write error lines.
 */
#include "KernTestHilfe.h"

#include "core/record/Befehlszeile.h"
#include "core/record/Version.h"

using Befehlszeile::Aufruf;

// The command line as the program reads it before any window: what each call asks for, and the
// German message of a wrong one.
class TestBefehlszeile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesen_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("was");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<bool>("alles");
        QTest::addColumn<QString>("meldung"); // a part of the message of a wrong call

        // Kinds are stored as int so the enum needs no metatype to be a data column; lesen casts
        // Was the same way before comparing.
        const auto art = [](Aufruf::Art a) { return static_cast<int>(a); };
        QTest::newRow("nothing") << QStringList{} << art(Aufruf::Normal) << ""
                                 << "" << false << "";
        // A name with spaces arrives as one argument and is kept whole.
        QTest::newRow("one file") << QStringList{"Anna Berger 12.11.2026.vtr"} << art(Aufruf::MitDatei)
                                  << "Anna Berger 12.11.2026.vtr"
                                  << "" << false << "";
        // After "--" nothing is read as an option, so a name starting with a dash is still taken
        // as the file.
        QTest::newRow("file beginning with a dash after --")
            << QStringList{"--", "-x.vtr"} << art(Aufruf::MitDatei) << "-x.vtr"
            << "" << false << "";
        // --pdf takes the next argument as its value and the free argument is the result file; the
        // order of arguments does not matter, and --pdf=VALUE works the same way.
        QTest::newRow("pdf") << QStringList{"--pdf", "aus.pdf", "a.vtr"} << art(Aufruf::Pdf) << "a.vtr"
                             << "aus.pdf" << false << "";
        QTest::newRow("pdf with = and file first, everything")
            << QStringList{"a.vtr", "--pdf=aus.pdf", "--alles"} << art(Aufruf::Pdf) << "a.vtr"
            << "aus.pdf" << true << "";
        // A long option with a single dash is read like its double-dash form; the auskunft error
        // row shows that the message still names it "--auskunft".
        QTest::newRow("single dash word") << QStringList{"-pdf", "aus.pdf", "a.vtr"} << art(Aufruf::Pdf) << "a.vtr"
                                          << "aus.pdf" << false << "";
        QTest::newRow("help") << QStringList{"--help"} << art(Aufruf::Hilfe) << ""
                              << "" << false << "";
        // Hilfe comes back with no message even though two files alone would be an error.
        QTest::newRow("help wins over a wrong rest") << QStringList{"a.vtr", "b.vtr", "-h"} << art(Aufruf::Hilfe) << ""
                                                     << "" << false << "";
        QTest::newRow("version") << QStringList{"-v"} << art(Aufruf::Version) << ""
                                 << "" << false << "";
        // Every error row expects an empty Datei and Ausgabe and a false Alles, even when part of
        // the call was valid, as in "a.vtr --pdf", so a wrong call carries no half-read result.
        QTest::newRow("two files") << QStringList{"a.vtr", "b.vtr"} << art(Aufruf::Fehler) << ""
                                   << "" << false
                                   << "nur eine Ergebnisdatei kann geöffnet werden, genannt sind 2: „a.vtr“, „b.vtr“";
        QTest::newRow("unknown long option") << QStringList{"--drucken", "a.vtr"} << art(Aufruf::Fehler) << ""
                                             << "" << false << "unbekannte Option „--drucken“";
        QTest::newRow("unknown short option") << QStringList{"-x"} << art(Aufruf::Fehler) << ""
                                              << "" << false << "unbekannte Option „-x“";
        QTest::newRow("pdf without its value") << QStringList{"a.vtr", "--pdf"} << art(Aufruf::Fehler) << ""
                                               << "" << false << "nach --pdf fehlt der Name der PDF-Datei";
        // An empty value after "=" is treated like a missing one and gives the same message.
        QTest::newRow("pdf with an empty value") << QStringList{"--pdf=", "a.vtr"} << art(Aufruf::Fehler) << ""
                                                 << "" << false << "nach --pdf fehlt der Name der PDF-Datei";
        QTest::newRow("pdf without a result file") << QStringList{"--pdf", "aus.pdf"} << art(Aufruf::Fehler) << ""
                                                   << "" << false << "--pdf braucht eine Ergebnisdatei";
        QTest::newRow("pdf twice") << QStringList{"--pdf", "a.pdf", "--pdf", "b.pdf", "a.vtr"} << art(Aufruf::Fehler)
                                   << ""
                                   << "" << false << "--pdf ist mehr als einmal genannt";
        QTest::newRow("auskunft") << QStringList{"--auskunft", "bericht.pdf", "a.vtr"} << art(Aufruf::Auskunft)
                                  << "a.vtr"
                                  << "bericht.pdf" << false << "";
        QTest::newRow("auskunft without its value") << QStringList{"a.vtr", "-auskunft"} << art(Aufruf::Fehler) << ""
                                                    << "" << false << "nach --auskunft fehlt der Name der PDF-Datei";
        QTest::newRow("auskunft without a result file")
            << QStringList{"--auskunft", "bericht.pdf"} << art(Aufruf::Fehler) << ""
            << "" << false << "--auskunft braucht eine Ergebnisdatei der Person";
        QTest::newRow("auskunft twice") << QStringList{"--auskunft=a.pdf", "--auskunft=b.pdf", "a.vtr"}
                                        << art(Aufruf::Fehler) << ""
                                        << "" << false << "--auskunft ist mehr als einmal genannt";
        // --pdf and --auskunft exclude each other, and --alles with --auskunft gets the same
        // message as --alles with no --pdf at all.
        QTest::newRow("auskunft with pdf")
            << QStringList{"--pdf", "a.pdf", "--auskunft", "b.pdf", "a.vtr"} << art(Aufruf::Fehler) << ""
            << "" << false << "--pdf und --auskunft können nicht zusammen genannt werden";
        QTest::newRow("auskunft with alles")
            << QStringList{"--auskunft", "b.pdf", "a.vtr", "--alles"} << art(Aufruf::Fehler) << ""
            << "" << false << "--alles gilt nur zusammen mit --pdf";
        QTest::newRow("alles without pdf") << QStringList{"--alles", "a.vtr"} << art(Aufruf::Fehler) << ""
                                           << "" << false << "--alles gilt nur zusammen mit --pdf";
        QTest::newRow("klienten") << QStringList{"--klienten"} << art(Aufruf::Klienten) << ""
                                  << "" << false << "";
        // --klientenliste puts its CSV name in Ausgabe, not in Datei.
        QTest::newRow("klientenliste") << QStringList{"--klientenliste", "liste.csv"} << art(Aufruf::Klientenliste)
                                       << ""
                                       << "liste.csv" << false << "";
        QTest::newRow("klientenliste without its value")
            << QStringList{"--klientenliste"} << art(Aufruf::Fehler) << ""
            << "" << false << "nach --klientenliste fehlt der Name der CSV-Datei";
        // Both client options must stand alone: a file, the other client option or --pdf alongside
        // is an error that names a client option, and here it is --klientenliste even though
        // --klienten comes first.
        QTest::newRow("klientenliste with a file")
            << QStringList{"--klientenliste", "liste.csv", "a.vtr"} << art(Aufruf::Fehler) << ""
            << "" << false << "--klientenliste steht allein";
        QTest::newRow("klientenliste with klienten")
            << QStringList{"--klienten", "--klientenliste=liste.csv"} << art(Aufruf::Fehler) << ""
            << "" << false << "--klientenliste steht allein";
        QTest::newRow("klienten with a file") << QStringList{"--klienten", "a.vtr"} << art(Aufruf::Fehler) << ""
                                              << "" << false << "--klienten steht allein";
        QTest::newRow("klienten with pdf")
            << QStringList{"--pdf", "a.pdf", "a.vtr", "--klienten"} << art(Aufruf::Fehler) << ""
            << "" << false << "--klienten steht allein";
    }

    void lesen() {
        QFETCH(QStringList, argumente);
        QFETCH(int, was);
        QFETCH(QString, datei);
        QFETCH(QString, ausgabe);
        QFETCH(bool, alles);
        QFETCH(QString, meldung);

        // Lesen gets the list as argv would look, with the program name first; the "nothing" row
        // yielding Normal shows that this first entry is not taken for a file.
        const Aufruf aufruf = Befehlszeile::Lesen(QStringList{QStringLiteral("ventrel")} + argumente);
        QCOMPARE(static_cast<int>(aufruf.Was), was);
        QCOMPARE(aufruf.Datei, datei);
        QCOMPARE(aufruf.Ausgabe, ausgabe);
        QCOMPARE(aufruf.Alles, alles);
        // An empty expected part means the call must carry no message at all, and this holds for
        // help and version too. Otherwise the message must start with the program prefix and
        // contain the expected part, and the full message is printed on failure.
        if (meldung.isEmpty()) {
            QVERIFY2(aufruf.Meldung.isEmpty(), qPrintable(aufruf.Meldung));
        } else {
            QVERIFY2(aufruf.Meldung.startsWith(QStringLiteral("ventrel: ")), qPrintable(aufruf.Meldung));
            QVERIFY2(aufruf.Meldung.contains(meldung), qPrintable(aufruf.Meldung));
        }
    }

    void texte() {
        const QString hilfe = Befehlszeile::Hilfetext();
        // Only key pieces of the help text are checked, so the wording around them can change.
        for (const char* teil : {"Aufruf: ventrel [DATEI.vtr]", "--pdf AUSGABE.pdf", "--alles", "--klienten",
                                 "-h, --help", "-v, --version"})
            QVERIFY2(hilfe.contains(QString::fromUtf8(teil)), teil);
        QVERIFY(hilfe.endsWith(QLatin1Char('\n')));
        // The version line is the program title followed by the three parts from Programm joined
        // by dots, and it ends in a newline.
        QCOMPARE(Befehlszeile::Versionstext(), QStringLiteral("Ventrel-Blütentest %1.%2.%3\n")
                                                   .arg(Programm::VersionMajor)
                                                   .arg(Programm::VersionMinor)
                                                   .arg(Programm::VersionRevision));
        // A nonzero line number is added after the error number as ", Zeile N"; with 0 the line
        // part is left out. The reason in parentheses depends on the error number.
        QCOMPARE(
            Befehlszeile::LesefehlerText(QStringLiteral("a.vtr"), 62, 67),
            QStringLiteral("ventrel: „a.vtr“ kann nicht gelesen werden: Fehler Nummer = 62, Zeile 67 (fehlerhaft)"));
        QCOMPARE(Befehlszeile::LesefehlerText(QStringLiteral("b.vtr"), 53, 0),
                 QStringLiteral("ventrel: „b.vtr“ kann nicht gelesen werden: Fehler Nummer = 53 (nicht vorhanden)"));
        QCOMPARE(Befehlszeile::LesefehlerText(QStringLiteral("rohr.vtr"), 54, 0),
                 QStringLiteral("ventrel: „rohr.vtr“ kann nicht gelesen werden: Fehler Nummer = 54 (keine gewöhnliche "
                                "Datei)"));
        // The write message has the same form, with "geschrieben" and no line part.
        QCOMPARE(
            Befehlszeile::SchreibfehlerText(QStringLiteral("aus.pdf"), 61),
            QStringLiteral("ventrel: „aus.pdf“ kann nicht geschrieben werden: Fehler Nummer = 61 (Datenträger voll)"));
    }
};

VENTREL_KERN_TEST_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"
