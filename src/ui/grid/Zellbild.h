#pragma once

#include "core/results/Ergebnistabellen.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QFont;
class QFontMetrics;
class QPainter;

// How a grid cell looks, whoever paints it: the grid control on screen and the picture of a
// grid, of the control or of a table without one, for the printer. One routine each, so screen
// and paper agree and a table printed without a control prints as the control would.
namespace Zellbild {

// The fixed cells' colour unless set otherwise, and the data cells'.
inline const QColor FesteFarbe{224, 224, 224};
inline const QColor DatenFarbe{255, 255, 255};

// A cell's text read as a number; blanks around it are ignored, an empty text is none.
bool AlsZahl(const QString& text, double* wert);

// The alignment a cell is drawn with, as Qt flags: Allgemein puts numbers right, texts left.
Qt::Alignment Flaggen(Zellausrichtung ausrichtung, const QString& text);

// The width in twips a text needs in a cell, its margins included: on paper the text takes its
// width in twips; on screen (metrics of the screen font at `dpi`) it may take a pixel more by
// hinting. Texts of several lines need their widest line.
int Bedarf(const QFont& schrift, const QFontMetrics& bildschirm, int dpi, const QString& text);

// The height of a row in twips: 1.4 times the font size, rounded up to whole pixels at 96 dpi
// (15 twips).
int ZeilenHoeheTwips(const QFont& schrift);

// The number of lines of row 0: those of its tallest text.
int KopfZeilen(const QStringList& kopfTexte);

// Paints one cell's background and text into rechteck (device units); `fett` prints the text bold.
void Malen(QPainter& maler, const QRectF& rechteck, int zeile, const QString& text, Qt::Alignment ausrichtung,
           const QColor& hintergrund, const QFont& schrift, bool fett, double geraeteProTwip);

// Paints a whole grid with its top-left corner at obenLinks (device units): every cell through
// `zelle` (its rectangle, row and column), then the grid lines. Widths and heights in twips.
void Raster(QPainter& maler, QPointF obenLinks, double geraeteProTwip, const std::vector<int>& breitenTwips, int zeilen,
            int kopfHoeheTwips, int zeilenHoeheTwips, const std::function<void(const QRectF&, int, int)>& zelle);

} // namespace Zellbild
