#include "plugins/verlauf/frmVerlauf.h"

#include "core/record/Regional.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Drucken.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor FesteFarbe(255, 176, 176);
// Cells of the essences in a test's mixture.
const QColor MischungsFarbe(192, 236, 192);
// Line colours, far enough apart that neighbouring lines are told apart; each comes solid, dashed
// and dotted.
const QColor LinienFarben[] = {{31, 119, 180}, {255, 127, 14},  {44, 160, 44}, {214, 39, 40},  {148, 103, 189},
                               {140, 86, 75},  {227, 119, 194}, {90, 90, 90},  {170, 170, 20}, {23, 190, 207},
                               {0, 0, 128},    {128, 128, 0},   {0, 100, 60}};
const Qt::PenStyle LinienArten[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

// Page of the printed history, in twips from the printable area's top-left corner: a landscape
// area that A4 and Letter both hold within their margins.
constexpr double SeiteLinks = 700;
constexpr double SeiteBreite = 14400;
constexpr double SeiteUnten = 10200;
constexpr double TitelOben = 500;
constexpr double PersonOben = 950;
constexpr double HinweisOben = 1280;
constexpr double HinweisZeile = 240;
constexpr double Abstand = 300;
// The table is shrunk to fit the page, but not below this; older tests are left off instead.
constexpr double MindestFaktor = 0.6;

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

// A text broken into lines no wider than `breite` twips in the font.
QStringList Umbrechen(const QString& text, const QFont& schrift, double breite) {
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && Bausatz::TextBreiteTwips(schrift, laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

// The label of a test on the date axis: its date, and what it covered when the tests differ.
QString Achsentext(const Verlauf::Vergleich& v, int test) {
    const Verlauf::Spalte& spalte = v.Spalten[test];
    QString text = Regional::KurzDatum(spalte.TestDatum);
    if (v.UmfangVerschieden)
        text += QStringLiteral("<br>") + spalte.Umfang.Text();
    return text;
}

} // namespace

// ---- chart ----

VerlaufDiagramm::Stil VerlaufDiagramm::StilFuer(int nummer) {
    const int farben = static_cast<int>(std::size(LinienFarben));
    const int arten = static_cast<int>(std::size(LinienArten));
    nummer = std::max(nummer, 0) % (farben * arten);
    return {LinienFarben[nummer % farben], LinienArten[nummer / farben]};
}

QPixmap VerlaufDiagramm::Muster(const Stil& stil, QSize groesse, bool sichtbar, qreal pixelVerhaeltnis, bool punkt) {
    QPixmap bild(groesse * pixelVerhaeltnis);
    bild.setDevicePixelRatio(pixelVerhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setOpacity(sichtbar ? 1.0 : 0.3);
    QPen stift(stil.Farbe, 2, stil.Linie, Qt::FlatCap);
    maler.setPen(stift);
    const double mitte = groesse.height() / 2.0;
    maler.drawLine(QPointF(1, mitte), QPointF(groesse.width() - 1, mitte));
    if (punkt) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(stil.Farbe);
        maler.drawEllipse(QPointF(groesse.width() / 2.0, mitte), 3, 3);
    }
    return bild;
}

void VerlaufDiagramm::Bauen(QChart& diagramm, const Verlauf::Vergleich& v, int breitePixel) {
    diagramm.removeAllSeries();
    // The chart gives up a removed axis; the window shown again must not keep the old ones.
    for (QAbstractAxis* achse : diagramm.axes()) {
        diagramm.removeAxis(achse);
        delete achse;
    }
    diagramm.legend()->hide();
    diagramm.setMargins(QMargins(4, 4, 4, 4));
    if (v.Spalten.empty())
        return;

    // Days on the x axis; a little room on both sides so the first and last markers show whole, but
    // labels only at test dates.
    const int tests = static_cast<int>(v.Spalten.size());
    std::vector<Datum> daten;
    for (const Verlauf::Spalte& spalte : v.Spalten)
        daten.push_back(spalte.TestDatum);
    const double spanne = daten.back() - daten.front();
    auto* zeit = new QCategoryAxis;
    zeit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    zeit->setTitleText(QStringLiteral("Test vom"));
    const QFontMetricsF metrik(zeit->labelsFont());
    double labelBreite = 0;
    for (int i = 0; i < tests; ++i)
        for (const QString& teil : Achsentext(v, i).split(QStringLiteral("<br>")))
            labelBreite = std::max(labelBreite, metrik.horizontalAdvance(teil));
    // Room on both sides for half a label, so the first and last labels stand whole inside the
    // plot and clear of the points axis.
    const double breite = std::max(breitePixel - 90, 100);
    const double halb = std::min(labelBreite / 2 + 6, breite / 4);
    const double rand = spanne > 0 ? std::max(halb * spanne / (breite - 2 * halb), spanne * 0.02) : 1.0;
    zeit->setRange(daten.front() - rand, daten.back() + rand);
    zeit->setStartValue(daten.front() - rand);
    const double flaeche = breite * spanne / (spanne + 2 * rand);
    for (int i : Verlauf::DatumsMarken(daten, flaeche, labelBreite + 12))
        zeit->append(Achsentext(v, i), daten[i]);
    diagramm.addAxis(zeit, Qt::AlignBottom);

    int hoechster = 30;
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
        const Stil stil = StilFuer(nummer++);
        QPen stift(stil.Farbe, 2, stil.Linie);
        linie->setPen(stift);
        linie->setPointsVisible(true);
        for (int i = 0; i < tests; ++i)
            linie->append(daten[i], zeile.Werte[i]);
        diagramm.addSeries(linie);
        // The marker size is the radius drawn: small enough that fifty tests stay apart.
        linie->setMarkerSize(tests > 20 ? 2.5 : 3.5);
        linie->attachAxis(zeit);
        linie->attachAxis(punkte);
    }

    auto* schwelle = new QLineSeries;
    schwelle->setName(SchwellenName);
    QPen stift(Qt::black);
    stift.setStyle(Qt::DashLine);
    stift.setWidthF(1.5);
    schwelle->setPen(stift);
    schwelle->append(daten.front() - rand, 30);
    schwelle->append(daten.back() + rand, 30);
    diagramm.addSeries(schwelle);
    schwelle->attachAxis(zeit);
    schwelle->attachAxis(punkte);
}

DiagrammBild::DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips, const std::vector<bool>& sichtbar)
    : m_twips(twips), m_szene(std::make_unique<QGraphicsScene>()), m_diagramm(new QChart) {
    for (std::size_t i = 0; i < vergleich.Zeilen.size(); ++i) {
        m_eintraege.push_back(
            {vergleich.Zeilen[i].Name, VerlaufDiagramm::StilFuer(static_cast<int>(i)), sichtbar.at(i), false});
    }
    m_eintraege.push_back({VerlaufDiagramm::SchwellenName, {Qt::black, Qt::DashLine}, true, true});

    // The legend beside the chart: as many columns as its entries need at the page's height, the
    // text smaller (down to 6 points) before a column more is taken.
    const int anzahl = static_cast<int>(m_eintraege.size());
    for (m_schrift = 9;; m_schrift -= 0.5) {
        const double zeile = m_schrift * 20 * 1.35;
        const int proSpalte = std::max(1, static_cast<int>((m_twips.height() - 100) / zeile));
        m_legendeSpalten = (anzahl + proSpalte - 1) / proSpalte;
        if (m_legendeSpalten == 1 || m_schrift <= 6)
            break;
    }
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), m_schrift);
    double text = 0;
    for (const Eintrag& e : m_eintraege)
        text = std::max(text, Bausatz::TextBreiteTwips(schrift, e.Text));
    m_legendeBreite = std::min(m_legendeSpalten * (text + 600), m_twips.width() / 2);

    // Laid out at 96 pixels per inch (15 twips a pixel), drawn at the size asked for.
    const QSizeF pixel = QSizeF(m_twips.width() - m_legendeBreite, m_twips.height()) / 15.0;
    m_szene->addItem(m_diagramm);
    m_diagramm->setBackgroundVisible(false);
    m_diagramm->resize(pixel);
    VerlaufDiagramm::Bauen(*m_diagramm, vergleich, static_cast<int>(pixel.width()));
    const QList<QAbstractSeries*> reihen = m_diagramm->series();
    for (qsizetype i = 0; i + 1 < reihen.size() && i < static_cast<qsizetype>(m_eintraege.size()); ++i)
        reihen[i]->setVisible(m_eintraege[i].Sichtbar);
    m_szene->setSceneRect(QRectF(QPointF(0, 0), pixel));
    // Axes are laid out by posted layout requests; done now, the picture is complete.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QGraphicsLayout* anordnung = m_diagramm->layout())
        anordnung->activate();
}

DiagrammBild::~DiagrammBild() = default;

void DiagrammBild::Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const {
    const double diagrammBreite = m_twips.width() - m_legendeBreite;
    const QRectF ziel(obenLinks, QSizeF(diagrammBreite, m_twips.height()) * geraeteProTwip);
    m_szene->render(&maler, ziel, m_szene->sceneRect(), Qt::IgnoreAspectRatio);

    maler.save();
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), m_schrift);
    const QPaintDevice* geraet = maler.device();
    const int dpi = geraet != nullptr && geraet->logicalDpiY() > 0 ? geraet->logicalDpiY() : 96;
    schrift.setPointSizeF(m_schrift * 20 * geraeteProTwip * 72.0 / dpi);
    maler.setFont(schrift);
    maler.setRenderHint(QPainter::Antialiasing);
    const double zeile = m_schrift * 20 * 1.35;
    const int proSpalte = std::max(1, static_cast<int>((m_twips.height() - 100) / zeile));
    const double spaltenBreite = m_legendeBreite / m_legendeSpalten;
    for (int i = 0; i < static_cast<int>(m_eintraege.size()); ++i) {
        const Eintrag& e = m_eintraege[i];
        const double x = diagrammBreite + (i / proSpalte) * spaltenBreite + 60;
        const double y = 100 + (i % proSpalte) * zeile;
        const QPointF ort = obenLinks + QPointF(x, y) * geraeteProTwip;
        const double mitte = ort.y() + zeile / 2 * geraeteProTwip;
        maler.setOpacity(e.Sichtbar ? 1.0 : 0.35);
        QPen stift(e.Stil.Farbe, 30 * geraeteProTwip, e.Stil.Linie, Qt::FlatCap);
        maler.setPen(stift);
        maler.drawLine(QPointF(ort.x(), mitte), QPointF(ort.x() + 420 * geraeteProTwip, mitte));
        if (!e.Schwelle) {
            maler.setPen(Qt::NoPen);
            maler.setBrush(e.Stil.Farbe);
            maler.drawEllipse(QPointF(ort.x() + 210 * geraeteProTwip, mitte), 45 * geraeteProTwip, 45 * geraeteProTwip);
        }
        maler.setPen(Qt::black);
        maler.drawText(QRectF(ort.x() + 500 * geraeteProTwip, ort.y(), (spaltenBreite - 560) * geraeteProTwip,
                              zeile * geraeteProTwip),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.Text);
    }
    maler.restore();
}

// ---- window ----

frmVerlauf::frmVerlauf() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmVerlauf"));
    setWindowTitle(QStringLiteral("Verlauf der Blütentests"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // The program's grey, as the file browser it is opened from.
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    LblPerson = Bausatz::Beschriftung(QStringLiteral("LblPerson"), {}, this);
    LblPerson->setTextFormat(Qt::PlainText);
    QFont fett = LblPerson->font();
    fett.setBold(true);
    LblPerson->setFont(fett);

    LblUmfang = Bausatz::Beschriftung(QStringLiteral("LblUmfang"), {}, this);
    LblUmfang->setTextFormat(Qt::PlainText);
    LblUmfang->setWordWrap(true);
    LblUmfang->hide();
    KastenVolleSummen = Bausatz::Kasten(QStringLiteral("KastenVolleSummen"), QStringLiteral("&Volle Summen"),
                                        QStringLiteral("Die vollen Summen jedes Tests zeigen [V]"), this);
    KastenVolleSummen->hide();
    auto* umfang = new QHBoxLayout;
    umfang->addWidget(LblUmfang, 1);
    umfang->addWidget(KastenVolleSummen);

    Teiler = new QSplitter(Qt::Vertical, this);
    Teiler->setObjectName(QStringLiteral("Teiler"));
    Teiler->setChildrenCollapsible(false);

    auto* oben = new QWidget(Teiler);
    Tabelle = new Gitter(oben);
    Tabelle->setObjectName(QStringLiteral("Gitter"));
    Tabelle->setFont(QFont(QStringLiteral("Arial"), 9));
    Tabelle->FesteFarbeSetzen(FesteFarbe);
    Tabelle->FesteSpaltenSetzen(2);
    Tabelle->setFocusPolicy(Qt::StrongFocus);
    Tabelle->setToolTip(QStringLiteral("Doppelklick auf das Datum eines Tests zeigt sein Ergebnis [Enter]"));
    Tabelle->setAccessibleName(QStringLiteral("Tests im Vergleich"));
    Tabelle->setAccessibleDescription(Tabelle->toolTip());
    LblNamensvettern = Bausatz::Beschriftung(QStringLiteral("LblNamensvettern"), {}, oben);
    LblNamensvettern->setTextFormat(Qt::PlainText);
    LblNamensvettern->hide();
    LstUebersprungen = new QListWidget(oben);
    LstUebersprungen->setObjectName(QStringLiteral("LstUebersprungen"));
    LstUebersprungen->setAccessibleName(QStringLiteral("Übersprungene Dateien"));
    LstUebersprungen->setFocusPolicy(Qt::NoFocus);
    LstUebersprungen->setSelectionMode(QAbstractItemView::NoSelection);
    LstUebersprungen->hide();
    auto* obenLayout = new QVBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    obenLayout->addWidget(Tabelle, 1);
    obenLayout->addWidget(LblNamensvettern);
    obenLayout->addWidget(LstUebersprungen);

    auto* unten = new QWidget(Teiler);
    Diagramm = new QChartView(new QChart, unten);
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    Diagramm->setMinimumHeight(200);
    Diagramm->setAccessibleName(QStringLiteral("Verlaufsdiagramm"));
    // A line hidden or shown redraws the whole chart, so no part of its markers stays behind.
    Diagramm->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    LblSchwelle = Bausatz::Beschriftung(QStringLiteral("LblSchwelle"), VerlaufDiagramm::SchwellenName, unten);
    Legende = new QListWidget(unten);
    Legende->setObjectName(QStringLiteral("Legende"));
    Legende->setAccessibleName(QStringLiteral("Legende des Diagramms"));
    Legende->setToolTip(QStringLiteral("Ein Klick blendet die Linie der Blüte ein oder aus"));
    Legende->setAccessibleDescription(Legende->toolTip());
    Legende->setSelectionMode(QAbstractItemView::NoSelection);
    Legende->setIconSize(QSize(36, 14));
    Legende->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* legende = new QVBoxLayout;
    legende->setContentsMargins(0, 0, 0, 0);
    legende->addWidget(LblSchwelle);
    legende->addWidget(Legende, 1);
    auto* untenLayout = new QHBoxLayout(unten);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    untenLayout->addWidget(Diagramm, 1);
    untenLayout->addLayout(legende);
    Teiler->addWidget(oben);
    Teiler->addWidget(unten);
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
    ganz->addLayout(umfang);
    ganz->addWidget(Teiler, 1);
    ganz->addLayout(knoepfe);

    setMinimumSize(640, 480);
    resize(1200, 700);

    connect(KeyDrucken, &QPushButton::clicked, this, &frmVerlauf::KeyDrucken_Click);
    connect(KeySchliessen, &QPushButton::clicked, this, &frmVerlauf::KeySchliessen_Click);
    connect(KastenVolleSummen, &QCheckBox::clicked, this, &frmVerlauf::KastenVolleSummen_Click);
    connect(Legende, &QListWidget::itemClicked, this, &frmVerlauf::Legende_Click);
    connect(Legende, &QListWidget::itemActivated, this, &frmVerlauf::Legende_Click);
    connect(Tabelle, &Gitter::KopfDoppelklick, this, &frmVerlauf::Tabelle_KopfDblClick);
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
            for (const QString& teil : tabelle[zeile][spalte].split(QLatin1Char('\n')))
                breite = std::max(breite, metrik.horizontalAdvance(teil));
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

std::vector<bool> frmVerlauf::SichtbareLinien() const {
    std::vector<bool> sichtbar;
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        sichtbar.push_back(!m_versteckt.contains(zeile.Bluete));
    return sichtbar;
}

void frmVerlauf::Anzeigen(Verlauf::Vergleich vergleich, const QString& verzeichnis) {
    m_vergleich = std::move(vergleich);
    m_verzeichnis = verzeichnis;
    // Lines of essences that never reached the mixture of a shown test start hidden.
    m_versteckt.clear();
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        if (zeile.NieInMischung())
            m_versteckt.insert(zeile.Bluete);

    LblPerson->setText(PersonText());
    const QString umfang = Verlauf::UmfangHinweis(m_vergleich);
    LblUmfang->setText(umfang);
    LblUmfang->setVisible(!umfang.isEmpty());
    KastenVolleSummen->setVisible(m_vergleich.UmfangVerschieden && !m_vergleich.GemeinsameGruppen.empty());
    KastenVolleSummen->setChecked(m_vergleich.VolleSummen);
    TabelleFuellen(*Tabelle, m_vergleich);

    const QString vettern = Verlauf::NamensvetternText(m_vergleich);
    LblNamensvettern->setText(vettern);
    LblNamensvettern->setVisible(!vettern.isEmpty());
    const QStringList uebersprungen = Verlauf::UebersprungenTexte(m_vergleich);
    LstUebersprungen->clear();
    LstUebersprungen->addItems(uebersprungen);
    LstUebersprungen->setVisible(!uebersprungen.isEmpty());
    // At most five lines high; more scroll within.
    const int zeile = LstUebersprungen->fontMetrics().height() + 2;
    LstUebersprungen->setMaximumHeight(std::min<int>(static_cast<int>(uebersprungen.size()), 5) * zeile +
                                       2 * LstUebersprungen->frameWidth() + 4);

    // The table takes the height it needs, up to half the window; the chart the rest.
    const int gesamt = std::max(Teiler->height(), 400);
    const int tabelle = Tabelle->GanzeGroesse().height() + Tabelle->horizontalScrollBar()->sizeHint().height() +
                        (LblNamensvettern->isVisibleTo(this) ? LblNamensvettern->sizeHint().height() + 6 : 0) +
                        (LstUebersprungen->isVisibleTo(this) ? LstUebersprungen->maximumHeight() + 6 : 0);
    Teiler->setSizes({std::min(tabelle, gesamt / 2), gesamt - std::min(tabelle, gesamt / 2)});

    DiagrammFuellen();
    NeuesteZeigen();
    // Once laid out and shown the scroll range is final: the newest test again in view.
    QTimer::singleShot(0, this, &frmVerlauf::NeuesteZeigen);
}

void frmVerlauf::NeuesteZeigen() {
    Tabelle->horizontalScrollBar()->setValue(Tabelle->horizontalScrollBar()->maximum());
}

void frmVerlauf::LegendeEintragZeigen(QListWidgetItem* eintrag, int zeile, bool sichtbar) {
    eintrag->setIcon(
        VerlaufDiagramm::Muster(VerlaufDiagramm::StilFuer(zeile), Legende->iconSize(), sichtbar, devicePixelRatioF()));
    eintrag->setForeground(sichtbar ? palette().color(QPalette::Text) : QColor(150, 150, 150));
}

void frmVerlauf::DiagrammFuellen() {
    QChart* diagramm = Diagramm->chart();
    VerlaufDiagramm::Bauen(*diagramm, m_vergleich, std::max(Diagramm->width(), 600));
    const QList<QAbstractSeries*> reihen = diagramm->series();
    const qreal verhaeltnis = devicePixelRatioF();
    Legende->clear();
    for (int i = 0; i < static_cast<int>(m_vergleich.Zeilen.size()); ++i) {
        const Verlauf::Zeile& zeile = m_vergleich.Zeilen[i];
        const bool sichtbar = !m_versteckt.contains(zeile.Bluete);
        reihen[i]->setVisible(sichtbar);
        auto* eintrag = new QListWidgetItem(zeile.Name, Legende);
        eintrag->setData(Qt::UserRole, zeile.Bluete);
        LegendeEintragZeigen(eintrag, i, sichtbar);
        // Each point says its test's date, what the test covered and the essence's total.
        auto* linie = qobject_cast<QLineSeries*>(reihen[i]);
        connect(linie, &QLineSeries::hovered, this, [this, linie](const QPointF& punkt, bool drueber) {
            if (!drueber)
                return;
            const auto& spalten = m_vergleich.Spalten;
            const auto naechste = std::min_element(spalten.begin(), spalten.end(), [&](const auto& a, const auto& b) {
                return std::abs(a.TestDatum - punkt.x()) < std::abs(b.TestDatum - punkt.x());
            });
            if (naechste == spalten.end())
                return;
            const int test = static_cast<int>(naechste - spalten.begin());
            QToolTip::showText(QCursor::pos(), linie->name() + QStringLiteral(": ") +
                                                   QString::number(linie->at(test).y()) + QLatin1Char('\n') +
                                                   naechste->Kopf + QStringLiteral(" – ") + naechste->Umfang.Text());
        });
    }
    QPixmap schwelle =
        VerlaufDiagramm::Muster({Qt::black, Qt::DashLine}, Legende->iconSize(), true, verhaeltnis, false);
    // The threshold's entry stands above the list and never scrolls away: sample and name.
    auto* muster = LblSchwelle->findChild<QLabel*>(QStringLiteral("MusterSchwelle"));
    if (muster == nullptr) {
        muster = new QLabel(LblSchwelle);
        muster->setObjectName(QStringLiteral("MusterSchwelle"));
        LblSchwelle->setIndent(Legende->iconSize().width() + 10);
    }
    muster->setPixmap(schwelle);
    muster->setGeometry(4, 0, Legende->iconSize().width(), std::max(LblSchwelle->sizeHint().height(), 14));
    // Wide enough for the longest name without a sideways scroll bar.
    int breite = 0;
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        breite = std::max(breite, Legende->fontMetrics().horizontalAdvance(zeile.Name));
    Legende->setFixedWidth(breite + Legende->iconSize().width() + 24 +
                           Legende->verticalScrollBar()->sizeHint().width() + 2 * Legende->frameWidth());
}

void frmVerlauf::Legende_Click(QListWidgetItem* eintrag) {
    if (eintrag == nullptr)
        return;
    const int zeile = Legende->row(eintrag);
    const int bluete = eintrag->data(Qt::UserRole).toInt();
    QAbstractSeries* linie = Diagramm->chart()->series().value(zeile);
    if (linie == nullptr)
        return;
    const bool sichtbar = !linie->isVisible();
    linie->setVisible(sichtbar);
    if (sichtbar)
        m_versteckt.erase(bluete);
    else
        m_versteckt.insert(bluete);
    LegendeEintragZeigen(eintrag, zeile, sichtbar);
    Diagramm->viewport()->update();
}

void frmVerlauf::KastenVolleSummen_Click() {
    Verlauf::SummenWaehlen(m_vergleich, KastenVolleSummen->isChecked());
    LblUmfang->setText(Verlauf::UmfangHinweis(m_vergleich));
    const int links = Tabelle->horizontalScrollBar()->value();
    TabelleFuellen(*Tabelle, m_vergleich);
    Tabelle->horizontalScrollBar()->setValue(links);
    DiagrammFuellen();
}

void frmVerlauf::Tabelle_KopfDblClick(int spalte) {
    const int test = spalte - 2;
    if (test < 0 || test >= static_cast<int>(m_vergleich.Spalten.size()))
        return;
    const QString& datei = m_vergleich.Spalten[test].Datei;
    Q_EMIT TestOeffnen(m_verzeichnis.isEmpty() ? datei : QDir(m_verzeichnis).filePath(datei));
}

bool frmVerlauf::Form_KeyDown(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        KeySchliessen_Click();
        return true;
    }
    // Enter in the table opens the test whose column holds the table's cursor.
    if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && Tabelle->hasFocus() &&
        Tabelle->currentIndex().isValid()) {
        Tabelle_KopfDblClick(Tabelle->currentIndex().column());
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
                                const QString& nachname, Datum geburtstag) {
    Verlauf::Vergleich vergleich;
    bool abgebrochen = false;
    {
        const BeschaeftigtZeiger beschaeftigt;
        // A progress window with a way out when reading takes longer than half a second.
        QElapsedTimer uhr;
        uhr.start();
        std::unique_ptr<QProgressDialog> fortschritt;
        vergleich = Verlauf::AusVerzeichnis(
            verzeichnis, vorname, nachname, geburtstag,
            [&](int erledigt, int gesamt) {
                if (!fortschritt && uhr.elapsed() > 500 && erledigt < gesamt) {
                    fortschritt =
                        std::make_unique<QProgressDialog>(QStringLiteral("Die Dateien des Ordners werden gelesen …"),
                                                          QStringLiteral("Abbrechen"), 0, gesamt, ueber);
                    fortschritt->setObjectName(QStringLiteral("VerlaufFortschritt"));
                    fortschritt->setWindowTitle(QStringLiteral("Verlauf: Dateien lesen"));
                    fortschritt->setWindowModality(Qt::ApplicationModal);
                    fortschritt->setMinimumDuration(0);
                    fortschritt->show();
                    // The way out is a button: an arrow to press it with, not the busy pointer.
                    QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
                }
                if (!fortschritt)
                    return true;
                fortschritt->setValue(erledigt);
                QCoreApplication::processEvents();
                return !fortschritt->wasCanceled();
            },
            &abgebrochen);
    }
    if (abgebrochen)
        return nullptr;
    frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
    if (!fenster->isVisible()) {
        QScreen* schirm = ueber != nullptr ? ueber->screen() : fenster->screen();
        const QRect verfuegbar = schirm != nullptr ? schirm->availableGeometry() : QRect(0, 0, 1366, 768);
        const QSize rahmen = Bausatz::Rahmenzugabe(fenster);
        const QSize groesse(std::min(1200, verfuegbar.width() - rahmen.width()),
                            std::min(700, verfuegbar.height() - rahmen.height()));
        fenster->resize(groesse.expandedTo(fenster->minimumSize()));
    }
    fenster->layout()->activate();
    fenster->Anzeigen(std::move(vergleich), verzeichnis);
    // Centred over the window it was opened from, wholly on screen; placed again once shown, as the
    // window manager may have put it elsewhere.
    Bausatz::Zentrieren(fenster, ueber);
    Bildschirme::Zeigen<frmVerlauf>();
    QPointer<QWidget> vorlage(ueber);
    QTimer::singleShot(0, fenster, [fenster, vorlage] { Bausatz::Zentrieren(fenster, vorlage.data()); });
    return fenster;
}

// ---- printing ----

void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster) {
    const Verlauf::Vergleich& v = fenster.Daten();
    const int tests = static_cast<int>(v.Spalten.size());

    const bool vorher = drucker.Querformat();
    drucker.QuerformatSetzen(true);
    int kopien = 0;
    if (!DruckSchritt(drucker, [&] { kopien = drucker.DruckerDialog(); })) {
        drucker.QuerformatSetzen(vorher);
        return;
    }
    // The page's height as the paper chosen gives it; the width one that A4 and Letter both hold.
    const double unten = std::clamp(drucker.SeitenHoeheTwips() - 150, SeiteUnten - 4000, SeiteUnten + 1000);

    // The notes under the person line, broken to the page's width; the last one names the tests
    // left off the table.
    const QFont hinweisSchrift = Bausatz::Schrift(QStringLiteral("Arial"), 9);
    const auto notizen = [&](int anzahl) {
        QStringList zeilen;
        for (const QString& text :
             {Verlauf::UmfangHinweis(v), Verlauf::NamensvetternText(v),
              anzahl < tests ? QStringLiteral("Tabelle: die letzten %1 von %2 Tests; das Diagramm zeigt alle.")
                                   .arg(anzahl)
                                   .arg(tests)
                             : QString()})
            if (!text.isEmpty())
                zeilen += Umbrechen(text, hinweisSchrift, SeiteBreite);
        return zeilen;
    };
    const auto tabellenOben = [&](int anzahl) {
        const qsizetype zeilen = notizen(anzahl).size();
        return HinweisOben + zeilen * HinweisZeile + (zeilen == 0 ? 0 : 120);
    };

    // Table and chart one above the other (the table up to about half the height) or side by side
    // (the table up to half the width): whichever shows the table in the larger print, with the
    // latest tests that fit; the chart takes the rest of the page.
    struct Wahl {
        bool nebeneinander;
        int anzahl;
        double faktor;
    };
    const auto ausmessen = [&](bool nebeneinander) {
        int anzahl = tests;
        Verlauf::Vergleich teil = v;
        for (;;) {
            frmVerlauf::TabelleFuellen(*fenster.DruckTabelle, teil);
            const QSizeF groesse = fenster.DruckTabelle->GroesseTwips();
            const double hoehe = unten - tabellenOben(anzahl);
            const double breite = nebeneinander ? SeiteBreite * 0.5 : SeiteBreite;
            const double platz = nebeneinander ? hoehe : hoehe * 0.55;
            const double hoehenFaktor = groesse.height() > 0 ? std::min(1.0, platz / groesse.height()) : 1;
            const double faktor =
                groesse.width() > 0 && groesse.height() > 0 ? std::min(hoehenFaktor, breite / groesse.width()) : 1;
            // Older tests leave the table while its width keeps it smaller than its height allows
            // (down to the readable size).
            if (anzahl > 2 && faktor < std::min(hoehenFaktor, MindestFaktor + 0.15) - 1e-9) {
                teil = Letzte(v, --anzahl);
                continue;
            }
            return Wahl{nebeneinander, anzahl, faktor};
        }
    };
    const Wahl ueber = ausmessen(false);
    const Wahl neben = ausmessen(true);
    const Wahl wahl = neben.faktor > ueber.faktor + 0.05 ? neben : ueber;
    const bool nebeneinander = wahl.nebeneinander;
    const int anzahl = wahl.anzahl;
    const double faktor = wahl.faktor;
    frmVerlauf::TabelleFuellen(*fenster.DruckTabelle, Letzte(v, anzahl));
    const QStringList hinweise = notizen(anzahl);
    const double tabelleOben = tabellenOben(anzahl);
    const QSizeF tabelle = fenster.DruckTabelle->GroesseTwips();
    const double hoehe = unten - tabelleOben;
    const SkaliertesBild tabellenBild(*fenster.DruckTabelle, faktor);
    QPointF diagrammOrt;
    QSizeF diagrammGroesse;
    if (nebeneinander) {
        diagrammOrt = QPointF(SeiteLinks + tabelle.width() * faktor + Abstand, tabelleOben);
        diagrammGroesse = QSizeF(SeiteLinks + SeiteBreite - diagrammOrt.x(), hoehe);
    } else {
        diagrammOrt = QPointF(SeiteLinks, tabelleOben + tabelle.height() * faktor + Abstand);
        diagrammGroesse = QSizeF(SeiteBreite, unten - diagrammOrt.y());
    }
    const DiagrammBild diagramm(v, diagrammGroesse, fenster.SichtbareLinien());

    using A = Seitenschritt::Art;
    Seitenbeschreibung seite{
        {0, {A::SchriftName, QStringLiteral("Arial")}},
        {0, {A::SchriftGroesse, {}, 14}},
        {0, {A::Fett, {}, 1}},
        {0, {A::Unterstrichen, {}, 0}},
        {0, {A::Position, {}, SeiteLinks, TitelOben}},
        {0, {A::Text, QStringLiteral("Verlauf der Blütentests")}},
        {1, {A::SchriftGroesse, {}, 10}},
        {1, {A::Position, {}, SeiteLinks, PersonOben}},
        {1, {A::Text, fenster.PersonText()}},
        {2, {A::SchriftGroesse, {}, 9}},
        {2, {A::Fett, {}, 0}},
    };
    for (int i = 0; i < hinweise.size(); ++i) {
        seite.append({2, {A::Position, {}, SeiteLinks, HinweisOben + i * HinweisZeile}});
        seite.append({2, {A::Text, hinweise[i]}});
    }
    seite.append({3, {A::Bild, {}, SeiteLinks, tabelleOben, &tabellenBild}});
    seite.append({nebeneinander ? 3 : 4, {A::Bild, {}, diagrammOrt.x(), diagrammOrt.y(), &diagramm}});
    SeiteAusgeben(drucker, SeiteAnordnen(seite, drucker.SeitenHoeheTwips(), TitelOben), kopien);
    drucker.QuerformatSetzen(vorher);
}
