// The real program called with --pdf, --help, --version and wrong arguments, without a display:
// the PDF's text, the exit codes, the messages on standard error, and that a failed call leaves
// no PDF and an earlier one unchanged.
#include "PdfDrucker.h"
#include "TestHilfe.h"

#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Lauf {
    int code = -1;
    QString ausgabe;
    QString fehler;
};

// Runs the program in `verzeichnis` with no display named, so it must do without a window system.
Lauf Starten(const QStringList& argumente, const QString& verzeichnis) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(verzeichnis);
    prozess.start(QStringLiteral(VENTREL_PROGRAMM), argumente);
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return {};
    return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardOutput()),
            QString::fromUtf8(prozess.readAllStandardError())};
}

// A record unlike the fixtures: other names, and only three essences with points, all from the
// zodiac column and group 4, so the ranking holds exactly those three.
QByteArray DreiBlueten() {
    TestDatenSatz satz;
    if (!Ergebnisdatei::Dekodieren(Fixture(QStringLiteral("juergen_weiss.vtr")), satz).ok())
        qFatal("fixture unreadable");
    satz.Vorname = QStringLiteral("Zoë");
    satz.Nachname = QStringLiteral("Quast-Öztürk");
    for (auto& zeile : satz.Punkte)
        zeile.fill(0);
    satz.Punkte[31][5] = 20;
    satz.Punkte[31][4] = 60;
    satz.Punkte[35][4] = 50;
    satz.Punkte[2][4] = 40;
    QByteArray bytes;
    if (!Ergebnisdatei::Kodieren(satz, bytes).ok())
        qFatal("record not written");
    return bytes;
}

void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

} // namespace

class TestPdfBefehl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the PDF files back");
    }

    void pdf_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("alles");
        QTest::addColumn<QStringList>("texte");     // in this order on the page
        QTest::addColumn<QStringList>("ohneTexte"); // nowhere in the PDF

        const QString label = QStringLiteral("Aufkleber zum ausschneiden für die Flasche");
        const QString diagnose = QStringLiteral("Diagnose- und Auswertediagramm");
        QTest::newRow("with birthday") << Fixture(QStringLiteral("juergen_weiss.vtr")) << false
                                       << QStringList{label,
                                                      "Jürgen",
                                                      "Weiß",
                                                      "am 12.11.1985",
                                                      "Skorpion",
                                                      "1 23 Olive 410",
                                                      "2 21 Mustard 197",
                                                      "6 22 Oak 164"}
                                       << QStringList{diagnose};
        QTest::newRow("without birthday, everything")
            << Fixture(QStringLiteral("ohne_geburtstag.vtr")) << true
            << QStringList{label, "Änne", "Ohnegeburtstag", "kein Sternzeichen", "1 23 Olive 410", diagnose, "Agrimony"}
            << QStringList{};
        QTest::newRow("three essences")
            << DreiBlueten() << false
            << QStringList{label, "Zoë", "Quast-Öztürk", "1 31 Vervain 80", "2 35 White Chestnut 50", "3 2 Aspen 40"}
            << QStringList{"Olive", diagnose};
    }

    void pdf() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, alles);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, ohneTexte);

        QTemporaryDir verzeichnis;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), datei);
        // An earlier PDF of the same name is replaced.
        Schreiben(verzeichnis.filePath(QStringLiteral("aus.pdf")), "alt");
        QStringList argumente{"--pdf", "aus.pdf", "test.vtr"};
        if (alles)
            argumente.append(QStringLiteral("--alles"));
        const Lauf lauf = Starten(argumente, verzeichnis.path());
        QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
        QVERIFY(lauf.ausgabe.isEmpty());

        const QString pdf = verzeichnis.filePath(QStringLiteral("aus.pdf"));
        QVERIFY(ProgrammAusgabe(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // Words joined by single blanks, so grid rows read as one line of text.
        const QString text = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-layout", pdf, "-"})
                                 .simplified()
                                 .replace(QStringLiteral("\n"), " ");
        for (const QString& t : texte)
            QVERIFY2(text.contains(t), qPrintable(t));
        for (const QString& t : ohneTexte)
            QVERIFY2(!text.contains(t), qPrintable(t));
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"aus.pdf", "test.vtr"}));
    }

    void fehler_data() {
        QTest::addColumn<QByteArray>("datei"); // empty with ohneDatei: no file at all
        QTest::addColumn<bool>("ohneDatei");
        QTest::addColumn<QString>("meldung");

        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        QTest::newRow("cut inside the record") << gold.left(gold.indexOf("Centaury")) << false
                                               << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 62, Zeile 46";
        QTest::newRow("letter in a number line")
            << MitZeile(gold, 10, " 6O ") << false
            << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 13, Zeile 10";
        QTest::newRow("points out of range") << MitZeile(gold, 9, " 256 ") << false
                                             << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 6, Zeile 9";
        QTest::newRow("empty file") << QByteArray() << false
                                    << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 62, Zeile 1";
        QTest::newRow("no such file") << QByteArray() << true
                                      << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 53\n";
    }

    void fehler() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, ohneDatei);
        QFETCH(QString, meldung);

        QTemporaryDir verzeichnis;
        if (!ohneDatei)
            Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), datei);
        Schreiben(verzeichnis.filePath(QStringLiteral("alt.pdf")), "alt");
        for (const QString& ausgabe : {QStringLiteral("neu.pdf"), QStringLiteral("alt.pdf")}) {
            const Lauf lauf = Starten({"--pdf", ausgabe, "test.vtr"}, verzeichnis.path());
            QCOMPARE(lauf.code, 1);
            QVERIFY2(lauf.fehler.contains(QStringLiteral("ventrel: ") + meldung), qPrintable(lauf.fehler));
        }
        QStringList dateien{"alt.pdf"};
        if (!ohneDatei)
            dateien.append(QStringLiteral("test.vtr"));
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files | QDir::Hidden), dateien);
        QFile alt(verzeichnis.filePath(QStringLiteral("alt.pdf")));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), QByteArray("alt"));
    }

    void ohneFenster_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Aufruf: ventrel [DATEI.vtr]"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Ventrel-Blütentest 1."
                                 << "";
        QTest::newRow("two files") << QStringList{"a.vtr", "b.vtr"} << 2 << ""
                                   << "ventrel: nur eine Ergebnisdatei kann geöffnet werden";
        QTest::newRow("unknown option") << QStringList{"--drucken"} << 2 << ""
                                        << "ventrel: unbekannte Option „--drucken“\nMehr mit „ventrel --help“.";
        QTest::newRow("pdf directory missing")
            << QStringList{"--pdf", "fehlt/aus.pdf", VENTREL_TESTDATEN "/juergen_weiss.vtr"} << 1 << ""
            << "ventrel: „fehlt/aus.pdf“ kann nicht geschrieben werden";
    }

    void ohneFenster() {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);

        QTemporaryDir verzeichnis;
        const Lauf lauf = Starten(argumente, verzeichnis.path());
        QCOMPARE(lauf.code, code);
        if (ausgabe.isEmpty())
            QVERIFY2(lauf.ausgabe.isEmpty(), qPrintable(lauf.ausgabe));
        else
            QVERIFY2(lauf.ausgabe.startsWith(ausgabe), qPrintable(lauf.ausgabe));
        if (!fehler.isEmpty())
            QVERIFY2(lauf.fehler.contains(fehler), qPrintable(lauf.fehler));
        QVERIFY(QDir(verzeichnis.path()).isEmpty());
    }
};

VENTREL_TEST_MAIN(TestPdfBefehl)
#include "tst_pdfbefehl.moc"
