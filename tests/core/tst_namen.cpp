/*
 * Checks the name helpers: NameNormalisieren turns a typed name into its stored form plus a
 * validity flag, NamenUebernehmen copies first and last name into a record, and IstNamensBuchstabe
 * decides which letters a name may hold. The normalisation rows show the pattern: the first
 * character is raised and the rest lowered, only a truly empty text takes the given default, and
 * anything outside the name letters (hyphen, digit, blank, apostrophe, accent, ß) keeps its text
 * but marks it invalid.
 */
#include "KernTestHilfe.h"

#include "core/person/Namen.h"

// Name normalisation and the 29 name letters.
class TestNamen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalisieren_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("leer: Vorname") << ""
                                       << "Niemand"
                                       << "Niemand" << true;
        QTest::newRow("leer: Nachname") << ""
                                        << "NoName"
                                        << "NoName" << true;
        QTest::newRow("klein") << "anna"
                               << "Niemand"
                               << "Anna" << true;
        QTest::newRow("Bindestrich") << "karl-heinz"
                                     << "Niemand"
                                     << "Karl-heinz" << false;
        QTest::newRow("Großbuchstaben mit Umlaut") << "ÖZDEMIR"
                                                   << "NoName"
                                                   << "Özdemir" << true;
        QTest::newRow("MÜLLER") << "MÜLLER"
                                << "NoName"
                                << "Müller" << true;
        QTest::newRow("kleine Umlaute") << "äöü"
                                        << "Niemand"
                                        << "Äöü" << true;
        // ß is refused but neither changed nor dropped: STRAUß only has its case folded, and ßa
        // keeps its lower-case first letter.
        QTest::newRow("ß warnt und bleibt") << "STRAUß"
                                            << "NoName"
                                            << "Strauß" << false;
        QTest::newRow("ß am Anfang") << "ßa"
                                     << "NoName"
                                     << "ßa" << false;
        QTest::newRow("Ziffer") << "anna2"
                                << "Niemand"
                                << "Anna2" << false;
        QTest::newRow("Leerzeichen") << "anna lena"
                                     << "Niemand"
                                     << "Anna lena" << false;
        QTest::newRow("Apostroph") << "o'neil"
                                   << "NoName"
                                   << "O'neil" << false;
        // A blank is not empty: it stays as typed instead of taking the default, and it is
        // invalid.
        QTest::newRow("nur Leerzeichen") << " "
                                         << "Niemand"
                                         << " " << false;
        QTest::newRow("Akzent") << "josé"
                                << "Niemand"
                                << "José" << false;
        QTest::newRow("ein Buchstabe") << "z"
                                       << "Niemand"
                                       << "Z" << true;
    }
    void normalisieren() {
        QFETCH(QString, eingabe);
        QFETCH(QString, vorgabe);
        QFETCH(QString, ergebnis);
        QFETCH(bool, gueltig);
        const NamenPruefung pruefung = NameNormalisieren(eingabe, vorgabe);
        QCOMPARE(pruefung.Text, ergebnis);
        QCOMPARE(pruefung.Gueltig, gueltig);
    }

    // "Eingabe OK" takes the box texts over; only an empty box gets the OK button's default.
    void namenUebernehmen_data() {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("vornameDanach");
        QTest::addColumn<QString>("nachnameDanach");
        QTest::newRow("beide gefüllt") << "Anna"
                                       << "Berger"
                                       << "Anna"
                                       << "Berger";
        // Each empty box gets its own default, Niemad for the first name and ohneNamen for the
        // last, and the next two rows show each is applied on its own.
        QTest::newRow("beide leer") << ""
                                    << ""
                                    << "Niemad"
                                    << "ohneNamen";
        QTest::newRow("Vorname leer") << ""
                                      << "Berger"
                                      << "Niemad"
                                      << "Berger";
        QTest::newRow("Nachname leer") << "Anna"
                                       << ""
                                       << "Anna"
                                       << "ohneNamen";
        QTest::newRow("Leerzeichen ist nicht leer") << " "
                                                    << " "
                                                    << " "
                                                    << " ";
    }
    void namenUebernehmen() {
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(QString, vornameDanach);
        QFETCH(QString, nachnameDanach);
        // Both name fields start as Alt, so a row whose field were left untouched would fail;
        // Sternzeichen is checked to show the call writes only the two names.
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Alt");
        satz.Nachname = QStringLiteral("Alt");
        satz.Sternzeichen = QStringLiteral("Löwe");
        NamenUebernehmen(vorname, nachname, satz);
        QCOMPARE(satz.Vorname, vornameDanach);
        QCOMPARE(satz.Nachname, nachnameDanach);
        QCOMPARE(satz.Sternzeichen, QStringLiteral("Löwe"));
    }

    // Counts the upper-case characters from U+0001 to U+2FFF that IstNamensBuchstabe accepts;
    // counting only upper case counts each letter once, and the exact total catches any letter
    // added or lost.
    void neunundzwanzigBuchstaben() {
        int anzahl = 0;
        for (char16_t c = 1; c < 0x3000; ++c)
            if (IstNamensBuchstabe(QChar(c)) && QChar(c).isUpper())
                ++anzahl;
        QCOMPARE(anzahl, 29);
    }
};

VENTREL_KERN_TEST_MAIN(TestNamen)
#include "tst_namen.moc"
