// Every door through which a file comes into the program, tried with hostile inputs: the browser's
// "&Einlesen", the file named on the command line, --pdf and the history scan. Each case runs in a
// child process under a time guard (a door that blocks fails the case instead of stalling the
// run), and its peak memory is held against that of the same door reading a good file.
//
// The browser, the command-line file and the history run inside this program, started again as a
// child with "--tor DOOR PATH"; --pdf is the real program.
#include "Prozess.h"
#include "TestHilfe.h"

#include "app/ProgrammAblauf.h"
#include "core/history/Verlauf.h"
#include "core/record/Befehlszeile.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmDateilesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- The doors, as the child runs them ----

// The browser lists only regular files and links to nothing, so a pipe, device or directory is
// put in place between the listing and the reading, as anyone sharing the folder could do.
int BrowserTor(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString beiseite = info.absolutePath() + QStringLiteral("/.beiseite");
    const bool tauschen =
        std::rename(QFile::encodeName(pfad).constData(), QFile::encodeName(beiseite).constData()) == 0;
    if (tauschen) {
        QFile platzhalter(pfad);
        if (!platzhalter.open(QIODevice::WriteOnly))
            return 3;
    }
    QDir::setCurrent(info.absolutePath());
    frmDateilesen* browser = Bildschirme::Zeigen<frmDateilesen>();
    auto* liste = Kind<QListWidget>(browser, "File");
    const QList<QListWidgetItem*> treffer = liste->findItems(info.fileName(), Qt::MatchExactly);
    if (treffer.isEmpty())
        return 4;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
    if (tauschen) {
        QFile::remove(pfad);
        if (std::rename(QFile::encodeName(beiseite).constData(), QFile::encodeName(pfad).constData()) != 0)
            return 5;
    }
    QTest::mouseClick(Kind<QPushButton>(browser, "KeyEinlesen"), Qt::LeftButton);
    return 0;
}

int StartdateiTor(const QString& pfad) {
    Fake().Antworten.enqueue(MeldungAntwort::Abbrechen);
    ProgrammAblauf::DateiOeffnen(pfad);
    return 0;
}

int VerlaufTor(const QString& pfad) {
    const Verlauf::Vergleich v = Verlauf::AusVerzeichnis(QFileInfo(pfad).absolutePath(), QStringLiteral("Jürgen"),
                                                         QStringLiteral("Weiß"), DatumAus(QDate(1985, 11, 12)));
    QTextStream aus(stdout);
    aus << "Tests: " << v.Spalten.size() << "\n";
    for (const QString& zeile : Verlauf::UebersprungenTexte(v))
        aus << zeile << "\n";
    return 0;
}

// Runs one door on `pfad`; the message boxes it showed go to standard output, one per line.
int TorPruefen(const QString& tuer, const QString& pfad) {
    int code = 2;
    if (tuer == QLatin1String("browser"))
        code = BrowserTor(pfad);
    else if (tuer == QLatin1String("startdatei"))
        code = StartdateiTor(pfad);
    else if (tuer == QLatin1String("verlauf"))
        code = VerlaufTor(pfad);
    QTextStream aus(stdout);
    for (const QString& text : Fake().Texte())
        aus << text << "\n";
    Bildschirme::AlleVerwerfen();
    return code;
}

// ---- The table ----

const char* const Tueren[] = {"browser", "startdatei", "pdf", "verlauf"};

QString Lesefehler(int nummer) {
    return QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = %1").arg(nummer);
}

// Makes the hostile entry `name` in `dir`; false when it cannot be made here.
bool Anlegen(const QString& art, const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    if (art == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0644) == 0;
    if (art == QLatin1String("null"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (art == QLatin1String("gross")) {
        QFile datei(pfad);
        // Sparse: a gigabyte on paper, nothing on the disk.
        return datei.open(QIODevice::WriteOnly) && datei.resize(qint64(1) << 30);
    }
    if (art == QLatin1String("gesperrt")) {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(Fixture(QStringLiteral("juergen_weiss.vtr"))) > 0 &&
               ::chmod(name.constData(), 0) == 0;
    }
    if (art == QLatin1String("leer"))
        return ::symlink("nirgends.vtr", name.constData()) == 0;
    if (art == QLatin1String("verzeichnis"))
        return QDir().mkdir(pfad);
    return false;
}

struct Probe {
    QTemporaryDir dir;
    QString gut;
    Probe() {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        gut = dir.filePath(QStringLiteral("gut.vtr"));
        QFile datei(gut);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(Fixture(QStringLiteral("juergen_weiss.vtr"))) <= 0)
            qFatal("no good file");
    }
};

ProzessLauf TorLaufen(const QString& tuer, const QString& pfad, bool ohneLeserechte) {
    ProzessAufruf aufruf;
    aufruf.Sekunden = 60;
    aufruf.OhneRootLeserechte = ohneLeserechte;
    aufruf.Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    aufruf.Verzeichnis = QFileInfo(pfad).absolutePath();
    if (tuer == QLatin1String("pdf"))
        aufruf.Befehl = QStringList{QStringLiteral(VENTREL_PROGRAMM), QStringLiteral("--pdf"),
                                    QFileInfo(pfad).absolutePath() + QStringLiteral("/aus.pdf"), pfad};
    else
        aufruf.Befehl = QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--tor"), tuer, pfad};
    return Ausfuehren(aufruf);
}

// The peak memory of each door reading a good file, measured once.
QMap<QString, long>& Grundbedarf() {
    static QMap<QString, long> kib;
    return kib;
}

// More than a normal reading may take: a few MiB for the file and its record, a margin for the
// noise of starting a program.
constexpr long SpielraumKiB = 16 * 1024;

} // namespace

class TestLesetore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each door reads a good file: the case the hostile ones are measured against.
    void initTestCase() {
        Probe probe;
        for (const char* tuer : Tueren) {
            const ProzessLauf lauf = TorLaufen(QString::fromLatin1(tuer), probe.gut, false);
            QVERIFY2(lauf.Code == 0 && !lauf.Gehangen, qPrintable(Beschreibung(lauf)));
            if (qstrcmp(tuer, "browser") == 0)
                QCOMPARE(lauf.Ausgabe, QStringLiteral("Datei wurde erfolgreich eingelesen\n"));
            else if (qstrcmp(tuer, "verlauf") == 0)
                QCOMPARE(lauf.Ausgabe, QStringLiteral("Tests: 1\n"));
            else if (qstrcmp(tuer, "pdf") == 0)
                QVERIFY(QFileInfo(probe.dir.filePath(QStringLiteral("aus.pdf"))).size() > 0);
            else
                QCOMPARE(lauf.Ausgabe, QString());
            Grundbedarf()[QString::fromLatin1(tuer)] = lauf.SpitzeKiB;
        }
    }

    void feindlicheEingaben_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tuer");
        QTest::addColumn<int>("nummer");

        struct Eingabe {
            const char* zeile;
            const char* art;
            const char* name;
            int nummer;
        };
        const Eingabe eingaben[] = {
            {"pipe", "pipe", "rohr.vtr", Ergebnisdatei::KeineGewoehnlicheDatei},
            {"link to /dev/zero", "null", "null.vtr", Ergebnisdatei::KeineGewoehnlicheDatei},
            {"sparse 1 GiB", "gross", "gross.vtr", Ergebnisdatei::ZuGross},
            {"no read permission", "gesperrt", "gesperrt.vtr", Ergebnisdatei::KeineLeseberechtigung},
            {"dangling link", "leer", "leer.vtr", Ergebnisdatei::VerweisInsLeere},
            {"directory", "verzeichnis", "x.vtr", Ergebnisdatei::KeineGewoehnlicheDatei},
        };
        for (const Eingabe& e : eingaben)
            for (const char* tuer : Tueren)
                QTest::addRow("%s, %s", e.zeile, tuer) << QString::fromLatin1(e.art) << QString::fromLatin1(e.name)
                                                       << QString::fromLatin1(tuer) << e.nummer;
    }

    // The expected message or exit code, no hang, memory as for a good file.
    void feindlicheEingaben() {
        QFETCH(QString, art);
        QFETCH(QString, name);
        QFETCH(QString, tuer);
        QFETCH(int, nummer);

        Probe probe;
        const QString pfad = probe.dir.filePath(name);
        QVERIFY(Anlegen(art, pfad));
        const bool gesperrt = art == QLatin1String("gesperrt");
        const ProzessLauf lauf = TorLaufen(tuer, pfad, gesperrt);
        if (lauf.RechteFehlen)
            QSKIP("running as root without the right to give up reading rights: no unreadable file here");
        const QString bericht = Beschreibung(lauf);
        QVERIFY2(!lauf.Gehangen && lauf.Signal == 0, qPrintable(bericht));

        if (tuer == QLatin1String("pdf")) {
            QVERIFY2(lauf.Code == Befehlszeile::AusgangFehler, qPrintable(bericht));
            QCOMPARE(ProgrammZeilen(lauf.Fehler), QStringList{Befehlszeile::LesefehlerText(pfad, nummer, 0)});
            QVERIFY(!QFileInfo::exists(probe.dir.filePath(QStringLiteral("aus.pdf"))));
        } else if (tuer == QLatin1String("verlauf")) {
            QVERIFY2(lauf.Code == 0, qPrintable(bericht));
            // The good file is read; the hostile entry, whose name is not the person's, is counted
            // without its name (the history names only the person's files, with their reasons).
            Q_UNUSED(nummer);
            QCOMPARE(lauf.Ausgabe,
                     QStringLiteral("Tests: 1\n1 weitere Datei des Ordners konnte nicht gelesen werden\n"));
        } else {
            QVERIFY2(lauf.Code == 0, qPrintable(bericht));
            QCOMPARE(lauf.Ausgabe, Lesefehler(nummer) + QLatin1Char('\n'));
        }
        QVERIFY2(
            lauf.SpitzeKiB <= Grundbedarf().value(tuer) + SpielraumKiB,
            qPrintable(
                QStringLiteral("peak %1 KiB, a good file %2 KiB").arg(lauf.SpitzeKiB).arg(Grundbedarf().value(tuer))));
    }

    // The gate's limit, in the process: a file of exactly the limit is read, one byte more is not;
    // good records fill a file of the limit, and the last one wins.
    void grenze_data() {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<int>("fehler");
        QTest::newRow("empty") << qint64(0) << qint64(16) << int(Ergebnisdatei::KeinFehler);
        QTest::newRow("at the limit") << qint64(16) << qint64(16) << int(Ergebnisdatei::KeinFehler);
        QTest::newRow("one byte over") << qint64(17) << qint64(16) << int(Ergebnisdatei::ZuGross);
        QTest::newRow("the program's limit")
            << Dateitor::Hoechstgroesse << Dateitor::Hoechstgroesse << int(Ergebnisdatei::KeinFehler);
        QTest::newRow("over the program's limit")
            << Dateitor::Hoechstgroesse + 1 << Dateitor::Hoechstgroesse << int(Ergebnisdatei::ZuGross);
    }
    void grenze() {
        QFETCH(qint64, groesse);
        QFETCH(qint64, grenze);
        QFETCH(int, fehler);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.vtr"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QByteArray inhalt(groesse, 'x');
        for (qint64 i = 0; i < groesse; ++i)
            inhalt[i] = static_cast<char>('a' + i % 26);
        QCOMPARE(datei.write(inhalt), groesse);
        datei.close();
        QByteArray gelesen("alt");
        QCOMPARE(Dateitor::Einlesen(pfad, gelesen, grenze).Fehler, fehler);
        QCOMPARE(gelesen, fehler == 0 ? inhalt : QByteArray());
    }

    // Hundreds of records fit under the limit, and the program reads such a file.
    void vieleSaetze() {
        const QByteArray satz = Fixture(QStringLiteral("juergen_weiss.vtr"));
        QByteArray viele;
        while (viele.size() + satz.size() <= Dateitor::Hoechstgroesse)
            viele += satz;
        QVERIFY(viele.size() / satz.size() >= 200);
        QTemporaryDir dir;
        QFile datei(dir.filePath(QStringLiteral("viele.vtr")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(viele), viele.size());
        datei.close();
        TestDatenSatz gelesen;
        QVERIFY(Ergebnisdatei::Laden(datei.fileName(), gelesen).ok());
        QCOMPARE(gelesen.Nachname, QStringLiteral("Weiß"));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestUmgebungEinrichten();
    if (argc == 4 && qstrcmp(argv[1], "--tor") == 0)
        return TorPruefen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestLesetore tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_lesetore.moc"
