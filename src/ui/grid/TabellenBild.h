#pragma once

#include "core/results/Ergebnistabellen.h"
#include "ui/grid/GitterBild.h"

#include <QColor>
#include <QFont>
#include <vector>

// The picture of a table without a grid control: every row and column of the table in the given
// font, its fixed cells in the header colour, painted as the grid control paints itself. A column
// is as wide as the grid control would make it: its least width, or more where a text needs it,
// measured on paper and with the screen font's metrics.
class TabellenBild final : public GitterBild {
public:
    TabellenBild(Tabellendaten tabelle, const QFont& schrift, const QColor& festeFarbe = QColor(224, 224, 224));

    QSizeF GroesseTwips() const override;
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

    const Tabellendaten& Inhalt() const { return m_tabelle; }
    // The width of a column in twips as printed.
    int SpaltenBreite(int spalte) const;

private:
    Tabellendaten m_tabelle;
    QFont m_schrift;
    QColor m_festeFarbe;
    std::vector<int> m_breiten;
    int m_zeilenHoehe = 0;
    int m_kopfHoehe = 0;
};
