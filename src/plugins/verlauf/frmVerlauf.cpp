/*
 * Shows and prints a person's test history: a table of totals per essence and test, and a chart
 * with one line per essence over the test dates. Oeffnen reads a directory into a
 * Verlauf::Vergleich, hands it to the window through Anzeigen and shows the window. The window
 * keeps that comparison and the set of hidden essences, m_versteckt, from which DiagrammFuellen
 * rebuilds chart and legend on every change. VerlaufDiagramm builds the chart both for the window
 * and for DiagrammBild, the printed picture, so screen and paper share styles and axes.
 * VerlaufAnordnen lays out two pages: the table, scaled or cut to newer tests, and the chart with
 * a legend drawn beside it.
 */
#include "plugins/verlauf/frmVerlauf.h"

#include "core/person/Druckvorschlag.h"
#include "core/record/Regional.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/Lesefortschritt.h"
#include "ui/print/Drucken.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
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
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The legend's entries are check boxes: a click anywhere on an entry turns its box over (not only
// on the box itself, so the whole entry stays one target), Space on the current entry does too.
// A double click is taken as two clicks, and never also as an activation.
class LegendenSchalter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Returning true consumes an event, so the view does no default handling of it.
    bool editorEvent(QEvent* ereignis, QAbstractItemModel* modell, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // Entries that cannot be checked, or are disabled, get the ordinary behaviour.
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(ereignis, modell, option, index);
        // Swallowing the double click keeps the view from also activating the entry, whose handler
        // would turn the box over once more.
        if (ereignis->type() == QEvent::MouseButtonDblClick)
            return true;
        if (ereignis->type() == QEvent::MouseButtonRelease) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            // A release outside the entry's rectangle, after the press was dragged off, changes
            // nothing.
            if (maus->button() != Qt::LeftButton || !option.rect.contains(maus->position().toPoint()))
                return false;
            const bool an = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // Setting the check state through the model emits itemChanged, which
            // Legende_Geschaltet turns into the line's visibility.
            return modell->setData(index, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        return QStyledItemDelegate::editorEvent(ereignis, modell, option, index);
    }
};

// Colour of the table's fixed cells, on screen and in the printed table alike.
const QColor FesteFarbe(255, 176, 176);
// Cells of the essences in a test's mixture.
const QColor MischungsFarbe(192, 236, 192);
// Line colours, far enough apart that neighbouring lines are told apart, and each at least 3:1
// against the white plot so a thin line stays visible; each comes solid, dashed and dotted.
const QColor LinienFarben[] = {{31, 119, 180}, {196, 90, 20},  {44, 160, 44}, {214, 39, 40}, {148, 103, 189},
                               {140, 86, 75},  {208, 64, 176}, {90, 90, 90},  {0, 0, 255},   {0, 140, 160},
                               {0, 0, 128},    {128, 128, 0},  {0, 100, 60}};
// With 13 colours and 3 line styles, StilFuer has 39 distinct styles before any repeats, one for
// each essence.
const Qt::PenStyle LinienArten[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

// Page of the printed history, in twips from the printable area's top-left corner: a landscape
// area that A4 and Letter both hold within their margins.
constexpr double SeiteLinks = 700;
// 14400 twips are 10 inches of landscape width.
constexpr double SeiteBreite = 14400;
// Default bottom of the usable area. VerlaufAnordnen clamps the paper's own height minus 150 to
// between 6200 and 11200 twips around this value.
constexpr double SeiteUnten = 10200;
constexpr double TitelOben = 500;
constexpr double PersonOben = 950;
constexpr double HinweisOben = 1280;
// Vertical step between the wrapped note lines on page 1.
constexpr double HinweisZeile = 240;
// The table is shrunk to fit the page, but not below this; older tests are left off instead.
constexpr double MindestFaktor = 0.6;

// A text broken into lines no wider than `breite` twips in the font.
QStringList Umbrechen(const QString& text, const QFont& schrift, double breite) {
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // A line is broken only once it already holds a word. A single word wider than the limit
        // therefore stands alone on its own line; it is not split.
        if (!zeile.isEmpty() && Bausatz::TextBreiteTwips(schrift, laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    // An empty or blank-only text gives an empty list.
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

} // namespace

// ---- chart ----

VerlaufDiagramm::Stil VerlaufDiagramm::StilFuer(int bluete) {
    const int farben = static_cast<int>(std::size(LinienFarben));
    const int arten = static_cast<int>(std::size(LinienArten));
    // Essence numbers start at 1. For example, essence 15 gives number 14, colour 14 % 13 = 1 (the
    // second colour) and style 14 / 13 = 1 (dashed). Numbers 1 and below fall on the first style,
    // and from 40 on the styles repeat.
    const int nummer = std::max(bluete - 1, 0) % (farben * arten);
    return {LinienFarben[nummer % farben], LinienArten[nummer / farben]};
}

double VerlaufDiagramm::LinienBreite(bool neuesteMischung) {
    // Lines of the newest test's mixture are twice as thick, in the chart and in the printed
    // legend.
    return neuesteMischung ? 3.5 : 1.75;
}

QPixmap VerlaufDiagramm::Muster(const Stil& stil, QSize groesse, bool sichtbar, qreal pixelVerhaeltnis, bool punkt) {
    // The pixmap is made in device pixels and tagged with the ratio, so the sample stays sharp on
    // high-density screens while painting uses logical sizes.
    QPixmap bild(groesse * pixelVerhaeltnis);
    bild.setDevicePixelRatio(pixelVerhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // A hidden line's sample is faded rather than removed, so its entry still shows which pattern
    // it has.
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

namespace {

// The room left and right of the first and newest test shown, in days: half a date label, so that
// the first and last labels stand whole inside the plot.
double Rand(const std::vector<Datum>& daten, double plotBreite, double labelBreite) {
    const double spanne = daten.back() - daten.front();
    // A single test, or all tests on one day, gets one day of room on each side.
    if (spanne <= 0)
        return 1.0;
    // Half a label plus 6 pixels, but never more than a quarter of the plot.
    const double halb = std::min(labelBreite / 2 + 6, plotBreite / 4);
    // Turns that pixel room into days. The plot spans spanne + 2·rand days over plotBreite pixels,
    // so rand = halb·spanne / (plotBreite − 2·halb). For example, 1000 pixels, halb 46 and a
    // 100-day span give about 5.07 days. The floor is 1% of the span.
    return std::max(halb * spanne / std::max(plotBreite - 2 * halb, 1.0), spanne * 0.01);
}

double LabelBreite(const QFont& schrift) {
    // Measured on a sample of the widest date form, so every label is taken to need this width.
    return QFontMetricsF(schrift).horizontalAdvance(QStringLiteral("00.00.0000"));
}

} // namespace

void VerlaufDiagramm::AchseBeschriften(QChart& diagramm, const Verlauf::Vergleich& v, double plotBreite, int erste) {
    const QList<QAbstractAxis*> achsen = diagramm.axes(Qt::Horizontal);
    auto* zeit = achsen.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(achsen.first());
    // Nothing is labelled without the category axis that Bauen adds first, or without tests.
    if (zeit == nullptr || v.Spalten.empty())
        return;
    // Old labels are removed by name, so labelling again after a resize leaves no stale dates.
    for (const QString& label : zeit->categoriesLabels())
        zeit->remove(label);
    // Clamped so that erste always names an existing test. For example, 5 with three tests becomes
    // 2, leaving only the newest.
    erste = std::clamp(erste, 0, static_cast<int>(v.Spalten.size()) - 1);
    std::vector<Datum> daten;
    daten.reserve(v.Spalten.size() - erste);
    for (auto spalte = v.Spalten.begin() + erste; spalte != v.Spalten.end(); ++spalte)
        daten.push_back(spalte->TestDatum);
    const double labelBreite = LabelBreite(zeit->labelsFont());
    const double rand = Rand(daten, plotBreite, labelBreite);
    const double spanne = daten.back() - daten.front();
    // Range and start value begin at the same point, so the first category is measured from the
    // left margin.
    zeit->setRange(daten.front() - rand, daten.back() + rand);
    zeit->setStartValue(daten.front() - rand);
    // The pixel width between the first and last shown test, without the margins. DatumsMarken
    // spreads labels over this width, keeping 12 pixels of gap per label, and each chosen index is
    // labelled at its own test date.
    const double flaeche = plotBreite * spanne / (spanne + 2 * rand);
    for (int i : Verlauf::DatumsMarken(daten, flaeche, labelBreite + 12))
        zeit->append(Regional::KurzDatum(daten[i]), daten[i]);
}

void VerlaufDiagramm::Bauen(QChart& diagramm, const Verlauf::Vergleich& v,
                            const std::vector<const Verlauf::Zeile*>& linien, int breitePixel, int erste) {
    // The previous series and axes go first, so the same chart can be rebuilt in place on every
    // change of lines, sums or range.
    diagramm.removeAllSeries();
    // The chart gives up a removed axis; the window shown again must not keep the old ones.
    for (QAbstractAxis* achse : diagramm.axes()) {
        diagramm.removeAxis(achse);
        delete achse;
    }
    // The chart's own legend stays hidden: the window has its list, and the print draws its own.
    diagramm.legend()->hide();
    diagramm.setMargins(QMargins(4, 4, 4, 4));
    // With no tests the chart stays empty, without axes.
    if (v.Spalten.empty())
        return;

    // Days on the x axis, labelled at test dates only.
    const int tests = static_cast<int>(v.Spalten.size());
    erste = std::clamp(erste, 0, tests - 1);
    auto* zeit = new QCategoryAxis;
    zeit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The title says when the chart starts after the first test. For example, erste 70 of 100
    // tests gives "die letzten 30 von 100 Tests".
    zeit->setTitleText(erste == 0
                           ? QStringLiteral("Test vom")
                           : QStringLiteral("Test vom (die letzten %1 von %2 Tests)").arg(tests - erste).arg(tests));
    diagramm.addAxis(zeit, Qt::AlignBottom);
    // About 90 pixels are assumed for the value axis and margins until the real plot width is
    // known. DiagrammBild and the window's timer then label the axis again with that width.
    AchseBeschriften(diagramm, v, std::max(breitePixel - 90, 100), erste);

    // At least 30, so the threshold line at 30 is always inside the range.
    int hoechster = 30;
    for (const Verlauf::Zeile* zeile : linien)
        for (int i = erste; i < tests; ++i)
            hoechster = std::max(hoechster, zeile->Werte[i]);
    auto* punkte = new QValueAxis;
    // Ten percent headroom above the highest shown total, then rounded to tidy ticks.
    punkte->setRange(0, hoechster * 1.1);
    punkte->setLabelFormat(QStringLiteral("%d"));
    punkte->setTitleText(QStringLiteral("Punkte"));
    punkte->applyNiceNumbers();
    diagramm.addAxis(punkte, Qt::AlignLeft);

    // Indexed by test; entries before erste stay false and are never read.
    std::vector<bool> verbunden(tests);
    for (int i = erste; i < tests; ++i)
        verbunden[i] = v.PunktVerbunden(i);
    // When every shown test is joined, no hollow-marker series is made at all.
    const bool alleVerbunden = std::all_of(verbunden.begin() + erste, verbunden.end(), [](bool b) { return b; });
    // Markers only while they stay apart; their size is the radius drawn.
    const bool marken = tests - erste <= 200;
    // Smaller markers once more than 20 tests are shown.
    const double markenGroesse = tests - erste > 20 ? 2.5 : 3.5;
    const Verlauf::Spalte& neueste = v.Spalten.back();
    for (const Verlauf::Zeile* zeile : linien) {
        const Stil stil = StilFuer(zeile->Bluete);
        // Thickness follows the newest test's mixture, not the tests this line covers.
        QPen stift(stil.Farbe, LinienBreite(neueste.InMischung(zeile->Bluete)), stil.Linie);
        auto* linie = new QLineSeries;
        linie->setName(zeile->Name);
        // The essence number travels on the series as a property. DiagrammFuellen,
        // Legende_Geschaltet and the hover tips find an essence's series by it.
        linie->setProperty("Bluete", zeile->Bluete);
        linie->setPen(stift);
        linie->setPointsVisible(marken);
        QList<QPointF> voll;
        QList<QPointF> hohl;
        voll.reserve(tests - erste);
        // Each test's point goes to exactly one list: joined tests form the line, and the rest
        // become hollow markers not connected to it.
        for (int i = erste; i < tests; ++i)
            (verbunden[i] ? voll : hohl).append(QPointF(v.Spalten[i].TestDatum, zeile->Werte[i]));
        linie->replace(voll);
        diagramm.addSeries(linie);
        linie->setMarkerSize(markenGroesse);
        linie->attachAxis(zeit);
        linie->attachAxis(punkte);
        if (alleVerbunden)
            continue;
        // The tests of fewer groups: hollow markers of the line's colour, never joined to it.
        auto* teile = new QScatterSeries;
        teile->setName(zeile->Name);
        teile->setProperty("Bluete", zeile->Bluete);
        teile->setProperty("Hohl", true);
        teile->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        teile->setMarkerSize(9);
        teile->setBrush(Qt::NoBrush);
        teile->setPen(QPen(stil.Farbe, 2));
        teile->replace(hohl);
        diagramm.addSeries(teile);
        teile->attachAxis(zeit);
        teile->attachAxis(punkte);
    }

    // The dashed threshold at 30 points is added only when SchwelleGilt holds.
    if (!v.SchwelleGilt())
        return;
    auto* schwelle = new QLineSeries;
    // It carries no Bluete property, so legend clicks never hide it and hover tips are not
    // attached to it.
    schwelle->setName(SchwellenName);
    QPen stift(Qt::black);
    stift.setStyle(Qt::DashLine);
    stift.setWidthF(1.5);
    schwelle->setPen(stift);
    // Spans the axis range including its margins, so the line runs across the whole plot.
    schwelle->append(zeit->min(), 30);
    schwelle->append(zeit->max(), 30);
    diagramm.addSeries(schwelle);
    schwelle->attachAxis(zeit);
    schwelle->attachAxis(punkte);
}

DiagrammBild::DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips,
                           const std::vector<const Verlauf::Zeile*>& linien, int erste)
    : m_twips(twips), m_szene(std::make_unique<QGraphicsScene>()), m_diagramm(new QChart) {
    // Null when there are no tests, so no legend entry is drawn thick.
    const Verlauf::Spalte* neueste = vergleich.Spalten.empty() ? nullptr : &vergleich.Spalten.back();
    for (const Verlauf::Zeile* zeile : linien)
        m_eintraege.push_back({zeile->Name, VerlaufDiagramm::StilFuer(zeile->Bluete),
                               VerlaufDiagramm::LinienBreite(neueste != nullptr && neueste->InMischung(zeile->Bluete)),
                               false});
    // The threshold's entry comes last, after every line.
    if (vergleich.SchwelleGilt())
        m_eintraege.push_back({VerlaufDiagramm::SchwellenName, {Qt::black, Qt::DashLine}, 1.5, true});

    // The legend beside the chart: as many columns as its entries need at the page's height, the
    // text smaller (down to 6 points) before a column more is taken.
    const int anzahl = static_cast<int>(m_eintraege.size());
    // Tries 9 points, then half a point less each time, until one column holds all entries or 6
    // points is reached. For example, 6000 twips high and 30 entries give 24 rows of 243 twips at
    // 9 points (two columns) and 29 at 7.5 points (still two). At 7 points there are 31 rows, so
    // one column suffices.
    for (m_schrift = 9;; m_schrift -= 0.5) {
        // A row is 1.35 times the font size, at 20 twips a point.
        const double zeile = m_schrift * 20 * 1.35;
        const int proSpalte = std::max(1, static_cast<int>((m_twips.height() - 100) / zeile));
        m_legendeSpalten = std::max(1, (anzahl + proSpalte - 1) / proSpalte);
        if (m_legendeSpalten == 1 || m_schrift <= 6)
            break;
    }
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), m_schrift);
    double text = 0;
    for (const Eintrag& e : m_eintraege)
        text = std::max(text, Bausatz::TextBreiteTwips(schrift, e.Text));
    // Each column gets the longest text plus 600 twips for sample and gaps; the whole legend is
    // capped at half the picture's width.
    m_legendeBreite = std::min(m_legendeSpalten * (text + 600), m_twips.width() / 2);

    // Laid out at 96 pixels per inch (15 twips a pixel), drawn at the size asked for.
    const QSizeF pixel = QSizeF(m_twips.width() - m_legendeBreite, m_twips.height()) / 15.0;
    // Once added, the chart belongs to the scene, and the scene is owned by m_szene, so nothing
    // deletes m_diagramm separately.
    m_szene->addItem(m_diagramm);
    // No background, so the page shows through.
    m_diagramm->setBackgroundVisible(false);
    m_diagramm->resize(pixel);
    // Built at the pixel width as a first guess for the date labels.
    VerlaufDiagramm::Bauen(*m_diagramm, vergleich, linien, static_cast<int>(pixel.width()), erste);
    m_szene->setSceneRect(QRectF(QPointF(0, 0), pixel));
    // Axes are laid out by posted layout requests; done now, the picture is complete. Then the date
    // labels for the plot's real width, laid out again.
    const auto anordnen = [this] {
        // Sent three times so that layout requests posted while earlier ones were handled are
        // handled too.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QGraphicsLayout* anordnung = m_diagramm->layout())
            anordnung->activate();
    };
    anordnen();
    // A plot that got no width keeps the labels of the first guess.
    if (m_diagramm->plotArea().width() > 0) {
        VerlaufDiagramm::AchseBeschriften(*m_diagramm, vergleich, m_diagramm->plotArea().width(), erste);
        anordnen();
    }
}

DiagrammBild::~DiagrammBild() = default;

void DiagrammBild::Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const {
    // The legend's width is taken off the right; the chart fills the rest.
    const double diagrammBreite = m_twips.width() - m_legendeBreite;
    const QRectF ziel(obenLinks, QSizeF(diagrammBreite, m_twips.height()) * geraeteProTwip);
    // The scene was laid out in pixels. Rendering it into a target given in device units scales it
    // to the twip size asked for, stretched if the proportions differ.
    m_szene->render(&maler, ziel, m_szene->sceneRect(), Qt::IgnoreAspectRatio);

    maler.save();
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), m_schrift);
    const QPaintDevice* geraet = maler.device();
    const int dpi = geraet != nullptr && geraet->logicalDpiY() > 0 ? geraet->logicalDpiY() : 96;
    // Point size that prints m_schrift points on the device: twips to device units, then device
    // units to points at the device's dpi. For example, 9 points on a 600-dpi device gives 180
    // twips, then 75 device pixels, then 9 points.
    schrift.setPointSizeF(m_schrift * 20 * geraeteProTwip * 72.0 / dpi);
    maler.setFont(schrift);
    maler.setRenderHint(QPainter::Antialiasing);
    // Rows and rows per column repeat the constructor's computation, so entries land in the
    // columns it sized.
    const double zeile = m_schrift * 20 * 1.35;
    const int proSpalte = std::max(1, static_cast<int>((m_twips.height() - 100) / zeile));
    const double spaltenBreite = m_legendeBreite / m_legendeSpalten;
    for (int i = 0; i < static_cast<int>(m_eintraege.size()); ++i) {
        const Eintrag& e = m_eintraege[i];
        // Entries fill a column top to bottom, then move to the next, each indented 60 twips.
        const double x = diagrammBreite + (i / proSpalte) * spaltenBreite + 60;
        const double y = 100 + (i % proSpalte) * zeile;
        const QPointF ort = obenLinks + QPointF(x, y) * geraeteProTwip;
        const double mitte = ort.y() + zeile / 2 * geraeteProTwip;
        // Widths are kept in pixels and turned into twips at 15 twips a pixel.
        QPen stift(e.Stil.Farbe, e.Breite * 15 * geraeteProTwip, e.Stil.Linie, Qt::FlatCap);
        maler.setPen(stift);
        // A 420-twip line sample. Essence entries get a dot in its middle; the threshold's entry
        // has none.
        maler.drawLine(QPointF(ort.x(), mitte), QPointF(ort.x() + 420 * geraeteProTwip, mitte));
        if (!e.Schwelle) {
            maler.setPen(Qt::NoPen);
            maler.setBrush(e.Stil.Farbe);
            maler.drawEllipse(QPointF(ort.x() + 210 * geraeteProTwip, mitte), 45 * geraeteProTwip, 45 * geraeteProTwip);
        }
        maler.setPen(Qt::black);
        // Text starts 560 twips into the column and its rectangle ends exactly at the column's
        // right edge.
        maler.drawText(QRectF(ort.x() + 500 * geraeteProTwip, ort.y(), (spaltenBreite - 560) * geraeteProTwip,
                              zeile * geraeteProTwip),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.Text);
    }
    // Undoes the font, pen, brush and hint set for the legend.
    maler.restore();
}

// ---- window ----

frmVerlauf::frmVerlauf() : VerlaufFenster(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmVerlauf"));
    setWindowTitle(QStringLiteral("Verlauf der Blütentests"));
    // The frame offers a title, close and maximise, with no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // The program's grey, as the file browser it is opened from.
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    LblPerson = Bausatz::Beschriftung(QStringLiteral("LblPerson"), {}, this);
    // Plain text, so names with markup characters show as typed.
    LblPerson->setTextFormat(Qt::PlainText);
    QFont fett = LblPerson->font();
    fett.setBold(true);
    LblPerson->setFont(fett);

    LblUmfang = Bausatz::Beschriftung(QStringLiteral("LblUmfang"), {}, this);
    LblUmfang->setTextFormat(Qt::PlainText);
    LblUmfang->setWordWrap(true);
    // Hidden until Anzeigen finds a note, and the full-sums box likewise until the tests differ in
    // scope.
    LblUmfang->hide();
    KastenVolleSummen = Bausatz::Kasten(QStringLiteral("KastenVolleSummen"), QStringLiteral("&Volle Summen"),
                                        QStringLiteral("Die vollen Summen jedes Tests zeigen [V]"), this);
    KastenVolleSummen->hide();
    auto* umfang = new QHBoxLayout;
    umfang->addWidget(LblUmfang, 1);
    umfang->addWidget(KastenVolleSummen);

    Teiler = new QSplitter(Qt::Vertical, this);
    Teiler->setObjectName(QStringLiteral("Teiler"));
    // Neither pane can be dragged shut.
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
    // No focus and no selection, so Tab passes over the list of skipped files.
    LstUebersprungen->setFocusPolicy(Qt::NoFocus);
    LstUebersprungen->setSelectionMode(QAbstractItemView::NoSelection);
    LstUebersprungen->hide();
    auto* obenLayout = new QVBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    obenLayout->addWidget(Tabelle, 1);
    obenLayout->addWidget(LblNamensvettern);
    obenLayout->addWidget(LstUebersprungen);

    auto* unten = new QWidget(Teiler);
    // The view takes the new chart as its own.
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
    // The icon size is the pattern sample's size, which Muster draws to.
    Legende->setIconSize(QSize(36, 14));
    // No sideways scroll bar; DiagrammFuellen fixes the width to the longest name.
    Legende->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the list, which deletes it.
    Legende->setItemDelegate(new LegendenSchalter(Legende));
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
    // Spare height is shared 2 to 3 between table and chart; Anzeigen then sets the sizes itself.
    Teiler->setStretchFactor(0, 2);
    Teiler->setStretchFactor(1, 3);

    KeyNeueste = Bausatz::Knopf(QStringLiteral("KeyNeueste"), QStringLiteral("&Neueste Mischung"),
                                QStringLiteral("Im Diagramm die Blüten der Mischung des neuesten Tests zeigen"), this);
    KeyMischungen = Bausatz::Knopf(QStringLiteral("KeyMischungen"), QStringLiteral("&Mischungen"),
                                   QStringLiteral("Im Diagramm jede Blüte zeigen, die je in einer Mischung war"), this);
    KeyAlle = Bausatz::Knopf(QStringLiteral("KeyAlle"), QStringLiteral("&Alle"),
                             QStringLiteral("Im Diagramm alle 38 Blüten zeigen"), this);
    // A long history's chart opens on its last tests, readable at a glance; this shows all of them.
    KastenAlleTests = Bausatz::Kasten(
        QStringLiteral("KastenAlleTests"), QStringLiteral("Alle &Tests"),
        QStringLiteral("Im Diagramm alle Tests zeigen, nicht nur die letzten %1 [T]").arg(Verlauf::DiagrammLetzte),
        this);
    KastenAlleTests->setAccessibleName(QStringLiteral("Alle Tests im Diagramm zeigen"));
    KastenAlleTests->hide();
    KeyDrucken = Bausatz::Knopf(QStringLiteral("KeyDrucken"), QStringLiteral("&Drucken"),
                                QStringLiteral("Verlauf ausdrucken"), this);
    KeySchliessen = Bausatz::Knopf(QStringLiteral("KeySchliessen"), QStringLiteral("&Schließen"),
                                   QStringLiteral("Verlauf schließen"), this);
    for (QPushButton* knopf : {KeyNeueste, KeyMischungen, KeyAlle, KeyDrucken, KeySchliessen}) {
        // No button becomes the default when it takes focus.
        knopf->setAutoDefault(false);
        knopf->setMinimumHeight(32);
    }
    auto* knoepfe = new QHBoxLayout;
    auto* linienText = Bausatz::Beschriftung(QStringLiteral("LblLinien"), QStringLiteral("Diagramm:"), this);
    knoepfe->addWidget(linienText);
    knoepfe->addWidget(KeyNeueste);
    knoepfe->addWidget(KeyMischungen);
    knoepfe->addWidget(KeyAlle);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(KastenAlleTests);
    knoepfe->addStretch(1);
    knoepfe->addWidget(KeyDrucken);
    knoepfe->addWidget(KeySchliessen);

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
    connect(KeyNeueste, &QPushButton::clicked, this, &frmVerlauf::KeyNeueste_Click);
    connect(KeyMischungen, &QPushButton::clicked, this, &frmVerlauf::KeyMischungen_Click);
    connect(KeyAlle, &QPushButton::clicked, this, &frmVerlauf::KeyAlle_Click);
    connect(KastenAlleTests, &QCheckBox::clicked, this, &frmVerlauf::KastenAlleTests_Click);
    // The date labels follow the chart's width: labelled anew once a resize has come to rest.
    m_beschriften = new QTimer(this);
    m_beschriften->setSingleShot(true);
    // 50 ms after the last resize, since each resize restarts the timer.
    m_beschriften->setInterval(50);
    connect(m_beschriften, &QTimer::timeout, this, [this] {
        QChart* diagramm = Diagramm->chart();
        // Skipped while the plot has no width yet.
        if (diagramm->plotArea().width() > 0)
            VerlaufDiagramm::AchseBeschriften(*diagramm, m_vergleich, diagramm->plotArea().width(), ErsterImDiagramm());
    });
    // Resize events of the chart view pass through eventFilter, which restarts the labelling
    // timer.
    Diagramm->installEventFilter(this);
    connect(Legende, &QListWidget::itemChanged, this, &frmVerlauf::Legende_Geschaltet);
    connect(Legende, &QListWidget::itemActivated, this, &frmVerlauf::Legende_Click);
    connect(Tabelle, &Gitter::KopfDoppelklick, this, &frmVerlauf::Tabelle_KopfDblClick);
    // The window sees keys before its controls, for Escape and Enter in Form_KeyDown.
    KeyPreviewSetzen(true);
}

frmVerlauf::~frmVerlauf() = default;

QString frmVerlauf::PersonText() const {
    return PersonText(m_vergleich);
}

QString frmVerlauf::PersonText(const Verlauf::Vergleich& vergleich) {
    // Two blanks between first and last name.
    QString text = QStringLiteral("Name: ") + vergleich.Vorname + QStringLiteral("  ") + vergleich.Nachname;
    // A birthday below 1 is the zero date, so no birth date is shown.
    if (vergleich.Geburtstag >= 1)
        text += QStringLiteral("     Geboren am: ") + Regional::KurzDatum(vergleich.Geburtstag);
    if (!vergleich.Sternzeichen.isEmpty())
        text += QStringLiteral("     Sternzeichen: ") + vergleich.Sternzeichen;
    return text;
}

void frmVerlauf::TabelleFuellen(Gitter& gitter, const Verlauf::Vergleich& vergleich, int erste) {
    // The marking below writes row r of Zeilen to table row r + 1 and test t to column t − erste +
    // 2, so the first row and the first two columns are labels.
    const QList<QStringList> tabelle = Verlauf::Tabelle(vergleich, erste);
    const int spalten = tabelle.isEmpty() ? 0 : static_cast<int>(tabelle.first().size());
    // Widths, the header's height and the held columns are fitted once, at the end.
    const Gitter::Aufschub aufschub(gitter);
    // Emptied first, so the new shape starts without the old rows.
    gitter.ZeilenAnzahlSetzen(0);
    gitter.SpaltenAnzahlSetzen(spalten);
    gitter.ZeilenAnzahlSetzen(static_cast<int>(tabelle.size()));
    QFont fett = gitter.font();
    fett.setBold(true);
    const QFontMetricsF metrik(fett, &gitter);
    // Marked cells are bold: each column at least as wide as its texts in bold, each distinct text
    // measured once.
    QHash<QString, double> gemessen;
    for (int spalte = 0; spalte < spalten; ++spalte) {
        // Pixels become twips at the grid's logical dpi. For example, 40 pixels at 96 dpi give 600
        // twips, plus 120, making 720.
        double breite = 0;
        for (int zeile = 0; zeile < tabelle.size(); ++zeile) {
            const QString& text = tabelle[zeile][spalte];
            gitter.TextSetzen(zeile, spalte, text);
            // Many cells repeat the same text, so each distinct text is measured once.
            auto bekannt = gemessen.constFind(text);
            if (bekannt == gemessen.constEnd()) {
                // A text with line breaks is as wide as its widest line.
                double b = 0;
                for (const QString& teil : text.split(QLatin1Char('\n')))
                    b = std::max(b, metrik.horizontalAdvance(teil));
                bekannt = gemessen.insert(text, b);
            }
            breite = std::max(breite, *bekannt);
        }
        // Text, the cell's two margins of 30 twips and a little air.
        gitter.SpaltenBreiteSetzen(spalte, static_cast<int>(std::ceil(breite * 1440.0 / gitter.logicalDpiX())) + 120);
        // Column 1 uses general alignment, every other column is centred, and all fixed cells are
        // centred.
        gitter.SpaltenAusrichtungSetzen(spalte,
                                        spalte == 1 ? Gitter::Ausrichtung::Allgemein : Gitter::Ausrichtung::Zentriert);
        gitter.FesteAusrichtungSetzen(spalte, Gitter::Ausrichtung::Zentriert);
    }
    const int tests = static_cast<int>(vergleich.Spalten.size());
    // Tests before erste are not in the table and are skipped; a negative erste counts from test
    // 0.
    for (int zeile = 0; zeile < static_cast<int>(vergleich.Zeilen.size()); ++zeile)
        for (int test = std::max(erste, 0); test < tests; ++test)
            if (vergleich.Zeilen[zeile].Markiert[test])
                gitter.ZelleMarkieren(zeile + 1, test - erste + 2, MischungsFarbe);
    // The cursor starts top left; Anzeigen then moves it to the newest test.
    gitter.AktuelleZelleSetzen(0, 0);
}

std::vector<const Verlauf::Zeile*> frmVerlauf::Linien() const {
    std::vector<const Verlauf::Zeile*> linien;
    // Essences of Zeilen always come first, and with m_alle those of Uebrige follow. The pointers
    // point into m_vergleich and hold only until it is replaced.
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        linien.push_back(&zeile);
    if (m_alle)
        for (const Verlauf::Zeile& zeile : m_vergleich.Uebrige)
            linien.push_back(&zeile);
    return linien;
}

std::vector<const Verlauf::Zeile*> frmVerlauf::SichtbareLinien() const {
    std::vector<const Verlauf::Zeile*> sichtbar;
    for (const Verlauf::Zeile* zeile : Linien())
        if (!m_versteckt.contains(zeile->Bluete))
            sichtbar.push_back(zeile);
    return sichtbar;
}

void frmVerlauf::Anzeigen(Verlauf::Vergleich vergleich, const QString& verzeichnis) {
    // Moved in, so the window owns the comparison that every later rebuild reads.
    m_vergleich = std::move(vergleich);
    m_verzeichnis = verzeichnis;
    // The chart opens with the lines of the newest test's mixture.
    m_alle = false;
    m_versteckt.clear();
    // Every essence outside the newest test's mixture starts hidden; with no tests, all are
    // hidden.
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        if (m_vergleich.Spalten.empty() || !m_vergleich.Spalten.back().InMischung(zeile.Bluete))
            m_versteckt.insert(zeile.Bluete);

    LblPerson->setText(PersonText());
    const QString umfang = Verlauf::UmfangHinweis(m_vergleich);
    LblUmfang->setText(umfang);
    LblUmfang->setVisible(!umfang.isEmpty());
    // The full-sums box shows only when the tests differ in scope and still share groups.
    KastenVolleSummen->setVisible(m_vergleich.UmfangVerschieden && !m_vergleich.GemeinsameGruppen.empty());
    KastenVolleSummen->setChecked(m_vergleich.VolleSummen);
    TabelleFuellen(*Tabelle, m_vergleich);
    // A long history opens on its last tests in the chart.
    const int tests = static_cast<int>(m_vergleich.Spalten.size());
    KastenAlleTests->setChecked(false);
    KastenAlleTests->setText(QStringLiteral("Alle %1 &Tests").arg(tests));
    // Unchecked each time a history is shown, and visible only from DiagrammAbTests tests on.
    KastenAlleTests->setVisible(tests >= Verlauf::DiagrammAbTests);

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
    // For example, 700 pixels and a table needing 500 give 350 to the table and 350 to the chart.
    // A table needing 200 gives 200 and 500.
    Teiler->setSizes({std::min(tabelle, gesamt / 2), gesamt - std::min(tabelle, gesamt / 2)});

    DiagrammFuellen();
    // The keys start in the table, on the newest test's first row.
    Tabelle->setFocus();
    // Called now and again after the event loop has laid the window out, since only then is the
    // scroll range final.
    NeuesteZeigen();
    // Once laid out and shown the scroll range is final: the newest test again in view.
    QTimer::singleShot(0, this, &frmVerlauf::NeuesteZeigen);
}

void frmVerlauf::NeuesteZeigen() {
    // Column of the newest test: two label columns plus the last test's index. For example, 10
    // tests give column 11.
    const int neueste = static_cast<int>(m_vergleich.Spalten.size()) + 1;
    Tabelle->horizontalScrollBar()->setValue(Tabelle->horizontalScrollBar()->maximum());
    // Needs at least one essence row and an existing column; a table with only its header row is
    // left as it is.
    if (Tabelle->ZeilenAnzahl() > 1 && neueste < Tabelle->SpaltenAnzahl()) {
        Tabelle->TastenzelleSetzen(1, neueste);
        Tabelle->scrollTo(Tabelle->model()->index(1, neueste));
    }
}

void frmVerlauf::LegendeEintragZeigen(QListWidgetItem* eintrag, int bluete, bool sichtbar) {
    // Drawn at the window's pixel ratio.
    eintrag->setIcon(
        VerlaufDiagramm::Muster(VerlaufDiagramm::StilFuer(bluete), Legende->iconSize(), sichtbar, devicePixelRatioF()));
    // A hidden line's name is greyed, yet as readable as placeholder text.
    eintrag->setForeground(palette().color(sichtbar ? QPalette::Text : QPalette::PlaceholderText));
}

void frmVerlauf::DiagrammFuellen() {
    QChart* diagramm = Diagramm->chart();
    const std::vector<const Verlauf::Zeile*> linien = Linien();
    // At least 600 pixels are assumed before the view is shown; the timer started at the end
    // labels the dates again for the real width.
    VerlaufDiagramm::Bauen(*diagramm, m_vergleich, linien, std::max(Diagramm->width(), 600), ErsterImDiagramm());
    const qreal verhaeltnis = devicePixelRatioF();
    // A hidden essence hides both its line and its hollow markers, since both carry its number;
    // the threshold carries none and stays visible.
    for (QAbstractSeries* reihe : diagramm->series()) {
        const QVariant bluete = reihe->property("Bluete");
        if (bluete.isValid())
            reihe->setVisible(!m_versteckt.contains(bluete.toInt()));
    }
    Legende->clear();
    for (const Verlauf::Zeile* zeile : linien) {
        auto* eintrag = new QListWidgetItem(zeile->Name);
        // UserRole holds the essence number that Legende_Geschaltet reads back.
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setData(Qt::UserRole, zeile->Bluete);
        eintrag->setCheckState(m_versteckt.contains(zeile->Bluete) ? Qt::Unchecked : Qt::Checked);
        Legende->addItem(eintrag);
        // Setting the icon on an added entry emits itemChanged. Legende_Geschaltet finds the box
        // matching m_versteckt and returns.
        LegendeEintragZeigen(eintrag, zeile->Bluete, !m_versteckt.contains(zeile->Bluete));
    }
    // Each point says its test's date, what the test covered and the essence's total.
    for (QAbstractSeries* reihe : diagramm->series()) {
        auto* punkte = qobject_cast<QXYSeries*>(reihe);
        if (punkte == nullptr || !reihe->property("Bluete").isValid())
            continue;
        // Each connection belongs to a series that Bauen removes on the next rebuild, so the hover
        // handlers do not pile up.
        connect(punkte, &QXYSeries::hovered, this, [this, punkte](const QPointF& punkt, bool drueber) {
            if (!drueber)
                return;
            const auto& spalten = m_vergleich.Spalten;
            // Hover gives the point's coordinates, so the test is found by the nearest date; with
            // two tests on one day, the first wins.
            const auto naechste = std::min_element(spalten.begin(), spalten.end(), [&](const auto& a, const auto& b) {
                return std::abs(a.TestDatum - punkt.x()) < std::abs(b.TestDatum - punkt.x());
            });
            // Only reached when there are no tests.
            if (naechste == spalten.end())
                return;
            QToolTip::showText(QCursor::pos(), punkte->name() + QStringLiteral(": ") + QString::number(punkt.y()) +
                                                   QLatin1Char('\n') + naechste->Kopf + QStringLiteral(" – ") +
                                                   naechste->Umfang.Text());
        });
    }
    QPixmap schwelle =
        VerlaufDiagramm::Muster({Qt::black, Qt::DashLine}, Legende->iconSize(), true, verhaeltnis, false);
    // The threshold's entry stands above the list and never scrolls away: sample and name; it is
    // drawn only over full sums.
    auto* muster = LblSchwelle->findChild<QLabel*>(QStringLiteral("MusterSchwelle"));
    // Made once as a child of the label and found again by name on later fillings.
    if (muster == nullptr) {
        muster = new QLabel(LblSchwelle);
        muster->setObjectName(QStringLiteral("MusterSchwelle"));
        // The label's text is indented past the sample, which sits in that space at the left.
        LblSchwelle->setIndent(Legende->iconSize().width() + 10);
    }
    muster->setPixmap(schwelle);
    muster->setGeometry(4, 0, Legende->iconSize().width(), std::max(LblSchwelle->sizeHint().height(), 14));
    LblSchwelle->setVisible(m_vergleich.SchwelleGilt());
    // Wide enough for the longest name without a sideways scroll bar,
    int breite = 0;
    for (const Verlauf::Zeile* zeile : linien)
        breite = std::max(breite, Legende->fontMetrics().horizontalAdvance(zeile->Name));
    // and for the check box before the pattern.
    breite += Legende->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Legende) + 8;
    // For example, a 150-pixel name, a 13-pixel box plus 8, a 36-pixel icon, 24 of gaps, a
    // 15-pixel scroll bar and a 1-pixel frame on each side give 248 pixels.
    Legende->setFixedWidth(breite + Legende->iconSize().width() + 24 +
                           Legende->verticalScrollBar()->sizeHint().width() + 2 * Legende->frameWidth());
    // Labels the dates again 50 ms later, once the view has its width.
    m_beschriften->start();
}

void frmVerlauf::Legende_Click(QListWidgetItem* eintrag) {
    // Activation may come without an entry.
    if (eintrag != nullptr)
        eintrag->setCheckState(eintrag->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void frmVerlauf::Legende_Geschaltet(QListWidgetItem* eintrag) {
    const QVariant nummer = eintrag->data(Qt::UserRole);
    // An entry without an essence number changes nothing.
    if (!nummer.isValid())
        return;
    const int bluete = nummer.toInt();
    const bool sichtbar = eintrag->checkState() == Qt::Checked;
    // When the box already agrees with m_versteckt, only the entry's look changed. This also ends
    // the itemChanged that LegendeEintragZeigen causes below.
    if (sichtbar == !m_versteckt.contains(bluete))
        return; // a change of the entry's look, or its box already told
    if (sichtbar)
        m_versteckt.erase(bluete);
    else
        m_versteckt.insert(bluete);
    for (QAbstractSeries* reihe : Diagramm->chart()->series())
        if (reihe->property("Bluete").toInt() == bluete)
            reihe->setVisible(sichtbar);
    LegendeEintragZeigen(eintrag, bluete, sichtbar);
    // A full repaint leaves no part of a hidden line's markers behind.
    Diagramm->viewport()->update();
    // The toolkit reports a new text of the entry only: a reader is told its box turned over.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(Legende);
    QAccessibleInterface* zelle = liste != nullptr && liste->tableInterface() != nullptr
                                      ? liste->tableInterface()->cellAt(Legende->row(eintrag), 0)
                                      : nullptr;
    // Announces the entry's checked-state change to assistive tools, addressed by the entry's
    // cell.
    if (zelle != nullptr) {
        QAccessible::State geaendert;
        geaendert.checked = true;
        QAccessibleStateChangeEvent ereignis(Legende, geaendert);
        ereignis.setChild(liste->indexOfChild(zelle));
        QAccessible::updateAccessibility(&ereignis);
    }
    // A reader in focus on the entry says nothing of the change itself (Orca): it is told in words.
    auto* ansage = findChild<Ansage*>();
    // One announcer per window, made on first use.
    if (ansage == nullptr)
        ansage = new Ansage(this);
    ansage->Ansagen(eintrag->text() +
                    (sichtbar ? QStringLiteral(": Linie eingeblendet") : QStringLiteral(": Linie ausgeblendet")));
}

void frmVerlauf::LinienWaehlen(const std::set<int>& sichtbar, bool alle) {
    m_alle = alle;
    m_versteckt.clear();
    // Linien() is read after m_alle is set, so with `alle` every line, those of Uebrige too, stays
    // visible.
    for (const Verlauf::Zeile* zeile : Linien())
        if (!alle && !sichtbar.contains(zeile->Bluete))
            m_versteckt.insert(zeile->Bluete);
    DiagrammFuellen();
}

void frmVerlauf::KeyNeueste_Click() {
    // With no tests the set stays empty and every line is hidden.
    std::set<int> mischung;
    if (!m_vergleich.Spalten.empty())
        mischung.insert(m_vergleich.Spalten.back().Mischung.begin(), m_vergleich.Spalten.back().Mischung.end());
    LinienWaehlen(mischung, false);
}

void frmVerlauf::KeyMischungen_Click() {
    std::set<int> alle;
    for (const Verlauf::Zeile& zeile : m_vergleich.Zeilen)
        alle.insert(zeile.Bluete);
    LinienWaehlen(alle, false);
}

void frmVerlauf::KeyAlle_Click() {
    LinienWaehlen({}, true);
}

int frmVerlauf::ErsterImDiagramm() const {
    // Index of the first test in the chart, with all tests when the box is checked. The screen,
    // the labelling timer and the print all use it.
    return Verlauf::DiagrammErster(m_vergleich, KastenAlleTests->isChecked());
}

void frmVerlauf::KastenAlleTests_Click() {
    DiagrammFuellen();
}

bool frmVerlauf::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Every resize restarts the timer, so labelling waits until resizing stops; the base filter
    // still handles keys.
    if (objekt == Diagramm && ereignis->type() == QEvent::Resize)
        m_beschriften->start();
    return Bildschirm::eventFilter(objekt, ereignis);
}

void frmVerlauf::KastenVolleSummen_Click() {
    Verlauf::SummenWaehlen(m_vergleich, KastenVolleSummen->isChecked());
    LblUmfang->setText(Verlauf::UmfangHinweis(m_vergleich));
    // Scroll position and key cell are kept across the refill, which puts the cursor back at the
    // top left.
    const int links = Tabelle->horizontalScrollBar()->value();
    const QModelIndex aktuell = Tabelle->Tastenzelle();
    TabelleFuellen(*Tabelle, m_vergleich);
    Tabelle->horizontalScrollBar()->setValue(links);
    if (aktuell.isValid())
        Tabelle->TastenzelleSetzen(aktuell.row(), aktuell.column());
    DiagrammFuellen();
}

void frmVerlauf::Tabelle_KopfDblClick(int spalte) {
    // Columns 0 and 1 are labels, so column 2 is test 0; any other column is ignored.
    const int test = spalte - 2;
    if (test < 0 || test >= static_cast<int>(m_vergleich.Spalten.size()))
        return;
    const QString& datei = m_vergleich.Spalten[test].Datei;
    // The file name is resolved against the history's directory; with no directory it is used as
    // it is.
    Q_EMIT TestOeffnen(m_verzeichnis.isEmpty() ? datei : QDir(m_verzeichnis).filePath(datei));
}

bool frmVerlauf::Form_KeyDown(QKeyEvent* ereignis) {
    // Only Escape without modifiers closes the window; with a modifier the key passes on.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        KeySchliessen_Click();
        return true;
    }
    // Enter in the table opens the test whose column holds the table's cursor.
    if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && Tabelle->hasFocus() &&
        Tabelle->currentIndex().isValid()) {
        // Any cell of a test's column opens that test; label columns are ignored.
        Tabelle_KopfDblClick(Tabelle->currentIndex().column());
        return true;
    }
    return false;
}

void frmVerlauf::KeySchliessen_Click() {
    // Hides the window and schedules its deletion, as closing it does.
    Schliessen_();
}

void frmVerlauf::KeyDrucken_Click() {
    VerlaufDrucken(Druckerdienst(), *this);
}

frmVerlauf* frmVerlauf::Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                const QString& nachname, Datum geburtstag) {
    Verlauf::Vergleich vergleich;
    bool abgebrochen = false;
    // A progress window with a way out when reading takes longer than half a second; it stays while
    // the table is filled.
    std::optional<Lesefortschritt> fortschritt;
    fortschritt.emplace(ueber, QStringLiteral("VerlaufFortschritt"), QStringLiteral("Verlauf: Dateien lesen"));
    {
        // Scoped so that the wait cursor ends when reading does.
        const BeschaeftigtZeiger beschaeftigt;
        vergleich =
            Verlauf::AusVerzeichnis(verzeichnis, vorname, nachname, geburtstag, fortschritt->Rueckruf(), &abgebrochen);
    }
    // A cancelled read shows nothing and returns null.
    if (abgebrochen)
        return nullptr;
    frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
    // The size is set only for a window not yet shown, so an open one keeps its size. For example,
    // a 1366×768 area with a 16×40 frame gives min(1200, 1350) by min(700, 728), which is
    // 1200×700.
    if (!fenster->isVisible()) {
        QRect verfuegbar = Bausatz::Nutzflaeche(ueber != nullptr ? ueber : fenster);
        // With no usable area found, 1366×768 is assumed.
        if (!verfuegbar.isValid())
            verfuegbar = QRect(0, 0, 1366, 768);
        const QSize rahmen = Bausatz::Rahmenzugabe(fenster);
        const QSize groesse(std::min(1200, verfuegbar.width() - rahmen.width()),
                            std::min(700, verfuegbar.height() - rahmen.height()));
        fenster->resize(groesse.expandedTo(fenster->minimumSize()));
    }
    // Laid out first, so Anzeigen measures the real splitter and table sizes.
    fenster->layout()->activate();
    // Filling takes a moment with thousands of tests.
    fortschritt->OhneAbbruch(QStringLiteral("Die Tabelle wird gefüllt …"));
    {
        const BeschaeftigtZeiger beschaeftigt;
        fenster->Anzeigen(std::move(vergleich), verzeichnis);
    }
    // The progress window goes before the history window is shown.
    fortschritt.reset();
    // Centred over the window it was opened from, wholly on screen; placed again once shown, as the
    // window manager may have put it elsewhere.
    Bausatz::Zentrieren(fenster, ueber);
    Bildschirme::Zeigen<frmVerlauf>();
    QPointer<QWidget> vorlage(ueber);
    // The opening window may be gone by then; QPointer then hands null to the call.
    QTimer::singleShot(0, fenster, [fenster, vorlage] { Bausatz::Zentrieren(fenster, vorlage.data()); });
    return fenster;
}

// ---- printing ----

namespace {

// The printed table: a grid of its own, drawn to scale, kept alive by the page's steps.
class DruckTabelle final : public GitterBild {
public:
    // The grid has no parent and is not shown; it is filled, measured and painted for the page.
    DruckTabelle() : m_gitter(std::make_unique<Gitter>()) {
        m_gitter->setObjectName(QStringLiteral("DruckTabelle"));
        m_gitter->setFont(QFont(QStringLiteral("Arial"), 9));
        m_gitter->FesteFarbeSetzen(FesteFarbe);
    }
    Gitter& Tabelle() { return *m_gitter; }
    void FaktorSetzen(double faktor) { m_faktor = faktor; }
    // Size and drawing scale by the same m_faktor, so layout and paint agree.
    QSizeF GroesseTwips() const override { return m_gitter->GroesseTwips() * m_faktor; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override {
        m_gitter->Zeichnen(maler, obenLinks, geraeteProTwip * m_faktor);
    }

private:
    std::unique_ptr<Gitter> m_gitter;
    double m_faktor = 1;
};

} // namespace

QList<Seitenschritt> VerlaufAnordnen(const Verlauf::Vergleich& v, const QString& person,
                                     const std::vector<const Verlauf::Zeile*>& linien, double seitenHoehe,
                                     double seitenBreite, int ersteImDiagramm) {
    const int tests = static_cast<int>(v.Spalten.size());
    // Clamped to a valid index; with no tests it is 0.
    ersteImDiagramm = std::clamp(ersteImDiagramm, 0, std::max(tests - 1, 0));
    // The page's height as the paper chosen gives it; the width one that A4 and Letter both hold.
    const double unten = std::clamp(seitenHoehe - 150, SeiteUnten - 4000, SeiteUnten + 1000);

    // Page 1: the notes under the person line, broken to the page's width (what the totals count,
    // and the tests left off the table and the chart); nothing about other persons.
    const QFont hinweisSchrift = Bausatz::Schrift(QStringLiteral("Arial"), 9);
    const int imDiagramm = tests - ersteImDiagramm;
    // The note on the tests left out of the table and the chart; empty when both show all. For
    // example, 100 tests, 40 in the table and 30 in the chart give "die letzten 40 von 100 Tests;
    // das Diagramm auf Seite 2 die letzten 30."
    const auto ausgelassen = [&](int anzahl) {
        if (anzahl < tests && imDiagramm == tests)
            return QStringLiteral("Tabelle: die letzten %1 von %2 Tests; das Diagramm auf Seite 2 zeigt alle.")
                .arg(anzahl)
                .arg(tests);
        if (anzahl < tests)
            return QStringLiteral("Tabelle: die letzten %1 von %2 Tests; das Diagramm auf Seite 2 die letzten %3.")
                .arg(anzahl)
                .arg(tests)
                .arg(imDiagramm);
        if (imDiagramm < tests)
            return QStringLiteral("Das Diagramm auf Seite 2 zeigt die letzten %1 von %2 Tests.")
                .arg(imDiagramm)
                .arg(tests);
        return QString();
    };
    const auto notizen = [&](int anzahl) {
        QStringList zeilen;
        for (const QString& text : {Verlauf::UmfangHinweis(v), ausgelassen(anzahl)})
            if (!text.isEmpty())
                zeilen += Umbrechen(text, hinweisSchrift, SeiteBreite);
        return zeilen;
    };
    // The table starts below the notes, with 120 twips more when there are any. Its top depends on
    // anzahl because the note text does.
    const auto tabellenOben = [&](int anzahl) {
        const qsizetype zeilen = notizen(anzahl).size();
        return HinweisOben + zeilen * HinweisZeile + (zeilen == 0 ? 0 : 120);
    };

    // The table takes the page: shrunk to fit it, but not below a readable size; older tests leave
    // it first. The columns found by halving the range of test counts, each try one fill.
    const auto tabellenBild = std::make_shared<DruckTabelle>();
    // Each call refills the one print grid with the last anzahl tests and returns the scale that
    // fits height and width, never above 1.
    const auto faktorFuer = [&](int anzahl) {
        frmVerlauf::TabelleFuellen(tabellenBild->Tabelle(), v, tests - anzahl);
        const QSizeF groesse = tabellenBild->Tabelle().GroesseTwips();
        if (groesse.width() <= 0 || groesse.height() <= 0)
            return 1.0;
        return std::min({1.0, (unten - tabellenOben(anzahl)) / groesse.height(), SeiteBreite / groesse.width()});
    };
    int anzahl = tests;
    // A count is searched only when all tests would need a factor below 0.6. Two or fewer tests
    // are always printed whole.
    if (tests > 2 && faktorFuer(tests) < MindestFaktor) {
        int passt = std::min(tests, 2);
        int zuViel = tests;
        // Binary search with passt taken as fitting and zuViel as too many. For example, with 100
        // tests and 57 the most that fit, mitte runs 51, 75, 63, 57, 60, 58 and passt ends at 57.
        while (zuViel - passt > 1) {
            const int mitte = (passt + zuViel) / 2;
            (faktorFuer(mitte) >= MindestFaktor ? passt : zuViel) = mitte;
        }
        // When not even 3 tests fit, 2 are kept and printed below 0.6.
        anzahl = passt;
    }
    // Filled once more for the final count, since the search's last try may have used another. The
    // grid keeps this filling for drawing.
    tabellenBild->FaktorSetzen(faktorFuer(anzahl));
    const QStringList hinweise = notizen(anzahl);

    using A = Seitenschritt::Art;
    // Title in 14-point bold Arial, person line in 10 points, then 9-point regular for what
    // follows.
    const auto kopf = [&](Seitenbeschreibung& seite) {
        seite << std::pair{0, Seitenschritt{A::SchriftName, QStringLiteral("Arial")}}
              << std::pair{0, Seitenschritt{A::SchriftGroesse, {}, 14}} << std::pair{0, Seitenschritt{A::Fett, {}, 1}}
              << std::pair{0, Seitenschritt{A::Unterstrichen, {}, 0}}
              << std::pair{0, Seitenschritt{A::Position, {}, SeiteLinks, TitelOben}}
              << std::pair{0, Seitenschritt{A::Text, QStringLiteral("Verlauf der Blütentests")}}
              << std::pair{1, Seitenschritt{A::SchriftGroesse, {}, 10}}
              << std::pair{1, Seitenschritt{A::Position, {}, SeiteLinks, PersonOben}}
              << std::pair{1, Seitenschritt{A::Text, person}} << std::pair{2, Seitenschritt{A::SchriftGroesse, {}, 9}}
              << std::pair{2, Seitenschritt{A::Fett, {}, 0}};
    };
    Seitenbeschreibung tabelle;
    kopf(tabelle);
    for (int i = 0; i < hinweise.size(); ++i) {
        // One position and one text for each note line, 240 twips apart.
        tabelle.append({2, {A::Position, {}, SeiteLinks, HinweisOben + i * HinweisZeile}});
        tabelle.append({2, {A::Text, hinweise[i]}});
    }
    // The step holds a plain pointer for drawing and the shared pointer that keeps the table
    // alive.
    tabelle.append({3, {A::Bild, {}, SeiteLinks, tabellenOben(anzahl), tabellenBild.get(), tabellenBild}});

    // Page 2: the chart across the page, the legend of the lines shown beside it.
    const double diagrammOben = HinweisOben;
    // The chart takes the page's width and the height from the notes' top to the bottom.
    const auto diagramm =
        std::make_shared<DiagrammBild>(v, QSizeF(SeiteBreite, unten - diagrammOben), linien, ersteImDiagramm);
    Seitenbeschreibung bild;
    kopf(bild);
    bild.append({3, {A::Bild, {}, SeiteLinks, diagrammOben, diagramm.get(), diagramm}});

    QList<Seitenschritt> schritte = SeiteAnordnen(tabelle, seitenHoehe, TitelOben, seitenBreite);
    schritte.removeLast(); // the end of the document comes after page 2
    schritte.append({A::NeueSeite});
    schritte += SeiteAnordnen(bild, seitenHoehe, TitelOben, seitenBreite);
    return schritte;
}

std::vector<const Verlauf::Zeile*> NeuesteMischungLinien(const Verlauf::Vergleich& v) {
    std::vector<const Verlauf::Zeile*> linien;
    // Rows of Zeilen in the newest test's mixture, in their order; no tests means no lines.
    for (const Verlauf::Zeile& zeile : v.Zeilen)
        if (!v.Spalten.empty() && v.Spalten.back().InMischung(zeile.Bluete))
            linien.push_back(&zeile);
    return linien;
}

void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster) {
    const Verlauf::Vergleich& v = fenster.Daten();
    const Vorschlag vorschlag(
        drucker,
        QDir(fenster.Verzeichnis()).filePath(Druckvorschlag::Verlauf(v.Vorname, v.Nachname, v.Geburtstag, Heute())));
    // Landscape only for this print; the earlier orientation is restored after, whether or not the
    // dialog was confirmed.
    const bool vorher = drucker.Querformat();
    drucker.QuerformatSetzen(true);
    int kopien = 0;
    // Pages are laid out after the dialog, with the paper's size as chosen there and only the
    // lines visible in the window.
    if (DruckSchritt(drucker, [&] { kopien = drucker.DruckerDialog(); }))
        SeiteAusgeben(drucker,
                      VerlaufAnordnen(fenster.Daten(), fenster.PersonText(), fenster.SichtbareLinien(),
                                      drucker.SeitenHoeheTwips(), drucker.SeitenBreiteTwips(),
                                      fenster.ErsterImDiagramm()),
                      kopien);
    drucker.QuerformatSetzen(vorher);
}
