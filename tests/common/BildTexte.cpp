/*
 * Captures the texts a grid picture paints without rendering anything. BildTexteAufnehmen points a
 * QPainter at TextGeraet, whose engine TextMaschine keeps each text item with its position in
 * device units and ignores every other drawing call. BildZeilen then groups those texts into lines
 * by baseline and reads each line left to right.
 */
#include "BildTexte.h"

#include "ui/grid/GitterBild.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace {

class TextMaschine final : public QPaintEngine {
public:
    TextMaschine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Texts in paint order, read out only after the painter has ended.
    QList<BildText> texte;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // The point arrives in painter coordinates; mapping it through the current transform gives
        // device units, so translated or scaled drawing still lands where it shows.
        texte.append({state->transform().map(p), item.text()});
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
};

// A 40000 by 40000 unit surface at 1440 dots per inch, so one device unit is one twip.
class TextGeraet final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &maschine; }
    mutable TextMaschine maschine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 40000;
        case PdmWidthMM:
        case PdmHeightMM:
            // The same extent in millimetres by integer division: 40000 * 254 / 14400 gives 705,
            // about 27.8 inches.
            return 40000 * 254 / 14400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1440;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

} // namespace

QList<BildText> BildTexteAufnehmen(const GitterBild& bild) {
    TextGeraet geraet;
    {
        QPainter maler(&geraet);
        bild.Zeichnen(maler, QPointF(0, 0), 1.0);
    }
    return geraet.maschine.texte;
}

QStringList BildZeilen(const GitterBild& bild) {
    QList<BildText> texte = BildTexteAufnehmen(bild);
    // Sorting by baseline first lets one pass build the lines, and stable_sort keeps paint order
    // among texts on the same baseline.
    std::stable_sort(texte.begin(), texte.end(),
                     [](const BildText& a, const BildText& b) { return a.ort.y() < b.ort.y(); });
    QList<QList<BildText>> zeilen;
    double zeilenAnfang = 0;
    for (const BildText& t : texte) {
        // A line is measured from its first text, not the previous one: baselines 200, 260 and 310
        // give two lines, since 310 - 200 = 110 exceeds 100.
        if (zeilen.isEmpty() || t.ort.y() - zeilenAnfang > 100) {
            zeilen.append(QList<BildText>{});
            zeilenAnfang = t.ort.y();
        }
        zeilen.last().append(t);
    }
    QStringList ergebnis;
    for (QList<BildText>& zeile : zeilen) {
        // Within a line, texts go left to right, and each is trimmed, so a padded cell such as "
        // Summe " reads as "Summe".
        std::stable_sort(zeile.begin(), zeile.end(),
                         [](const BildText& a, const BildText& b) { return a.ort.x() < b.ort.x(); });
        QStringList teile;
        for (const BildText& t : zeile)
            teile.append(t.text.trimmed());
        ergebnis.append(teile.join(QStringLiteral(" | ")));
    }
    return ergebnis;
}
