// Every door through which a file comes into the program, tried with hostile inputs: the browser's
// "&Einlesen", the file named on the command line, --pdf, the history scan and the questionnaire's
// zodiac picture. Each case runs in a child process under a time guard (a door that blocks fails
// the case instead of stalling the run), and its peak memory is held against that of the same door
// reading a good file. The doors out: saving a result file and --pdf over a write-protected file
// and under a file size limit. And the start folder itself: libraries planted there never run.
//
// The browser, the command-line file, the history, the zodiac picture, saving and loading the
// history plugin run inside this program, started again as a child with "--tor DOOR PATH"; --pdf
// and --version are the real program.
#include "Prozess.h"
#include "TestHilfe.h"

#include "app/ProgrammAblauf.h"
#include "app/Start.h"
#include "app/VerlaufStart.h"
#include "core/history/Verlauf.h"
#include "core/questionnaire/Sternbild.h"
#include "core/record/Befehlszeile.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/commands/ErgebnisdateiBefehle.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringDecoder>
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

// The questionnaire of a person of the sign the file `pfad` is named after ("Skorpion.gif"), with
// the file's folder as the data directory: which picture it shows.
int SternbildTor(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString zeichen = info.completeBaseName();
    TestDaten.DatenPfad = info.absolutePath() + QLatin1Char('/');
    TestDaten.Sternzeichen = zeichen;
    TestDaten.Sternzeichen1 = zeichen;
    frmDocument* fragebogen = Bildschirme::Zeigen<frmDocument>();
    const QImage gezeigt = fragebogen->Picture1->pixmap().toImage();
    const QImage eingebaut = QPixmap(SternbildEingebaut(zeichen))
                                 .scaled(fragebogen->Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .toImage();
    QTextStream aus(stdout);
    if (gezeigt.isNull())
        aus << "Sternbild: keins\n";
    else if (gezeigt == eingebaut)
        aus << "Sternbild: eingebaut\n";
    else if (gezeigt.pixelColor(1, 1) == QColor(Qt::red))
        aus << "Sternbild: Datei\n";
    else
        aus << "Sternbild: ein anderes\n";
    return 0;
}

// The results window's save of the record in `pfad`, into the file's folder, with the signals set
// as the program's main sets them.
int SpeichernTor(const QString& pfad) {
    SignaleEinrichten();
    TestDatenSatz satz;
    if (!Ergebnisdatei::Laden(pfad, satz).ok())
        return 3;
    TestDaten = satz;
    TestDaten.AppPfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    ErgebnisdateiSchreiben();
    return 0;
}

// The program's own history plugin loaded in the folder `pfad` names, as "&Verlauf" loads it.
int ModulTor(const QString& pfad) {
    VerlaufModulOrteSetzen({QStringLiteral(VENTREL_VERLAUF_MODUL)});
    const bool offen =
        VerlaufOeffnen(nullptr, QFileInfo(pfad).absolutePath(), QStringLiteral("Jürgen"), QStringLiteral("Weiß"));
    QTextStream(stdout) << (offen ? "Verlauf gezeigt\n" : "kein Verlauf\n");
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
    else if (tuer == QLatin1String("sternbild"))
        code = SternbildTor(pfad);
    else if (tuer == QLatin1String("speichern"))
        code = SpeichernTor(pfad);
    else if (tuer == QLatin1String("modul"))
        code = ModulTor(pfad);
    QTextStream aus(stdout);
    for (const QString& text : Fake().Texte())
        aus << text << "\n";
    Bildschirme::AlleVerwerfen();
    return code;
}

// ---- The table ----

const char* const Tueren[] = {"browser", "startdatei", "pdf", "verlauf", "sternbild"};

// The zodiac picture's door reads a file of the sign's name, whatever the case calls its entry.
QString TorName(const QString& tuer, const QString& name) {
    return tuer == QLatin1String("sternbild") ? QStringLiteral("Skorpion.gif") : name;
}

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
    QString bild; // a good zodiac picture: red, under the sign's name
    Probe() {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        gut = dir.filePath(QStringLiteral("gut.vtr"));
        QFile datei(gut);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(Fixture(QStringLiteral("juergen_weiss.vtr"))) <= 0)
            qFatal("no good file");
        bild = dir.filePath(QStringLiteral("gut/Skorpion.gif"));
        const QByteArray rot = EinfarbigesGif(64, 64, 255, 0, 0);
        QFile bilddatei(bild);
        if (!QDir(dir.path()).mkdir(QStringLiteral("gut")) || !bilddatei.open(QIODevice::WriteOnly) ||
            bilddatei.write(rot) != rot.size())
            qFatal("no good picture");
    }
    // The good file of a door.
    QString Gut(const QString& tuer) const { return tuer == QLatin1String("sternbild") ? bild : gut; }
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
            const ProzessLauf lauf = TorLaufen(QString::fromLatin1(tuer), probe.Gut(QString::fromLatin1(tuer)), false);
            QVERIFY2(lauf.Code == 0 && !lauf.Gehangen, qPrintable(Beschreibung(lauf)));
            if (qstrcmp(tuer, "sternbild") == 0)
                QCOMPARE(lauf.Ausgabe, QStringLiteral("Sternbild: Datei\n"));
            else if (qstrcmp(tuer, "browser") == 0)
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
        const QString pfad = probe.dir.filePath(TorName(tuer, name));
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
        } else if (tuer == QLatin1String("sternbild")) {
            // Treated as missing: the built-in picture shows.
            QVERIFY2(lauf.Code == 0, qPrintable(bericht));
            QCOMPARE(lauf.Ausgabe, QStringLiteral("Sternbild: eingebaut\n"));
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

    // Zodiac picture files that are no whole, modest GIF: shown as missing, the built-in picture
    // in their place, and no more memory than a good picture takes. Only the GIF decoder ever sees
    // the bytes; the size a header claims is refused before anything is decoded.
    void sternbildDateien_data() {
        QTest::addColumn<QByteArray>("inhalt");
        const QByteArray gut = EinfarbigesGif(64, 64, 255, 0, 0);
        QImage rot(64, 64, QImage::Format_RGB32);
        rot.fill(Qt::red);
        const auto gespeichert = [&rot](const char* format) {
            QByteArray bytes;
            QBuffer puffer(&bytes);
            puffer.open(QIODevice::WriteOnly);
            if (!rot.save(&puffer, format))
                qFatal("cannot write %s", format);
            return bytes;
        };
        QTest::newRow("a PNG under the GIF name") << gespeichert("PNG");
        QTest::newRow("a BMP under the GIF name") << gespeichert("BMP");
        QTest::newRow("a GIF cut in half") << gut.left(gut.size() / 2);
        QTest::newRow("a GIF without its trailer") << gut.chopped(1);
        QTest::newRow("a GIF header alone") << gut.left(13);
        // A few hundred bytes claiming 5600 × 5600 pixels (120 MB decoded), its blocks whole.
        QByteArray riesig = EinfarbigesGif(8, 8, 255, 0, 0);
        for (const qsizetype stelle :
             {qsizetype(6), qsizetype(8), qsizetype(13 + 3 * 128 + 5), qsizetype(13 + 3 * 128 + 7)}) {
            riesig[stelle] = char(5600 & 0xff);
            riesig[stelle + 1] = char(5600 >> 8);
        }
        QTest::newRow("a GIF claiming 5600 pixels a side") << riesig;
        QTest::newRow("a GIF wider than any zodiac picture") << EinfarbigesGif(SternbildHoechstseite + 1, 1, 255, 0, 0);
        QTest::newRow("text under the GIF name") << QByteArray("GIF89a kein echtes Bild");
    }
    void sternbildDateien() {
        QFETCH(QByteArray, inhalt);
        Probe probe;
        QFile datei(probe.bild);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(inhalt) == inhalt.size());
        datei.close();
        const ProzessLauf lauf = TorLaufen(QStringLiteral("sternbild"), probe.bild, false);
        const QString bericht = Beschreibung(lauf);
        QVERIFY2(!lauf.Gehangen && lauf.Signal == 0 && lauf.Code == 0, qPrintable(bericht));
        QCOMPARE(lauf.Ausgabe, QStringLiteral("Sternbild: eingebaut\n"));
        QVERIFY2(lauf.SpitzeKiB <= Grundbedarf().value(QStringLiteral("sternbild")) + SpielraumKiB,
                 qPrintable(QStringLiteral("peak %1 KiB, a good picture %2 KiB")
                                .arg(lauf.SpitzeKiB)
                                .arg(Grundbedarf().value(QStringLiteral("sternbild")))));
    }

    // Saving over a write-protected file, and under a file size limit (ulimit -f) that the file
    // passes: a failure with its number (the save's message, or exit 1 of --pdf and --auskunft with
    // the reason), the program alive, the earlier file as it was, no temporary file left.
    void schreibtore_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("tuer");
        QTest::addColumn<QString>("meldung"); // @: the target's path
        const QString speichern = QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = %1");
        QTest::newRow("write-protected, save") << "geschuetzt"
                                               << "speichern" << speichern.arg(Ergebnisdatei::Zugriffsfehler);
        QTest::newRow("write-protected, pdf")
            << "geschuetzt"
            << "pdf" << Befehlszeile::SchreibfehlerText(QStringLiteral("@"), Ergebnisdatei::Zugriffsfehler);
        QTest::newRow("write-protected, auskunft")
            << "geschuetzt"
            << "auskunft" << Befehlszeile::SchreibfehlerText(QStringLiteral("@"), Ergebnisdatei::Zugriffsfehler);
        QTest::newRow("file size limit, save") << "grenze"
                                               << "speichern" << speichern.arg(Ergebnisdatei::DatentraegerVoll);
        QTest::newRow("file size limit, pdf")
            << "grenze"
            << "pdf" << Befehlszeile::SchreibfehlerText(QStringLiteral("@"), Ergebnisdatei::DatentraegerVoll);
        QTest::newRow("file size limit, auskunft")
            << "grenze"
            << "auskunft" << Befehlszeile::SchreibfehlerText(QStringLiteral("@"), Ergebnisdatei::DatentraegerVoll);
    }
    void schreibtore() {
        QFETCH(QString, art);
        QFETCH(QString, tuer);
        QFETCH(QString, meldung);
        Probe probe;
        const bool pdf = tuer == QLatin1String("pdf") || tuer == QLatin1String("auskunft");
        const QString ziel =
            pdf ? probe.dir.filePath(QStringLiteral("aus.pdf"))
                : probe.dir.filePath(Ergebnisdatei::DateiName(Gelesen(QStringLiteral("juergen_weiss.vtr"))));
        const QByteArray name = QFile::encodeName(ziel);
        {
            QFile alt(ziel);
            QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        }
        const mode_t modus = art == QLatin1String("geschuetzt") ? 0444 : 0640;
        QCOMPARE(::chmod(name.constData(), modus), 0);
        const QStringList vorher = QDir(probe.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        ProzessAufruf aufruf;
        aufruf.Sekunden = 60;
        aufruf.Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        aufruf.Verzeichnis = probe.dir.path();
        if (art == QLatin1String("grenze"))
            aufruf.DateiGrenze = 1024; // less than a result file or a page
        if (pdf)
            aufruf.Befehl = QStringList{QStringLiteral(VENTREL_PROGRAMM), QStringLiteral("--") + tuer, ziel, probe.gut};
        else
            aufruf.Befehl =
                QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--tor"), tuer, probe.gut};
        const ProzessLauf lauf = Ausfuehren(aufruf);
        const QString bericht = Beschreibung(lauf);
        QVERIFY2(!lauf.Gehangen && lauf.Signal == 0, qPrintable(bericht));
        meldung.replace(QLatin1Char('@'), ziel);
        if (pdf) {
            QVERIFY2(lauf.Code == Befehlszeile::AusgangFehler, qPrintable(bericht));
            QCOMPARE(ProgrammZeilen(lauf.Fehler), QStringList{meldung});
        } else {
            QVERIFY2(lauf.Code == 0, qPrintable(bericht));
            QCOMPARE(lauf.Ausgabe, meldung + QLatin1Char('\n'));
        }
        QCOMPARE(DateiInhalt(ziel), QByteArray("alt"));
        struct stat info {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, modus);
        QCOMPARE(QDir(probe.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), vorher);
    }

    // A result file with a byte-order mark, or in UTF-8, read and saved again: the person's names
    // as typed make the new file's name, and the file is the program's own, in Windows-1252.
    void kodierungen_data() {
        QTest::addColumn<QByteArray>("vorne");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") << false;
        QTest::newRow("UTF-8") << QByteArray() << true;
        QTest::newRow("byte-order mark, UTF-8") << QByteArray("\xEF\xBB\xBF") << true;
    }
    void kodierungen() {
        QFETCH(QByteArray, vorne);
        QFETCH(bool, utf8);
        Probe probe;
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray inhalt = vorne + (utf8 ? QString(QStringDecoder("windows-1252").decode(gold)).toUtf8() : gold);
        {
            QFile datei(probe.gut);
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(inhalt) == inhalt.size());
        }
        const ProzessLauf lauf = TorLaufen(QStringLiteral("speichern"), probe.gut, false);
        QVERIFY2(lauf.Code == 0 && lauf.Signal == 0 && !lauf.Gehangen, qPrintable(Beschreibung(lauf)));
        const QString name = Ergebnisdatei::DateiName(Gelesen(QStringLiteral("juergen_weiss.vtr")));
        QCOMPARE(lauf.Ausgabe,
                 QStringLiteral("Datei wurde erfolgreich gespeichert unter %1\n").arg(probe.dir.filePath(name)));
        QCOMPARE(DateiInhalt(probe.dir.filePath(name)), gold);
        QCOMPARE(QDir(probe.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{name, "gut.vtr"}));
    }

    // Libraries of the names the program and its history plugin need, and a plugin of the history's
    // name, planted in the folder the program is started in, or beside the build folder of a
    // program built in a folder others may write (X/lib/<architecture>/ventrel for a program in
    // X/bau, where the installed program finds its library): none of them ever runs (each would
    // leave a mark in the working folder when loaded), whatever the program does there. Beside the
    // build folder the program has no plugin of its own: --auskunft writes the report without the
    // history's pages and says so.
    void fremderCode_data() {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("tuer");
        QTest::newRow("start folder, --version") << "start"
                                                 << "version";
        QTest::newRow("start folder, --pdf") << "start"
                                             << "pdf";
        QTest::newRow("start folder, the history plugin") << "start"
                                                          << "modul";
        QTest::newRow("beside the build folder, --version") << "daneben"
                                                            << "version";
        QTest::newRow("beside the build folder, --pdf") << "daneben"
                                                        << "pdf";
        QTest::newRow("beside the build folder, --auskunft") << "daneben"
                                                             << "auskunft";
    }
    void fremderCode() {
        QFETCH(QString, ort);
        QFETCH(QString, tuer);
        Probe probe;
        QString programm = QStringLiteral(VENTREL_PROGRAMM);
        QString gepflanzt = probe.dir.path();
        if (ort == QLatin1String("daneben")) {
            // The program and its library as a build folder holds them, without the plugin.
            const QFileInfo gebaut(programm);
            const QString bau = probe.dir.filePath(QStringLiteral("bau"));
            programm = bau + QStringLiteral("/ventrel");
            QVERIFY(QDir().mkpath(bau) && QFile::copy(gebaut.filePath(), programm) &&
                    QFile::copy(gebaut.absolutePath() + QStringLiteral("/libventrel.so"),
                                bau + QStringLiteral("/libventrel.so")));
            gepflanzt = probe.dir.filePath(QStringLiteral(VENTREL_MODUL_ORDNER));
            QVERIFY(QDir().mkpath(gepflanzt));
        }
        for (const char* name :
             {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libQt6PrintSupport.so.6", "libQt6Charts.so.6",
              "libQt6OpenGL.so.6", "libQt6OpenGLWidgets.so.6", "libventrel_verlauf.so", "libventrel.so"})
            QVERIFY(QFile::copy(QStringLiteral(VENTREL_FREMDCODE),
                                gepflanzt + QLatin1Char('/') + QString::fromLatin1(name)));
        const QString marke = probe.dir.filePath(QStringLiteral(VENTREL_FREMDCODE_MARKE));

        ProzessAufruf aufruf;
        aufruf.Sekunden = 60;
        aufruf.Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        aufruf.OhneUmgebung << QStringLiteral("LD_LIBRARY_PATH") << QStringLiteral("LD_PRELOAD");
        aufruf.Verzeichnis = probe.dir.path();
        if (tuer == QLatin1String("version"))
            aufruf.Befehl = QStringList{programm, QStringLiteral("--version")};
        else if (tuer == QLatin1String("pdf") || tuer == QLatin1String("auskunft"))
            aufruf.Befehl = QStringList{programm, QStringLiteral("--") + tuer, QStringLiteral("aus.pdf"),
                                        QStringLiteral("gut.vtr")};
        else
            aufruf.Befehl =
                QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--tor"), tuer, probe.gut};
        const ProzessLauf lauf = Ausfuehren(aufruf);
        const QString bericht = Beschreibung(lauf);
        QVERIFY2(!QFileInfo::exists(marke), qPrintable(QStringLiteral("foreign code ran: ") + DateiInhalt(marke)));
        QVERIFY2(!lauf.Gehangen && lauf.Code == 0, qPrintable(bericht));
        if (tuer == QLatin1String("version"))
            QVERIFY(lauf.Ausgabe.startsWith(QStringLiteral("Ventrel-Blütentest ")));
        else if (tuer == QLatin1String("pdf") || tuer == QLatin1String("auskunft"))
            QVERIFY(DateiInhalt(probe.dir.filePath(QStringLiteral("aus.pdf"))).startsWith("%PDF"));
        else
            QCOMPARE(lauf.Ausgabe, QStringLiteral("Verlauf gezeigt\n"));
        if (tuer == QLatin1String("auskunft")) {
            const QStringList zeilen = ProgrammZeilen(lauf.Fehler);
            QVERIFY2(zeilen.size() == 1 && zeilen.first().startsWith(QStringLiteral(
                                               "ventrel: die Auskunft „aus.pdf“ ist ohne die Seiten des Verlaufs "
                                               "geschrieben, der Verlauf kann nicht geladen werden: ")),
                     qPrintable(bericht));
        }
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
