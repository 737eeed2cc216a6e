/*
 * A plain grid picture for tests and a fixed set of four sample grids. A FakeGitter holds column
 * widths in twips, rows of cell texts and a font; GroesseTwips gives the summed widths by rows
 * times ZeilenHoehe, and Zeichnen paints the cells at scale f from a top-left point.
 * BeispielGitter owns four such grids filled with sample data and hands out their addresses as a
 * DruckGitter.
 */
#include "FakeGitter.h"

#include <QPainter>
#include <numeric>

FakeGitter::FakeGitter(QList<int> breiten, QList<QStringList> zeilen, QFont schrift)
    : Breiten(std::move(breiten)), Zeilen(std::move(zeilen)), Schrift(std::move(schrift)) {}

QSizeF FakeGitter::GroesseTwips() const {
    // Name below gives a width of 2000 + 2000 = 4000; height depends only on the row count.
    return {double(std::accumulate(Breiten.begin(), Breiten.end(), 0)), double(Zeilen.size() * ZeilenHoehe)};
}

void FakeGitter::Zeichnen(QPainter& maler, QPointF obenLinks, double f) const {
    // save and restore leave the caller's font and pen as they were.
    maler.save();
    maler.setFont(Schrift);
    QPen linie(Qt::gray);
    linie.setWidthF(f * 10);
    double y = obenLinks.y();
    for (qsizetype r = 0; r < Zeilen.size(); ++r) {
        double x = obenLinks.x();
        for (qsizetype c = 0; c < Breiten.size(); ++c) {
            const QRectF zelle(x, y, Breiten[c] * f, ZeilenHoehe * f);
            // The first row and the first column are header cells in Kopffarbe; every other cell
            // is white.
            maler.fillRect(zelle, r == 0 || c == 0 ? Kopffarbe : QColor(Qt::white));
            maler.setPen(linie);
            maler.drawRect(zelle);
            maler.setPen(Qt::black);
            // A row shorter than Breiten leaves its trailing cells blank, and texts beyond the
            // last width are never drawn.
            if (c < Zeilen[r].size())
                maler.drawText(zelle.adjusted(30 * f, 0, -30 * f, 0), Qt::AlignLeft | Qt::AlignVCenter, Zeilen[r][c]);
            x += Breiten[c] * f;
        }
        y += ZeilenHoehe * f;
    }
    maler.restore();
}

#include "ui/print/Drucken.h"

namespace {

QList<QStringList> DiagnoseZeilen() {
    // One header row of 14 titles, matching the 14 widths given to Diagnose.
    QList<QStringList> zeilen{{"Nr.", "Blüten Name", "Psyo.", "Gr.1", "Gr.2", "Gr.3", "Gr.4", "Stern", "Summe",
                               "Psychoso.", "Gruppe 1", "Gruppe 2", "Gruppe 3", "Gruppe 4"}};
    for (int k = 1; k <= 38; ++k) {
        // 38 numbered rows; Psyo. and Summe both hold k % 5, so row 7 shows 2 and row 10 shows 0.
        zeilen.append({QString::number(k), QStringLiteral("Blüte %1").arg(k), QString::number(k % 5), "0", "0", "0",
                       "0", "0", QString::number(k % 5), "Ja", "Nein", "Manchmal", "Weißnicht", "Akut"});
    }
    return zeilen;
}

} // namespace

BeispielGitter::BeispielGitter()
    : Name({2000, 2000},
           {{"Vorname:", "Erika"},
            {"Nachname:", "Mustermann"},
            {"Geburtstag:", " am 12.11.1985"},
            {"Sternzeichen:", "Skorpion"},
            {"Alter:", " 36,7 Jahren"},
            {"Test Datum:", " vom 01.07.2022"}},
           QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold)),
      Rezept({550, 350, 1600, 850},
             {{"Rang", "Nr.", "Blüten Name", "Wertung"},
              {"1", "12", "Gentian", "100"},
              {"2", "3", "Beech", "90"},
              {"3", "20", "Mimulus", "80"}},
             QFont(QStringLiteral("MS Serif"), 8, QFont::Bold)),
      Bewertung(
          {390, 1700, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
          {{"Nr.", "Blüten Name", "Psychoso.", "Wert Gr1", "Wert Gr2", "Wert Gr3", "Wert Gr4", "Sternwert", " Summe "},
           {"12", "Gentian", "20", "20", "20", "20", "0", "20", "100"},
           {"3", "Beech", "10", "20", "20", "20", "20", "0", "90"},
           {"20", "Mimulus", "0", "20", "20", "20", "20", "0", "80"}},
          QFont(QStringLiteral("Arial"), 9, QFont::Bold)),
      Diagnose({340, 1400, 540, 500, 500, 500, 500, 530, 650, 890, 890, 890, 890, 890}, DiagnoseZeilen()) {}

DruckGitter BeispielGitter::Gitter() const {
    // Returns the addresses of this object's own grids, so it must outlive the DruckGitter.
    return {&Name, &Rezept, &Bewertung, &Diagnose};
}
