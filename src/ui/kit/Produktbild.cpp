#include "ui/kit/Produktbild.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

QPixmap Produktbild(int kante) {
    QPixmap bild(kante, kante);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / 100.0, kante / 100.0);

    // Night-blue ground with rounded corners.
    QLinearGradient grund(0, 0, 0, 100);
    grund.setColorAt(0, QColor(28, 36, 72));
    grund.setColorAt(1, QColor(12, 16, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(grund);
    p.drawRoundedRect(QRectF(0, 0, 100, 100), 12, 12);

    // The incoming white beam, meeting the left face of the prism.
    p.setPen(QPen(QColor(255, 255, 240), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 70), QPointF(34, 52));

    // The spectrum fanning out from the right face.
    const QColor farben[] = {QColor(230, 40, 40), QColor(250, 140, 30), QColor(250, 230, 40),
                             QColor(60, 200, 80), QColor(50, 120, 240), QColor(140, 70, 220)};
    const int anzahl = 6;
    const double breite = 6.0;
    for (int i = 0; i < anzahl; ++i) {
        QPainterPath strahl;
        const double oben = 36 + i * breite;
        strahl.moveTo(64, 49 + i * 0.8);
        strahl.lineTo(98, oben);
        strahl.lineTo(98, oben + breite);
        strahl.lineTo(64, 49.8 + i * 0.8);
        strahl.closeSubpath();
        p.setBrush(farben[i]);
        p.drawPath(strahl);
    }

    // Inside the glass the light runs from face to face.
    p.setPen(QPen(QColor(255, 255, 240, 160), 2.0));
    p.drawLine(QPointF(34, 52), QPointF(64, 50));

    // The prism: a glassy equilateral triangle.
    const QPolygonF prisma({QPointF(50, 18), QPointF(78, 78), QPointF(22, 78)});
    QLinearGradient glas(22, 18, 78, 78);
    glas.setColorAt(0, QColor(220, 240, 255, 210));
    glas.setColorAt(1, QColor(120, 170, 230, 150));
    p.setBrush(glas);
    p.setPen(QPen(QColor(240, 250, 255), 1.6));
    p.drawPolygon(prisma);
    p.end();
    return bild;
}
