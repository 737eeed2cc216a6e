// Every text readable in the desktop's theme: each window shown on a real X server under the theme
// the run names (VENTREL_THEMA: hell, dunkel, kontrast; set up by CMakeLists.txt with Qt's gtk3
// platform theme or the KDE colours), a screenshot taken from the server, and for every text the
// contrast of its strongest pixel to the ground around it computed as WCAG does: at least 4.5:1.
// With VENTREL_FARBEN_FOTOS set to a folder, the screenshots are left there.
#include "FensterProben.h"
#include "TestHilfe.h"

#include "core/history/Verlauf.h"
#include "core/record/Datum.h"
#include "core/record/TestDaten.h"
#include "plugins/verlauf/frmVerlauf.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeView>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <cmath>

namespace {

// The palette and style the desktop's theme gave before the program set its own.
QPalette& ThemaFarben() {
    static QPalette farben;
    return farben;
}
QString& ThemaStil() {
    static QString stil;
    return stil;
}

// The contrast of a text region on the screenshot: its ground is the colour most of its pixels
// have, its text the pixel that stands out most from that ground. 0 for a region with no text
// pixel at all (one colour throughout).
double TextKontrast(const QImage& bild, const QRect& bereich) {
    QHash<QRgb, int> anzahl;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    QRgb grund = 0;
    int meist = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > meist) {
            meist = it.value();
            grund = it.key();
        }
    double bester = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.key() != grund)
            bester = std::max(bester, Kontrast(it.key(), grund));
    return bester;
}

// Where a widget's text lies, in the widget's coordinates, without the frames and boxes drawn
// around it; an empty rectangle for a widget that shows no text.
QRect TextBereich(QWidget* w) {
    QStyle* stil = w->style();
    if (auto* kasten = qobject_cast<QCheckBox*>(w)) {
        if (kasten->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(kasten);
        option.text = kasten->text();
        return stil->subElementRect(QStyle::SE_CheckBoxContents, &option, kasten);
    }
    if (auto* knopf = qobject_cast<QRadioButton*>(w)) {
        if (knopf->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        return stil->subElementRect(QStyle::SE_RadioButtonContents, &option, knopf);
    }
    if (auto* knopf = qobject_cast<QAbstractButton*>(w))
        return knopf->text().isEmpty() ? QRect() : w->rect().adjusted(5, 5, -5, -5);
    if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
        if (rahmen->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(rahmen);
        option.text = rahmen->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        option.textAlignment = rahmen->alignment();
        if (rahmen->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        return stil->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, rahmen);
    }
    if (auto* beschriftung = qobject_cast<QLabel*>(w))
        return beschriftung->text().trimmed().isEmpty() ? QRect() : beschriftung->contentsRect();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text().trimmed().isEmpty() ? QRect() : box->rect().adjusted(3, 3, -3, -3);
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText().trimmed().isEmpty() ? QRect() : text->viewport()->geometry().adjusted(2, 2, -2, -2);
    return {};
}

// The cell rectangles of a grid or list view that hold text and are in sight, in the view's
// viewport coordinates.
QList<QRect> ZellBereiche(QAbstractItemView* ansicht) {
    QList<QRect> bereiche;
    const QAbstractItemModel* modell = ansicht->model();
    if (modell == nullptr)
        return bereiche;
    const int zeilen = std::min(modell->rowCount(ansicht->rootIndex()), 40);
    const int spalten = std::min(modell->columnCount(ansicht->rootIndex()), 12);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            const QModelIndex index = modell->index(z, s, ansicht->rootIndex());
            const QRect r = ansicht->visualRect(index).adjusted(2, 1, -2, -1);
            if (!index.data().toString().trimmed().isEmpty() && ansicht->viewport()->rect().contains(r))
                bereiche.append(r);
        }
    return bereiche;
}

struct Befund {
    QString Wo;
    double Wert;
};

// Every text of the window that shows, measured on a screenshot of the screen.
QList<Befund> Messen(QWidget* fenster, const QString& name) {
    QTest::qWait(300);
    QCoreApplication::processEvents();
    const QImage bild = fenster->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (const QString fotos = qEnvironmentVariable("VENTREL_FARBEN_FOTOS"); !fotos.isEmpty()) {
        QDir().mkpath(fotos);
        bild.save(QDir(fotos).filePath(qEnvironmentVariable("VENTREL_THEMA") + QLatin1Char('-') + name + ".png"));
    }
    const qreal faktor = bild.devicePixelRatio();
    const auto aufBild = [&](const QWidget* w, const QRect& r) {
        const QPoint oben = w->mapToGlobal(r.topLeft()) - fenster->screen()->geometry().topLeft();
        return QRect(QPointF(oben * faktor).toPoint(), (QSizeF(r.size()) * faktor).toSize());
    };
    QList<Befund> befunde;
    const auto sehen = [&](const QWidget* w, const QRect& r, const QString& wo) {
        if (r.width() < 4 || r.height() < 4)
            return;
        befunde.append({wo, TextKontrast(bild, aufBild(w, r))});
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Greyed controls are exempt from the contrast rule (and meant to look faint).
        if (!w->isVisible() || !w->isEnabled() || w->window() != fenster)
            continue;
        const QString wo = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        if (auto* ansicht = qobject_cast<QAbstractItemView*>(w)) {
            for (const QRect& zelle : ZellBereiche(ansicht))
                sehen(ansicht->viewport(), zelle, wo + QStringLiteral(" cell"));
            continue;
        }
        sehen(w, TextBereich(w), wo + QLatin1Char(' ') + w->property("text").toString().left(30));
    }
    return befunde;
}

// The history window over two tests of Anna Berger, shown.
frmVerlauf* VerlaufZeigen() {
    std::vector<Verlauf::Eintrag> tests;
    tests.push_back(VerlaufsTest(QStringLiteral("a.vtr"), QDate(2026, 1, 5), 40));
    tests.push_back(VerlaufsTest(QStringLiteral("b.vtr"), QDate(2026, 2, 5), 60));
    auto* verlauf = Bildschirme::Holen<frmVerlauf>();
    verlauf->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
    verlauf->resize(1000, 650);
    verlauf->show();
    return verlauf;
}

enum class Schirm {
    Logo,
    NamenEingabe,
    Sternzeichen,
    Fragebogen,
    FragebogenFrage,
    Ausgabe,
    AusgabeAntworten,
    Dateilesen,
    Info,
    Verlauf,
    VerlaufVersteckt,
    Meldung
};

QWidget* Oeffnen(Schirm schirm) {
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Berger");
    TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
    TestDaten.Sternzeichen1 = QStringLiteral("Steinbock");
    switch (schirm) {
    case Schirm::Logo:
        return Bildschirme::Zeigen<frmLogo>();
    case Schirm::NamenEingabe:
        return Bildschirme::Zeigen<frmNamenEingabe>();
    case Schirm::Sternzeichen:
        return Bildschirme::Zeigen<DialogSternzeichen>();
    case Schirm::Fragebogen:
    case Schirm::FragebogenFrage: {
        TestDaten.GruppeAktiv.fill(true);
        auto* doc = Bildschirme::Zeigen<frmDocument>();
        if (schirm == Schirm::FragebogenFrage) {
            doc->TimerKey_Tick();
            doc->KeyWeiter2->click();
            doc->TimerKey_Tick();
        }
        return doc;
    }
    case Schirm::Ausgabe:
    case Schirm::AusgabeAntworten: {
        for (int k = 1; k <= 12; ++k)
            TestDaten.Punkte[k][1] = static_cast<std::uint16_t>(20 + 3 * k);
        auto* ausgabe = Bildschirme::Zeigen<frmAusgabe>();
        ausgabe->Timer1_Tick();
        if (schirm == Schirm::AusgabeAntworten) {
            QTest::keyClick(ausgabe, 'F');
            ausgabe->TimerKey2_Tick();
        }
        return ausgabe;
    }
    case Schirm::Dateilesen:
        return Bildschirme::Zeigen<frmDateilesen>();
    case Schirm::Info:
        return Bildschirme::Zeigen<frmInfo>();
    case Schirm::Verlauf:
        return VerlaufZeigen();
    case Schirm::VerlaufVersteckt: {
        // Every essence in the legend, the first line hidden: its name is greyed.
        frmVerlauf* verlauf = VerlaufZeigen();
        verlauf->KeyAlle_Click();
        verlauf->Legende_Click(verlauf->Legende->item(0));
        return verlauf;
    }
    case Schirm::Meldung: {
        auto* box =
            new QMessageBox(QMessageBox::Question, QStringLiteral("Ventrel-Blütentest"),
                            QStringLiteral("Wollen Sie die Daten speichern?"), QMessageBox::Yes | QMessageBox::No);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return box;
    }
    }
    return nullptr;
}

} // namespace

class TestFarben : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The theme must have taken: a dark theme gives light text on dark ground, which the
        // program's own palette then replaces.
        const QString thema = qEnvironmentVariable("VENTREL_THEMA");
        const double schrift = Leuchtdichte(ThemaFarben().color(QPalette::WindowText).rgb());
        const double grund = Leuchtdichte(ThemaFarben().color(QPalette::Window).rgb());
        if (thema == QLatin1String("dunkel"))
            QVERIFY2(schrift > grund, "the desktop's dark theme did not reach the program");
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), Bausatz::Farben().color(QPalette::WindowText));
        qInfo("theme %s: style %s, theme text %s on %s", qPrintable(thema), qPrintable(ThemaStil()),
              qPrintable(ThemaFarben().color(QPalette::WindowText).name()),
              qPrintable(ThemaFarben().color(QPalette::Window).name()));
    }

    void init() { FrischerZustand(); }

    // The palette itself: each text colour on the ground it is drawn on, in every colour group
    // (greyed text and an inactive window's title included), and on the screens' window grey.
    void palette() {
        const QPalette farben = Bausatz::Farben();
        struct Paar {
            QPalette::ColorRole Schrift;
            QPalette::ColorRole Grund;
        };
        const Paar paare[] = {
            {QPalette::WindowText, QPalette::Window},    {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},    {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::PlaceholderText, QPalette::Base}, {QPalette::Link, QPalette::Base},
            {QPalette::LinkVisited, QPalette::Base}};
        QStringList schwach;
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QList<Paar> alle(std::begin(paare), std::end(paare));
            if (gruppe != QPalette::Disabled)
                alle.append({QPalette::HighlightedText, QPalette::Highlight});
            for (const Paar& p : alle) {
                const double wert =
                    Kontrast(farben.color(gruppe, p.Schrift).rgb(), farben.color(gruppe, p.Grund).rgb());
                if (wert < 4.5)
                    schwach.append(QStringLiteral("group %1, role %2 on %3: %4:1")
                                       .arg(gruppe)
                                       .arg(p.Schrift)
                                       .arg(p.Grund)
                                       .arg(wert, 0, 'f', 2));
            }
            const double aufGrau =
                Kontrast(farben.color(gruppe, QPalette::WindowText).rgb(), Bausatz::Fenstergrau().rgb());
            if (aufGrau < 4.5)
                schwach.append(
                    QStringLiteral("group %1, text on the window grey: %2:1").arg(gruppe).arg(aufGrau, 0, 'f', 2));
        }
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QLatin1Char('\n'))));
    }

    // The history's legend, drawn as the list draws an entry, in every state an entry takes: its
    // line shown or hidden, the entry current (the focus on it), under the pointer, selected, in
    // the active window or another: its name at least 4.5:1 against the ground it is drawn on.
    void legende_data() {
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<bool>("aktiv");
        const int fokus = QStyle::State_HasFocus;
        const int zeiger = QStyle::State_MouseOver;
        const int gewaehlt = QStyle::State_Selected;
        for (const bool sichtbar : {true, false})
            for (const bool aktiv : {true, false}) {
                const QByteArray name =
                    QByteArray(sichtbar ? "line shown" : "line hidden") + (aktiv ? ", active" : ", inactive window");
                QTest::newRow(name) << sichtbar << 0 << aktiv;
                QTest::newRow(name + ", current") << sichtbar << fokus << aktiv;
                QTest::newRow(name + ", under the pointer") << sichtbar << zeiger << aktiv;
                QTest::newRow(name + ", selected and current") << sichtbar << (gewaehlt | fokus) << aktiv;
            }
    }

    void legende() {
        QFETCH(bool, sichtbar);
        QFETCH(int, zustand);
        QFETCH(bool, aktiv);
        frmVerlauf* verlauf = VerlaufZeigen();
        verlauf->KeyAlle_Click();
        QListWidget* legende = verlauf->Legende;
        QVERIFY(legende->count() > 1);
        QListWidgetItem* eintrag = legende->item(0);
        if (!sichtbar)
            verlauf->Legende_Click(eintrag);
        QCOMPARE(eintrag->checkState() == Qt::Checked, sichtbar);

        QStyleOptionViewItem option;
        option.initFrom(legende);
        option.widget = legende;
        option.font = legende->font();
        option.rect = QRect(QPoint(0, 0), legende->visualItemRect(eintrag).size());
        option.decorationSize = legende->iconSize();
        option.state = QStyle::State_Enabled | QStyle::StateFlag(zustand);
        if (aktiv)
            option.state |= QStyle::State_Active;
        else
            option.state &= ~QStyle::State_Active;
        option.palette = legende->palette();
        option.palette.setCurrentColorGroup(aktiv ? QPalette::Active : QPalette::Inactive);
        const QModelIndex index = legende->model()->index(0, 0);

        QImage bild(option.rect.size(), QImage::Format_RGB32);
        bild.fill(option.palette.color(QPalette::Base));
        {
            QPainter maler(&bild);
            legende->itemDelegate()->paint(&maler, option, index);
        }
        // The text's place as the style lays the entry out: right of its box and its line pattern.
        QStyleOptionViewItem lage = option;
        lage.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                        QStyleOptionViewItem::HasDisplay;
        lage.text = eintrag->text();
        lage.icon = eintrag->icon();
        lage.checkState = eintrag->checkState();
        const QRect text = legende->style()->subElementRect(QStyle::SE_ItemViewItemText, &lage, legende);
        QVERIFY(text.width() > 10);
        const double wert = TextKontrast(bild, text);
        QVERIFY2(wert >= 4.5, qPrintable(QStringLiteral("'%1': %2:1").arg(eintrag->text()).arg(wert, 0, 'f', 2)));
    }

    // The chart's lines against the plot they are drawn on: each essence's colour at least 3:1, and
    // every essence a style of its own that the chart's lines carry.
    void linien() {
        frmVerlauf* verlauf = VerlaufZeigen();
        verlauf->KeyAlle_Click();
        QChart* diagramm = verlauf->Diagramm->chart();
        // The plot's ground: the plot area's own fill, else the chart's; every colour of a gradient.
        const QBrush pinsel =
            diagramm->isPlotAreaBackgroundVisible() ? diagramm->plotAreaBackgroundBrush() : diagramm->backgroundBrush();
        QList<QColor> gruende;
        if (pinsel.gradient() != nullptr)
            for (const QGradientStop& halt : pinsel.gradient()->stops()) {
                if (!gruende.contains(halt.second))
                    gruende.append(halt.second);
            }
        else
            gruende.append(pinsel.color());
        QVERIFY(pinsel.style() != Qt::NoBrush);
        QStringList schwach;
        QList<VerlaufDiagramm::Stil> stile;
        for (int bluete = 1; bluete <= AnzahlBlueten; ++bluete) {
            const VerlaufDiagramm::Stil stil = VerlaufDiagramm::StilFuer(bluete);
            QVERIFY2(!stile.contains(stil), qPrintable(QStringLiteral("essence %1 looks like another").arg(bluete)));
            stile.append(stil);
            for (const QColor& grund : gruende) {
                const double wert = Kontrast(stil.Farbe.rgb(), grund.rgb());
                if (wert < 3.0)
                    schwach.append(QStringLiteral("essence %1 (%2) on %3: %4:1")
                                       .arg(bluete)
                                       .arg(stil.Farbe.name(), grund.name())
                                       .arg(wert, 0, 'f', 2));
            }
        }
        int linien = 0;
        for (QAbstractSeries* reihe : diagramm->series()) {
            const QVariant bluete = reihe->property("Bluete");
            auto* linie = qobject_cast<QLineSeries*>(reihe);
            if (linie == nullptr || !bluete.isValid())
                continue;
            ++linien;
            QCOMPARE(linie->pen().color(), VerlaufDiagramm::StilFuer(bluete.toInt()).Farbe);
        }
        QCOMPARE(linien, AnzahlBlueten);
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QLatin1Char('\n'))));
    }

    void lesbar_data() {
        QTest::addColumn<int>("schirm");
        QTest::newRow("splash") << int(Schirm::Logo);
        QTest::newRow("person entry") << int(Schirm::NamenEingabe);
        QTest::newRow("group selection") << int(Schirm::Sternzeichen);
        QTest::newRow("questionnaire header") << int(Schirm::Fragebogen);
        QTest::newRow("questionnaire question") << int(Schirm::FragebogenFrage);
        QTest::newRow("results") << int(Schirm::Ausgabe);
        QTest::newRow("results answers") << int(Schirm::AusgabeAntworten);
        QTest::newRow("file browser") << int(Schirm::Dateilesen);
        QTest::newRow("information") << int(Schirm::Info);
        QTest::newRow("history") << int(Schirm::Verlauf);
        QTest::newRow("history, a line hidden") << int(Schirm::VerlaufVersteckt);
        QTest::newRow("message box") << int(Schirm::Meldung);
    }

    void lesbar() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (the themed runs are set up with xvfb-run)");
        QFETCH(int, schirm);
        QWidget* fenster = Oeffnen(static_cast<Schirm>(schirm));
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const QList<Befund> befunde = Messen(fenster, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY2(befunde.size() >= 3, "fewer than three texts found on the window");
        QStringList schwach;
        for (const Befund& b : befunde)
            if (b.Wert < 4.5)
                schwach.append(QStringLiteral("%1: %2:1").arg(b.Wo).arg(b.Wert, 0, 'f', 2));
        if (qobject_cast<QMessageBox*>(fenster) != nullptr)
            fenster->close();
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemaFarben() = QApplication::palette();
    ThemaStil() = QApplication::style()->name();
    TestUmgebungEinrichten();
    // The style the theme chose, as the program runs with it.
    QApplication::setStyle(QStyleFactory::create(ThemaStil()));
    TestFarben tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_farben.moc"
