#pragma once

#include <QPointF>
#include <QSizeF>

class QPainter;

// Something that can paint itself as a picture of a whole grid: every row and column with its
// texts, widths, fonts, alignments and colours, whether on screen, hidden or scrolled away.
// Painted as vectors, so a printer draws it sharp at any resolution.
class GitterBild {
public:
    virtual ~GitterBild() = default;

    // The natural size of the whole grid in twips (1/1440 inch).
    virtual QSizeF GroesseTwips() const = 0;

    // Paints the whole grid with its top-left corner at obenLinks (device units of the painter,
    // no world transform expected), one twip being geraeteProTwip device units.
    virtual void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const = 0;
};
