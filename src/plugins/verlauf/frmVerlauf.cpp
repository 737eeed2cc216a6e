#include "plugins/verlauf/frmVerlauf.h"

#include "core/record/Regional.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Drucken.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor FesteFarbe(255, 176, 176);
// Cells of the essences in a test's mixture.
const QColor MischungsFarbe(192, 236, 192);
// Line colours, far enough apart that neighbouring lines are told apart; they repeat after twelve.
const QColor LinienFarben[] = {{31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
                               {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {127, 127, 127},
                               {188, 189, 34},  {23, 190, 207}, {0, 0, 128},     {128, 128, 0}};

// Page of the printed history, in twips from the printable area's top-left corner: a landscape
// area that A4 and Letter both hold within their margins.
constexpr double SeiteLinks = 700;
constexpr double SeiteBreite = 14400;
constexpr double SeiteUnten = 10200;
constexpr double TitelOben = 500;
constexpr double PersonOben = 950;
constexpr double HinweisOben = 1250;
constexpr double TabelleOben = 1550;
constexpr double Abstand = 300;
constexpr double DiagrammMindestHoehe = 3500;
// The table is shrunk to fit the page, but not below this; older tests are left off instead.
constexpr double MindestFaktor = 0.6;

QDateTime Zeitpunkt(Datum datum) {
    return TagAus(datum).startOfDay();
}

// The comparison with only its latest `anzahl` tests (at least two when there are two or more,
// so the change column stays).
Verlauf::Vergleich Letzte(const Verlauf::Vergleich& v, int anzahl) {
    Verlauf::Vergleich teil = v;
    const int n = static_cast<int>(v.Spalten.size());
    anzahl = std::clamp(anzahl, std::min(n, 2), n);
    const int weg = n - anzahl;
    teil.Spalten.erase(teil.Spalten.begin(), teil.Spalten.begin() + weg);
    for (Verlauf::Zeile& zeile : teil.Zeilen) {
        zeile.Werte.erase(zeile.Werte.begin(), zeile.Werte.begin() + weg);
        zeile.Markiert.erase(zeile.Markiert.begin(), zeile.Markiert.begin() + weg);
    }
    return teil;
}

} // namespace

// ---- chart ----

void VerlaufDiagramm::Bauen(QChart& diagramm, const Verlauf::Vergleich& v, int breitePixel) {
    diagramm.removeAllSeries();
    // The chart gives up a removed axis; the window shown again must not keep the old ones.
    for (QAbstractAxis* achse : diagramm.axes()) {
        diagramm.removeAxis(achse);
        delete achse;
    }
    diagramm.legend()->setAlignment(Qt::AlignRight);
    diagramm.setMargins(QMargins(4, 4, 4, 4));
    if (v.Spalten.empty())
        return;

    auto* zeit = new QDateTimeAxis;
    zeit->setFormat(Regional::KurzDatumFormat());
    zeit->setTitleText(QStringLiteral("Test vom"));
    // One label per date when there is room, else as many as fit side by side.
    const int tests = static_cast<int>(v.Spalten.size());
    zeit->setTickCount(std::clamp(std::min(tests, breitePixel / 110), 2, 12));
    QDateTime von = Zeitpunkt(v.Spalten.front().TestDatum);
    QDateTime bis = Zeitpunkt(v.Spalten.back().TestDatum);
    const qint64 tage = std::max<qint64>(von.daysTo(bis), 1);
    const qint64 rand = std::max<qint64>(tage / 20, 1);
    von = von.addDays(-rand);
    bis = bis.addDays(rand);
    zeit->setRange(von, bis);
    diagramm.addAxis(zeit, Qt::AlignBottom);

    int hoechster = Verlauf::Vergleich{}.Spalten.empty() ? 30 : 30;
    for (const Verlauf::Zeile& zeile : v.Zeilen)
        for (int wert : zeile.Werte)
            hoechster = std::max(hoechster, wert);
    auto* punkte = new QValueAxis;
    punkte->setRange(0, hoechster * 1.1);
    punkte->setLabelFormat(QStringLiteral("%d"));
    punkte->setTitleText(QStringLiteral("Punkte"));
    punkte->applyNiceNumbers();
    diagramm.addAxis(punkte, Qt::AlignLeft);

    int nummer = 0;
    for (const Verlauf::Zeile& zeile : v.Zeilen) {
        auto* linie = new QLineSeries;
        linie->setName(zeile.Name);
        QPen stift(LinienFarben[nummer++ % std::size(LinienFarben)]);
        stift.setWidthF(2);
        linie->setPen(stift);
        linie->setPointsVisible(true);
        for (int i = 0; i < tests; ++i)
            linie->append(static_cast<qreal>(Zeitpunkt(v.Spalten[i].TestDatum).toMSecsSinceEpoch()), zeile.Werte[i]);
        diagramm.addSeries(linie);
        // Smaller markers where many tests stand side by side.
        linie->setMarkerSize(tests > 20 ? 5 : 8);
        linie->attachAxis(zeit);
        linie->attachAxis(punkte);
    }

    auto* schwelle = new QLineSeries;
    schwelle->setName(SchwellenName);
    QPen stift(Qt::black);
    stift.setStyle(Qt::DashLine);
    stift.setWidthF(1.5);
    schwelle->setPen(stift);
    schwelle->append(static_cast<qreal>(von.toMSecsSinceEpoch()), 30);
    schwelle->append(static_cast<qreal>(bis.toMSecsSinceEpoch()), 30);
    diagramm.addSeries(schwelle);
    schwelle->attachAxis(zeit);
    schwelle->attachAxis(punkte);
}

DiagrammBild::DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips, const QChart* vorbild)
    : m_twips(twips), m_szene(std::make_unique<QGraphicsScene>()), m_diagramm(new QChart) {
    // Laid out at 96 pixels per inch (15 twips a pixel), drawn at the size asked for.
    const QSizeF pixel = twips / 15.0;
    m_szene->addItem(m_diagramm);
    m_diagramm->setBackgroundVisible(false);
    m_diagramm->resize(pixel);
    VerlaufDiagramm::Bauen(*m_diagramm, vergleich, static_cast<int>(pixel.width()));
    // Lines hidden on screen stay hidden on paper.
    if (vorbild != nullptr) {
        const QList<QAbstractSeries*> dort = vorbild->series();
        const QList<QAbstractSeries*> hier = m_diagramm->series();
        for (int i = 0; i < std::min(dort.size(), hier.size()); ++i)
            hier[i]->setVisible(dort[i]->isVisible());
    }
    m_szene->setSceneRect(QRectF(QPointF(0, 0), pixel));
    // Axes and legend are laid out by posted layout requests; done now, the picture is complete.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QGraphicsLayout* anordnung = m_diagramm->layout())
        anordnung->activate();
}

DiagrammBild::~DiagrammBild() = default;

void DiagrammBild::Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const {
    const QRectF ziel(obenLinks, m_twips * geraeteProTwip);
    m_szene->render(&maler, ziel, m_szene->sceneRect(), Qt::IgnoreAspectRatio);
}

// ---- window ----

frmVerlauf::frmVerlauf() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmVerlauf"));
    setWindowTitle(QStringLiteral("Verlauf der Blütentests"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);

    LblPerson = Bausatz::Beschriftung(QStringLiteral("LblPerson"), {}, this);
    LblPerson->setTextFormat(Qt::PlainText);
    QFont fett = LblPerson->font();
    fett.setBold(true);
    LblPerson->setFont(fett);

    Teiler = new QSplitter(Qt::Vertical, this);
    Teiler->setObjectName(QStringLiteral("Teiler"));
    Teiler->setChildrenCollapsible(false);

    auto* oben = new QWidget(Teiler);
    Tabelle = new Gitter(oben);
    Tabelle->setObjectName(QStringLiteral("Gitter"));
    Tabelle->setFont(QFont(QStringLiteral("Arial"), 9));
    Tabelle->FesteFarbeSetzen(FesteFarbe);
    Tabelle->setFocusPolicy(Qt::StrongFocus);
    Tabelle->setAccessibleName(QStringLiteral("Tests im Vergleich"));
    LblUebersprungen = Bausatz::Beschriftung(QStringLiteral("LblUebersprungen"), {}, oben);
    LblUebersprungen->setTextFormat(Qt::PlainText);
    LblUebersprungen->setWordWrap(true);
    LblUebersprungen->hide();
    auto* obenLayout = new QVBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    obenLayout->addWidget(Tabelle, 1);
    obenLayout->addWidget(LblUebersprungen);

    Diagramm = new QChartView(new QChart, Teiler);
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    Diagramm->setMinimumHeight(220);
    Diagramm->setAccessibleName(QStringLiteral("Verlaufsdiagramm"));
    Teiler->addWidget(oben);
    Teiler->addWidget(Diagramm);
    Teiler->setStretchFactor(0, 2);
    Teiler->setStretchFactor(1, 3);

    KeyDrucken = Bausatz::Knopf(QStringLiteral("KeyDrucken"), QStringLiteral("&Drucken"),
                                QStringLiteral("Verlauf ausdrucken"), this);
    KeySchliessen = Bausatz::Knopf(QStringLiteral("KeySchliessen"), QStringLiteral("&Schließen"),
                                   QStringLiteral("Verlauf schließen"), this);
    for (QPushButton* knopf : {KeyDrucken, KeySchliessen}) {
        knopf->setAutoDefault(false);
        knopf->setMinimumHeight(32);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(KeyDrucken);
    knoepfe->addWidget(KeySchliessen);

    DruckTabelle = new Gitter(this);
    DruckTabelle->setObjectName(QStringLiteral("DruckTabelle"));
    DruckTabelle->setFont(Tabelle->font());
    DruckTabelle->FesteFarbeSetzen(FesteFarbe);
    DruckTabelle->hide();
    DruckTabelle->setEnabled(false);
    DruckTabelle->setFocusPolicy(Qt::NoFocus); // print-only: never a stop for Tab

    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(LblPerson);
    ganz->addWidget(Teiler, 1);
    ganz->addLayout(knoepfe);

    setMinimumSize(640, 480);
    resize(1200, 700);

    connect(KeyDrucken, &QPushButton::clicked, this, &frmVerlauf::KeyDrucken_Click);
    connect(KeySchliessen, &QPushButton::clicked, this, &frmVerlauf::KeySchliessen_Click);
    KeyPreviewSetzen(true);
}

frmVerlauf::~frmVerlauf() = default;

QString frmVerlauf::PersonText() const {
    QString text = QStringLiteral("Name: ") + m_vergleich.Vorname + QStringLiteral("  ") + m_vergleich.Nachname;
    if (m_vergleich.Geburtstag >= 1)
        text += QStringLiteral("     Geboren am: ") + Regional::KurzDatum(m_vergleich.Geburtstag);
    if (!m_vergleich.Sternzeichen.isEmpty())
        text += QStringLiteral("     Sternzeichen: ") + m_vergleich.Sternzeichen;
    return text;
}

void frmVerlauf::TabelleFuellen(Gitter& gitter, const Verlauf::Vergleich& vergleich) {
    const QList<QStringList> tabelle = Verlauf::Tabelle(vergleich);
    const int spalten = tabelle.isEmpty() ? 0 : static_cast<int>(tabelle.first().size());
    gitter.ZeilenAnzahlSetzen(0);
    gitter.SpaltenAnzahlSetzen(spalten);
    gitter.ZeilenAnzahlSetzen(static_cast<int>(tabelle.size()));
    QFont fett = gitter.font();
    fett.setBold(true);
    const QFontMetricsF metrik(fett, &gitter);
    const int tests = static_cast<int>(vergleich.Spalten.size());
    for (int spalte = 0; spalte < spalten; ++spalte) {
        double breite = 0;
        for (int zeile = 0; zeile < tabelle.size(); ++zeile) {
            gitter.TextSetzen(zeile, spalte, tabelle[zeile][spalte]);
            gitter.ZelleMarkieren(zeile, spalte, {});
            breite = std::max(breite, metrik.horizontalAdvance(tabelle[zeile][spalte]));
        }
        // Text, the cell's two margins of 30 twips and a little air.
        gitter.SpaltenBreiteSetzen(spalte, static_cast<int>(std::ceil(breite * 1440.0 / gitter.logicalDpiX())) + 120);
        gitter.SpaltenAusrichtungSetzen(spalte,
                                        spalte == 1 ? Gitter::Ausrichtung::Allgemein : Gitter::Ausrichtung::Zentriert);
        gitter.FesteAusrichtungSetzen(spalte, Gitter::Ausrichtung::Zentriert);
    }
    for (int zeile = 0; zeile < static_cast<int>(vergleich.Zeilen.size()); ++zeile)
        for (int test = 0; test < tests; ++test)
            if (vergleich.Zeilen[zeile].Markiert[test])
                gitter.ZelleMarkieren(zeile + 1, test + 2, MischungsFarbe);
    gitter.AktuelleZelleSetzen(0, 0);
}

void frmVerlauf::Anzeigen(Verlauf::Vergleich vergleich) {
    m_vergleich = std::move(vergleich);
    LblPerson->setText(PersonText());
    TabelleFuellen(*Tabelle, m_vergleich);
    const QStringList uebersprungen = Verlauf::UebersprungenTexte(m_vergleich);
    LblUebersprungen->setText(uebersprungen.join(QLatin1Char('\n')));
    LblUebersprungen->setVisible(!uebersprungen.isEmpty());

    // The table takes the height it needs, up to half the window; the chart the rest.
    const int gesamt = std::max(Teiler->height(), 400);
    const int tabelle = Tabelle->GanzeGroesse().height() + Tabelle->horizontalScrollBar()->sizeHint().height() +
                        (LblUebersprungen->isVisibleTo(this) ? LblUebersprungen->sizeHint().height() + 6 : 0);
    Teiler->setSizes({std::min(tabelle, gesamt / 2), gesamt - std::min(tabelle, gesamt / 2)});

    QChart* diagramm = Diagramm->chart();
    VerlaufDiagramm::Bauen(*diagramm, m_vergleich, std::max(Diagramm->width(), 600));
    for (QLegendMarker* marke : diagramm->legend()->markers()) {
        connect(marke, &QLegendMarker::clicked, this, [marke] {
            QAbstractSeries* linie = marke->series();
            linie->setVisible(!linie->isVisible());
            // The entry stays in the legend, greyed while its line is hidden.
            marke->setVisible(true);
            QBrush schrift = marke->labelBrush();
            QColor farbe = schrift.color();
            farbe.setAlphaF(linie->isVisible() ? 1.0 : 0.4);
            schrift.setColor(farbe);
            marke->setLabelBrush(schrift);
        });
    }
}

bool frmVerlauf::Form_KeyDown(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        KeySchliessen_Click();
        return true;
    }
    return false;
}

void frmVerlauf::KeySchliessen_Click() {
    Schliessen_();
}

void frmVerlauf::KeyDrucken_Click() {
    VerlaufDrucken(Druckerdienst(), *this);
}

frmVerlauf* frmVerlauf::Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                const QString& nachname) {
    Verlauf::Vergleich vergleich;
    {
        const BeschaeftigtZeiger beschaeftigt;
        vergleich = Verlauf::AusVerzeichnis(verzeichnis, vorname, nachname);
    }
    const bool neu = !Bildschirme::Vorhanden<frmVerlauf>();
    frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
    if (neu) {
        // Centred over the window it was opened from, within the screen.
        QScreen* schirm = ueber != nullptr ? ueber->screen() : fenster->screen();
        const QRect verfuegbar = schirm != nullptr ? schirm->availableGeometry() : QRect(0, 0, 1366, 768);
        const QSize groesse(std::min(1200, verfuegbar.width() - 40), std::min(700, verfuegbar.height() - 60));
        fenster->resize(groesse.expandedTo(fenster->minimumSize()));
        QRect rahmen(QPoint(0, 0), fenster->size());
        rahmen.moveCenter(ueber != nullptr ? ueber->frameGeometry().center() : verfuegbar.center());
        rahmen.moveLeft(std::clamp(rahmen.left(), verfuegbar.left(),
                                   std::max(verfuegbar.left(), verfuegbar.right() - rahmen.width())));
        rahmen.moveTop(std::clamp(rahmen.top(), verfuegbar.top(),
                                  std::max(verfuegbar.top(), verfuegbar.bottom() - rahmen.height() - 30)));
        fenster->move(rahmen.topLeft());
    }
    fenster->layout()->activate();
    fenster->Anzeigen(std::move(vergleich));
    Bildschirme::Zeigen<frmVerlauf>();
    return fenster;
}

// ---- printing ----

void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster) {
    const Verlauf::Vergleich& v = fenster.Daten();
    const int tests = static_cast<int>(v.Spalten.size());

    // The latest tests whose table fits the page's width at no less than the smallest factor.
    int anzahl = tests;
    Verlauf::Vergleich teil = v;
    frmVerlauf::TabelleFuellen(*fenster.DruckTabelle, teil);
    while (anzahl > 2 && fenster.DruckTabelle->GroesseTwips().width() * MindestFaktor > SeiteBreite) {
        teil = Letzte(v, --anzahl);
        frmVerlauf::TabelleFuellen(*fenster.DruckTabelle, teil);
    }
    const QSizeF tabelle = fenster.DruckTabelle->GroesseTwips();
    const double platz = SeiteUnten - TabelleOben - Abstand - DiagrammMindestHoehe;
    double faktor = 1.0;
    if (tabelle.width() > 0 && tabelle.height() > 0)
        faktor = std::min({1.0, SeiteBreite / tabelle.width(), platz / tabelle.height()});
    const SkaliertesBild tabellenBild(*fenster.DruckTabelle, faktor);
    const double diagrammOben = TabelleOben + tabelle.height() * faktor + Abstand;
    const DiagrammBild diagramm(v, QSizeF(SeiteBreite, SeiteUnten - diagrammOben), fenster.Diagramm->chart());
    const QString hinweis = anzahl < tests ? QStringLiteral("Tabelle: die letzten %1 von %2 Tests; das Diagramm "
                                                            "zeigt alle.")
                                                 .arg(anzahl)
                                                 .arg(tests)
                                           : QString();

    const bool vorher = drucker.Querformat();
    drucker.QuerformatSetzen(true);
    int kopien = 0;
    if (DruckSchritt(drucker, [&] { kopien = drucker.DruckerDialog(); })) {
        const QList<std::function<void()>> seite{
            [&] { drucker.SchriftName(QStringLiteral("Arial")); },
            [&] { drucker.SchriftGroesse(14); },
            [&] { drucker.SchriftFett(true); },
            [&] { drucker.SchriftUnterstrichen(false); },
            [&] { drucker.Position(SeiteLinks, TitelOben); },
            [&] { drucker.TextDrucken(QStringLiteral("Verlauf der Blütentests")); },
            [&] { drucker.SchriftGroesse(10); },
            [&] { drucker.Position(SeiteLinks, PersonOben); },
            [&] { drucker.TextDrucken(fenster.PersonText()); },
            [&] { drucker.SchriftFett(false); },
            [&] {
                if (!hinweis.isEmpty()) {
                    drucker.SchriftGroesse(9);
                    drucker.Position(SeiteLinks, HinweisOben);
                    drucker.TextDrucken(hinweis);
                }
            },
            [&] { drucker.BildZeichnen(tabellenBild, SeiteLinks, TabelleOben); },
            [&] { drucker.BildZeichnen(diagramm, SeiteLinks, diagrammOben); },
            [&] { drucker.DokumentEnde(); },
        };
        bool weiter = true;
        for (int kopie = 1; weiter && kopie <= kopien; ++kopie)
            for (const auto& schritt : seite)
                if (!(weiter = DruckSchritt(drucker, schritt)))
                    break;
    }
    drucker.QuerformatSetzen(vorher);
}
