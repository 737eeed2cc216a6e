// The real program called with --pdf (and --auskunft where both must act alike), --help, --version
// and wrong arguments, without a display: the PDF's text, the exit codes, the messages on standard
// error, and that a failed call leaves no PDF and an earlier one unchanged.
#include "PdfDrucker.h"
#include "Prozess.h"
#include "TestHilfe.h"

#include "core/record/Befehlszeile.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The commands that write a PDF without a window: the same refusals, exit codes and saving.
constexpr const char* Befehle[] = {"--pdf", "--auskunft"};

struct Lauf {
    int code = -1;
    QString ausgabe;
    QString fehler;
};

// Runs the program in `verzeichnis` with no display and no runtime folder named (as under cron), so
// it must do without a window system.
Lauf Starten(const QStringList& argumente, const QString& verzeichnis) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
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
    TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
    satz.Vorname = QStringLiteral("Zoë");
    satz.Nachname = QStringLiteral("Quast-Öztürk");
    for (auto& zeile : satz.Punkte)
        zeile.fill(0);
    satz.Punkte[31][5] = 20;
    satz.Punkte[31][4] = 60;
    satz.Punkte[35][4] = 50;
    satz.Punkte[2][4] = 40;
    return Kodiert(satz);
}

void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// Every name in the directory, hidden ones and links included.
QStringList Eintraege(const QString& verzeichnis) {
    return QDir(verzeichnis)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The program with --pdf under a time guard (a message box that waits would hang it), no display
// named unless the case names one.
ProzessLauf PdfLauf(const QStringList& argumente, const QString& verzeichnis, ProzessAufruf aufruf = {}) {
    aufruf.Befehl = QStringList{QStringLiteral(VENTREL_PROGRAMM)} + argumente;
    if (aufruf.Verzeichnis.isEmpty())
        aufruf.Verzeichnis = verzeichnis;
    aufruf.Sekunden = 60;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!aufruf.Umgebung.contains(QString::fromLatin1(name)))
            aufruf.OhneUmgebung << QString::fromLatin1(name);
    return Ausfuehren(aufruf);
}

// Every flush to disk of the program fails with `fehler` (tests/common/Flushfehler.cpp).
void FlushFehlerEinsetzen(ProzessAufruf& aufruf, int fehler) {
    aufruf.Umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VENTREL_FLUSHFEHLER));
    aufruf.Umgebung.insert(QStringLiteral("VENTREL_FLUSH_FEHLER"), QString::number(fehler));
    // A sanitizer build wants its runtime first; the stand-in for the flush comes before it.
    aufruf.Umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                           qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
}

// A small tmpfs mounted for the test's life, where the system allows it.
class KleinerDatentraeger {
public:
    explicit KleinerDatentraeger(qint64 bytes) {
        const QByteArray optionen = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_ok = m_dir.isValid() &&
               ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, optionen.constData()) == 0;
    }
    ~KleinerDatentraeger() {
        if (m_ok)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool ok() const { return m_ok; }
    QString Pfad(const QString& name) const { return m_dir.filePath(name); }
    QString Wurzel() const { return m_dir.path(); }

    // Fills the disk with one file until nothing more fits, then gives `frei` bytes back.
    bool Fuellen(qint64 frei) {
        QFile fueller(Pfad(QStringLiteral("fueller")));
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (fueller.write(block) == block.size()) {
        }
        fueller.close();
        return frei == 0 || fueller.resize(qMax<qint64>(0, fueller.size() - frei));
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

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

    // The page's every word at its place: the text boxes pdftotext reads from the PDF, compared
    // line by line with those of a page kept from an earlier build. A change of a text, a column
    // width, a row height or a position on the page shows here.
    void textkaesten_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("alles");
        QTest::addColumn<QString>("kaesten");
        QTest::newRow("standard page, no birthday") << "ohne_geburtstag.vtr" << false << "seite_ohne_geburtstag.bbox";
        QTest::newRow("with the diagnosis section") << "juergen_weiss.vtr" << true << "seite_juergen_weiss_alles.bbox";
    }

    void textkaesten() {
        QFETCH(QString, fixture);
        QFETCH(bool, alles);
        QFETCH(QString, kaesten);

        QTemporaryDir verzeichnis;
        QStringList argumente{"--pdf", "aus.pdf", QStringLiteral(VENTREL_TESTDATEN "/") + fixture};
        if (alles)
            argumente.append(QStringLiteral("--alles"));
        const Lauf lauf = Starten(argumente, verzeichnis.path());
        QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));

        const QString html =
            ProgrammAusgabe(QStringLiteral("pdftotext"), {"-bbox", verzeichnis.filePath("aus.pdf"), "-"});
        QStringList gelesen;
        for (const QString& zeile : html.split(QLatin1Char('\n'))) {
            const QString rein = zeile.trimmed();
            if (rein.startsWith(QLatin1String("<page ")) || rein.startsWith(QLatin1String("<word ")))
                gelesen.append(rein);
        }
        const QStringList erwartet = QString::fromUtf8(DateiInhalt(QStringLiteral(VENTREL_TESTDATEN "/") + kaesten))
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(gelesen.size(), erwartet.size());
        for (qsizetype i = 0; i < erwartet.size(); ++i)
            QCOMPARE(gelesen[i], erwartet[i]);
    }

    // The file given cannot be read: exit 1 with the reason, for --pdf and for --auskunft (which
    // reads it to know whose report it makes).
    void fehler_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QByteArray>("datei"); // empty with ohneDatei: no file at all
        QTest::addColumn<bool>("ohneDatei");
        QTest::addColumn<QString>("meldung");

        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        for (const char* befehl : Befehle) {
            const auto zeile = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", befehl, name) << befehl;
            };
            zeile("cut inside the record") << gold.left(gold.indexOf("Centaury")) << false
                                           << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 62, Zeile 46";
            zeile("letter in a number line") << MitZeile(gold, 10, " 6O ") << false
                                             << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 13, Zeile 10";
            zeile("points out of range") << MitZeile(gold, 9, " 256 ") << false
                                         << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 6, Zeile 9";
            zeile("empty file") << QByteArray() << false
                                << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 62, Zeile 1";
            zeile("no such file") << QByteArray() << true
                                  << "„test.vtr“ kann nicht gelesen werden: Fehler Nummer = 53 (nicht vorhanden)\n";
        }
    }

    void fehler() {
        QFETCH(QString, befehl);
        QFETCH(QByteArray, datei);
        QFETCH(bool, ohneDatei);
        QFETCH(QString, meldung);

        QTemporaryDir verzeichnis;
        if (!ohneDatei)
            Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), datei);
        Schreiben(verzeichnis.filePath(QStringLiteral("alt.pdf")), "alt");
        for (const QString& ausgabe : {QStringLiteral("neu.pdf"), QStringLiteral("alt.pdf")}) {
            const Lauf lauf = Starten({befehl, ausgabe, "test.vtr"}, verzeichnis.path());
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

    // An output that is the result file itself, by any spelling or link, or that no regular
    // file can stand for: exit 2 with the reason, and nothing written; for --pdf and --auskunft.
    void ausgabeVerboten_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("grund");
        const QString selbst = QStringLiteral("ist die Ergebnisdatei „test.vtr“ selbst, sie wird nicht überschrieben");
        const QString verzeichnis = QStringLiteral("ist ein Verzeichnis, keine PDF-Datei");
        const QString ungewoehnlich =
            QStringLiteral("ist keine gewöhnliche Datei, dort wird keine PDF-Datei geschrieben");
        for (const char* befehl : Befehle) {
            const auto zeile = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", befehl, name) << befehl;
            };
            zeile("the input") << "test.vtr" << selbst;
            zeile("another spelling") << "./test.vtr" << selbst;
            zeile("through a subdirectory") << "ordner/../test.vtr" << selbst;
            zeile("absolute") << "@/test.vtr" << selbst;
            zeile("a link to the input") << "verweis.pdf" << selbst;
            zeile("a hard link to the input") << "hart.pdf" << selbst;
            zeile("a directory") << "ordner" << verzeichnis;
            zeile("a directory, with slash") << "ordner/" << verzeichnis;
            zeile("a link to a directory") << "zumordner.pdf" << verzeichnis;
            zeile("a device") << "/dev/null" << ungewoehnlich;
            zeile("a pipe") << "rohr.pdf" << ungewoehnlich;
        }
        // The client list as CSV: never over a result file of the folder it lists, nor where no
        // regular file can stand.
        const auto liste = [&](const char* name) -> QTestData& {
            return QTest::addRow("--klientenliste: %s", name) << "--klientenliste";
        };
        const QString listeSelbst =
            QStringLiteral("ist die Ergebnisdatei „@/test.vtr“ selbst, sie wird nicht überschrieben");
        liste("a result file") << "test.vtr" << listeSelbst;
        liste("a link to one") << "verweis.pdf" << listeSelbst;
        liste("a directory") << "ordner" << QStringLiteral("ist ein Verzeichnis, keine CSV-Datei");
        liste("a pipe") << "rohr.pdf"
                        << QStringLiteral("ist keine gewöhnliche Datei, dort wird keine CSV-Datei geschrieben");
    }
    void ausgabeVerboten() {
        QFETCH(QString, befehl);
        QFETCH(QString, ausgabe);
        QFETCH(QString, grund);
        QTemporaryDir verzeichnis;
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), gold);
        QVERIFY(QDir(verzeichnis.path()).mkdir(QStringLiteral("ordner")));
        QVERIFY(QFile::link(QStringLiteral("test.vtr"), verzeichnis.filePath(QStringLiteral("verweis.pdf"))));
        QVERIFY(QFile::link(QStringLiteral("ordner"), verzeichnis.filePath(QStringLiteral("zumordner.pdf"))));
        QCOMPARE(::link(QFile::encodeName(verzeichnis.filePath(QStringLiteral("test.vtr"))).constData(),
                        QFile::encodeName(verzeichnis.filePath(QStringLiteral("hart.pdf"))).constData()),
                 0);
        QCOMPARE(::mkfifo(QFile::encodeName(verzeichnis.filePath(QStringLiteral("rohr.pdf"))).constData(), 0644), 0);
        ausgabe.replace(QLatin1Char('@'), verzeichnis.path());
        const QStringList vorher = Eintraege(verzeichnis.path());

        grund.replace(QLatin1Char('@'), QDir(verzeichnis.path()).canonicalPath());
        const ProzessLauf lauf =
            PdfLauf(befehl == QLatin1String("--klientenliste") ? QStringList{befehl, ausgabe}
                                                               : QStringList{befehl, ausgabe, "test.vtr"},
                    verzeichnis.path());
        QVERIFY2(lauf.Code == Befehlszeile::AusgangFalscherAufruf, qPrintable(Beschreibung(lauf)));
        QCOMPARE(ProgrammZeilen(lauf.Fehler), QStringList{QStringLiteral("ventrel: „%1“ %2").arg(ausgabe, grund)});
        QCOMPARE(Eintraege(verzeichnis.path()), vorher);
        QVERIFY(QDir(verzeichnis.filePath(QStringLiteral("ordner"))).isEmpty());
        QCOMPARE(DateiInhalt(verzeichnis.filePath(QStringLiteral("test.vtr"))), gold);
        QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());
    }

    // No room for the PDF: exit 1 with the reason, the earlier PDF byte-identical, no temporary
    // file. A small tmpfs where the test may mount one; everywhere, "no space" injected into the
    // flush to disk, and a file size limit, which cuts the page already while it is made: error 61
    // as for a full disk.
    void vollerDatentraeger_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung"); // @: the PDF's path
        const QString voll = Befehlszeile::SchreibfehlerText(QStringLiteral("@"), Ergebnisdatei::DatentraegerVoll);
        QTest::newRow("tmpfs nearly full") << "fast" << voll;
        QTest::newRow("tmpfs full") << "voll" << voll;
        QTest::newRow("no space on flushing") << "flush" << voll;
        QTest::newRow("file size limit") << "grenze" << voll;
    }
    void vollerDatentraeger() {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        QTemporaryDir verzeichnis;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), Fixture(QStringLiteral("juergen_weiss.vtr")));
        const QString eingabe = verzeichnis.filePath(QStringLiteral("test.vtr"));
        // An earlier PDF of a different record, so a replaced one would show.
        Schreiben(verzeichnis.filePath(QStringLiteral("drei.vtr")), DreiBlueten());
        const ProzessLauf erster = PdfLauf({"--pdf", "alt.pdf", "drei.vtr"}, verzeichnis.path());
        QVERIFY2(erster.Code == 0, qPrintable(Beschreibung(erster)));
        const QByteArray alt = DateiInhalt(verzeichnis.filePath(QStringLiteral("alt.pdf")));
        QVERIFY(alt.startsWith("%PDF"));

        ProzessAufruf aufruf;
        QString ziel;
        QString ordner;
        std::unique_ptr<KleinerDatentraeger> klein;
        if (art == QLatin1String("grenze") || art == QLatin1String("flush")) {
            ordner = verzeichnis.path();
            ziel = verzeichnis.filePath(QStringLiteral("alt.pdf"));
            if (art == QLatin1String("grenze"))
                aufruf.DateiGrenze = 4096;
            else
                FlushFehlerEinsetzen(aufruf, ENOSPC);
        } else {
            klein = std::make_unique<KleinerDatentraeger>(4 * alt.size());
            if (!klein->ok())
                QSKIP("no tmpfs can be mounted here; the file size limit stands in");
            ordner = klein->Wurzel();
            ziel = klein->Pfad(QStringLiteral("alt.pdf"));
            Schreiben(ziel, alt);
            QVERIFY(klein->Fuellen(art == QLatin1String("fast") ? alt.size() / 2 : 0));
        }
        const QStringList vorher = Eintraege(ordner);

        const ProzessLauf lauf = PdfLauf({"--pdf", ziel, eingabe}, verzeichnis.path(), aufruf);
        QVERIFY2(lauf.Code == Befehlszeile::AusgangFehler, qPrintable(Beschreibung(lauf)));
        QCOMPARE(ProgrammZeilen(lauf.Fehler), QStringList{meldung.replace(QLatin1Char('@'), ziel)});
        QCOMPARE(DateiInhalt(ziel), alt);
        QCOMPARE(Eintraege(ordner), vorher);
    }

    // A flush to disk that fails (an I/O error injected into the real program) is a failure too.
    void flushFehlschlag_data() {
        QTest::addColumn<QString>("befehl");
        for (const char* befehl : Befehle)
            QTest::newRow(befehl) << befehl;
    }
    void flushFehlschlag() {
        QFETCH(QString, befehl);
        QTemporaryDir verzeichnis;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), Fixture(QStringLiteral("juergen_weiss.vtr")));
        Schreiben(verzeichnis.filePath(QStringLiteral("aus.pdf")), "alt");
        const QStringList vorher = Eintraege(verzeichnis.path());
        ProzessAufruf aufruf;
        FlushFehlerEinsetzen(aufruf, EIO);
        const ProzessLauf lauf = PdfLauf({befehl, "aus.pdf", "test.vtr"}, verzeichnis.path(), aufruf);
        QVERIFY2(lauf.Code == Befehlszeile::AusgangFehler, qPrintable(Beschreibung(lauf)));
        QCOMPARE(ProgrammZeilen(lauf.Fehler),
                 QStringList{Befehlszeile::SchreibfehlerText(QStringLiteral("aus.pdf"), Ergebnisdatei::Geraetefehler)});
        QCOMPARE(DateiInhalt(verzeichnis.filePath(QStringLiteral("aus.pdf"))), QByteArray("alt"));
        QCOMPARE(Eintraege(verzeichnis.path()), vorher);
    }

    // A PDF written again keeps its permissions (these pages hold health data); a new one gets
    // those of any new file.
    void rechteBleiben_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("vorher"); // -1: no earlier PDF
        QTest::addColumn<int>("nachher");
        for (const char* befehl : Befehle) {
            QTest::addRow("%s: new", befehl) << befehl << -1 << 0644;
            QTest::addRow("%s: private", befehl) << befehl << 0600 << 0600;
            QTest::addRow("%s: group may read", befehl) << befehl << 0640 << 0640;
        }
    }
    void rechteBleiben() {
        QFETCH(QString, befehl);
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QTemporaryDir verzeichnis;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), Fixture(QStringLiteral("juergen_weiss.vtr")));
        const QString pdf = verzeichnis.filePath(QStringLiteral("aus.pdf"));
        if (vorher >= 0) {
            Schreiben(pdf, "alt");
            QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), mode_t(vorher)), 0);
        }
        const ProzessLauf lauf = PdfLauf({befehl, "aus.pdf", "test.vtr"}, verzeichnis.path());
        QVERIFY2(lauf.Code == 0, qPrintable(Beschreibung(lauf)));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), nachher);
        QVERIFY(DateiInhalt(pdf).startsWith("%PDF"));
    }

    // Nobody else can open the temporary file at any moment: seen from outside while the save is
    // held in its flush to disk, it holds the whole page and is private (0600), whatever the
    // permissions the PDF gets once it is complete.
    void zwischendateiPrivat_data() {
        QTest::addColumn<int>("vorher"); // -1: no earlier PDF
        QTest::addColumn<int>("nachher");
        QTest::newRow("new") << -1 << 0644;
        QTest::newRow("group may read") << 0640 << 0640;
        QTest::newRow("open to all") << 0666 << 0666;
    }
    void zwischendateiPrivat() {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QTemporaryDir verzeichnis;
        QTemporaryDir signale;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), Fixture(QStringLiteral("juergen_weiss.vtr")));
        const QString pdf = verzeichnis.filePath(QStringLiteral("aus.pdf"));
        if (vorher >= 0) {
            Schreiben(pdf, "alt");
            QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), mode_t(vorher)), 0);
        }
        const QString halt = signale.filePath(QStringLiteral("halt"));

        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            umgebung.remove(QString::fromLatin1(name));
        umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VENTREL_FLUSHFEHLER));
        umgebung.insert(QStringLiteral("VENTREL_FLUSH_HALT"), halt);
        umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                        qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        prozess.setProcessEnvironment(umgebung);
        prozess.setWorkingDirectory(verzeichnis.path());
        prozess.setChildProcessModifier([] { ::umask(022); });
        prozess.start(QStringLiteral(VENTREL_PROGRAMM), {"--pdf", "aus.pdf", "test.vtr"});
        const auto ende = qScopeGuard([&] {
            QFile::remove(halt);
            prozess.waitForFinished(60000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(halt) || prozess.state() == QProcess::NotRunning, 60000);
        QVERIFY2(QFileInfo::exists(halt), prozess.readAllStandardError().constData());

        const QStringList zwischen =
            QDir(verzeichnis.path()).entryList({QStringLiteral(".ventrel-*.tmp")}, QDir::Files | QDir::Hidden);
        QCOMPARE(zwischen.size(), 1);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(verzeichnis.filePath(zwischen.first())).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), 0600);
        QVERIFY(DateiInhalt(verzeichnis.filePath(zwischen.first())).startsWith("%PDF"));

        QVERIFY(QFile::remove(halt));
        QVERIFY(prozess.waitForFinished(60000));
        QCOMPARE(prozess.exitCode(), 0);
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), nachher);
        QVERIFY(DateiInhalt(pdf).startsWith("%PDF"));
        QCOMPARE(Eintraege(verzeichnis.path()), QStringList({"aus.pdf", "test.vtr"}));
    }

    // Wherever it is started and whatever display is named, --pdf needs no window system, shows
    // no message box and ends with an exit code; a relative name in a working directory that is
    // gone cannot be found, and the reason says so.
    void umgebungen_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("absolut");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung"); // a line of standard error, "" for none expected
        QTest::newRow("X display unreachable") << "display" << false << 0 << "";
        QTest::newRow("Wayland display unreachable") << "wayland" << false << 0 << "";
        QTest::newRow("xcb asked for, display unreachable") << "xcb" << false << 0 << "";
        QTest::newRow("working directory deleted") << "geloescht" << true << 0 << "";
        QTest::newRow("working directory deleted, relative input")
            << "geloescht" << false << 1
            << "ventrel: „test.vtr“ kann nicht gelesen werden: Fehler Nummer = 53 (nicht vorhanden)";
        QTest::newRow("working directory unreadable") << "unlesbar" << true << 0 << "";
    }
    void umgebungen() {
        QFETCH(QString, art);
        QFETCH(bool, absolut);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QTemporaryDir verzeichnis;
        Schreiben(verzeichnis.filePath(QStringLiteral("test.vtr")), Fixture(QStringLiteral("juergen_weiss.vtr")));
        const QString start = verzeichnis.filePath(QStringLiteral("start"));
        QVERIFY(QDir().mkdir(start));
        const QString ausgabe = verzeichnis.filePath(QStringLiteral("aus.pdf"));
        const QString eingabe = absolut ? verzeichnis.filePath(QStringLiteral("test.vtr")) : QStringLiteral("test.vtr");

        ProzessAufruf aufruf;
        aufruf.Verzeichnis = start;
        if (art == QLatin1String("display") || art == QLatin1String("xcb"))
            aufruf.Umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
        if (art == QLatin1String("xcb"))
            aufruf.Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (art == QLatin1String("wayland"))
            aufruf.Umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-99"));
        if (art == QLatin1String("display") || art == QLatin1String("xcb") || art == QLatin1String("wayland")) {
            aufruf.Verzeichnis = verzeichnis.path();
            QVERIFY(QDir().rmdir(start));
        }
        aufruf.VerzeichnisLoeschen = art == QLatin1String("geloescht");
        if (art == QLatin1String("unlesbar")) {
            QCOMPARE(::chmod(QFile::encodeName(start).constData(), 0300), 0);
            aufruf.OhneRootLeserechte = true;
        }
        const auto zurueck = qScopeGuard([&] { ::chmod(QFile::encodeName(start).constData(), 0755); });

        const ProzessLauf lauf = PdfLauf({"--pdf", ausgabe, eingabe}, verzeichnis.path(), aufruf);
        if (lauf.RechteFehlen)
            QSKIP("running as root without the right to give up reading rights");
        QVERIFY2(!lauf.Gehangen && lauf.Code == code, qPrintable(Beschreibung(lauf)));
        // A run that succeeds says nothing: no screen of the program is made, so none reports
        // a working directory that is gone.
        if (meldung.isEmpty())
            QVERIFY2(ProgrammZeilen(lauf.Fehler).isEmpty(), qPrintable(lauf.Fehler));
        else
            QVERIFY2(ProgrammZeilen(lauf.Fehler).contains(meldung), qPrintable(lauf.Fehler));
        QCOMPARE(DateiInhalt(ausgabe).startsWith("%PDF"), code == 0);
        QVERIFY(!QFileInfo::exists(start) || Eintraege(start).isEmpty());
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
        QTest::newRow("auskunft without a file") << QStringList{"--auskunft", "aus.pdf"} << 2 << ""
                                                 << "ventrel: --auskunft braucht eine Ergebnisdatei der Person";
        QTest::newRow("auskunft without its PDF") << QStringList{"test.vtr", "--auskunft"} << 2 << ""
                                                  << "ventrel: nach --auskunft fehlt der Name der PDF-Datei";
        QTest::newRow("auskunft with pdf")
            << QStringList{"--auskunft", "a.pdf", "--pdf", "b.pdf", "test.vtr"} << 2 << ""
            << "ventrel: --pdf und --auskunft können nicht zusammen genannt werden";
        QTest::newRow("pdf directory missing")
            << QStringList{"--pdf", "fehlt/aus.pdf", VENTREL_TESTDATEN "/juergen_weiss.vtr"} << 1 << ""
            << "ventrel: „fehlt/aus.pdf“ kann nicht geschrieben werden";
    }

    // A run that succeeds says nothing: no note of the toolkit's (the missing runtime folder under
    // cron) on standard error.
    void pdfStill() {
        QTemporaryDir verzeichnis;
        const Lauf lauf = Starten({"--pdf", "aus.pdf", VENTREL_TESTDATEN "/juergen_weiss.vtr"}, verzeichnis.path());
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
        QVERIFY2(lauf.ausgabe.isEmpty(), qPrintable(lauf.ausgabe));
        QVERIFY(DateiInhalt(verzeichnis.filePath(QStringLiteral("aus.pdf"))).startsWith("%PDF"));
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
