/*
 * Lays out a table once, in the constructor, and paints it on request through the cell routines of
 * Zellbild. The constructor fixes each column's width, the row height and the header height.
 * GroesseTwips adds these up, and Zeichnen hands them to Zellbild::Raster, which calls back for
 * each cell. Cells of row 0 and column 0 are fixed and take the fixed colour; all others take the
 * data colour.
 */
#include "ui/grid/TabellenBild.h"

#include "ui/grid/Zellbild.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

// The logical resolution of the screen a grid control would stand on (96 without one).
int BildschirmDpi() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm != nullptr ? qRound(bildschirm->logicalDotsPerInchX()) : 96;
}

} // namespace

TabellenBild::TabellenBild(Tabellendaten tabelle, const QFont& schrift, const QColor& festeFarbe)
    : m_tabelle(std::move(tabelle)), m_schrift(schrift.resolve(QGuiApplication::font())), m_festeFarbe(festeFarbe) {
    const QFontMetrics bildschirm(m_schrift);
    const int dpi = BildschirmDpi();
    m_breiten.resize(m_tabelle.SpaltenAnzahl());
    for (int spalte = 0; spalte < m_tabelle.SpaltenAnzahl(); ++spalte) {
        int bedarf = 0;
        for (int zeile = 0; zeile < m_tabelle.ZeilenAnzahl(); ++zeile)
            bedarf = std::max(bedarf, Zellbild::Bedarf(m_schrift, bildschirm, dpi, m_tabelle.Text(zeile, spalte)));
        // A negative least width counts as 0. The texts of row 0 take part in the maximum like
        // those of the data rows.
        m_breiten[spalte] = std::max(std::max(m_tabelle.Spalten[spalte].Breite, 0), bedarf);
    }
    QStringList kopf;
    for (int spalte = 0; spalte < m_tabelle.SpaltenAnzahl(); ++spalte)
        kopf.append(m_tabelle.Text(0, spalte));
    m_zeilenHoehe = Zellbild::ZeilenHoeheTwips(m_schrift);
    m_kopfHoehe = m_zeilenHoehe * Zellbild::KopfZeilen(kopf);
}

int TabellenBild::SpaltenBreite(int spalte) const {
    return spalte >= 0 && spalte < static_cast<int>(m_breiten.size()) ? m_breiten[spalte] : 0;
}

QSizeF TabellenBild::GroesseTwips() const {
    double breite = 0;
    for (int b : m_breiten)
        breite += b;
    const int zeilen = m_tabelle.ZeilenAnzahl();
    // Row 0 is the header and may be taller than the others. A 600-twip header with 300-twip rows
    // and 5 rows gives 600 + 4 × 300 = 1800 twips; no rows give a height of 0.
    return {breite, zeilen > 0 ? static_cast<double>(m_kopfHoehe) + (zeilen - 1.0) * m_zeilenHoehe : 0.0};
}

void TabellenBild::Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const {
    Zellbild::Raster(maler, obenLinks, geraeteProTwip, m_breiten, m_tabelle.ZeilenAnzahl(), m_kopfHoehe, m_zeilenHoehe,
                     [&](const QRectF& rechteck, int zeile, int spalte) {
                         const bool fest = zeile == 0 || spalte == 0;
                         // A row with fewer cells than there are columns is drawn with a default
                         // cell in each missing column.
                         const Tabellenzelle zelle = spalte < m_tabelle.Zeilen[zeile].size()
                                                         ? m_tabelle.Zeilen[zeile][spalte]
                                                         : Tabellenzelle{};
                         const Tabellenspalte& art = m_tabelle.Spalten[spalte];
                         // The cell's own alignment wins; otherwise the column's fixed or data
                         // alignment applies, depending on whether the cell is fixed.
                         const Zellausrichtung ausrichtung = zelle.Ausrichtung.value_or(fest ? art.Fest : art.Daten);
                         Zellbild::Malen(maler, rechteck, zeile, zelle.Text, Zellbild::Flaggen(ausrichtung, zelle.Text),
                                         fest ? m_festeFarbe : Zellbild::DatenFarbe, m_schrift, false, geraeteProTwip);
                     });
}
