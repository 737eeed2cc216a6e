// The history window: opened from the file browser's new button over files written by the codec,
// its table, chart and skipped list, closing, and its printed page (recording printer and PDF).
#include "PdfDrucker.h"
#include "TestHilfe.h"

#include "app/VerlaufStart.h"
#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "plugins/verlauf/frmVerlauf.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dateilisten.h"
#include "ui/screens/frmDateilesen.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// A record of Anna Berger (or another person) with the given totals, spread over the point columns.
TestDatenSatz Satz(const QString& vorname, const QString& nachname, const QDate& tag,
                   const QList<QPair<int, int>>& summen) {
    TestDatenSatz satz;
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = DatumAus(QDate(1985, 11, 12));
    satz.Sternzeichen = tag.year() > 2026 ? QStringLiteral("Skorpion / Schütze") : QStringLiteral("Skorpion");
    satz.TestDatum = DatumAus(tag);
    const QStringList namen{"Agrimony", "Aspen", "Beech", "Centaury", "Cerato", "Cherry Plum", "Chestnut Bud"};
    for (int k = 1; k <= AnzahlBlueten; ++k)
        satz.BluetenNamen[k] = (k <= namen.size() ? namen[k - 1] : QStringLiteral("Blüte %1").arg(k)).leftJustified(12);
    for (const auto& [bluete, summe] : summen) {
        int rest = summe;
        for (int spalte = 1; spalte < PunkteSpalten && rest > 0; ++spalte) {
            const int teil = std::min(rest, 50);
            satz.Punkte[bluete][spalte] = static_cast<std::uint16_t>(teil);
            rest -= teil;
        }
    }
    return satz;
}

void Ablegen(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
}

void Ablegen(const QString& pfad, const TestDatenSatz& satz) {
    QByteArray bytes;
    if (!Ergebnisdatei::Kodieren(satz, bytes).ok())
        qFatal("cannot encode");
    Ablegen(pfad, bytes);
}

QPushButton* Knopf(QWidget* fenster, const QString& name) {
    auto* knopf = fenster->findChild<QPushButton*>(name);
    if (knopf == nullptr)
        qFatal("button %s missing", qPrintable(name));
    return knopf;
}

void DateiKlicken(frmDateilesen* browser, const QString& name) {
    auto* liste = browser->findChild<QListWidget*>(QStringLiteral("File"));
    const QList<QListWidgetItem*> treffer = liste->findItems(name, Qt::MatchExactly);
    if (treffer.isEmpty())
        qFatal("file %s not listed", qPrintable(name));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
}

QStringList Zeile(const Gitter* gitter, int zeile) {
    QStringList texte;
    for (int spalte = 0; spalte < gitter->SpaltenAnzahl(); ++spalte)
        texte << gitter->Text(zeile, spalte);
    return texte;
}

frmVerlauf* Fenster() {
    return Bildschirme::Vorhanden<frmVerlauf>() ? Bildschirme::Holen<frmVerlauf>() : nullptr;
}

// The window over `anzahl` tests of Anna Berger, one a week from 5 January 2026.
frmVerlauf* FensterMit(int anzahl) {
    std::vector<Verlauf::Eintrag> tests;
    for (int i = 0; i < anzahl; ++i)
        tests.push_back({QStringLiteral("t%1.vtr").arg(i),
                         Satz("Anna", "Berger", QDate(2026, 1, 5).addDays(7 * i),
                              {{1, 40 + i % 30}, {2, 90 - i % 40}, {3, 30 + (i * 7) % 50}, {4, 35}})});
    frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
    fenster->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
    return fenster;
}

} // namespace

class TestVerlaufsfenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        VerlaufOeffnerSetzen(
            [](QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname) {
                return frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname);
            });
    }

    void init() {
        FrischerZustand();
        QDir::setCurrent(m_dir.path());
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }

    // The browser's new button: enabled exactly with "&Einlesen"; it opens the window over the
    // person's files and leaves the browser, the chosen file and TestDaten as they were.
    void browserOeffnetVerlauf() {
        Ablegen(m_dir.filePath("AnnaBerger 02.03.2026.vtr"), Satz("Anna", "Berger", {2026, 3, 2}, {{2, 70}, {5, 40}}));
        Ablegen(m_dir.filePath("annaberger 05.01.2026.vtr"),
                Satz("anna", "berger", {2026, 1, 5}, {{1, 80}, {2, 60}, {6, 35}}));
        Ablegen(m_dir.filePath("OttoMeier 01.02.2026.vtr"), Satz("Otto", "Meier", {2026, 2, 1}, {{7, 99}}));
        Ablegen(m_dir.filePath("Kaputt.vtr"), QByteArray("Anna\r\nBerger\r\n"));

        TestDaten.Vorname = QStringLiteral("Vorher");
        TestDaten.Punkte[3][1] = 17;
        auto* browser = Bildschirme::Zeigen<frmDateilesen>();
        QPushButton* verlauf = Knopf(browser, "KeyVerlauf");
        QCOMPARE(verlauf->text(), QStringLiteral("&Verlauf"));
        QCOMPARE(verlauf->toolTip(), QStringLiteral("Alle Tests dieser Person vergleichen [V]"));
        QCOMPARE(verlauf->parentWidget(), Knopf(browser, "KeyEinlesen")->parentWidget());
        QVERIFY(!verlauf->isEnabled());

        DateiKlicken(browser, "AnnaBerger 02.03.2026.vtr");
        QVERIFY(Knopf(browser, "KeyEinlesen")->isEnabled());
        QVERIFY(verlauf->isEnabled());
        const QString status = browser->Lbl_Datei->text();
        QTest::mouseClick(verlauf, Qt::LeftButton);

        frmVerlauf* fenster = Fenster();
        QVERIFY(fenster != nullptr && fenster->isVisible());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Verlauf der Blütentests"));
        QCOMPARE(fenster->LblPerson->text(),
                 QStringLiteral("Name: Anna  Berger     Geboren am: 12.11.1985     Sternzeichen: Skorpion"));
        const Gitter* tabelle = fenster->findChild<Gitter*>(QStringLiteral("Gitter"));
        QVERIFY(tabelle != nullptr);
        QCOMPARE(Zeile(tabelle, 0), (QStringList{"Nr.", "Blüten Name", "05.01.2026", "02.03.2026", "Änderung"}));
        QCOMPARE(Zeile(tabelle, 1), (QStringList{"2", "Aspen", "60", "70", "+10"}));
        QCOMPARE(Zeile(tabelle, 2), (QStringList{"5", "Cerato", "0", "40", "+40"}));
        QCOMPARE(Zeile(tabelle, 3), (QStringList{"1", "Agrimony", "80", "0", QString(QChar(0x2212)) + "80"}));
        QCOMPARE(tabelle->ZeilenAnzahl(), 7); // header, 4 essences, Testsumme, Max. Wert
        QCOMPARE(Zeile(tabelle, 5).mid(1), (QStringList{"Testsumme", "175", "110", QString(QChar(0x2212)) + "65"}));
        // The mixture's cells are marked; a total outside the mixture is not.
        QVERIFY(tabelle->Markierung(1, 2).isValid() && tabelle->Markierung(1, 3).isValid());
        QVERIFY(!tabelle->Markierung(2, 2).isValid() && tabelle->Markierung(2, 3).isValid());
        QVERIFY(!tabelle->Markierung(1, 4).isValid());
        QVERIFY(fenster->LblUebersprungen->isVisible());
        QCOMPARE(fenster->LblUebersprungen->text(),
                 QStringLiteral("Kaputt.vtr: fehlerhaft, Fehler Nummer = 62, Zeile 3, übersprungen"));

        // The browser and the record are untouched.
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->Lbl_Datei->text(), status);
        QCOMPARE(browser->File->Dateiname(), QStringLiteral("AnnaBerger 02.03.2026.vtr"));
        QVERIFY(!Knopf(browser, "KeyWeiter")->isEnabled());
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Vorher"));
        QCOMPARE(TestDaten.Punkte[3][1], 17);
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(Fake().Meldungen.isEmpty());

        // The chart: one line with markers per essence of the table, the threshold dashed at 30.
        QChart* diagramm = fenster->Diagramm->chart();
        const QList<QAbstractSeries*> reihen = diagramm->series();
        QStringList namen;
        for (QAbstractSeries* reihe : reihen)
            namen << reihe->name();
        QCOMPARE(namen, (QStringList{"Aspen", "Cerato", "Agrimony", "Cherry Plum", VerlaufDiagramm::SchwellenName}));
        auto* aspen = qobject_cast<QLineSeries*>(reihen[0]);
        QVERIFY(aspen->pointsVisible());
        QCOMPARE(aspen->points().size(), 2);
        QCOMPARE(aspen->at(0).y(), 60.0);
        QCOMPARE(aspen->at(1).y(), 70.0);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(aspen->at(0).x())).date(), QDate(2026, 1, 5));
        auto* schwelle = qobject_cast<QLineSeries*>(reihen.last());
        QCOMPARE(schwelle->pen().style(), Qt::DashLine);
        QCOMPARE(schwelle->at(0).y(), 30.0);
        QCOMPARE(schwelle->at(1).y(), 30.0);
        const QList<QAbstractAxis*> achsen = diagramm->axes(Qt::Horizontal);
        QCOMPARE(achsen.size(), 1);
        QVERIFY(qobject_cast<QDateTimeAxis*>(achsen[0]) != nullptr);

        // A click on a legend entry hides its line, a second one shows it again.
        QLegendMarker* marke = diagramm->legend()->markers(reihen[1]).first();
        Q_EMIT marke->clicked();
        QVERIFY(!reihen[1]->isVisible());
        QVERIFY(reihen[0]->isVisible());
        Q_EMIT marke->clicked();
        QVERIFY(reihen[1]->isVisible());

        // Esc closes and discards the window; the browser stays.
        QTest::keyClick(fenster->Tabelle, Qt::Key_Escape);
        QVERIFY(!fenster->isVisible());
        QVERIFY(!Bildschirme::Vorhanden<frmVerlauf>());
        QVERIFY(browser->isVisible());
    }

    // A chosen file that cannot be read names no person: its failure is reported, no window opens.
    void unlesbareDatei() {
        Ablegen(m_dir.filePath("Kaputt.vtr"), QByteArray("Anna\r\n"));
        auto* browser = Bildschirme::Zeigen<frmDateilesen>();
        DateiKlicken(browser, "Kaputt.vtr");
        QTest::mouseClick(Knopf(browser, "KeyVerlauf"), Qt::LeftButton);
        QCOMPARE(Fake().Texte(), QStringList{"Beim Daten einlesen gab es ein Problem! die Fehler Nummer = 62"});
        QVERIFY(Fenster() == nullptr);
        QVERIFY(browser->isVisible());
    }

    // One test: one column, no change column, a point without a line; the close button discards.
    void einTest() {
        frmVerlauf* fenster = FensterMit(1);
        QCOMPARE(fenster->Tabelle->SpaltenAnzahl(), 3);
        // The picture of the table (screen and page alike) paints the mixture's cells on their colour.
        const Gitter& tabelle = *fenster->Tabelle;
        QImage bild(tabelle.GroesseTwips().toSize() / 15, QImage::Format_RGB32);
        bild.fill(Qt::black);
        {
            QPainter maler(&bild);
            tabelle.Zeichnen(maler, QPointF(0, 0), 1.0 / 15);
        }
        const auto mitte = [&](int zeile, int spalte) {
            double x = 0;
            for (int s = 0; s < spalte; ++s)
                x += tabelle.SpaltenBreite(s);
            return bild.pixelColor(int((x + 40) / 15), int((zeile + 0.5) * tabelle.ZeilenHoeheTwips() / 15));
        };
        QCOMPARE(mitte(1, 2), tabelle.Markierung(1, 2));
        QVERIFY(tabelle.Markierung(1, 2).isValid());
        QCOMPARE(mitte(0, 2), tabelle.FesteFarbe());
        QCOMPARE(mitte(fenster->Tabelle->ZeilenAnzahl() - 1, 2), QColor(Qt::white));
        const QList<QAbstractSeries*> reihen = fenster->Diagramm->chart()->series();
        auto* linie = qobject_cast<QLineSeries*>(reihen.first());
        QCOMPARE(linie->count(), 1);
        QVERIFY(linie->pointsVisible());
        fenster->show();
        QTest::mouseClick(Knopf(fenster, "KeySchliessen"), Qt::LeftButton);
        QVERIFY(!Bildschirme::Vorhanden<frmVerlauf>());
    }

    // Fifty tests: the window still fits a 1366 x 768 screen and the table scrolls; the date axis
    // holds no more labels than fit side by side.
    void fuenfzigTests() {
        frmVerlauf* fenster = FensterMit(50);
        fenster->resize(1200, 700);
        fenster->show();
        QCOMPARE(fenster->Tabelle->SpaltenAnzahl(), 53);
        QVERIFY(fenster->Tabelle->horizontalScrollBar()->maximum() > 0);
        auto* achse = qobject_cast<QDateTimeAxis*>(fenster->Diagramm->chart()->axes(Qt::Horizontal).first());
        QVERIFY(achse->tickCount() <= 12);
        QVERIFY(fenster->minimumSizeHint().width() <= 1366 && fenster->minimumSizeHint().height() <= 768 - 60);
    }

    // The page through the recording printer: landscape asked for before the dialog and put back
    // after, title, person line, the table and the chart as pictures.
    void druckseite_data() {
        QTest::addColumn<int>("tests");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("two tests: the whole table") << 2 << QString();
        QTest::newRow("fifty tests: the latest that fit") << 50 << QStringLiteral("Text Tabelle: die letzten");
    }

    void druckseite() {
        QFETCH(int, tests);
        QFETCH(QString, hinweis);
        frmVerlauf* fenster = FensterMit(tests);
        QTest::mouseClick(Knopf(fenster, "KeyDrucken"), Qt::LeftButton);

        const QStringList& p = Druck().Protokoll;
        QCOMPARE(p.first(), QStringLiteral("Querformat an"));
        QCOMPARE(p[1], QStringLiteral("Dialog 1"));
        QCOMPARE(p.last(), QStringLiteral("Querformat aus"));
        QCOMPARE(Druck().Dokumente.size(), 1);
        const QStringList seite = Druck().Dokumente.first();
        QVERIFY(seite.contains("Text Verlauf der Blütentests"));
        QVERIFY(seite.contains("Text " + fenster->PersonText()));
        QCOMPARE(seite.filter(QRegularExpression("^Bild ")).size(), 2);
        QCOMPARE(!seite.filter(QRegularExpression("^Text Tabelle: die letzten \\d+ von 50 Tests")).isEmpty(),
                 !hinweis.isEmpty());
        QCOMPARE(Druck().Bildinhalte.size(), 2);
        const QStringList tabelle = Druck().Bildinhalte[0];
        QVERIFY(tabelle.first().startsWith("Nr. | Blüten Name | "));
        QVERIFY(
            tabelle.first().endsWith(Regional::KurzDatum(fenster->Daten().Spalten.back().TestDatum) + " | Änderung"));
        QVERIFY(tabelle.last().contains("Max. Wert"));
        const QString diagramm = Druck().Bildinhalte[1].join(' ');
        for (const char* name : {"Aspen", "Agrimony", "Beech", "Centaury", "Rangliste ab 30"})
            QVERIFY2(diagramm.contains(QString::fromUtf8(name)), name);

        // Both pictures lie inside a landscape page's printable width, one below the other.
        const QSizeF groesse = fenster->DruckTabelle->GroesseTwips();
        QVERIFY(groesse.width() > 0);
        const QStringList bilder = seite.filter(QRegularExpression("^Bild "));
        const double tabelleOben = bilder[0].section(' ', 3, 3).toDouble();
        const double diagrammOben = bilder[1].section(' ', 3, 3).toDouble();
        QVERIFY(diagrammOben > tabelleOben);
    }

    // A cancelled dialog prints nothing and the orientation is put back all the same.
    void druckAbbruch() {
        frmVerlauf* fenster = FensterMit(2);
        Druck().QuerformatSetzen(true);
        Druck().Protokoll.clear();
        Druck().Dialoge = {std::nullopt, std::nullopt};
        fenster->KeyDrucken_Click();
        QVERIFY(Druck().Dokumente.isEmpty());
        QCOMPARE(Druck().Protokoll.last(), QStringLiteral("Querformat an"));
        QCOMPARE(Fake().Meldungen.size(), 2);
    }

    // Once through Qt's real printer into a PDF: one landscape page with the texts of the window.
    void pdf() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF back");
        frmVerlauf* fenster = FensterMit(6);
        const QString ziel = qEnvironmentVariable("VENTREL_VERLAUF_PDF");
        QTemporaryDir verzeichnis;
        PdfDrucker drucker(ziel.isEmpty() ? verzeichnis.path() : ziel, 1);
        VerlaufDrucken(drucker, *fenster);
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(drucker.Dateien.size(), 1);
        const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {drucker.Dateien[0]});
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
        const QRegularExpressionMatch format = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
        QVERIFY(format.hasMatch());
        QVERIFY(format.captured(1).toDouble() > format.captured(2).toDouble());
        QVERIFY(!drucker.Querformat());
        const QString text = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-layout", drucker.Dateien[0], "-"});
        for (const QString& erwartet :
             {QString("Verlauf der Blütentests"), QString("Name: Anna Berger"), QString("Geboren am: 12.11.1985"),
              QString("Blüten Name"), QString("Testsumme"), QString("Max. Wert"), QString("Änderung"),
              QString("05.01.2026"), QString("09.02.2026"), QString("Aspen"), QString("Rangliste ab 30")})
            QVERIFY2(text.contains(erwartet), qPrintable(erwartet));
    }
};

VENTREL_TEST_MAIN(TestVerlaufsfenster)
#include "tst_verlaufsfenster.moc"
