// The persons of a folder and the erasure of one of them: result files in a directory in, the list,
// the erasure plan and the folder afterwards out.
#include "KernTestHilfe.h"

#include "core/history/Klienten.h"
#include "core/history/Loeschen.h"
#include "core/record/Regional.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Datum Tag(const QString& text) {
    return text.isEmpty() ? 0 : *Regional::TextZuDatum(text);
}

// An entry of a folder described in one line:
//   "name|first|last|birthday|test date"  a result file ("" birthday: none)
//   "name|#cut"                           a record cut after line 300 (unreadable)
//   "name|#dir"                           a directory holding a file
//   "name|->target"                       a link to target (relative to the folder, or absolute)
//   "name|=>target"                       a hard link to target (in the folder)
void Anlegen(const QDir& dir, const QString& beschreibung) {
    const QStringList t = beschreibung.split(QLatin1Char('|'));
    const QString pfad = dir.filePath(t[0]);
    if (t[1] == QLatin1String("#dir")) {
        QVERIFY(dir.mkdir(t[0]));
        QFile drin(pfad + QStringLiteral("/drin"));
        QVERIFY(drin.open(QIODevice::WriteOnly));
        return;
    }
    if (t[1].startsWith(QLatin1String("->"))) {
        QVERIFY(QFile::link(t[1].mid(2), pfad));
        return;
    }
    if (t[1].startsWith(QLatin1String("=>"))) {
        QCOMPARE(::link(QFile::encodeName(dir.filePath(t[1].mid(2))).constData(), QFile::encodeName(pfad).constData()),
                 0);
        return;
    }
    QByteArray bytes;
    if (t[1] == QLatin1String("#cut")) {
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Anna");
        satz.Nachname = QStringLiteral("Berger");
        bytes = DateiZeilen(Kodiert(satz)).mid(0, 300).join("\r\n") + "\r\n";
    } else {
        TestDatenSatz satz;
        satz.Vorname = t[1];
        satz.Nachname = t[2];
        satz.Geburtstag = Tag(t[3]);
        satz.TestDatum = Tag(t[4]);
        bytes = Kodiert(satz);
    }
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

void Anlegen(const QDir& dir, const QStringList& eintraege) {
    for (const QString& e : eintraege)
        Anlegen(dir, e);
}

// A person as one line: "last, first|birthday|tests|first test|last test|newest file|unreadable".
QString Zeile(const Klienten::Person& p) {
    return QStringList{p.Nachname + QStringLiteral(", ") + p.Vorname,
                       p.GeburtstagText(),
                       QString::number(p.Tests),
                       Regional::KurzDatum(p.ErsterTest),
                       Regional::KurzDatum(p.LetzterTest),
                       p.NeuesteDatei,
                       QString::number(p.Unlesbare.size())}
        .join(QLatin1Char('|'));
}

// Every entry of the folder (links as links) with a fingerprint of what it is: the bytes of a
// file, the target of a link, the entries of a directory.
std::map<QString, QByteArray> Bestand(const QString& verzeichnis) {
    std::map<QString, QByteArray> bestand;
    const QDir dir(verzeichnis);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isSymLink())
            bestand[info.fileName()] = "link:" + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            bestand[info.fileName()] = "dir:" + QDir(info.filePath()).entryList(QDir::Files).join(',').toUtf8();
        else
            bestand[info.fileName()] =
                QCryptographicHash::hash(DateiInhalt(info.filePath()), QCryptographicHash::Sha256);
    }
    return bestand;
}

} // namespace

class TestKlienten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Gruppierung_data();
    void Gruppierung();
    void Abbruch();
    void Aufbewahrung_data();
    void Aufbewahrung();
    void Frage_data();
    void Frage();
    void PlanUndLoeschen();
    void FehlschlagMittendrin();
};

void TestKlienten::Gruppierung_data() {
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("personen");
    QTest::addColumn<int>("weitere");

    QTest::newRow("leer") << QStringList{} << QStringList{} << 0;
    QTest::newRow("Namensvettern und ohne Geburtstag")
        << QStringList{"AnnaBerger 01.01.2020.vtr|Anna|Berger|12.11.1986|01.01.2020",
                       "AnnaBerger 05.05.2024.vtr|Anna|Berger|12.11.1986|05.05.2024",
                       // Letter case ignored: the same person.
                       "annaberger 03.03.2022.vtr|anna|BERGER|12.11.1986|03.03.2022",
                       // Another birthday: another person of the same name.
                       "AnnaBerger 02.02.2023.vtr|Anna|Berger|01.01.1990|02.02.2023",
                       // No birthday: a person by name alone, joining neither.
                       "AnnaBerger 04.04.2021.vtr|Anna|Berger||04.04.2021",
                       "BenZeller 01.01.2020.vtr|Ben|Zeller|03.03.1970|01.01.2020"}
        << QStringList{"Berger, Anna|ohne Geburtstag|1|04.04.2021|04.04.2021|AnnaBerger 04.04.2021.vtr|0",
                       "Berger, Anna|12.11.1986|3|01.01.2020|05.05.2024|AnnaBerger 05.05.2024.vtr|0",
                       "Berger, Anna|01.01.1990|1|02.02.2023|02.02.2023|AnnaBerger 02.02.2023.vtr|0",
                       "Zeller, Ben|03.03.1970|1|01.01.2020|01.01.2020|BenZeller 01.01.2020.vtr|0"}
        << 0;
    QTest::newRow("unlesbare Dateien")
        << QStringList{"AnnaBerger 01.01.2020.vtr|Anna|Berger|12.11.1986|01.01.2020",
                       "AnnaBerger 02.02.2023.vtr|Anna|Berger|01.01.1990|02.02.2023",
                       // Named as Anna Berger's: counted for both (nothing tells which one).
                       "AnnaBerger 09.09.2021.vtr|#cut", "AnnaBerger 10.10.2021.vtr|#dir",
                       "AnnaBerger 11.11.2021.vtr|->/dev/zero",
                       // Named as nobody's in the list.
                       "x.vtr|#cut", "CarlMeier 01.01.2020.vtr|->nirgends.vtr"}
        << QStringList{"Berger, Anna|12.11.1986|1|01.01.2020|01.01.2020|AnnaBerger 01.01.2020.vtr|3",
                       "Berger, Anna|01.01.1990|1|02.02.2023|02.02.2023|AnnaBerger 02.02.2023.vtr|3"}
        << 2;
    QTest::newRow("versteckte und Zwischendateien")
        << QStringList{// A name saved with a leading dot: the browser lists it, so does the list.
                       ".BenZeller 01.01.2020.vtr|Ben|Zeller|03.03.1970|01.01.2020",
                       // A save's temporary file and other names: no result files.
                       ".ventrel-abcdefghij.tmp|Anna|Berger|12.11.1986|01.01.2020",
                       "AnnaBerger.txt|Anna|Berger|12.11.1986|01.01.2020"}
        << QStringList{"Zeller, Ben|03.03.1970|1|01.01.2020|01.01.2020|.BenZeller 01.01.2020.vtr|0"} << 0;
    QTest::newRow("ß und Großschrift sind ein Name")
        << QStringList{"JürgenWeiß 01.01.2022.vtr|Jürgen|Weiß|05.05.1960|01.01.2022",
                       "JÜRGENWEISS 02.02.2024.vtr|JÜRGEN|WEISS|05.05.1960|02.02.2024",
                       // Cut: named as his in either spelling.
                       "JürgenWeiss 03.03.2024.vtr|#cut"}
        << QStringList{"WEISS, JÜRGEN|05.05.1960|2|01.01.2022|02.02.2024|JÜRGENWEISS 02.02.2024.vtr|1"} << 0;
    QTest::newRow("ein Name, der mit einem anderen beginnt")
        << QStringList{"JanBauer 01.01.2020.vtr|Jan|Bauer|01.01.1970|01.01.2020",
                       "JanBauermann 01.01.2021.vtr|Jan|Bauermann|02.02.1972|01.01.2021",
                       "JanBauermann 01.01.2022.vtr|#cut",
                       "EvaLang 01.01.2020.vtr|Eva|Lang|03.03.1980|01.01.2020",
                       "EvaLanger 01.01.2020.vtr|#cut",
                       "JanBauer Kopie.vtr|#cut"}
        << QStringList{"Bauer, Jan|01.01.1970|1|01.01.2020|01.01.2020|JanBauer 01.01.2020.vtr|0",
                       "Bauermann, Jan|02.02.1972|1|01.01.2021|01.01.2021|JanBauermann 01.01.2021.vtr|1",
                       "Lang, Eva|03.03.1980|1|01.01.2020|01.01.2020|EvaLang 01.01.2020.vtr|0"}
        << 2;
    QTest::newRow("ein Test unter mehreren Namen zählt einmal")
        << QStringList{"AnnaBerger 01.01.2020.vtr|Anna|Berger|12.11.1986|01.01.2020",
                       // A hard link and links to her file, one named after another client.
                       "Sicherung.vtr|=>AnnaBerger 01.01.2020.vtr",
                       "BenZeller 05.05.2021.vtr|->AnnaBerger 01.01.2020.vtr",
                       "verweis.vtr|->AnnaBerger 01.01.2020.vtr",
                       // Two links to one file elsewhere: one test, named by the one named as hers.
                       "zz.vtr|->/tmp/ventrel-klienten-aussen/AnnaBerger 02.02.2022.vtr",
                       "AnnaBerger 02.02.2022.vtr|->/tmp/ventrel-klienten-aussen/AnnaBerger 02.02.2022.vtr"}
        << QStringList{"Berger, Anna|12.11.1986|2|01.01.2020|02.02.2022|AnnaBerger 02.02.2022.vtr|0"} << 0;
    QTest::newRow("Reihenfolge") << QStringList{"a.vtr|Zoe|zeller|01.01.1980|01.01.2020",
                                                "b.vtr|Carl|Meier|01.01.1980|01.01.2020",
                                                "c.vtr|Anna|Meier|01.01.1980|01.01.2020",
                                                "d.vtr|Ben|Berger|01.01.1980|01.01.2020",
                                                // The newest test names the person; the first and last test by date.
                                                "e.vtr|BEN|BERGER|01.01.1980|01.01.2024",
                                                "f.vtr|Ben|Berger|01.01.1980|01.01.2010"}
                                 << QStringList{"BERGER, BEN|01.01.1980|3|01.01.2010|01.01.2024|e.vtr|0",
                                                "Meier, Anna|01.01.1980|1|01.01.2020|01.01.2020|c.vtr|0",
                                                "Meier, Carl|01.01.1980|1|01.01.2020|01.01.2020|b.vtr|0",
                                                "zeller, Zoe|01.01.1980|1|01.01.2020|01.01.2020|a.vtr|0"}
                                 << 0;
}

void TestKlienten::Gruppierung() {
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, personen);
    QFETCH(int, weitere);
    QTemporaryDir ordner;
    // The place outside the folder that links of the cases lead to.
    QDir aussen(QStringLiteral("/tmp/ventrel-klienten-aussen"));
    aussen.removeRecursively();
    QVERIFY(aussen.mkpath(QStringLiteral(".")));
    Anlegen(aussen, QStringLiteral("AnnaBerger 02.02.2022.vtr|Anna|Berger|12.11.1986|02.02.2022"));
    Anlegen(QDir(ordner.path()), eintraege);
    const Klienten::Liste liste = Klienten::AusVerzeichnis(ordner.path());
    aussen.removeRecursively();
    QStringList zeilen;
    for (const Klienten::Person& p : liste.Personen)
        zeilen << Zeile(p);
    QCOMPARE(zeilen, personen);
    QCOMPARE(liste.WeitereUnlesbare, weitere);
}

void TestKlienten::Abbruch() {
    QTemporaryDir ordner;
    for (int i = 0; i < 100; ++i)
        Anlegen(QDir(ordner.path()), QStringLiteral("t%1.vtr|Anna|Berger|12.11.1986|01.01.2020").arg(i));
    bool abgebrochen = false;
    int gefragt = 0;
    const Klienten::Liste liste = Klienten::AusVerzeichnis(
        ordner.path(), [&](int, int gesamt) { return ++gefragt < 2 && gesamt == 100; }, &abgebrochen);
    QVERIFY(abgebrochen);
    QVERIFY(liste.Personen.empty());
    const Klienten::Liste ganz = Klienten::AusVerzeichnis(ordner.path(), {}, &abgebrochen);
    QVERIFY(!abgebrochen);
    QCOMPARE(ganz.Personen.size(), std::size_t(1));
    QCOMPARE(ganz.Personen[0].Tests, 100);
}

void TestKlienten::Aufbewahrung_data() {
    QTest::addColumn<QString>("letzter");
    QTest::addColumn<QString>("heute");
    QTest::addColumn<int>("jahre");
    QTest::addColumn<bool>("abgelaufen");
    QTest::newRow("genau zehn Jahre") << "13.12.2016"
                                      << "13.12.2026" << 10 << false;
    QTest::newRow("einen Tag mehr") << "12.12.2016"
                                    << "13.12.2026" << 10 << true;
    QTest::newRow("neun Jahre") << "12.12.2017"
                                << "13.12.2026" << 10 << false;
    QTest::newRow("drei Jahre gewählt") << "12.12.2023"
                                        << "13.12.2026" << 3 << true;
    QTest::newRow("29. Februar") << "29.02.2016"
                                 << "01.03.2026" << 10 << true;
}

void TestKlienten::Aufbewahrung() {
    QFETCH(QString, letzter);
    QFETCH(QString, heute);
    QFETCH(int, jahre);
    QFETCH(bool, abgelaufen);
    QTemporaryDir ordner;
    Anlegen(QDir(ordner.path()),
            {"a.vtr|Anna|Berger|12.11.1986|01.01.2000", QStringLiteral("b.vtr|Anna|Berger|12.11.1986|") + letzter,
             "c.vtr|Ben|Zeller|03.03.1970|" + heute});
    const Klienten::Liste liste = Klienten::AusVerzeichnis(ordner.path());
    const std::vector<Klienten::Person> alte = Klienten::Aufbewahrung(liste, Tag(heute), jahre);
    QCOMPARE(alte.size(), std::size_t(abgelaufen ? 1 : 0));
    if (abgelaufen)
        QCOMPARE(alte[0].Nachname, QStringLiteral("Berger"));
}

void TestKlienten::Frage_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("geburtstag");
    QTest::addColumn<QString>("frage");
    QTest::newRow("zwölf") << 12 << "12.11.1986"
                           << "12 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?";
    QTest::newRow("eine") << 1 << "12.11.1986"
                          << "1 Datei von Anna Berger, geb. 12.11.1986, endgültig löschen?";
    QTest::newRow("ohne Geburtstag") << 3 << ""
                                     << "3 Dateien von Anna Berger endgültig löschen?";
}

void TestKlienten::Frage() {
    QFETCH(int, anzahl);
    QFETCH(QString, geburtstag);
    QFETCH(QString, frage);
    Loeschen::Plan plan;
    plan.Vorname = QStringLiteral("Anna");
    plan.Nachname = QStringLiteral("Berger");
    plan.Geburtstag = Tag(geburtstag);
    plan.Eintraege.resize(anzahl);
    QCOMPARE(Loeschen::Frage(plan), frage);
}

void TestKlienten::PlanUndLoeschen() {
    QTemporaryDir ordner;
    QTemporaryDir aussen;
    const QDir dir(ordner.path());
    Anlegen(QDir(aussen.path()), QStringList{"aussen.vtr|Anna|Berger|12.11.1986|01.01.2019"});
    const QString aussenDatei = aussen.filePath(QStringLiteral("aussen.vtr"));
    const QByteArray aussenVorher = DateiInhalt(aussenDatei);
    Anlegen(dir, {
                     "AnnaBerger 01.01.2020.vtr|Anna|Berger|12.11.1986|01.01.2020",
                     "annaberger 01.01.2021.vtr|anna|berger|12.11.1986|01.01.2021",
                     // Her record under another name.
                     "kopie.vtr|Anna|Berger|12.11.1986|01.01.2022",
                     // Namesakes: another birthday, none.
                     "AnnaBerger 01.01.2023.vtr|Anna|Berger|01.01.1990|01.01.2023",
                     "AnnaBerger 01.01.2019.vtr|Anna|Berger||01.01.2019",
                     "BenZeller 01.01.2020.vtr|Ben|Zeller|03.03.1970|01.01.2020",
                     // Links named as hers: to another person's file, to a device, outside the
                     // folder to a record of hers; a link of another name to her file.
                     "AnnaBerger 05.05.2020.vtr|->BenZeller 01.01.2020.vtr",
                     "AnnaBerger 06.06.2020.vtr|->/dev/zero",
                     "AnnaBerger 08.08.2020.vtr|->" + aussenDatei,
                     "verweis.vtr|->AnnaBerger 01.01.2020.vtr",
                     // A link of another name to another person's file stays.
                     "ben.vtr|->BenZeller 01.01.2020.vtr",
                     // Unreadable, or no file: nothing shows it is hers. The unreadable file of her
                     // exact name is offered apart; one of a name that merely begins with hers is not.
                     "AnnaBerger 02.02.2021.vtr|#cut",
                     "AnnaBergerova 02.02.2021.vtr|#cut",
                     "AnnaBerger 07.07.2020.vtr|#dir",
                     // A hard link to her file: the data goes only with every name of it.
                     "sicherung.vtr|=>kopie.vtr",
                     // Temporary files of saves: hers, another person's, a broken one.
                     ".ventrel-abcdefghij.tmp|Anna|Berger|12.11.1986|01.01.2024",
                     ".ventrel-klmnopqrst.tmp|Ben|Zeller|03.03.1970|01.01.2024",
                     ".ventrel-0123456789.tmp|#cut",
                     // Not a temporary file's name: left alone.
                     ".ventrel-kurz.tmp|Anna|Berger|12.11.1986|01.01.2024",
                     "AnnaBerger.txt|Anna|Berger|12.11.1986|01.01.2024",
                 });
    // Prints the program proposed: hers go with her, her namesake's and others stay.
    for (const char* name :
         {"Auskunft AnnaBerger 01.12.2026 geb. 12.11.1986.pdf", "AnnaBerger 01.01.2020 geb. 12.11.1986.pdf",
          "Verlauf annaberger 02.12.2026 geb. 12.11.1986.pdf", "Auskunft AnnaBerger 01.12.2026 geb. 01.01.1990.pdf",
          "Auskunft AnnaBerger 01.12.2026.pdf", "Notizen AnnaBerger.pdf"}) {
        QFile pdf(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    // A save still running holds its temporary file: no leftover.
    Anlegen(dir, QStringLiteral(".ventrel-uvwxyzABCD.tmp|Anna|Berger|12.11.1986|01.01.2024"));
    const int gehalten =
        ::open(QFile::encodeName(dir.filePath(QStringLiteral(".ventrel-uvwxyzABCD.tmp"))).constData(), O_RDONLY);
    QVERIFY(gehalten >= 0);
    QCOMPARE(::flock(gehalten, LOCK_EX | LOCK_NB), 0);

    const Loeschen::Plan plan =
        Loeschen::Aufstellen(ordner.path(), QStringLiteral("Anna"), QStringLiteral("Berger"), Tag("12.11.1986"));
    const QStringList erwartet{
        ".ventrel-abcdefghij.tmp (liegen gebliebene Zwischendatei eines Speicherns)",
        "AnnaBerger 01.01.2020 geb. 12.11.1986.pdf (Ausdruck der Person, vom Programm so benannt)",
        "AnnaBerger 01.01.2020.vtr",
        "annaberger 01.01.2021.vtr",
        "AnnaBerger 05.05.2020.vtr (Verknüpfung: nur sie wird entfernt, nicht ihr Ziel)",
        "AnnaBerger 06.06.2020.vtr (Verknüpfung: nur sie wird entfernt, nicht ihr Ziel)",
        "AnnaBerger 08.08.2020.vtr (Verknüpfung auf " + aussenDatei +
            " außerhalb des Ordners: nur sie wird entfernt, das Ziel bleibt)",
        "Auskunft AnnaBerger 01.12.2026 geb. 12.11.1986.pdf (Ausdruck der Person, vom Programm so benannt)",
        "kopie.vtr",
        "sicherung.vtr",
        "Verlauf annaberger 02.12.2026 geb. 12.11.1986.pdf (Ausdruck der Person, vom Programm so benannt)",
        "verweis.vtr (Verknüpfung: nur sie wird entfernt, nicht ihr Ziel)",
    };
    QStringList texte = Loeschen::PlanTexte(plan);
    texte.sort(Qt::CaseInsensitive);
    QCOMPARE(texte, erwartet);
    QCOMPARE(Loeschen::Frage(plan), QStringLiteral("12 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?"));
    QCOMPARE(Loeschen::UnlesbarTexte(plan),
             QStringList{"AnnaBerger 02.02.2021.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 301"});
    QCOMPARE(
        Loeschen::Verbleibt(plan, false),
        (QStringList{"Es bleibt 1 nicht lesbare Datei mit dem Namen der Person, da nicht zum Löschen gewählt: "
                     "AnnaBerger 02.02.2021.vtr.",
                     "Das Ziel der Verknüpfung AnnaBerger 08.08.2020.vtr liegt außerhalb des Ordners und bleibt: " +
                         aussenDatei}));
    QCOMPARE(Loeschen::Verbleibt(plan, true).size(), qsizetype(1));

    std::map<QString, QByteArray> bleibt = Bestand(ordner.path());
    for (const Loeschen::Posten& posten : plan.Eintraege)
        QVERIFY(bleibt.erase(posten.Datei) == 1);
    QVERIFY(bleibt.erase(QStringLiteral("AnnaBerger 02.02.2021.vtr")) == 1);
    const Loeschen::Bericht bericht = Loeschen::Ausfuehren(plan, true);
    ::close(gehalten);
    QCOMPARE(bericht.Geloescht.size(), qsizetype(13));
    QVERIFY(bericht.NichtGeloescht.empty());
    QVERIFY(bericht.OrdnerFehler.isEmpty());
    // Everything else byte for byte, the links' targets too.
    QCOMPARE(Bestand(ordner.path()), bleibt);
    QCOMPARE(DateiInhalt(aussenDatei), aussenVorher);
    QVERIFY(QFileInfo(QStringLiteral("/dev/zero")).exists());
    // The list afterwards: she is gone, her namesakes stay.
    QStringList zeilen;
    for (const Klienten::Person& p : Klienten::AusVerzeichnis(ordner.path()).Personen)
        zeilen << p.Nachname + QLatin1Char(' ') + p.GeburtstagText();
    QCOMPARE(zeilen, (QStringList{"Berger ohne Geburtstag", "Berger 01.01.1990", "Zeller 03.03.1970"}));
}

void TestKlienten::FehlschlagMittendrin() {
    QTemporaryDir ordner;
    QDir dir(ordner.path());
    Anlegen(dir, {"AnnaBerger 01.01.2020.vtr|Anna|Berger|12.11.1986|01.01.2020",
                  "AnnaBerger 01.01.2021.vtr|Anna|Berger|12.11.1986|01.01.2021",
                  "AnnaBerger 01.01.2022.vtr|Anna|Berger|12.11.1986|01.01.2022",
                  "BenZeller 01.01.2020.vtr|Ben|Zeller|03.03.1970|01.01.2020"});
    Loeschen::Plan plan =
        Loeschen::Aufstellen(ordner.path(), QStringLiteral("Anna"), QStringLiteral("Berger"), Tag("12.11.1986"));
    QCOMPARE(plan.Eintraege.size(), std::size_t(3));
    // Between the list and the deletion one name comes to hold another entry (a non-empty
    // directory): it is not touched.
    QVERIFY(dir.remove(QStringLiteral("AnnaBerger 01.01.2021.vtr")));
    Anlegen(dir, QStringLiteral("AnnaBerger 01.01.2021.vtr|#dir"));
    // An entry the system refuses to unlink: a directory listed as it is.
    Anlegen(dir, QStringLiteral("AnnaBerger 01.01.2023.vtr|#dir"));
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(dir.filePath(QStringLiteral("AnnaBerger 01.01.2023.vtr"))).constData(), &info),
             0);
    plan.Eintraege.insert(plan.Eintraege.begin() + 1, Loeschen::Posten{QStringLiteral("AnnaBerger 01.01.2023.vtr"),
                                                                       Loeschen::Art::Ergebnisdatei,
                                                                       Loeschen::Kennung(info),
                                                                       {},
                                                                       false,
                                                                       {}});
    // One gone already.
    QVERIFY(dir.remove(QStringLiteral("AnnaBerger 01.01.2022.vtr")));

    const Loeschen::Bericht bericht = Loeschen::Ausfuehren(plan);
    QCOMPARE(bericht.Geloescht, QStringList{"AnnaBerger 01.01.2020.vtr"});
    QStringList fehler;
    for (const Loeschen::Fehlschlag& f : bericht.NichtGeloescht)
        fehler << f.Datei + QStringLiteral(": ") + f.Grund;
    QCOMPARE(fehler, (QStringList{"AnnaBerger 01.01.2023.vtr: ist ein Ordner (Fehler 21)",
                                  "AnnaBerger 01.01.2021.vtr: seit der Liste durch etwas anderes ersetzt, darum nicht "
                                  "angerührt",
                                  "AnnaBerger 01.01.2022.vtr: nicht mehr vorhanden (Fehler 2)"}));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"AnnaBerger 01.01.2021.vtr", "AnnaBerger 01.01.2023.vtr", "BenZeller 01.01.2020.vtr"}));
    QCOMPARE(Loeschen::BerichtTexte(bericht).first(), QStringLiteral("Gelöscht: AnnaBerger 01.01.2020.vtr"));
}

VENTREL_KERN_TEST_MAIN(TestKlienten)

#include "tst_klienten.moc"
