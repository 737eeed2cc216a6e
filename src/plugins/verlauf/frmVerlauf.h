#pragma once

#include "core/history/Verlauf.h"
#include "ui/grid/GitterBild.h"
#include "ui/kit/Bildschirm.h"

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

// The chart of a history: one line with markers per essence of the table (its totals over the
// test dates), a date axis labelled at test dates only, and the ranking's threshold of 30 as a
// dashed line. The legend is the window's own list (and on paper drawn beside the chart), so
// every line has its entry whatever their number.
namespace VerlaufDiagramm {
// Colour and line style of a line: 13 colours, each solid, dashed and dotted, so that 39 lines
// stay apart; the same on screen and on paper.
struct Stil {
    QColor Farbe;
    Qt::PenStyle Linie = Qt::SolidLine;
    friend bool operator==(const Stil&, const Stil&) = default;
};
Stil StilFuer(int nummer);
// A small picture of a line in its style with a marker (punkt), as the legend shows it (pale when hidden).
QPixmap Muster(const Stil& stil, QSize groesse, bool sichtbar, qreal pixelVerhaeltnis = 1.0, bool punkt = true);
// Builds the chart: series in the order of the table's rows, the threshold last.
void Bauen(QChart& diagramm, const Verlauf::Vergleich& vergleich, int breitePixel);
// The name of the threshold line in the legend.
inline const QString SchwellenName = QStringLiteral("Rangliste ab 30");
} // namespace VerlaufDiagramm

// A chart of its own, in its own scene, with its whole legend beside it, drawn onto a page as a
// picture of the given size.
class DiagrammBild final : public GitterBild {
public:
    // `sichtbar`: which lines show, one entry per row of the table, in its order.
    DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips, const std::vector<bool>& sichtbar);
    ~DiagrammBild() override;
    QSizeF GroesseTwips() const override { return m_twips; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

private:
    struct Eintrag {
        QString Text;
        VerlaufDiagramm::Stil Stil;
        bool Sichtbar;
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

// Another picture drawn smaller (or larger) by a factor.
class SkaliertesBild final : public GitterBild {
public:
    SkaliertesBild(const GitterBild& innen, double faktor) : m_innen(innen), m_faktor(faktor) {}
    QSizeF GroesseTwips() const override { return m_innen.GroesseTwips() * m_faktor; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override {
        m_innen.Zeichnen(maler, obenLinks, geraeteProTwip * m_faktor);
    }

private:
    const GitterBild& m_innen;
    double m_faktor;
};

// The history window: the person, what the tests covered, the table of the person's tests
// (Gitter), namesakes left out, the files skipped, the chart with its legend, and the commands to
// print and to close.
class frmVerlauf : public Bildschirm {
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
    QPushButton* KeyDrucken;
    QPushButton* KeySchliessen;
    // The table as printed: the latest tests that fit the page.
    Gitter* DruckTabelle;

    // Shows the comparison of the tests found in `verzeichnis`; the window keeps it for printing.
    void Anzeigen(Verlauf::Vergleich vergleich, const QString& verzeichnis = {});
    const Verlauf::Vergleich& Daten() const { return m_vergleich; }
    // Which lines of the chart show, in the order of the table's rows.
    std::vector<bool> SichtbareLinien() const;

    // The person line above the table and on the page.
    QString PersonText() const;

    void KeyDrucken_Click();
    void KeySchliessen_Click();
    void KastenVolleSummen_Click();
    void Legende_Click(QListWidgetItem* eintrag);
    void Tabelle_KopfDblClick(int spalte);
    bool Form_KeyDown(QKeyEvent* ereignis) override;

    // Fills a grid with the table of a comparison: texts, widths, marks of the mixture.
    static void TabelleFuellen(Gitter& gitter, const Verlauf::Vergleich& vergleich);

    // Reads the directory (with a progress window and a way to cancel when that takes a while),
    // keeps the person's tests and shows the window centred over `ueber`. Nullptr when cancelled.
    static frmVerlauf* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                               const QString& nachname, Datum geburtstag = 0);

Q_SIGNALS:
    // A test's column was double-clicked (or Enter pressed on it): the path of its file.
    void TestOeffnen(const QString& Datei);

private:
    void DiagrammFuellen();
    void NeuesteZeigen();
    // The legend entry of the table's row `zeile` as its line shows or is hidden: its pattern, and
    // its text greyed while hidden.
    void LegendeEintragZeigen(QListWidgetItem* eintrag, int zeile, bool sichtbar);
    Verlauf::Vergleich m_vergleich;
    QString m_verzeichnis;
    std::set<int> m_versteckt; // essences whose line is hidden
};

// Prints the history on one landscape page through the printer in force, laid out by the page
// description and push-down pass of the result page: title, person line, what the tests covered,
// the table (the latest tests that fit, shrunk where needed) and the chart with its whole legend
// in the rest of the page.
void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster);
