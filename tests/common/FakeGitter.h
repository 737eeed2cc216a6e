#pragma once

#include "ui/grid/GitterBild.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

// A small grid picture for printing tests: rows of texts, column widths in twips, 240 twips per
// row, the header row and column in the header colour, cell lines, texts in its own font.
class FakeGitter final : public GitterBild {
public:
    FakeGitter(QList<int> breiten, QList<QStringList> zeilen, QFont schrift = QFont(QStringLiteral("Arial"), 8));

    QSizeF GroesseTwips() const override;
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

    QList<int> Breiten;
    QList<QStringList> Zeilen;
    QFont Schrift;
    QColor Kopffarbe{255, 176, 176};
    static constexpr int ZeilenHoehe = 240;
};

struct DruckGitter;

// Four fake grids shaped like the page's: person block, bottle label, evaluation and diagnosis
// grid, filled with a small test.
struct BeispielGitter {
    BeispielGitter();
    DruckGitter Gitter() const;

    FakeGitter Name;
    FakeGitter Rezept;
    FakeGitter Bewertung;
    FakeGitter Diagnose;
};
