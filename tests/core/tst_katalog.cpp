/*
 * Checks what KatalogLaden puts into a Katalog and a record, and how AussagenLesen reads statement
 * text. init loads a fresh catalog into a fresh record before each test. FrageText is a grid in
 * which row 0 holds headers, column 0 the psycho questions in rows 1 to PsychoFragen, and columns
 * 1 to 4 one statement per essence and group. PsychoBlueten marks with 200 which essence belongs
 * to which psycho question, and AussagenLesen returns a list of error texts, empty when the data
 * is complete.
 */
#include "KernTestHilfe.h"

#include "core/questionnaire/Katalog.h"

#include <QRegularExpression>
#include <QSet>

class TestKatalog : public QObject {
    Q_OBJECT

    Katalog katalog;
    TestDatenSatz satz;

    // The statements of groups 1..4 in reading order.
    QStringList Aussagen() const {
        // Group-major order: all essences of group 1, then all of group 2, and so on.
        QStringList liste;
        for (int g = 1; g <= 4; ++g)
            for (int n = 1; n <= AnzahlBlueten; ++n)
                liste << katalog.FrageText[n][g];
        return liste;
    }

private Q_SLOTS:
    // Fresh objects per test, so names overwritten by ladenUeberschreibtNamen stay within that
    // test.
    void init() {
        satz = TestDatenSatz{};
        katalog = Katalog{};
        KatalogLaden(katalog, satz);
    }

    void namen_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("deutsch");
        // laenge is the stored length with padding blanks: "Agrimony" has 8 letters and is kept at
        // 12, with four trailing blanks.
        QTest::newRow("1") << 1 << "Agrimony" << 12 << "Odermennig";
        QTest::newRow("4") << 4 << "Centaury" << 12 << "Tausendgüldenkraut";
        QTest::newRow("6") << 6 << "Cherry Plum" << 12 << "Kirschpflaume";
        QTest::newRow("7") << 7 << "Chestnut Bud" << 13 << "Kastanienknospen";
        QTest::newRow("11") << 11 << "Elm" << 11 << "Ulme";
        QTest::newRow("18") << 18 << "Impatiens" << 11 << "Drüsentragendes Springkraut";
        QTest::newRow("26") << 26 << "Rock Rose" << 11 << "Gem. Sonnenröschen";
        QTest::newRow("29") << 29 << "Star of Bethlehem" << 17 << "Goldiger Milchstern";
        QTest::newRow("30") << 30 << "Sweet Chestnut" << 15 << "Edelkastanie";
        QTest::newRow("33") << 33 << "Walnut" << 11 << "Walnuß";
        QTest::newRow("38") << 38 << "Willow" << 11 << "Weide";
    }

    void namen() {
        QFETCH(int, n);
        QFETCH(QString, englisch);
        QFETCH(int, laenge);
        QFETCH(QString, deutsch);
        // Padding is laenge minus the name's length in blanks; for "Star of Bethlehem", 17 letters
        // at length 17, there is none.
        QCOMPARE(satz.BluetenNamen[n], englisch + QString(laenge - englisch.size(), u' '));
        QCOMPARE(katalog.BluetenNamenDeutsch[n], deutsch);
    }

    // Stored lengths of all 38 English names; only "Star of Bethlehem" has no trailing blank.
    void namenLaengen() {
        // laengen[n - 1] belongs to essence n.
        const int laengen[] = {12, 12, 12, 12, 12, 12, 13, 12, 12, 11, 11, 11, 11, 11, 11, 12, 11, 11, 11,
                               11, 11, 11, 11, 11, 13, 11, 11, 12, 17, 15, 11, 11, 11, 13, 15, 11, 11, 11};
        QSet<QString> deutsch;
        for (int n = 1; n <= AnzahlBlueten; ++n) {
            const QString& name = satz.BluetenNamen[n];
            QCOMPARE(name.size(), laengen[n - 1]);
            QCOMPARE(name.endsWith(u' '), n != 29);
            QVERIFY(!name.trimmed().isEmpty());
            QVERIFY(!katalog.BluetenNamenDeutsch[n].isEmpty());
            deutsch << katalog.BluetenNamenDeutsch[n];
        }
        // A set as large as the essence count means no two German names are the same.
        QCOMPARE(deutsch.size(), AnzahlBlueten);
        // Row 0 is no essence and gets no German name.
        QVERIFY(katalog.BluetenNamenDeutsch[0].isEmpty());
    }

    // Loading writes names 1..38 every time, over names a result file brought; row 0 stays.
    void ladenUeberschreibtNamen() {
        for (auto& name : satz.BluetenNamen)
            name = QStringLiteral("aus Datei");
        Katalog zweiter;
        // A second, separate catalog loaded into the same record must give the same question grid
        // and markings as the one from init.
        KatalogLaden(zweiter, satz);
        QCOMPARE(satz.BluetenNamen[0], QStringLiteral("aus Datei"));
        QCOMPARE(satz.BluetenNamen[1], QStringLiteral("Agrimony    "));
        QCOMPARE(satz.BluetenNamen[38], QStringLiteral("Willow     "));
        QCOMPARE(zweiter.FrageText, katalog.FrageText);
        QCOMPARE(zweiter.PsychoBlueten, katalog.PsychoBlueten);
    }

    void gruppenKoepfe_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("vorn");
        QTest::addColumn<int>("mitte");
        QTest::addColumn<QString>("titel");
        // Group 1's header has one blank more before the marker and one more before the title than
        // groups 2 to 4.
        QTest::newRow("1") << 1 << 27 << 25 << "> Ich und meine jetzige Situation <";
        QTest::newRow("2") << 2 << 26 << 24 << "> Ich und meine Schwierigkeiten oder Eigenheiten <";
        QTest::newRow("3") << 3 << 26 << 24 << "> Ich und meine Umwelt <";
        QTest::newRow("4") << 4 << 26 << 24 << "> Ich und meine Vergangenheit <";
    }

    void gruppenKoepfe() {
        QFETCH(int, gruppe);
        QFETCH(int, vorn);
        QFETCH(int, mitte);
        QFETCH(QString, titel);
        QCOMPARE(katalog.FrageText[0][gruppe],
                 QString(vorn, u' ') + "- Neue Fragen Gruppe -" + QString(mitte, u' ') + titel);
    }

    void psychoFragen() {
        QCOMPARE(katalog.FrageText[0][0],
                 QStringLiteral("Nervlich bedingte Krankheitsursachen werden bewertet und abgefragt"));
        QCOMPARE(katalog.FrageText[1][0], QStringLiteral("Leiden Sie an Allergie(n)"));
        QCOMPARE(katalog.FrageText[10][0], QStringLiteral("Haben Sie Kopfschmerzen (Kater)"));
        QCOMPARE(katalog.FrageText[22][0], QStringLiteral("Knirschen Sie mit den Zähnen, oder auch Nachts"));
        QCOMPARE(katalog.FrageText[23][0], QStringLiteral("Haben Sie Krebs oder Angst davor"));
        QSet<QString> fragen;
        for (int n = 1; n <= PsychoFragen; ++n)
            fragen << katalog.FrageText[n][0];
        // As many distinct texts as questions, none of them empty: every psycho question row is
        // filled and unique.
        QCOMPARE(fragen.size(), PsychoFragen);
        QVERIFY(!fragen.contains(QString()));
    }

    void leereZellen() {
        for (int n = PsychoFragen + 1; n < Zeilen; ++n)
            QVERIFY(katalog.FrageText[n][0].isEmpty());
        // Column 5 exists in every row and stays empty after loading.
        for (int n = 0; n < Zeilen; ++n)
            QVERIFY(katalog.FrageText[n][5].isEmpty());
    }

    void psychoBlueten() {
        // Essences per question 1..23, in question order.
        const int anzahl[] = {5, 8, 6, 8, 8, 5, 9, 6, 8, 4, 5, 9, 7, 8, 6, 7, 10, 6, 7, 3, 8, 4, 14};
        int belegt = 0;
        std::array<int, Zeilen> fragenJeEssenz{};
        for (int n = 0; n < Zeilen; ++n) {
            for (int q = 0; q < PsychoSpalten; ++q) {
                const auto wert = katalog.PsychoBlueten[n][q];
                // PsychoBlueten[n][q] is essence row n by question column q; row 0, column 0 and
                // columns past the last question must hold 0, the rest 0 or 200.
                if (n == 0 || q == 0 || q > PsychoFragen)
                    QCOMPARE(wert, 0);
                else
                    QVERIFY(wert == 0 || wert == 200);
                if (wert == 200) {
                    ++belegt;
                    ++fragenJeEssenz[n];
                }
            }
        }
        // 161 is the sum of the anzahl list, 5 + 8 + 6 + ... + 14, so every mark lies in one of
        // the counted questions.
        QCOMPARE(belegt, 161);
        for (int q = 1; q <= PsychoFragen; ++q) {
            int blueten = 0;
            for (int n = 1; n < Zeilen; ++n)
                blueten += katalog.PsychoBlueten[n][q] == 200;
            QCOMPARE(blueten, anzahl[q - 1]);
        }
        // Counted per essence instead: essence 23 appears in 16 questions, 38 in 11, and the seven
        // listed in none.
        QCOMPARE(fragenJeEssenz[23], 16);
        QCOMPARE(fragenJeEssenz[38], 11);
        for (int n : {2, 4, 5, 7, 25, 27, 32})
            QCOMPARE(fragenJeEssenz[n], 0);
        // Question 20 has three essences by the list above, so these three are all of them.
        QCOMPARE(katalog.PsychoBlueten[15][20], 200);
        QCOMPARE(katalog.PsychoBlueten[21][20], 200);
        QCOMPARE(katalog.PsychoBlueten[36][20], 200);
    }

    void beispielAussagen() {
        QCOMPARE(katalog.FrageText[6][1], QStringLiteral("Ich fürchte durchzudrehen oder auszuflippen"));
        QCOMPARE(katalog.FrageText[3][2], QStringLiteral("Anderer Leute Schwächen fallen mir sofort ins Auge"));
        QCOMPARE(katalog.FrageText[4][2], QStringLiteral("Es fällt mir oft schwer >>NEIN<< zu sagen"));
    }

    // The compiled-in data is complete and well formed.
    void aussagenDatenFehlerfrei() {
        Katalog k;
        // The compiled data read into a fresh catalog must report nothing and give the same
        // statements KatalogLaden put into katalog.
        const QStringList fehler = AussagenLesen(AussagenDaten(), k);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        for (int n = 1; n <= AnzahlBlueten; ++n)
            for (int g = 1; g <= 4; ++g)
                QCOMPARE(k.FrageText[n][g], katalog.FrageText[n][g]);
    }

    // 152 statements, none empty, none repeating another, also not with other capitals, blanks
    // or punctuation.
    void aussagenVerschieden() {
        // Matches every character that is neither a letter nor a digit in any script; static, so
        // it is compiled once.
        static const QRegularExpression keinBuchstabe(QStringLiteral("[^\\p{L}\\p{N}]"));
        const QStringList aussagen = Aussagen();
        QCOMPARE(aussagen.size(), 4 * AnzahlBlueten);
        QHash<QString, QString> gesehen;
        for (const QString& aussage : aussagen) {
            QVERIFY(!aussage.isEmpty());
            // The limit is the one the "zu lang" case below reports as 158 characters.
            QVERIFY2(aussage.size() <= AussageHoechstLaenge, qPrintable(aussage));
            QCOMPARE(aussage, aussage.trimmed());
            // The comparison key drops case and everything but letters and digits: "Es ist
            // >>egal<<..." becomes "esistegal".
            const QString kern = aussage.toLower().remove(keinBuchstabe);
            QVERIFY2(!gesehen.contains(kern), qPrintable(aussage + " / " + gesehen.value(kern)));
            gesehen.insert(kern, aussage);
        }
    }

    void fehlerhafteDaten_data() {
        // The Zeile count in messages starts at 1 and includes the group header line.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("unlesbar") << "[Gruppe 1]\nIch ohne Nummer"
                                  << "Zeile 2: unlesbar";
        QTest::newRow("vor der ersten Gruppe") << "1 Agrimony | Text"
                                               << "Zeile 1: Aussage vor der ersten Gruppe";
        // A header for group 5 is not taken as a group header, so its line is reported as
        // unreadable.
        QTest::newRow("Gruppe 5") << "[Gruppe 5]\n1 Agrimony | Text"
                                  << "Zeile 1: unlesbar";
        QTest::newRow("Nummer 39") << "[Gruppe 1]\n39 Willow | Text"
                                   << "Zeile 2: Nummer 39 außerhalb 1..38";
        QTest::newRow("Nummer 0") << "[Gruppe 1]\n0 Willow | Text"
                                  << "Zeile 2: Nummer 0 außerhalb 1..38";
        // The name must be the catalog's name for that number: statement 2 belongs to Aspen.
        QTest::newRow("falsche Blüte") << "[Gruppe 2]\n2 Agrimony | Text"
                                       << "Zeile 2: Aussage 2 gehört zu Aspen, nicht zu Agrimony";
        QTest::newRow("doppelt") << "[Gruppe 3]\n1 Agrimony | Eins\n1 Agrimony | Zwei"
                                 << "Zeile 3: Aussage 1 der Gruppe 3 doppelt";
        // Text of only blanks after the bar counts as empty.
        QTest::newRow("leer") << "[Gruppe 4]\n5 Cerato |  "
                              << "Zeile 2: Aussage 5 der Gruppe 4 leer";
        QTest::newRow("zu lang") << "[Gruppe 1]\n1 Agrimony | " + QString(159, u'x')
                                 << "Zeile 2: Aussage 1 der Gruppe 1 länger als 158 Zeichen";
        // Missing statements are reported after reading, without a Zeile prefix; with only
        // statement 1 given, statement 2 is among them.
        QTest::newRow("fehlt") << "[Gruppe 1]\n1 Agrimony | Text"
                               << "Aussage 2 der Gruppe 1 fehlt";
    }

    void fehlerhafteDaten() {
        QFETCH(QString, text);
        QFETCH(QString, fehler);
        Katalog k;
        const QStringList gemeldet = AussagenLesen(text, k);
        // Checked with contains, since one text can bring several errors, such as a
        // missing-statement report for each statement not given.
        QVERIFY2(gemeldet.contains(fehler), qPrintable(gemeldet.join(u'\n')));
    }

    // A statement line keeps its text as written: inner blanks, quotation marks and dots.
    void aussagenZeile() {
        Katalog k;
        // A comment line, an empty line, a blank before the number and a trailing carriage return
        // surround the statement; the stored text loses only its outer blanks and line end.
        AussagenLesen(u"# Kommentar\n\n[Gruppe 4]\n 37 Wild Rose   |  Es ist  >>egal<<...  \r\n", k);
        QCOMPARE(k.FrageText[37][4], QStringLiteral("Es ist  >>egal<<..."));
        // Only group 4 of essence 37 is filled; its group 3 stays empty.
        QCOMPARE(k.FrageText[37][3], QString());
    }
};

VENTREL_KERN_TEST_MAIN(TestKatalog)
#include "tst_katalog.moc"
