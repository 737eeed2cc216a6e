// The data-access report's gathering over a folder: exactly the person's files (their tests oldest
// first, then the files of their file name that could not be read), their records, and nothing of a
// namesake with another birthday, of another person or of a file whose name merely begins with the
// person's; and the cover's texts.
#include "KernTestHilfe.h"

#include "core/history/Auskunft.h"
#include "core/record/Regional.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

TestDatenSatz Satz(const QString& vorname, const QString& nachname, const QDate& geburtstag, const QDate& test) {
    TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = geburtstag.isValid() ? DatumAus(geburtstag) : 0;
    satz.GeburtstagDatei = satz.Geburtstag;
    satz.TestDatum = DatumAus(test);
    return satz;
}

void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

} // namespace

class TestAuskunftsdaten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sammeln_data() {
        QTest::addColumn<QDate>("geburtstag");
        QTest::addColumn<QDate>("vetter"); // the namesake's birthday (invalid: none)
        QTest::newRow("with a birthday, namesake with another") << QDate(1986, 11, 12) << QDate(1970, 1, 1);
        QTest::newRow("with a birthday, namesake without") << QDate(1986, 11, 12) << QDate();
        QTest::newRow("without a birthday, namesake with one") << QDate() << QDate(1970, 1, 1);
    }

    void sammeln() {
        QFETCH(QDate, geburtstag);
        QFETCH(QDate, vetter);
        QTemporaryDir verzeichnis;
        const QDir ordner(verzeichnis.path());
        const QList<QDate> tage{{2026, 1, 5}, {2026, 2, 9}, {2026, 3, 12}};
        for (const QDate& tag : tage) {
            const TestDatenSatz satz = Satz("Anna", "Berger", geburtstag, tag);
            Schreiben(ordner.filePath(Ergebnisdatei::DateiName(satz)), Kodiert(satz));
        }
        // A test of the person under another name, the oldest.
        Schreiben(ordner.filePath("kopie.vtr"), Kodiert(Satz("anna", "berger", geburtstag, {2025, 10, 10})));
        // A file of the person's file name that cannot be read.
        Schreiben(ordner.filePath("AnnaBerger 30.03.2026.vtr"), "kaputt\r\n");
        // Not the person's: a namesake, another person, another person's file under the person's file
        // name, an unreadable file whose name only begins with the person's.
        Schreiben(ordner.filePath("AnnaBerger 20.02.2026.vtr"), Kodiert(Satz("Anna", "Berger", vetter, {2026, 2, 20})));
        Schreiben(ordner.filePath("JürgenWeiß 01.03.2026.vtr"),
                  Kodiert(Satz("Jürgen", "Weiß", {1985, 11, 12}, {2026, 3, 1})));
        Schreiben(ordner.filePath("AnnaBerger 15.03.2026.vtr"),
                  Kodiert(Satz("Jürgen", "Weiß", {1985, 11, 12}, {2026, 3, 15})));
        Schreiben(ordner.filePath("AnnaBergerova 01.01.2026.vtr"), "kaputt\r\n");

        Auskunft::Bericht bericht;
        const Auskunft::Fehlschlag fehlschlag =
            Auskunft::Sammeln(ordner.filePath("AnnaBerger 09.02.2026.vtr"), DatumAus({2026, 12, 13}), bericht);
        QVERIFY(fehlschlag.ok());

        QStringList namen;
        for (const Auskunft::Datei& datei : bericht.Dateien)
            namen << datei.Name;
        QCOMPARE(namen, QStringList({"kopie.vtr", "AnnaBerger 05.01.2026.vtr", "AnnaBerger 09.02.2026.vtr",
                                     "AnnaBerger 12.03.2026.vtr", "AnnaBerger 30.03.2026.vtr"}));
        QCOMPARE(bericht.Tests.size(), std::size_t(4));
        for (std::size_t i = 0; i < bericht.Tests.size(); ++i) {
            QCOMPARE(bericht.Tests[i].TestDatum, bericht.Dateien[i].TestDatum);
            QVERIFY(bericht.Dateien[i].Lesbar());
            QCOMPARE(bericht.Dateien[i].Groesse, QFileInfo(ordner.filePath(namen[i])).size());
            QVERIFY(bericht.Dateien[i].Geaendert.isValid());
        }
        QCOMPARE(bericht.Tests.back().TestDatum, DatumAus({2026, 3, 12}));
        QCOMPARE(bericht.Dateien.back().Fehler, int(Ergebnisdatei::EingabeHinterDateiende));
        QCOMPARE(bericht.Dateien.back().Groesse, qint64(8));
        QCOMPARE(bericht.Vergleich.Spalten.size(), std::size_t(4));
        QCOMPARE(bericht.Verzeichnis, QDir::toNativeSeparators(ordner.absolutePath()));

        // What the cover says.
        namespace T = Auskunft::Texte;
        QCOMPARE(T::Name(bericht), QStringLiteral("Name: Anna Berger"));
        QCOMPARE(T::Geburtstag(bericht), geburtstag.isValid() ? QStringLiteral("Geburtstag: 12.11.1986")
                                                              : QStringLiteral("Geburtstag: keiner gespeichert"));
        QCOMPARE(T::Erstellt(bericht), QStringLiteral("Erstellt am: 13.12.2026"));
        QCOMPARE(T::DateienUeberschrift(bericht), QStringLiteral("Dateien dieser Person (5)"));
        const QStringList erste = T::Zeile(bericht.Dateien.front());
        QCOMPARE(erste.mid(0, 2), QStringList({"kopie.vtr", "10.10.2025"}));
        QCOMPARE(erste[3], QStringLiteral("%1 Bytes").arg(bericht.Dateien.front().Groesse));
        QCOMPARE(T::Zeile(bericht.Dateien.back())[1],
                 QStringLiteral("nicht lesbar: %1, Fehler Nummer = 62, Zeile 2")
                     .arg(Ergebnisdatei::Ursache(Ergebnisdatei::EingabeHinterDateiende)));

        // The report is never written over one of these.
        QStringList pfade;
        for (const QString& name : namen)
            pfade << ordner.filePath(name);
        QCOMPARE(Auskunft::Pfade(bericht), pfade);
    }

    // A test reached under several names is listed once; a link named after another client is listed
    // by what it leads to, never by that client's name; ß and capitals are one name.
    void namenUndVerknuepfungen() {
        QTemporaryDir verzeichnis;
        QTemporaryDir aussen;
        const QDir ordner(verzeichnis.path());
        const TestDatenSatz erster = Satz("Jürgen", "Weiß", {1960, 5, 5}, {2022, 1, 1});
        Schreiben(ordner.filePath(Ergebnisdatei::DateiName(erster)), Kodiert(erster));
        QCOMPARE(::link(QFile::encodeName(ordner.filePath(Ergebnisdatei::DateiName(erster))).constData(),
                        QFile::encodeName(ordner.filePath("Sicherung.vtr")).constData()),
                 0);
        QVERIFY(QFile::link(ordner.filePath(Ergebnisdatei::DateiName(erster)),
                            ordner.filePath("KarlMaier 02.01.2022.vtr")));
        const TestDatenSatz zweiter = Satz("JÜRGEN", "WEISS", {1960, 5, 5}, {2024, 2, 2});
        const QString draussen = QDir(aussen.path()).filePath("alt.vtr");
        Schreiben(draussen, Kodiert(zweiter));
        QVERIFY(QFile::link(draussen, ordner.filePath("PaulaTeilmann 02.02.2024.vtr")));

        Auskunft::Bericht bericht;
        QVERIFY(Auskunft::Sammeln(ordner.filePath("Sicherung.vtr"), DatumAus({2026, 12, 13}), bericht).ok());
        QStringList zeilen;
        for (const Auskunft::Datei& datei : bericht.Dateien)
            zeilen << Auskunft::Texte::Zeile(datei).mid(0, 2).join(QLatin1Char('|'));
        QCOMPARE(zeilen, QStringList({"JürgenWeiß 01.01.2022.vtr|01.01.2022",
                                      "Verknüpfung auf " + QFileInfo(draussen).canonicalFilePath() + "|02.02.2024"}));
        QCOMPARE(bericht.Tests.size(), std::size_t(2));
        QCOMPARE(Auskunft::Texte::Name(bericht), QStringLiteral("Name: JÜRGEN WEISS"));
    }

    // The file given cannot be read: nothing gathered, the file and its reason named.
    void unlesbar() {
        QTemporaryDir verzeichnis;
        const QString datei = QDir(verzeichnis.path()).filePath("AnnaBerger 05.01.2026.vtr");
        Schreiben(datei, "kaputt\r\n");
        Auskunft::Bericht bericht;
        const Auskunft::Fehlschlag fehlschlag = Auskunft::Sammeln(datei, DatumAus({2026, 12, 13}), bericht);
        QCOMPARE(fehlschlag.Datei, datei);
        QCOMPARE(fehlschlag.Ergebnis.Fehler, int(Ergebnisdatei::EingabeHinterDateiende));
        QVERIFY(bericht.Dateien.empty());
    }
};

VENTREL_KERN_TEST_MAIN(TestAuskunftsdaten)
#include "tst_auskunftsdaten.moc"
