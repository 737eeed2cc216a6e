// The data-access report through the real program (ventrel --auskunft), without a display: one PDF
// holding the cover, one result page per test and the history's two pages, portrait then
// landscape; every file of the person on the cover; nothing of another person anywhere in it,
// though the folder holds another person and a namesake with another birthday; and no file of the
// person written over.
#include "PdfDrucker.h"
#include "Prozess.h"
#include "TestHilfe.h"

#include "app/AuskunftDruck.h"
#include "app/VerlaufStart.h"
#include "core/record/Befehlszeile.h"
#include "core/record/Regional.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TestDatenSatz Satz(const QString& vorname, const QString& nachname, const QDate& geburtstag, const QDate& test) {
    TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = DatumAus(geburtstag);
    satz.GeburtstagDatei = satz.Geburtstag;
    satz.TestDatum = DatumAus(test);
    // Each test a little different, so the history has something to show.
    satz.Punkte[3][4] = static_cast<std::uint16_t>(test.month() * 10);
    return satz;
}

// Writes the record under the name the program gives it; the name.
QString Ablegen(const QDir& ordner, const TestDatenSatz& satz) {
    const QString name = Ergebnisdatei::DateiName(satz);
    QFile datei(ordner.filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(Kodiert(satz)) <= 0)
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

ProzessLauf Auskunft(const QStringList& argumente, const QString& verzeichnis) {
    ProzessAufruf aufruf;
    aufruf.Befehl = QStringList{QStringLiteral(VENTREL_PROGRAMM)} + argumente;
    aufruf.Verzeichnis = verzeichnis;
    aufruf.Sekunden = 120;
    aufruf.OhneUmgebung = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    aufruf.Umgebung.insert(QStringLiteral("VENTREL_HEUTE"), QStringLiteral("2026-12-13"));
    return Ausfuehren(aufruf);
}

QString Text(const QString& pdf, int von, int bis) {
    return ProgrammAusgabe(QStringLiteral("pdftotext"),
                           {"-layout", "-f", QString::number(von), "-l", QString::number(bis), pdf, "-"});
}

} // namespace

class TestAuskunft : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the report back");
    }

    void bericht_data() {
        QTest::addColumn<int>("tests");
        QTest::newRow("one test") << 1;
        QTest::newRow("sixteen tests") << 16;
    }

    void bericht() {
        QFETCH(int, tests);
        QTemporaryDir verzeichnis;
        const QDir ordner(verzeichnis.path());
        const QDate geburtstag(1986, 11, 12);
        QStringList dateien;
        QList<QDate> tage;
        for (int i = 0; i < tests; ++i) {
            tage << QDate(2025, 1, 6).addDays(19 * i);
            dateien << Ablegen(ordner, Satz("Anna", "Berger", geburtstag, tage.last()));
        }
        // A file of the person's name that cannot be read: on the cover, marked.
        const QString kaputt = QStringLiteral("AnnaBerger 30.12.2026.vtr");
        QFile(ordner.filePath(kaputt)).open(QIODevice::WriteOnly);
        // A namesake with another birthday and another person.
        const QStringList fremde{Ablegen(ordner, Satz("Anna", "Berger", {1970, 1, 1}, {2025, 3, 3})),
                                 Ablegen(ordner, Satz("Anna", "Berger", {1970, 1, 1}, {2026, 4, 4})),
                                 Ablegen(ordner, Satz("Jürgen", "Weiß", {1985, 11, 12}, {2025, 5, 5}))};
        QMap<QString, QByteArray> vorher;
        for (const QString& name : ordner.entryList(QDir::Files))
            vorher.insert(name, DateiInhalt(ordner.filePath(name)));

        const ProzessLauf lauf = Auskunft({"--auskunft", "bericht.pdf", dateien.last()}, verzeichnis.path());
        QVERIFY2(lauf.Code == 0, qPrintable(Beschreibung(lauf)));
        QVERIFY2(ProgrammZeilen(lauf.Fehler).isEmpty(), qPrintable(lauf.Fehler));
        const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));

        // The cover, one page per test, the history's two pages; portrait, then landscape.
        const int seiten = 1 + tests + 2;
        const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "99", pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(seiten))), qPrintable(info));
        const QRegularExpression format(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+)"));
        int gezaehlt = 0;
        for (auto treffer = format.globalMatch(info); treffer.hasNext(); ++gezaehlt) {
            const QRegularExpressionMatch seite = treffer.next();
            const bool quer = seite.captured(2).toDouble() > seite.captured(3).toDouble();
            QVERIFY2(quer == (seite.captured(1).toInt() > 1 + tests), qPrintable(seite.captured(0)));
        }
        QCOMPARE(gezaehlt, seiten);

        // The cover names the person, the folder, the day, and lists every file of theirs.
        const QString deckblatt = Text(pdf, 1, 1);
        for (const QString& t :
             {QStringLiteral("Auskunft über gespeicherte Daten"), QStringLiteral("Name: Anna Berger"),
              QStringLiteral("Geburtstag: 12.11.1986"), QStringLiteral("Erstellt am: 13.12.2026"),
              QStringLiteral("Dateien dieser Person (%1)").arg(tests + 1),
              QStringLiteral("Was eine Ergebnisdatei enthält"), QDir::toNativeSeparators(ordner.path())})
            QVERIFY2(deckblatt.contains(t), qPrintable(t));
        for (const QString& name : dateien + QStringList{kaputt})
            QVERIFY2(deckblatt.contains(name), qPrintable(name));
        QVERIFY(deckblatt.contains(QRegularExpression(kaputt + QStringLiteral("\\s+nicht lesbar"))));

        // Each test's result page, oldest first.
        for (int i = 0; i < tests; ++i) {
            const QString seite = Text(pdf, 2 + i, 2 + i);
            QVERIFY(seite.contains(QStringLiteral("Ventrelblüten Test Ergebnis")));
            QVERIFY2(seite.contains(QStringLiteral("vom ") + tage[i].toString(QStringLiteral("dd.MM.yyyy"))),
                     qPrintable(seite));
        }
        // The oldest test's page word for word at the places of the page --pdf prints of its file.
        const ProzessLauf einzeln = Auskunft({"--pdf", "einzeln.pdf", dateien.first()}, verzeichnis.path());
        QVERIFY2(einzeln.Code == 0, qPrintable(Beschreibung(einzeln)));
        const auto woerter = [](const QString& datei, int seite) {
            const QString s = QString::number(seite);
            QStringList liste = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-bbox", "-f", s, "-l", s, datei, "-"})
                                    .split(QLatin1Char('\n'))
                                    .filter(QStringLiteral("<word "));
            return liste;
        };
        const QStringList seiteZwei = woerter(pdf, 2);
        QVERIFY(seiteZwei.size() > 50);
        QCOMPARE(seiteZwei, woerter(ordner.filePath(QStringLiteral("einzeln.pdf")), 1));
        QVERIFY(QFile::remove(ordner.filePath(QStringLiteral("einzeln.pdf"))));

        const QString verlauf = Text(pdf, 2 + tests, seiten);
        QCOMPARE(verlauf.count(QStringLiteral("Verlauf der Blütentests")), 2);
        QVERIFY(verlauf.contains(QStringLiteral("Geboren am: 12.11.1986")));

        // Nothing of the namesake or of the other person anywhere.
        const QString alles = Text(pdf, 1, seiten);
        for (const QString& fremd :
             fremde + QStringList{"Jürgen", "12.11.1985", "01.01.1970", "03.03.2025", "04.04.2026"})
            QVERIFY2(!alles.contains(fremd), qPrintable(fremd));

        // Every file as it was; the report beside them.
        for (auto datei = vorher.cbegin(); datei != vorher.cend(); ++datei)
            QCOMPARE(DateiInhalt(ordner.filePath(datei.key())), datei.value());
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden).size(), vorher.size() + 1);
    }

    // Through the printer's dialog, as the program prints it (Qt's printer writing PDF, two
    // copies): one document per copy, each with its portrait and landscape pages, and the
    // printer's orientation put back; a file that cannot be read is a message and prints nothing.
    void drucken() {
        VerlaufModulOrteSetzen({QStringLiteral(VENTREL_VERLAUF_MODUL)});
        QTemporaryDir verzeichnis;
        const QDir ordner(verzeichnis.path());
        const QString datei = ordner.filePath(Ablegen(ordner, Satz("Anna", "Berger", {1986, 11, 12}, {2026, 1, 5})));
        QTemporaryDir ausgabe;
        PdfDrucker drucker(ausgabe.path(), 2);
        QVERIFY(AuskunftDrucken(drucker, datei));
        QVERIFY2(Fake().Meldungen.isEmpty(), qPrintable(Fake().Texte().join('|')));
        QVERIFY(!drucker.Querformat());
        QCOMPARE(drucker.Dateien.size(), 2);
        for (const QString& pdf : drucker.Dateien) {
            const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "9", pdf});
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+4\\n")), qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Page\\s+2 size:\\s+595[.\\d]* x 842")), qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Page\\s+3 size:\\s+842[.\\d]* x 595")), qPrintable(info));
            QVERIFY(Text(pdf, 1, 1).contains(QFileInfo(datei).fileName()));
        }

        const QString fehlt = ordner.filePath(QStringLiteral("AnnaBerger 06.01.2026.vtr"));
        QVERIFY(!AuskunftDrucken(drucker, fehlt));
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Die Auskunft kann nicht erstellt werden: „%1“ kann nicht gelesen werden "
                                            "(%2). Fehler Nummer = 53")
                                 .arg(fehlt, Ergebnisdatei::Ursache(Ergebnisdatei::DateiNichtGefunden))});
        QCOMPARE(drucker.Dateien.size(), 2);
        VerlaufModulOrteSetzen({});
    }

    // Without the history plugin the report is made all the same, without the history's pages:
    // the cover and the result pages, and a message saying why the history is missing. Through the
    // printer's dialog, and by --auskunft of a program built without its plugin.
    void ohneVerlauf_data() {
        QTest::addColumn<bool>("befehlszeile");
        QTest::newRow("printed") << false;
        QTest::newRow("--auskunft") << true;
    }
    void ohneVerlauf() {
        QFETCH(bool, befehlszeile);
        QTemporaryDir verzeichnis;
        const QDir ordner(verzeichnis.path());
        Ablegen(ordner, Satz("Anna", "Berger", {1986, 11, 12}, {2026, 1, 5}));
        const QString datei = ordner.filePath(Ablegen(ordner, Satz("Anna", "Berger", {1986, 11, 12}, {2026, 2, 9})));
        QString pdf;
        QString fehlt;
        if (befehlszeile) {
            // The program and its library as a build folder holds them, the plugin left out.
            const QFileInfo gebaut(QStringLiteral(VENTREL_PROGRAMM));
            QTemporaryDir bau;
            const QString programm = bau.filePath(QStringLiteral("ventrel"));
            QVERIFY(QFile::copy(gebaut.filePath(), programm) &&
                    QFile::copy(gebaut.absolutePath() + QStringLiteral("/libventrel.so"),
                                bau.filePath(QStringLiteral("libventrel.so"))));
            ProzessAufruf aufruf;
            aufruf.Befehl = QStringList{programm, QStringLiteral("--auskunft"), QStringLiteral("bericht.pdf"), datei};
            aufruf.Verzeichnis = verzeichnis.path();
            aufruf.Sekunden = 120;
            aufruf.OhneUmgebung = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH"};
            aufruf.Umgebung.insert(QStringLiteral("VENTREL_HEUTE"), QStringLiteral("2026-12-13"));
            const ProzessLauf lauf = Ausfuehren(aufruf);
            QVERIFY2(lauf.Code == 0, qPrintable(Beschreibung(lauf)));
            const QStringList zeilen = ProgrammZeilen(lauf.Fehler);
            const QString anfang =
                QStringLiteral("ventrel: die Auskunft „bericht.pdf“ ist ohne die Seiten des Verlaufs "
                               "geschrieben, der Verlauf kann nicht geladen werden: ");
            QVERIFY2(!zeilen.isEmpty() && zeilen.first().startsWith(anfang), qPrintable(lauf.Fehler));
            // The places looked in: beside the program, and the installed folder.
            QVERIFY2(
                lauf.Fehler.contains(bau.filePath(QStringLiteral("libventrel_verlauf.so")) + QStringLiteral(" fehlt")),
                qPrintable(lauf.Fehler));
            pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
        } else {
            Fake().Leeren();
            fehlt = ordner.filePath(QStringLiteral("nirgends/libventrel_verlauf.so"));
            VerlaufModulOrteSetzen({fehlt});
            QTemporaryDir ausgabe;
            PdfDrucker drucker(ausgabe.path(), 1);
            QVERIFY(AuskunftDrucken(drucker, datei));
            VerlaufModulOrteSetzen({});
            QCOMPARE(Fake().Texte(),
                     QStringList{QStringLiteral("Die Auskunft ist ohne die Seiten des Verlaufs gedruckt, "
                                                "der Verlauf kann nicht geladen werden: %1 fehlt")
                                     .arg(fehlt)});
            QCOMPARE(drucker.Dateien.size(), 1);
            pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
            QVERIFY(QFile::copy(drucker.Dateien.first(), pdf));
        }
        // The cover and the two result pages, all portrait: no history page.
        const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "9", pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("size:\\s+842[.\\d]* x 595"))), qPrintable(info));
        QVERIFY(Text(pdf, 1, 1).contains(QStringLiteral("Auskunft über gespeicherte Daten")));
        QVERIFY(!Text(pdf, 1, 3).contains(QStringLiteral("Verlauf der Blütentests")));
    }

    // The report is never written over any file of the person, not only the one named; a file of
    // another person's is no file of the report (and --pdf's rules hold for it).
    void nieUeberDateienDerPerson() {
        QTemporaryDir verzeichnis;
        const QDir ordner(verzeichnis.path());
        const QString erste = Ablegen(ordner, Satz("Anna", "Berger", {1986, 11, 12}, {2026, 1, 5}));
        const QString zweite = Ablegen(ordner, Satz("Anna", "Berger", {1986, 11, 12}, {2026, 2, 9}));
        const QByteArray inhalt = DateiInhalt(ordner.filePath(zweite));

        const ProzessLauf lauf = Auskunft({"--auskunft", zweite, erste}, verzeichnis.path());
        QVERIFY2(lauf.Code == Befehlszeile::AusgangFalscherAufruf, qPrintable(Beschreibung(lauf)));
        QCOMPARE(ProgrammZeilen(lauf.Fehler),
                 QStringList{QStringLiteral("ventrel: „%1“ ist die Ergebnisdatei „%2“ selbst, sie wird nicht "
                                            "überschrieben")
                                 .arg(zweite, ordner.filePath(zweite))});
        QCOMPARE(DateiInhalt(ordner.filePath(zweite)), inhalt);
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden), QStringList({erste, zweite}));
    }
};

VENTREL_TEST_MAIN(TestAuskunft)
#include "tst_auskunft.moc"
