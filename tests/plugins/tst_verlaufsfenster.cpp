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
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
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
#include <QTimer>
#include <QXmlStreamReader>
#include <map>
#include <set>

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

// Which series of the chart show, in its order.
QList<bool> Sichtbar(frmVerlauf* fenster) {
    QList<bool> sichtbar;
    for (QAbstractSeries* reihe : fenster->Diagramm->chart()->series())
        sichtbar << reihe->isVisible();
    return sichtbar;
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

// The window over `anzahl` tests of Anna Berger in which `blueten` essences take turns in the
// mixture: test i ranks essences 6i+1.. (wrapping) at 40 points and more, all others lower.
frmVerlauf* FensterMitBlueten(int anzahl, int blueten) {
    std::vector<Verlauf::Eintrag> tests;
    for (int i = 0; i < anzahl; ++i) {
        QList<QPair<int, int>> summen;
        for (int k = 1; k <= blueten; ++k)
            summen.append({k, 5 + (k * 3 + i) % 20});
        for (int p = 0; p < 6; ++p)
            summen.append({(6 * i + p) % blueten + 1, 40 + p * 5 + i % 7});
        tests.push_back({QStringLiteral("t%1.vtr").arg(i, 2, 10, QLatin1Char('0')),
                         Satz("Anna", "Berger", QDate(2026, 1, 5).addDays(7 * i), summen)});
    }
    frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
    fenster->resize(1200, 700);
    fenster->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
    return fenster;
}

struct Wort {
    QString text;
    QRectF rahmen;
};

// The words of a page of a PDF file with their boxes (points), read with pdftotext -bbox.
QList<Wort> Woerter(const QString& datei, int seite = 1) {
    const QString nummer = QString::number(seite);
    QXmlStreamReader xml(
        ProgrammAusgabe(QStringLiteral("pdftotext"), {"-bbox", "-f", nummer, "-l", nummer, datei, "-"}));
    QList<Wort> woerter;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QRectF rahmen(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                            QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
        woerter.append({xml.readElementText(), rahmen});
    }
    return woerter;
}

} // namespace

class TestVerlaufsfenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        VerlaufOeffnerSetzen([](QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                const QString& nachname, Datum geburtstag) -> VerlaufFenster* {
            return frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname, geburtstag);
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
        QCOMPARE(Zeile(tabelle, 0),
                 (QStringList{"Nr.", "Blüten Name", "05.01.2026\nganzer Test", "02.03.2026\nganzer Test",
                              "Änderung\nseit 05.01.2026", "Häufigkeit"}));
        QCOMPARE(Zeile(tabelle, 1), (QStringList{"2", "Aspen", "60", "70", "+10", "in 2 von 2 Mischungen"}));
        QCOMPARE(Zeile(tabelle, 2), (QStringList{"5", "Cerato", "0", "40", "+40 neu", "in 1 von 2 Mischungen"}));
        QCOMPARE(Zeile(tabelle, 3), (QStringList{"1", "Agrimony", "80", "0", QString(QChar(0x2212)) + "80 entfällt",
                                                 "in 1 von 2 Mischungen"}));
        QCOMPARE(tabelle->ZeilenAnzahl(), 8); // header, 4 essences, Testsumme, Max. Wert, Mischung
        QCOMPARE(Zeile(tabelle, 5).mid(1), (QStringList{"Testsumme", "175", "110", QString(QChar(0x2212)) + "65", ""}));
        QCOMPARE(Zeile(tabelle, 7).mid(1), (QStringList{"Mischung", "1, 2, 6", "2, 5", "", ""}));
        // The mixture's cells are marked; a total outside the mixture is not.
        QVERIFY(tabelle->Markierung(1, 2).isValid() && tabelle->Markierung(1, 3).isValid());
        QVERIFY(!tabelle->Markierung(2, 2).isValid() && tabelle->Markierung(2, 3).isValid());
        QVERIFY(!tabelle->Markierung(1, 4).isValid());
        // The broken file is not the person's by its name: counted, not named.
        QVERIFY(fenster->LstUebersprungen->isVisible());
        QCOMPARE(fenster->LstUebersprungen->count(), 1);
        QCOMPARE(fenster->LstUebersprungen->item(0)->text(),
                 QStringLiteral("1 weitere Datei des Ordners konnte nicht gelesen werden"));
        QVERIFY(!fenster->LblUmfang->isVisible());
        QVERIFY(!fenster->LblNamensvettern->isVisible());

        // The browser and the record are untouched.
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->Lbl_Datei->text(), status);
        QCOMPARE(browser->File->Dateiname(), QStringLiteral("AnnaBerger 02.03.2026.vtr"));
        QVERIFY(!Knopf(browser, "KeyWeiter")->isEnabled());
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Vorher"));
        QCOMPARE(TestDaten.Punkte[3][1], 17);
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(Fake().Meldungen.isEmpty());

        // The chart: one line with markers per essence of the table, the threshold dashed at 30; it
        // opens with the lines of the newest mixture (Aspen and Cerato), drawn bolder.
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
        QCOMPARE(TagAus(aspen->at(0).x()), QDate(2026, 1, 5));
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, true, false, false, true}));
        QCOMPARE(aspen->pen().widthF(), VerlaufDiagramm::LinienBreite(true));
        QVERIFY(qobject_cast<QLineSeries*>(reihen[2])->pen().widthF() < aspen->pen().widthF());
        auto* schwelle = qobject_cast<QLineSeries*>(reihen.last());
        QCOMPARE(schwelle->pen().style(), Qt::DashLine);
        QCOMPARE(schwelle->at(0).y(), 30.0);
        QCOMPARE(schwelle->at(1).y(), 30.0);
        const QList<QAbstractAxis*> achsen = diagramm->axes(Qt::Horizontal);
        QCOMPARE(achsen.size(), 1);
        auto* zeit = qobject_cast<QCategoryAxis*>(achsen[0]);
        QVERIFY(zeit != nullptr);
        QCOMPARE(zeit->categoriesLabels(), (QStringList{"05.01.2026", "02.03.2026"}));

        // A click on a legend entry hides its line, a second one shows it again.
        QListWidgetItem* eintrag = fenster->Legende->item(1);
        QCOMPARE(eintrag->text(), QStringLiteral("Cerato"));
        fenster->show();
        QTest::mouseClick(fenster->Legende->viewport(), Qt::LeftButton, {},
                          fenster->Legende->visualItemRect(eintrag).center());
        QVERIFY(!reihen[1]->isVisible());
        QVERIFY(reihen[0]->isVisible());
        QCOMPARE(eintrag->foreground().color(), fenster->palette().color(QPalette::PlaceholderText)); // greyed
        QTest::mouseClick(fenster->Legende->viewport(), Qt::LeftButton, {},
                          fenster->Legende->visualItemRect(eintrag).center());
        QVERIFY(reihen[1]->isVisible());

        // The entries are check boxes whose state tells shown or hidden, not the colour alone: for
        // the screen reader too. A click on the box itself, Space and Enter turn it over once.
        auto zustand = [&](int zeile) {
            QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(fenster->Legende);
            QAccessibleInterface* zelle = liste->tableInterface()->cellAt(zeile, 0);
            return std::pair<bool, bool>(zelle->state().checkable, zelle->state().checked);
        };
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, true, false, false, true}));
        for (int i = 0; i < fenster->Legende->count(); ++i) {
            QVERIFY(fenster->Legende->item(i)->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(fenster->Legende->item(i)->checkState(), i < 2 ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(zustand(i), std::pair(true, i < 2));
        }
        QStyleOptionViewItem option;
        option.initFrom(fenster->Legende->viewport());
        option.rect = fenster->Legende->visualItemRect(eintrag);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect kasten =
            fenster->Legende->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fenster->Legende);
        QTest::mouseClick(fenster->Legende->viewport(), Qt::LeftButton, {}, kasten.center());
        QVERIFY(!reihen[1]->isVisible());
        QCOMPARE(eintrag->checkState(), Qt::Unchecked);
        QCOMPARE(zustand(1), std::pair(true, false));
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        fenster->Legende->setFocus();
        fenster->Legende->setCurrentRow(2);
        QTest::keyClick(fenster->Legende, Qt::Key_Space);
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, false, true, false, true}));
        QCOMPARE(zustand(2), std::pair(true, true));
        QCOMPARE(fenster->Legende->item(2)->foreground().color(), fenster->palette().color(QPalette::Text));
        QTest::keyClick(fenster->Legende, Qt::Key_Return);
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, false, false, false, true}));
        QCOMPARE(zustand(2), std::pair(true, false));
        QTest::mouseDClick(fenster->Legende->viewport(), Qt::LeftButton, {},
                           fenster->Legende->visualItemRect(eintrag).center());
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, false, false, false, true}));
        fenster->Legende_Click(eintrag);
        QCOMPARE(Sichtbar(fenster), (QList<bool>{true, true, false, false, true}));
        QCOMPARE(zustand(1), std::pair(true, true));

        // Esc closes and discards the window; the browser stays. Keys reach only the active window.
        QVERIFY(QTest::qWaitForWindowActive(fenster));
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
            // Row 0 holds two lines (date and coverage), the others one.
            const double y = zeile == 0 ? tabelle.KopfHoeheTwips() / 2.0
                                        : tabelle.KopfHoeheTwips() + (zeile - 0.5) * tabelle.ZeilenHoeheTwips();
            return bild.pixelColor(int((x + 40) / 15), int(y / 15));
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
        QCOMPARE(fenster->Tabelle->SpaltenAnzahl(), 54);
        QVERIFY(fenster->Tabelle->horizontalScrollBar()->maximum() > 0);
        auto* achse = qobject_cast<QCategoryAxis*>(fenster->Diagramm->chart()->axes(Qt::Horizontal).first());
        QVERIFY(achse->count() >= 2 && achse->count() <= 12);
        QVERIFY(fenster->minimumSizeHint().width() <= 1366 && fenster->minimumSizeHint().height() <= 768 - 60);
    }

    // A long history's chart opens readable: from 30 tests on it shows the last twelve (dates,
    // points, the axis's title says so); "Alle &Tests" (Alt+T) shows every test and back again, and a
    // history shown anew opens on the last twelve again. Fewer tests: all, and no box.
    void diagrammLetzteTests_data() {
        QTest::addColumn<int>("tests");
        QTest::addColumn<int>("gezeigt"); // tests in the chart on opening
        QTest::newRow("29 tests: all") << 29 << 29;
        QTest::newRow("30 tests: the last twelve") << 30 << 12;
        QTest::newRow("41 tests: the last twelve") << 41 << 12;
    }

    void diagrammLetzteTests() {
        QFETCH(int, tests);
        QFETCH(int, gezeigt);
        frmVerlauf* fenster = FensterMit(tests);
        fenster->resize(1200, 700);
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QCheckBox* kasten = fenster->KastenAlleTests;
        const auto daten = [&] {
            QList<QDate> tage;
            for (QAbstractSeries* reihe : fenster->Diagramm->chart()->series())
                if (reihe->property("Bluete").isValid() && reihe->isVisible()) {
                    QList<QDate> diese;
                    for (const QPointF& punkt : qobject_cast<QXYSeries*>(reihe)->points())
                        diese << TagAus(punkt.x());
                    if (!tage.isEmpty() && diese != tage)
                        return QList<QDate>(); // lines over different tests
                    tage = diese;
                }
            return tage;
        };
        const auto achse = [&] {
            QTest::qWait(120); // the axis is labelled anew once a resize has come to rest
            return qobject_cast<QCategoryAxis*>(fenster->Diagramm->chart()->axes(Qt::Horizontal).first());
        };
        const auto vonBis = [&](int anzahl) {
            QList<QDate> tage;
            for (int i = tests - anzahl; i < tests; ++i)
                tage << QDate(2026, 1, 5).addDays(7 * i);
            return tage;
        };
        QVERIFY(!fenster->SichtbareLinien().empty());
        QCOMPARE(daten(), vonBis(gezeigt));
        QCOMPARE(kasten->isVisible(), gezeigt < tests);
        QCOMPARE(achse()->categoriesLabels().first(), Regional::KurzDatum(DatumAus(vonBis(gezeigt).first())));
        QCOMPARE(achse()->categoriesLabels().last(), Regional::KurzDatum(DatumAus(vonBis(1).first())));
        if (gezeigt == tests) {
            QCOMPARE(achse()->titleText(), QStringLiteral("Test vom"));
            return;
        }
        QCOMPARE(achse()->titleText(), QStringLiteral("Test vom (die letzten 12 von %1 Tests)").arg(tests));
        QCOMPARE(kasten->text(), QStringLiteral("Alle %1 &Tests").arg(tests));
        QVERIFY(!kasten->isChecked());
        QCOMPARE(kasten->toolTip(), QStringLiteral("Im Diagramm alle Tests zeigen, nicht nur die letzten 12 [T]"));
        QAccessibleInterface* gesprochen = QAccessible::queryAccessibleInterface(kasten);
        QCOMPARE(gesprochen->text(QAccessible::Name), QStringLiteral("Alle Tests im Diagramm zeigen"));
        // The lines chosen stay as they are.
        const std::vector<const Verlauf::Zeile*> linien = fenster->SichtbareLinien();

        QTest::keyClick(fenster, Qt::Key_T, Qt::AltModifier);
        QVERIFY(kasten->isChecked());
        QCOMPARE(daten(), vonBis(tests));
        QCOMPARE(achse()->titleText(), QStringLiteral("Test vom"));
        QCOMPARE(achse()->categoriesLabels().first(), QStringLiteral("05.01.2026"));
        QCOMPARE(fenster->SichtbareLinien(), linien);

        QTest::keyClick(fenster, Qt::Key_T, Qt::AltModifier);
        QVERIFY(!kasten->isChecked());
        QCOMPARE(daten(), vonBis(12));

        kasten->click();
        QCOMPARE(daten(), vonBis(tests));
        FensterMit(tests);
        QVERIFY(!kasten->isChecked());
        QCOMPARE(daten(), vonBis(12));
    }

    // The printed chart is the window's: with 41 tests the last twelve, a note on page 1 and the
    // axis's title saying so; with "Alle &Tests" every test, as the table's note then says.
    void druckDiagrammWieGezeigt() {
        frmVerlauf* fenster = FensterMit(41);
        const auto drucken = [&] {
            Druck().Leeren();
            QTest::mouseClick(Knopf(fenster, "KeyDrucken"), Qt::LeftButton);
            QCOMPARE(Druck().Dokumente.size(), 1);
            QCOMPARE(Druck().Bildinhalte.size(), 2);
        };
        drucken();
        const QRegularExpression letzte("^Text Tabelle: die letzten \\d+ von 41 Tests; das Diagramm auf Seite 2 die "
                                        "letzten 12\\.$");
        QCOMPARE(Druck().Dokumente.first().filter(letzte).size(), 1);
        QVERIFY2(Druck().Bildinhalte[1].join(' ').contains("Test vom (die letzten 12 von 41 Tests)"),
                 qPrintable(Druck().Bildinhalte[1].join(' ')));

        fenster->KastenAlleTests->click();
        drucken();
        QCOMPARE(Druck().Dokumente.first().filter(letzte).size(), 0);
        QCOMPARE(Druck()
                     .Dokumente.first()
                     .filter(QRegularExpression("^Text Tabelle: die letzten \\d+ von 41 Tests; das Diagramm auf "
                                                "Seite 2 zeigt alle\\.$"))
                     .size(),
                 1);
        QVERIFY(!Druck().Bildinhalte[1].join(' ').contains("die letzten"));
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
        // The header row holds the dates over what each test covered: its texts stand on three lines.
        const QString kopf = tabelle.mid(0, 3).join(" | ");
        for (const QString& text :
             {QStringLiteral("Nr."), QStringLiteral("Blüten Name"), QStringLiteral("Änderung"),
              QStringLiteral("ganzer Test"), Regional::KurzDatum(fenster->Daten().Spalten.back().TestDatum)})
            QVERIFY2(kopf.contains(text), qPrintable(kopf));
        QVERIFY(tabelle.join(' ').contains("Max. Wert"));
        QVERIFY(tabelle.last().contains("Mischung"));
        const QString diagramm = Druck().Bildinhalte[1].join(' ');
        for (const Verlauf::Zeile* zeile : fenster->SichtbareLinien())
            QVERIFY2(diagramm.contains(zeile->Name), qPrintable(zeile->Name));
        QVERIFY(diagramm.contains(VerlaufDiagramm::SchwellenName));

        // Two pages: the table on the first, the chart alone on the second, each under the title.
        QCOMPARE(seite.count("Neue Seite"), 1);
        const qsizetype wechsel = seite.indexOf("Neue Seite");
        QCOMPARE(seite.mid(0, wechsel).filter(QRegularExpression("^Bild ")).size(), 1);
        QCOMPARE(seite.mid(wechsel).filter(QRegularExpression("^Bild ")).size(), 1);
        QVERIFY(seite.mid(wechsel).contains("Text Verlauf der Blütentests"));
        QVERIFY(seite.mid(wechsel).contains("Text " + fenster->PersonText()));
    }

    // A page narrower than the table: the page layout's width rule keeps every text and picture
    // of both pages within the printable width.
    void druckseiteInDerSeitenbreite() {
        frmVerlauf* fenster = FensterMit(6);
        const double breite = 11000;
        Druck().SeitenBreite = breite;
        Druck().Benennen = [](const GitterBild&) { return QStringLiteral("Bild"); };
        QTest::mouseClick(Knopf(fenster, "KeyDrucken"), Qt::LeftButton);
        QCOMPARE(Druck().Dokumente.size(), 1);
        QCOMPARE(Druck().Bildinhalte.size(), 2);
        qsizetype bilder = 0;
        for (const DruckerAufzeichnung::Element& e : Druck().Elemente) {
            QVERIFY2(e.Rahmen.right() <= breite + 0.5, qPrintable(e.Was));
            bilder += e.Was == QLatin1String("Bild") ? 1 : 0;
        }
        QCOMPARE(bilder, 2);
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
        QVERIFY2(Fake().Meldungen.isEmpty(), qPrintable(Fake().Texte().join('|')));
        QCOMPARE(drucker.Dateien.size(), 1);
        const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {drucker.Dateien[0]});
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+2\\n")));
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
    // Every essence of the table has its legend entry, in the order of the table and of the lines,
    // however many there are; the threshold's entry stands outside the scrolling list. Colour and
    // line style together tell every line apart.
    void legende_data() {
        QTest::addColumn<int>("blueten");
        QTest::newRow("22 essences") << 22;
        QTest::newRow("38 essences") << 38;
    }

    void legende() {
        QFETCH(int, blueten);
        frmVerlauf* fenster = FensterMitBlueten(12, blueten);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const Verlauf::Vergleich& v = fenster->Daten();
        QCOMPARE(static_cast<int>(v.Zeilen.size()), blueten);
        const QList<QAbstractSeries*> reihen = fenster->Diagramm->chart()->series();
        QCOMPARE(reihen.size(), blueten + 1);
        QCOMPARE(fenster->Legende->count(), blueten);
        std::set<std::pair<QRgb, int>> paare;
        for (int i = 0; i < blueten; ++i) {
            QCOMPARE(fenster->Legende->item(i)->text(), v.Zeilen[i].Name);
            QCOMPARE(reihen[i]->name(), v.Zeilen[i].Name);
            const QPen stift = qobject_cast<QLineSeries*>(reihen[i])->pen();
            QCOMPARE(VerlaufDiagramm::StilFuer(v.Zeilen[i].Bluete),
                     (VerlaufDiagramm::Stil{stift.color(), stift.style()}));
            paare.insert({stift.color().rgb(), static_cast<int>(stift.style())});
            // Each entry can be scrolled into view.
            fenster->Legende->scrollToItem(fenster->Legende->item(i));
            QVERIFY(fenster->Legende->viewport()->rect().contains(
                fenster->Legende->visualItemRect(fenster->Legende->item(i))));
        }
        QCOMPARE(static_cast<int>(paare.size()), blueten);
        QCOMPARE(reihen.last()->name(), VerlaufDiagramm::SchwellenName);
        QVERIFY(fenster->LblSchwelle->isVisible());
        QCOMPARE(fenster->LblSchwelle->text(), VerlaufDiagramm::SchwellenName);
        QVERIFY(!fenster->Legende->isAncestorOf(fenster->LblSchwelle));
        QVERIFY(!fenster->Diagramm->chart()->legend()->isVisible());
    }

    // The chart opens with the newest mixture's lines; "&Mischungen" shows every essence ever in a
    // mixture, "&Alle" all 38, "&Neueste Mischung" goes back; a click on a legend entry toggles one.
    // Each essence keeps its colour and dash in every view and with the full sums.
    void linienAuswahl() {
        std::vector<Verlauf::Eintrag> tests;
        for (int i = 0; i < 3; ++i)
            tests.push_back(
                {QStringLiteral("t%1.vtr").arg(i), Satz("Anna", "Berger", QDate(2026, 1, 5).addDays(30 * i),
                                                        {{1, 50}, {2, i == 0 ? 60 : 5}, {3, 40 + i}, {9, 10}})});
        frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
        fenster->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        const auto sichtbareNummern = [&] {
            QList<int> nummern;
            for (const Verlauf::Zeile* zeile : fenster->SichtbareLinien())
                nummern << zeile->Bluete;
            std::sort(nummern.begin(), nummern.end());
            return nummern;
        };
        const auto stile = [&] {
            std::map<int, VerlaufDiagramm::Stil> stil;
            for (QAbstractSeries* reihe : fenster->Diagramm->chart()->series())
                if (auto* linie = qobject_cast<QLineSeries*>(reihe); linie && reihe->property("Bluete").isValid())
                    stil[reihe->property("Bluete").toInt()] = {linie->pen().color(), linie->pen().style()};
            return stil;
        };
        QCOMPARE(sichtbareNummern(), (QList<int>{1, 3}));
        const auto anfang = stile();
        QCOMPARE(static_cast<int>(anfang.size()), 3); // the table's essences 1, 2, 3
        for (const auto& [bluete, stil] : anfang)
            QCOMPARE(stil, VerlaufDiagramm::StilFuer(bluete));

        QTest::keyClick(fenster, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(sichtbareNummern(), (QList<int>{1, 2, 3}));
        QTest::keyClick(fenster, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(fenster->Legende->count(), AnzahlBlueten);
        QCOMPARE(sichtbareNummern().size(), AnzahlBlueten);
        const auto alle = stile();
        QCOMPARE(static_cast<int>(alle.size()), AnzahlBlueten);
        for (const auto& [bluete, stil] : anfang)
            QCOMPARE(alle.at(bluete), stil);
        QTest::keyClick(fenster, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(sichtbareNummern(), (QList<int>{1, 3}));
        QCOMPARE(fenster->Legende->count(), 3);

        QListWidgetItem* eintrag = fenster->Legende->findItems("Aspen", Qt::MatchExactly).first();
        QCOMPARE(eintrag->foreground().color(), fenster->palette().color(QPalette::PlaceholderText)); // greyed
        QTest::mouseClick(fenster->Legende->viewport(), Qt::LeftButton, {},
                          fenster->Legende->visualItemRect(eintrag).center());
        QCOMPARE(sichtbareNummern(), (QList<int>{1, 2, 3}));
        QCOMPARE(stile(), anfang);
    }

    // Tests of fewer groups: with the common groups the lines join every point; with the full sums
    // a partial test's point is a hollow marker beside the line, never a dip in it, and the colours
    // stay; the threshold of 30 shows over full sums only.
    void teilTests() {
        std::vector<Verlauf::Eintrag> tests;
        const QStringList umfaenge{"ganz", "2", "ganz"};
        for (int i = 0; i < umfaenge.size(); ++i) {
            TestDatenSatz satz = Satz("Anna", "Berger", QDate(2026, 1, 5).addDays(30 * i), {});
            for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe) {
                const bool gewaehlt = umfaenge[i] == "ganz" || gruppe == 2;
                for (int frage = 1; frage <= AnzahlBlueten; ++frage)
                    satz.Antworten[frage][gruppe] = gewaehlt ? QStringLiteral("Ja") : QStringLiteral("Abgewählt");
                for (int k = 1; k <= 4; ++k)
                    satz.Punkte[k][gruppe] = gewaehlt ? static_cast<std::uint16_t>(10 * k) : 0;
            }
            tests.push_back({QStringLiteral("t%1.vtr").arg(i), satz});
        }
        frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
        fenster->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
        fenster->show();
        const auto reihen = [&](bool hohl) {
            QList<QXYSeries*> liste;
            for (QAbstractSeries* reihe : fenster->Diagramm->chart()->series())
                if (reihe->property("Bluete").isValid() && reihe->property("Hohl").toBool() == hohl)
                    liste << qobject_cast<QXYSeries*>(reihe);
            return liste;
        };
        const auto schwelle = [&] {
            const QList<QAbstractSeries*> alle = fenster->Diagramm->chart()->series();
            return std::any_of(alle.begin(), alle.end(),
                               [](QAbstractSeries* r) { return r->name() == VerlaufDiagramm::SchwellenName; });
        };
        QVERIFY(reihen(true).isEmpty());
        QCOMPARE(reihen(false).first()->count(), 3);
        QVERIFY(!schwelle());
        QVERIFY(!fenster->LblSchwelle->isVisible());
        QVERIFY(fenster->LblUmfang->text().contains("die Linie fehlt darum"));

        fenster->KastenVolleSummen->click();
        // Filled anew, the header row keeps its two lines (date, coverage).
        Gitter* tabelle = fenster->Tabelle;
        QCOMPARE(tabelle->KopfHoeheTwips(), 2 * tabelle->ZeilenHoeheTwips());
        QCOMPARE(tabelle->rowHeight(0), tabelle->Pixel(tabelle->KopfHoeheTwips()));
        QVERIFY(schwelle());
        QVERIFY(fenster->LblSchwelle->isVisible());
        const QList<QXYSeries*> linien = reihen(false);
        const QList<QXYSeries*> hohle = reihen(true);
        QCOMPARE(linien.size(), hohle.size());
        for (int i = 0; i < linien.size(); ++i) {
            QCOMPARE(linien[i]->count(), 2);
            QCOMPARE(hohle[i]->count(), 1);
            QCOMPARE(TagAus(hohle[i]->at(0).x()), QDate(2026, 2, 4));
            QCOMPARE(hohle[i]->brush().style(), Qt::NoBrush);
            const int bluete = linien[i]->property("Bluete").toInt();
            QCOMPARE(linien[i]->pen().color(), VerlaufDiagramm::StilFuer(bluete).Farbe);
            QCOMPARE(hohle[i]->pen().color(), VerlaufDiagramm::StilFuer(bluete).Farbe);
        }
    }

    // The date axis: the first and the newest test always, as many between as fit; a wider chart
    // shows more, and the labels follow the window's resizing.
    void datumsAchse_data() {
        QTest::addColumn<int>("tests");
        QTest::newRow("2 tests") << 2;
        QTest::newRow("16 tests") << 16;
        QTest::newRow("50 tests") << 50;
    }

    void datumsAchse() {
        QFETCH(int, tests);
        frmVerlauf* fenster = FensterMit(tests);
        fenster->resize(700, 600);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // A long history's chart over all its tests, from the first.
        QCOMPARE(fenster->KastenAlleTests->isVisible(), tests >= Verlauf::DiagrammAbTests);
        if (fenster->KastenAlleTests->isVisible())
            fenster->KastenAlleTests->click();
        const auto labels = [&] {
            QTest::qWait(120); // the axis is labelled anew once a resize has come to rest
            auto* achse = qobject_cast<QCategoryAxis*>(fenster->Diagramm->chart()->axes(Qt::Horizontal).first());
            return achse->categoriesLabels();
        };
        const QString erster = Regional::KurzDatum(fenster->Daten().Spalten.front().TestDatum);
        const QString neuester = Regional::KurzDatum(fenster->Daten().Spalten.back().TestDatum);
        const QStringList schmal = labels();
        QCOMPARE(schmal.first(), erster);
        QCOMPARE(schmal.last(), neuester);
        fenster->resize(1340, 700);
        const QStringList breit = labels();
        QCOMPARE(breit.first(), erster);
        QCOMPARE(breit.last(), neuester);
        if (tests <= 2)
            QCOMPARE(breit.size(), tests);
        else
            QVERIFY2(breit.size() > schmal.size(), qPrintable(breit.join(' ') + " / " + schmal.join(' ')));
        // No two labels overlap: each is as wide as a date, placed by its date over the plot.
        const QChart* diagramm = fenster->Diagramm->chart();
        auto* achse = qobject_cast<QCategoryAxis*>(diagramm->axes(Qt::Horizontal).first());
        const double breite = QFontMetricsF(achse->labelsFont()).horizontalAdvance("00.00.0000");
        const double proTag = diagramm->plotArea().width() / (achse->max() - achse->min());
        for (qsizetype i = 1; i < breit.size(); ++i)
            QVERIFY((achse->endValue(breit[i]) - achse->endValue(breit[i - 1])) * proTag >= breite);
    }

    // On opening the newest test and the change column are in view; the number and name columns
    // stay at the left while the table stands scrolled to the right.
    void neuesteImBlick() {
        frmVerlauf* fenster = FensterMitBlueten(30, 12);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QCoreApplication::processEvents();
        Gitter* tabelle = fenster->Tabelle;
        QVERIFY(tabelle->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(tabelle->horizontalScrollBar()->value(), tabelle->horizontalScrollBar()->maximum());
        const int letzte = tabelle->SpaltenAnzahl() - 1;
        const QRect sicht = tabelle->viewport()->rect();
        QCOMPARE(tabelle->Text(0, letzte), QStringLiteral("Häufigkeit"));
        QVERIFY(tabelle->Text(0, letzte - 1).startsWith(QStringLiteral("Änderung\nseit ")));
        for (int spalte : {letzte, letzte - 1, letzte - 2})
            QVERIFY(sicht.contains(tabelle->visualRect(tabelle->model()->index(1, spalte))));
        // The keys start in the table, on the newest test's first row, in view and clear of the held
        // columns.
        QCOMPARE(QApplication::focusWidget(), tabelle);
        QCOMPARE(tabelle->currentIndex(), tabelle->model()->index(1, letzte - 2));
        auto* gehalten = tabelle->findChild<QTableView*>(QStringLiteral("FesteSpalten"));
        const auto frei = [&](const QModelIndex& index) {
            const QRect zelle = tabelle->visualRect(index);
            return sicht.contains(zelle) && zelle.left() >= gehalten->width();
        };
        QVERIFY(frei(tabelle->currentIndex()));
        // Left through every test to the oldest: each stays clear of the held columns.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(tabelle, Qt::Key_Left);
            if (tabelle->currentIndex().column() >= 2)
                QVERIFY2(frei(tabelle->currentIndex()), qPrintable(QString::number(tabelle->currentIndex().column())));
        }

        auto* fest = tabelle->findChild<QTableView*>(QStringLiteral("FesteSpalten"));
        QVERIFY(fest != nullptr && fest->isVisible());
        QCOMPARE(fest->geometry().left(), tabelle->viewport()->geometry().left());
        QCOMPARE(fest->width(), tabelle->columnWidth(0) + tabelle->columnWidth(1));
        QVERIFY(!fest->isColumnHidden(1) && fest->isColumnHidden(2));
        // Scrolled down, the held columns go with the rows.
        tabelle->verticalScrollBar()->setValue(tabelle->verticalScrollBar()->maximum());
        QCOMPARE(fest->verticalScrollBar()->value(), tabelle->verticalScrollBar()->value());
    }

    // A double-click on a test's column header reads that file as "&Einlesen" does and shows its
    // results; Enter in the table opens the test of the column of the table's cursor. The history
    // window stays open.
    void testOeffnen() {
        Ablegen(m_dir.filePath("AnnaBerger 02.03.2026.vtr"), Satz("Anna", "Berger", {2026, 3, 2}, {{2, 70}, {5, 40}}));
        Ablegen(m_dir.filePath("AnnaBerger 05.01.2026.vtr"),
                Satz("Anna", "Berger", {2026, 1, 5}, {{1, 80}, {2, 60}, {6, 35}}));
        auto* browser = Bildschirme::Zeigen<frmDateilesen>();
        DateiKlicken(browser, "AnnaBerger 02.03.2026.vtr");
        QTest::mouseClick(Knopf(browser, "KeyVerlauf"), Qt::LeftButton);
        frmVerlauf* fenster = Fenster();
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));

        auto* kopf = fenster->Tabelle->findChild<QTableView*>(QStringLiteral("Kopfzeile"));
        QVERIFY(kopf != nullptr);
        const QPoint ort = kopf->visualRect(kopf->model()->index(0, 2)).center();
        // As a mouse delivers it: a click, then the double-click.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, ort);
        QTest::mouseDClick(kopf->viewport(), Qt::LeftButton, {}, ort);
        QVERIFY(Fake().Meldungen.isEmpty());
        QVERIFY(TestDaten.DateiGeladen);
        QCOMPARE(TagAus(TestDaten.TestDatum), QDate(2026, 1, 5));
        QCOMPARE(TestDaten.Punkte[1][1], 50);
        frmAusgabe* ergebnis = Bildschirme::Holen<frmAusgabe>();
        QVERIFY(ergebnis->isVisible());
        QVERIFY(fenster->isVisible());
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());

        // Enter on the newest test's column, once the user has gone back to the history window.
        QVERIFY(QTest::qWaitForWindowActive(ergebnis));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        fenster->Tabelle->setFocus();
        fenster->Tabelle->setCurrentCell(0, 3);
        QTest::keyClick(fenster->Tabelle, Qt::Key_Return);
        QCOMPARE(TagAus(TestDaten.TestDatum), QDate(2026, 3, 2));
        QCOMPARE(TestDaten.Punkte[2][1], 50);
        QVERIFY(fenster->isVisible());
        // Columns that are no test open nothing.
        TestDaten.TestDatum = 0;
        Q_EMIT fenster->Tabelle->KopfDoppelklick(1);
        Q_EMIT fenster->Tabelle->KopfDoppelklick(4);
        QCOMPARE(TestDaten.TestDatum, 0.0);
    }

    // A test file deleted after the history was shown: the reading failure is asked as "&Einlesen"
    // asks it; Cancel leaves to the person entry, the history window stays.
    void testOeffnenFehlt() {
        Ablegen(m_dir.filePath("AnnaBerger 02.03.2026.vtr"), Satz("Anna", "Berger", {2026, 3, 2}, {{2, 70}}));
        auto* browser = Bildschirme::Zeigen<frmDateilesen>();
        DateiKlicken(browser, "AnnaBerger 02.03.2026.vtr");
        QTest::mouseClick(Knopf(browser, "KeyVerlauf"), Qt::LeftButton);
        frmVerlauf* fenster = Fenster();
        QVERIFY(fenster != nullptr);
        QVERIFY(QFile::remove(m_dir.filePath("AnnaBerger 02.03.2026.vtr")));
        Fake().Antworten.enqueue(MeldungAntwort::Abbrechen);
        Q_EMIT fenster->Tabelle->KopfDoppelklick(2);
        QCOMPARE(Fake().Texte(), QStringList{"Beim Daten einlesen gab es ein Problem! die Fehler Nummer = 53"});
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(fenster->isVisible());
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
    }

    // The printed history through Qt's real printer into a PDF: two landscape pages, the table on
    // the first, the chart with the legend of every line shown on the second; no word over another;
    // the newest test's date on both; nothing about the namesakes left out.
    void pdfSeite_data() {
        QTest::addColumn<int>("tests");
        QTest::addColumn<int>("blueten");
        QTest::newRow("3 tests") << 3 << 22;
        QTest::newRow("16 tests") << 16 << 30;
        QTest::newRow("50 tests") << 50 << 38;
    }

    void pdfSeite() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF back");
        QFETCH(int, tests);
        QFETCH(int, blueten);
        frmVerlauf* fenster = FensterMitBlueten(tests, blueten);
        Verlauf::Vergleich v = fenster->Daten();
        v.Namensvettern = 3;
        v.OhneGeburtstag = 1;
        fenster->Anzeigen(std::move(v));
        QVERIFY(!fenster->LblNamensvettern->text().isEmpty());
        // Every essence ever in a mixture shown, one hidden again.
        fenster->KeyMischungen_Click();
        fenster->Legende_Click(fenster->Legende->item(0));
        QTemporaryDir verzeichnis;
        PdfDrucker drucker(verzeichnis.path(), 1);
        VerlaufDrucken(drucker, *fenster);
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(drucker.Dateien.size(), 1);
        const QString ziel = qEnvironmentVariable("VENTREL_VERLAUF_PDF");
        if (!ziel.isEmpty())
            QFile::copy(drucker.Dateien[0], QDir(ziel).filePath(QStringLiteral("verlauf_%1.pdf").arg(tests)));
        const QString info = ProgrammAusgabe(QStringLiteral("pdfinfo"), {drucker.Dateien[0]});
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+2\\n")));
        const QRegularExpressionMatch format = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
        QVERIFY(format.hasMatch());
        const double breite = format.captured(1).toDouble();
        const double hoehe = format.captured(2).toDouble();
        QVERIFY(breite > hoehe);

        for (int seite : {1, 2}) {
            const QList<Wort> woerter = Woerter(drucker.Dateien[0], seite);
            QVERIFY(woerter.size() > 20);
            double unten = 0;
            double rechts = 0;
            for (qsizetype i = 0; i < woerter.size(); ++i) {
                unten = std::max(unten, woerter[i].rahmen.bottom());
                rechts = std::max(rechts, woerter[i].rahmen.right());
                QVERIFY2(woerter[i].rahmen.right() <= breite && woerter[i].rahmen.bottom() <= hoehe,
                         qPrintable(woerter[i].text));
                for (qsizetype j = 0; j < i; ++j) {
                    const QRectF schnitt = woerter[i].rahmen.intersected(woerter[j].rahmen);
                    QVERIFY2(schnitt.width() < 0.5 || schnitt.height() < 0.5,
                             qPrintable(QString::number(seite) + ": " + woerter[j].text + " / " + woerter[i].text));
                }
            }
            // The chart takes the page: across its width and down to its foot.
            if (seite == 2) {
                QVERIFY2(unten > hoehe * 0.8, qPrintable(QString::number(unten)));
                QVERIFY2(rechts > breite * 0.75, qPrintable(QString::number(rechts)));
            }
        }
        const auto text = [&](int seite) {
            const QString nummer = QString::number(seite);
            return ProgrammAusgabe(QStringLiteral("pdftotext"),
                                   {"-layout", "-f", nummer, "-l", nummer, drucker.Dateien[0], "-"});
        };
        const QString tabelle = text(1);
        const QString diagramm = text(2);
        for (const QString& wort : {QStringLiteral("Blüten Name"), QStringLiteral("Testsumme"),
                                    QStringLiteral("Mischung"), QStringLiteral("Änderung")})
            QVERIFY2(tabelle.contains(wort), qPrintable(wort));
        // Every test on the table, or the newest that fit and a note saying so.
        const bool alle = tabelle.contains(Regional::KurzDatum(fenster->Daten().Spalten.front().TestDatum));
        QCOMPARE(tabelle.contains(QRegularExpression("Tabelle: die letzten \\d+ von \\d+ Tests")), !alle);
        if (tests == 3)
            QVERIFY(alle);
        const QString neuester = Regional::KurzDatum(fenster->Daten().Spalten.back().TestDatum);
        QVERIFY(tabelle.contains(neuester));
        QVERIFY(diagramm.contains(neuester));
        QStringList namen{VerlaufDiagramm::SchwellenName};
        for (const Verlauf::Zeile* zeile : fenster->SichtbareLinien())
            namen << zeile->Name;
        QCOMPARE(namen.size(), static_cast<int>(fenster->Daten().Zeilen.size()));
        for (const QString& name : namen)
            QVERIFY2(QRegularExpression(QRegularExpression::escape(name) + "(\\s|$)").match(diagramm).hasMatch(),
                     qPrintable(name));
        // The hidden line's essence is not in the chart's legend.
        const QString versteckt = fenster->Daten().Zeilen.front().Name;
        QVERIFY(!QRegularExpression(QRegularExpression::escape(versteckt) + "(\\s|$)").match(diagramm).hasMatch());
        for (const QString& seite : {tabelle, diagramm})
            QVERIFY(!seite.contains("Namens") && !seite.contains("Geburtstag,") && !seite.contains("andere Person"));
    }
};

VENTREL_TEST_MAIN(TestVerlaufsfenster)
#include "tst_verlaufsfenster.moc"
