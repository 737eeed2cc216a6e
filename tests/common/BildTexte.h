#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class GitterBild;

// A text a picture painted, at its baseline start in twips from the picture's top-left corner.
struct BildText {
    QPointF ort;
    QString text;
};

// Paints the picture onto a device that keeps only its texts (one device unit = one twip).
QList<BildText> BildTexteAufnehmen(const GitterBild& bild);

// The picture's texts as lines: texts whose baselines lie within 100 twips of each other form one
// line, read left to right and joined by " | ". A grid gives one line per row.
QStringList BildZeilen(const GitterBild& bild);
