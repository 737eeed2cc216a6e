#pragma once

#include <QPointF>
#include <QSizeF>
#include <memory>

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

// Another picture drawn smaller (or larger) by a factor, to scale. It holds a reference: the
// picture it draws outlives it, or is kept alive by `halter` when the caller gives its owner.
class SkaliertesBild final : public GitterBild {
public:
    SkaliertesBild(const GitterBild& innen, double faktor, std::shared_ptr<const GitterBild> halter = {})
        : m_halter(std::move(halter)), m_innen(innen), m_faktor(faktor) {}
    QSizeF GroesseTwips() const override { return m_innen.GroesseTwips() * m_faktor; }
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override {
        m_innen.Zeichnen(maler, obenLinks, geraeteProTwip * m_faktor);
    }

private:
    std::shared_ptr<const GitterBild> m_halter;
    const GitterBild& m_innen;
    double m_faktor;
};
