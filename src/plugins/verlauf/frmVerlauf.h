#pragma once

#include "core/history/Verlauf.h"
#include "ui/grid/GitterBild.h"
#include "ui/kit/Bildschirm.h"

#include <memory>

class Gitter;
class QChart;
class QChartView;
class Drucker;
class QGraphicsScene;
class QLabel;
class QPushButton;
class QSplitter;

// The chart of a history: one line with markers per essence of the table (its totals over the
// test dates), the dates on a date axis, a legend by essence name, and the ranking's threshold of
// 30 as a dashed line. A click on a legend entry hides or shows its line.
namespace VerlaufDiagramm {
void Bauen(QChart& diagramm, const Verlauf::Vergleich& vergleich, int breitePixel);
// The name of the threshold line in the legend.
inline const QString SchwellenName = QStringLiteral("Rangliste ab 30");
} // namespace VerlaufDiagramm

// A chart of its own, in its own scene, drawn onto a page as a picture of the given size.
class DiagrammBild final : public GitterBild {
public:
    DiagrammBild(const Verlauf::Vergleich& vergleich, QSizeF twips, const QChart* vorbild);
    ~DiagrammBild() override;
    QSizeF GroesseTwips() const override { return m_twips; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

private:
    QSizeF m_twips;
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

// The history window: the person, the table of the person's tests (Gitter), the files skipped,
// the chart, and the commands to print and to close.
class frmVerlauf : public Bildschirm {
    Q_OBJECT

public:
    frmVerlauf();
    ~frmVerlauf() override;

    QLabel* LblPerson;
    QSplitter* Teiler;
    Gitter* Tabelle;
    QLabel* LblUebersprungen;
    QChartView* Diagramm;
    QPushButton* KeyDrucken;
    QPushButton* KeySchliessen;
    // The table as printed: the latest tests that fit the page.
    Gitter* DruckTabelle;

    // Shows the comparison; the window keeps it for printing.
    void Anzeigen(Verlauf::Vergleich vergleich);
    const Verlauf::Vergleich& Daten() const { return m_vergleich; }

    // The person line above the table and on the page.
    QString PersonText() const;

    void KeyDrucken_Click();
    void KeySchliessen_Click();
    bool Form_KeyDown(QKeyEvent* ereignis) override;

    // Fills a grid with the table of a comparison: texts, widths, marks of the mixture.
    static void TabelleFuellen(Gitter& gitter, const Verlauf::Vergleich& vergleich);

    // Reads the directory, keeps the person's tests and shows the window centred over `ueber`.
    static frmVerlauf* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                               const QString& nachname);

private:
    Verlauf::Vergleich m_vergleich;
};

// Prints the history on one landscape page through the printer in force: title, person line,
// the table (the latest tests that fit, shrunk to the page where needed) and the chart.
void VerlaufDrucken(Drucker& drucker, const frmVerlauf& fenster);
