/*
 * Holds the cell routines that the grid pictures share. They measure in twips and convert to
 * device units through geraeteProTwip. Bedarf, ZeilenHoeheTwips and KopfZeilen give the sizes.
 * Raster lays the cells out from those sizes and calls back for each one, where Flaggen picks the
 * alignment and Malen paints.
 */
#include "ui/grid/Zellbild.h"

#include "core/record/Regional.h"
#include "ui/kit/Bausatz.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TextRand = 30;     // twips between a cell's side and its text
constexpr double UntenRand = 15;    // twips between a cell's bottom and bottom-aligned text
constexpr double LinienBreite = 10; // twips of a grid line in the picture
const QColor LinienFarbe(128, 128, 128);

} // namespace

namespace Zellbild {

// The C locale is tried first, then Regional::TextZuZahl. wert is written only when one of them
// succeeds.
bool AlsZahl(const QString& text, double* wert) {
    const QString rein = text.trimmed();
    if (rein.isEmpty())
        return false;
    bool ok = false;
    const double zahl = QLocale::c().toDouble(rein, &ok);
    if (ok) {
        *wert = zahl;
        return true;
    }
    if (const std::optional<double> regional = Regional::TextZuZahl(rein)) {
        *wert = *regional;
        return true;
    }
    return false;
}

Qt::Alignment Flaggen(Zellausrichtung ausrichtung, const QString& text) {
    switch (ausrichtung) {
    case Zellausrichtung::Zentriert:
        return Qt::AlignCenter;
    case Zellausrichtung::LinksUnten:
        return Qt::AlignLeft | Qt::AlignBottom;
    case Zellausrichtung::Allgemein:
        break;
    }
    double wert = 0;
    // Allgemein, and any value not listed above, aligns by content: a number goes right and
    // anything else left, both centred vertically.
    return (AlsZahl(text, &wert) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int Bedarf(const QFont& schrift, const QFontMetrics& bildschirm, int dpi, const QString& text) {
    if (text.isEmpty())
        return 0;
    if (text.contains(QLatin1Char('\n'))) {
        int breiteste = 0;
        for (const QString& zeile : text.split(QLatin1Char('\n')))
            breiteste = std::max(breiteste, Bedarf(schrift, bildschirm, dpi, zeile));
        return breiteste;
    }
    const double papier = Bausatz::TextBreiteTwips(schrift, text);
    const double schirm = bildschirm.horizontalAdvance(text) * 1440.0 / std::max(dpi, 1);
    // Screen pixels are turned into twips at dpi, which is raised to at least 1. The wider of the
    // two widths gets a 30-twip margin on each side, is rounded up, and gets 15 twips more. For
    // example, 100 px at 96 dpi is 1500 twips; with a paper width of 1480 this gives 1500 + 60 +
    // 15 = 1575.
    return static_cast<int>(std::ceil(std::max(papier, schirm) + 2 * TextRand)) + 15;
}

int ZeilenHoeheTwips(const QFont& schrift) {
    double punkte = schrift.pointSizeF();
    if (punkte <= 0)
        punkte = schrift.pixelSize() * 72.0 / 96.0;
    // 1.4 times the size in twips is divided into 15-twip pixels and rounded up; the epsilon stops
    // an exact quotient from rising by floating error. For 8 pt, 224 / 15 = 14.93, which gives 15
    // px or 225 twips.
    const int pixel = static_cast<int>(std::ceil(punkte * 20 * 1.4 / 15 - 1e-9));
    return std::max(pixel, 1) * 15;
}

int KopfZeilen(const QStringList& kopfTexte) {
    int zeilen = 1;
    for (const QString& text : kopfTexte)
        zeilen = std::max(zeilen, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    return zeilen;
}

void Malen(QPainter& maler, const QRectF& rechteck, int zeile, const QString& text, Qt::Alignment ausrichtung,
           const QColor& hintergrund, const QFont& schrift, bool fett, double geraeteProTwip) {
    maler.save();
    maler.fillRect(rechteck, hintergrund);
    if (!text.isEmpty()) {
        // The font's size in points of the grid, as device units of this painter: 1 pt = 20 twips.
        QFont gemalt = schrift;
        if (fett)
            gemalt.setBold(true);
        // For example, 10 pt at 600/1440 device units per twip is 200 × 0.4167 ≈ 83.3 units. A
        // pixel-sized font counts 15 twips per pixel.
        const double pixel = schrift.pointSizeF() > 0 ? schrift.pointSizeF() * 20 * geraeteProTwip
                                                      : schrift.pixelSize() * 15 * geraeteProTwip;
        const QPaintDevice* geraet = maler.device();
        const int dpi = geraet != nullptr ? geraet->logicalDpiY() : 0;
        // The size is converted back to points at the device's dpi so that it spans that many
        // device units: 83.3 × 72 / 600 = 10 pt. Without a dpi it is set in pixels, at least 1.
        if (dpi > 0)
            gemalt.setPointSizeF(pixel * 72.0 / dpi);
        else
            gemalt.setPixelSize(std::max(1, qRound(pixel)));
        maler.setFont(gemalt);
        maler.setPen(Qt::black);
        // The header texts of one row stand at one height: left-aligned ones centred up-down too.
        if (zeile == 0 && (ausrichtung & Qt::AlignBottom))
            ausrichtung = (ausrichtung & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
        QRectF innen = rechteck.adjusted(TextRand * geraeteProTwip, 0, -TextRand * geraeteProTwip, 0);
        // Row 0 had its bottom alignment turned into centred above, so only other rows get the
        // 15-twip inset from the bottom.
        if (ausrichtung & Qt::AlignBottom)
            innen.adjust(0, 0, 0, -UntenRand * geraeteProTwip);
        const int einzeilig = text.contains(QLatin1Char('\n')) ? 0 : Qt::TextSingleLine;
        maler.drawText(innen, static_cast<int>(ausrichtung) | einzeilig, text);
    }
    maler.restore();
}

void Raster(QPainter& maler, QPointF obenLinks, double geraeteProTwip, const std::vector<int>& breitenTwips, int zeilen,
            int kopfHoeheTwips, int zeilenHoeheTwips, const std::function<void(const QRectF&, int, int)>& zelle) {
    const double hoehe = zeilenHoeheTwips * geraeteProTwip;
    const int spalten = static_cast<int>(breitenTwips.size());
    // There are spalten + 1 edges, starting at the corner. Widths {1000, 500} at 0.5 units per
    // twip from x = 10 give the edges 10, 510 and 760.
    std::vector<double> kanten(spalten + 1, obenLinks.x());
    for (int spalte = 0; spalte < spalten; ++spalte)
        kanten[spalte + 1] = kanten[spalte] + breitenTwips[spalte] * geraeteProTwip;

    // Row 0 may be taller than the others.
    const double kopf = kopfHoeheTwips * geraeteProTwip;
    // Row 0 starts at the corner; row n starts after the header and n − 1 rows. oben(zeilen) is
    // therefore the bottom of the grid.
    const auto oben = [&](int zeile) { return obenLinks.y() + (zeile == 0 ? 0 : kopf + (zeile - 1) * hoehe); };
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        const double y = oben(zeile);
        for (int spalte = 0; spalte < spalten; ++spalte)
            zelle(QRectF(kanten[spalte], y, kanten[spalte + 1] - kanten[spalte], zeile == 0 ? kopf : hoehe), zeile,
                  spalte);
    }

    // The lines are drawn after every cell so that the cell fills cannot cover them.
    maler.save();
    QPen stift(LinienFarbe);
    stift.setWidthF(LinienBreite * geraeteProTwip);
    maler.setPen(stift);
    const double unten = oben(zeilen);
    for (int zeile = 0; zeile <= zeilen; ++zeile) {
        const double y = oben(zeile);
        maler.drawLine(QPointF(kanten.front(), y), QPointF(kanten.back(), y));
    }
    for (double x : kanten)
        maler.drawLine(QPointF(x, obenLinks.y()), QPointF(x, unten));
    maler.restore();
}

} // namespace Zellbild
