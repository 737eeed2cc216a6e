#pragma once

#include "core/history/Verlauf.h"
#include "ui/grid/GitterBild.h"
#include "ui/kit/VerlaufModul.h"
#include "ui/print/Drucken.h"

#include <QColor>
#include <QPixmap>
#include <memory>
#include <set>

class Gitter;
class QChart;
class QChartView;
class QCheckBox;
class Drucker;
class QGraphicsScene;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTimer;

// The chart of a history: one line per essence shown (its totals over the test dates), a date
// axis labelled at test dates only, and the ranking's threshold of 30 as a dashed line where the
// totals shown are full sums. The legend is the window's own list (and on paper drawn beside the
// chart), so every line has its entry whatever their number.
namespace VerlaufDiagramm {
// Colour and line style of an essence's line, by its number: 13 colours, each solid, dashed and
// dotted, so that the 38 essences stay apart; the same in every view, on screen and on paper.
struct Stil {
    QColor Farbe;
    Qt::PenStyle Linie = Qt::SolidLine;
    friend bool operator==(const Stil&, const Stil&) = default;
};
Stil StilFuer(int bluete);
// Pen width of a line: the newest test's mixture drawn bolder.
double LinienBreite(bool neuesteMischung);
// A small picture of a line in its style with a marker (punkt), as the legend shows it (pale when hidden).
QPixmap Muster(const Stil& stil, QSize groesse, bool sichtbar, qreal pixelVerhaeltnis = 1.0, bool punkt = true);
// Builds the chart over the essences given, in their order, from test `erste` to the newest: per
// essence a line through the points that join (Vergleich::PunktVerbunden) and, where a test's point
// does not join, hollow markers for those; each series carries the essence's number in the
// property "Bluete". The threshold last, where it applies (Vergleich::SchwelleGilt). The date
// axis's title says when older tests are left out.
void Bauen(QChart& diagramm, const Verlauf::Vergleich& vergleich, const std::vector<const Verlauf::Zeile*>& linien,
           int breitePixel, int erste = 0);
// Labels the date axis for a plot of that width: the first test shown (from `erste`) and the
// newest always, as many between as fit.
void AchseBeschriften(QChart& diagramm, const Verlauf::Vergleich& vergleich, double plotBreite, int erste = 0);
// The name of the threshold line in the legend.
inline const QString SchwellenName = QStringLiteral("Rangliste ab 30");
} // namespace VerlaufDiagramm

// A chart of its own, in its own scene, with the legend of its lines beside it, drawn onto a page
// as a picture of the given size.
class DiagrammBild final : public GitterBild {
public:
    // `linien`: the essences whose lines show, in the legend's order; from test `erste` on.
    DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips, const std::vector<const Verlauf::Zeile*>& linien,
                 int erste = 0);
    ~DiagrammBild() override;
    QSizeF GroesseTwips() const override { return m_twips; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

private:
    struct Eintrag {
        QString Text;
        VerlaufDiagramm::Stil Stil;
        double Breite;
        bool Schwelle;
    };
    QSizeF m_twips;
    double m_legendeBreite = 0; // twips
    int m_legendeSpalten = 1;
    double m_schrift = 9; // points of the legend's text
    std::vector<Eintrag> m_eintraege;
    std::unique_ptr<QGraphicsScene> m_szene;
    QChart* m_diagramm;
};

// The history window: the person, what the tests covered, the table of the person's tests
// (Gitter), namesakes left out, the files skipped, the chart with its legend, and the commands to
// print and to close. A test's column opened gives the signal TestOeffnen (VerlaufFenster).
class frmVerlauf : public VerlaufFenster {
    Q_OBJECT

public:
    frmVerlauf();
    ~frmVerlauf() override;

    QLabel* LblPerson;
    QLabel* LblUmfang;
    QCheckBox* KastenVolleSummen;
    QSplitter* Teiler;
    Gitter* Tabelle;
    QLabel* LblNamensvettern;
    QListWidget* LstUebersprungen;
    QChartView* Diagramm;
    QLabel* LblSchwelle;
    QListWidget* Legende;
    QPushButton* KeyNeueste;
    QPushButton* KeyMischungen;
    QPushButton* KeyAlle;
    QCheckBox* KastenAlleTests; // from 30 tests on: the chart over all of them, not the last twelve
    QPushButton* KeyDrucken;
    QPushButton* KeySchliessen;

    // Shows the comparison of the tests found in `verzeichnis`; the window keeps it for printing.
    void Anzeigen(Verlauf::Vergleich vergleich, const QString& verzeichnis = {});
    const Verlauf::Vergleich& Daten() const { return m_vergleich; }
    // The folder the tests were read from.
    const QString& Verzeichnis() const { return m_verzeichnis; }
    // The essences the chart holds, in the legend's order: those of the table, and with "&Alle"
    // the others too.
    std::vector<const Verlauf::Zeile*> Linien() const;
    // Those whose lines show.
    std::vector<const Verlauf::Zeile*> SichtbareLinien() const;

    // The person line above the table and on the page.
    QString PersonText() const;
    static QString PersonText(const Verlauf::Vergleich& vergleich);

    void KeyDrucken_Click();
    void KeySchliessen_Click();
    void KastenVolleSummen_Click();
    // The lines of the newest test's mixture (as on opening), of every essence ever in a mixture,
    // of every essence.
    void KeyNeueste_Click();
    void KeyMischungen_Click();
    void KeyAlle_Click();
    void KastenAlleTests_Click();
    // The first test the chart shows (Verlauf::DiagrammErster).
    int ErsterImDiagramm() const;
    // Turns an entry's box over (Enter, or a call): its line shows or hides.
    void Legende_Click(QListWidgetItem* eintrag);
    // An entry's box was turned (click, Space, Legende_Click): its line follows it.
    void Legende_Geschaltet(QListWidgetItem* eintrag);
    void Tabelle_KopfDblClick(int spalte);
    bool Form_KeyDown(QKeyEvent* ereignis) override;

    // Fills a grid with the table of a comparison (from test `erste` on): texts, widths, marks of
    // the mixture; in time proportional to its cells.
    static void TabelleFuellen(Gitter& gitter, const Verlauf::Vergleich& vergleich, int erste = 0);

    // Reads the directory (with a progress window and a way to cancel when that takes a while),
    // keeps the person's tests and shows the window centred over `ueber`. Nullptr when cancelled.
    static frmVerlauf* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                               const QString& nachname, Datum geburtstag = 0);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void DiagrammFuellen();
    void NeuesteZeigen();
    // Shows the lines of these essences only, and the others' too when `alle`.
    void LinienWaehlen(const std::set<int>& sichtbar, bool alle);
    // The legend entry of an essence as its line shows or is hidden: its pattern, and its text
    // greyed while hidden.
    void LegendeEintragZeigen(QListWidgetItem* eintrag, int bluete, bool sichtbar);
    Verlauf::Vergleich m_vergleich;
    QString m_verzeichnis;
    std::set<int> m_versteckt; // essences whose line is hidden
    bool m_alle = false;       // the chart holds every essence, not only those of the table
    QTimer* m_beschriften;     // labels the date axis anew once a resize has ended
};

// The history on two landscape pages, laid out by the page description and push-down pass of the
// result page for a landscape page of that height (twips): page 1 the title, the person line
// (`person`), what the tests covered and the table (all tests, or the newest that fit, with a
// note); page 2 the title and person line again and the chart across the page with the legend of
// the lines given, from test `ersteImDiagramm` on (a note says so). Nothing about other persons
// goes on paper. What runs past the printable width (twips) moves left or is made smaller, as on
// the result page. The steps hold their pictures and end with the end of the document.
QList<Seitenschritt> VerlaufAnordnen(const Verlauf::Vergleich& vergleich, const QString& person,
                                     const std::vector<const Verlauf::Zeile*>& linien, double seitenHoehe,
                                     double seitenBreite = std::numeric_limits<double>::infinity(),
                                     int ersteImDiagramm = 0);
// The lines the window shows on opening: the essences of the newest test's mixture.
std::vector<const Verlauf::Zeile*> NeuesteMischungLinien(const Verlauf::Vergleich& vergleich);

// Prints the history (VerlaufAnordnen, the lines and tests the window's chart shows) through the
// printer given: landscape asked for before the printer dialog, the orientation put back afterwards.
void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster);
