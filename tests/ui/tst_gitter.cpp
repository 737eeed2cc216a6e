/*
 * Qt Test suite for the Gitter grid widget that checks which alignment a cell gets, how Sortieren
 * reorders rows, twip-based sizes and read-only cells, and what Zeichnen paints. The painting
 * tests send a QPainter either into a recording engine (Aufnahme, reached through AufnahmeGeraet)
 * or into a QImage. The recording engine logs each drawn text with its position and font and
 * counts drawn lines, and the QImage is used to sample pixel colours. Fuellen and Inhalt turn a
 * table of strings into grid content and back, so sorting results can be compared as whole rows.
 */
#include "TestHilfe.h"

#include "ui/grid/Gitter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

namespace {

// A paint device that records what a painter draws on it: texts with their positions and fonts.
class Aufnahme final : public QPaintEngine {
public:
    // Declaring every feature lets QPainter hand text and lines to these overrides instead of
    // emulating them.
    Aufnahme() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    // Adds the number of segments in each call, so Linien counts lines, not calls.
    void drawLines(const QLineF*, int anzahl) override { Linien += anzahl; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // The three lists grow together, so one index found in Texte also selects that text's position
    // and font.
    void drawTextItem(const QPointF& punkt, const QTextItem& text) override {
        Texte.append(text.text());
        Punkte.append(punkt);
        Schriften.append(text.font());
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList Texte;
    QList<QPointF> Punkte;
    QList<QFont> Schriften;
    int Linien = 0;
};

class AufnahmeGeraet final : public QPaintDevice {
public:
    // At 1440 twips per inch this gives 1200 / 1440 ≈ 0.833 device units per twip, which the
    // printer-scale test case uses.
    static constexpr int Dpi = 1200;
    QPaintEngine* paintEngine() const override { return &m_aufnahme; }
    Aufnahme& Ergebnis() { return m_aufnahme; }

protected:
    int metric(PaintDeviceMetric metrik) const override {
        switch (metrik) {
        case PdmWidth:
        case PdmHeight:
            // A very large surface keeps the painter from clipping any of the 50 rows drawn by the
            // tests.
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            // The physical size is derived from the same Dpi: 100000 * 254 / 12000 = 2116 mm after
            // integer division.
            return 100000 * 254 / (Dpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        // Any metric not listed above reports 0.
        return 0;
    }

private:
    // mutable because paintEngine() is const yet must return a non-const engine.
    mutable Aufnahme m_aufnahme;
};

QFont Arial(double punkte, bool fett = false) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

// Rows "k" in column 0, a name in column 1, a total in column 2.
void Fuellen(Gitter& gitter, const QList<QStringList>& zeilen) {
    // The column count comes from the first row, so the table must not be empty and all rows
    // should be as long as the first.
    gitter.ZeilenAnzahlSetzen(static_cast<int>(zeilen.size()));
    gitter.SpaltenAnzahlSetzen(static_cast<int>(zeilen.front().size()));
    for (int z = 0; z < zeilen.size(); ++z)
        for (int s = 0; s < zeilen[z].size(); ++s)
            gitter.TextSetzen(z, s, zeilen[z][s]);
}

// Reads every cell row by row, giving a table that compares directly with the one given to
// Fuellen.
QList<QStringList> Inhalt(const Gitter& gitter) {
    QList<QStringList> inhalt;
    for (int z = 0; z < gitter.ZeilenAnzahl(); ++z) {
        QStringList zeile;
        for (int s = 0; s < gitter.SpaltenAnzahl(); ++s)
            zeile.append(gitter.Text(z, s));
        inhalt.append(zeile);
    }
    return inhalt;
}

} // namespace

using Tabelle = QList<QStringList>;

class TestGitter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixed cells take the column's fixed alignment (column 0 as a whole), data cells the
    // column's; a cell's own alignment wins; "general" puts numbers right and text left.
    void ausrichtung_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("erwartet");

        const int linksMitte = Qt::AlignLeft | Qt::AlignVCenter;
        const int rechtsMitte = Qt::AlignRight | Qt::AlignVCenter;
        // Column 2 has no fixed alignment, so the general rule applies even in row 0: text goes
        // left and is centred vertically.
        QTest::newRow("header of a general column, text") << 0 << 2 << "Gr.1" << linksMitte;
        QTest::newRow("header of a left column") << 0 << 1 << "Psyo." << int(Qt::AlignLeft | Qt::AlignBottom);
        // Row 5 is a data row, yet column 0 uses its fixed alignment in every row.
        QTest::newRow("fixed column centred in every row") << 5 << 0 << "5" << int(Qt::AlignCenter);
        QTest::newRow("data cell, number") << 3 << 2 << "186" << rechtsMitte;
        QTest::newRow("data cell, text") << 3 << 2 << "Manchmal" << linksMitte;
        // Trailing blanks still make this text, not a number.
        QTest::newRow("data cell, name with trailing blanks") << 3 << 2 << "Rock Rose   " << linksMitte;
        // An empty cell is treated as text and goes left.
        QTest::newRow("data cell, empty") << 3 << 2 << "" << linksMitte;
        QTest::newRow("data cell of a centred column") << 3 << 3 << "12" << int(Qt::AlignCenter);
        // Cell (4,2) has its own alignment, which beats the right alignment a number would get.
        QTest::newRow("cell's own alignment") << 4 << 2 << "7" << int(Qt::AlignLeft | Qt::AlignBottom);
    }

    void ausrichtung() {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(int, erwartet);
        Gitter gitter;
        gitter.ZeilenAnzahlSetzen(6);
        gitter.SpaltenAnzahlSetzen(4);
        gitter.FesteAusrichtungSetzen(0, Gitter::Ausrichtung::Zentriert);
        gitter.FesteAusrichtungSetzen(1, Gitter::Ausrichtung::LinksUnten);
        gitter.SpaltenAusrichtungSetzen(3, Gitter::Ausrichtung::Zentriert);
        gitter.ZellenAusrichtungSetzen(4, 2, Gitter::Ausrichtung::LinksUnten);
        gitter.TextSetzen(zeile, spalte, text);
        QCOMPARE(int(gitter.Ausrichtungsflaggen(zeile, spalte)), erwartet);
    }

    // Keys run from the current column to the end column; row 0 never moves; whole rows move.
    void sortieren_data() {
        QTest::addColumn<int>("aktuelleSpalte");
        QTest::addColumn<int>("endSpalte");
        QTest::addColumn<bool>("numerisch");
        QTest::addColumn<Tabelle>("vorher");
        QTest::addColumn<QList<int>>("erwartet"); // column 0 after sorting

        // The totals are 40, 95, 40, 300 and 7. Sorted descending this gives rows 4 (300), 2 (95),
        // 1 and 3 (both 40, kept in order) and 5 (7).
        const Tabelle punkte{
            {"Nr.", "Name", "Summe", "Antwort"}, {"1", "Agrimony", "40", "Ja"},    {"2", "Aspen", "95", ""},
            {"3", "Beech", "40", "Nein"},        {"4", "Centaury", "300", "Akut"}, {"5", "Cerato", "7", ""}};
        QTest::newRow("numeric descending on the total, ties keep their order")
            << 2 << 2 << true << punkte << QList<int>{4, 2, 1, 3, 5};
        // The answer column holds only words or blanks, which count as 0, so it cannot separate
        // any rows and the order matches the first case.
        QTest::newRow("numeric from a later current column: answer words count 0")
            << 3 << 2 << true << punkte << QList<int>{4, 2, 1, 3, 5};

        // The key range covers columns 1 to 2. Compared case-sensitively, "centaury  " would come
        // after "Cerato" and give 1, 2, 3, 5, 4; ignoring case, "cen" comes before "cer".
        const Tabelle namen{{"Nr.", "Name", "Summe"}, {"4", "centaury  ", "300"}, {"2", "Aspen", "95"},
                            {"5", "Cerato", "7"},     {"1", "Agrimony", "40"},    {"3", "Beech", "40"}};
        QTest::newRow("generic ascending on the name, case ignored")
            << 2 << 1 << false << namen << QList<int>{1, 2, 3, 4, 5};
        const Tabelle leer{{"Nr.", "Name", "Summe"}};
        // Without data rows the expected list is empty, so the order check below is skipped.
        QTest::newRow("header row only") << 2 << 2 << true << leer << QList<int>{};
    }

    void sortieren() {
        QFETCH(int, aktuelleSpalte);
        QFETCH(int, endSpalte);
        QFETCH(bool, numerisch);
        QFETCH(Tabelle, vorher);
        QFETCH(QList<int>, erwartet);
        Gitter gitter;
        Fuellen(gitter, vorher);
        // Cell (1,1) gets its own alignment before sorting, so the last check can see whether it
        // travelled with its row.
        gitter.ZellenAusrichtungSetzen(1, 1, Gitter::Ausrichtung::Zentriert);
        // The number in column 0 of the first data row identifies that row after it has moved.
        const QString ersteZeileVorher = gitter.Text(1, 0);
        // Sets the current column, which starts the key range; the row is the last one.
        gitter.AktuelleZelleSetzen(gitter.ZeilenAnzahl() - 1, aktuelleSpalte);
        gitter.Sortieren(endSpalte, numerisch ? Gitter::Sortierung::NumerischAbsteigend
                                              : Gitter::Sortierung::AllgemeinAufsteigend);

        const Tabelle nachher = Inhalt(gitter);
        // Row count and header row must be unchanged.
        QCOMPARE(nachher.size(), vorher.size());
        QCOMPARE(nachher.front(), vorher.front());
        // Every row is still one of the rows it was (whole rows move) ...
        for (const QStringList& zeile : nachher)
            QVERIFY2(vorher.contains(zeile), qPrintable(zeile.join(u'|')));
        // ... in the expected order.
        if (!erwartet.isEmpty()) {
            // Collects column 0 of the data rows as numbers to compare with the expected order.
            QList<int> nummern;
            for (int z = 1; z < nachher.size(); ++z)
                nummern.append(nachher[z][0].toInt());
            QCOMPARE(nummern, erwartet);
        }
        // The cell's own alignment went along with its row.
        for (int z = 1; z < gitter.ZeilenAnzahl(); ++z)
            QCOMPARE(gitter.Ausrichtungsflaggen(z, 1) == Qt::AlignCenter, gitter.Text(z, 0) == ersteZeileVorher);
    }

    // Plain string order would give 10, 100, 9. The expected 9, 10, 100 shows numbers are compared
    // by value, with the non-number "x" placed after them.
    void allgemeinAufsteigendZahlen() {
        Gitter gitter;
        Fuellen(gitter, {{"Nr.", "Wert"}, {"a", "10"}, {"b", "9"}, {"c", "100"}, {"d", "x"}});
        gitter.AktuelleZelleSetzen(1, 1);
        gitter.Sortieren(1, Gitter::Sortierung::AllgemeinAufsteigend);
        QCOMPARE(Inhalt(gitter), (Tabelle{{"Nr.", "Wert"}, {"b", "9"}, {"a", "10"}, {"c", "100"}, {"d", "x"}}));
    }

    // Widths in twips, rows as tall as the font needs, read-only cells.
    void masseUndNurLesen() {
        Gitter gitter;
        gitter.setFont(Arial(8.25));
        // Row heights follow the font: 240 twips for 8.25 pt, and 255 twips for bold 9 pt.
        QCOMPARE(gitter.ZeilenHoeheTwips(), 240);
        gitter.setFont(Arial(9, true));
        QCOMPARE(gitter.ZeilenHoeheTwips(), 255);
        gitter.ZeilenAnzahlSetzen(3);
        gitter.SpaltenAnzahlSetzen(2);
        // 1440 twips are one inch, so column 0 must be logicalDpiX pixels wide and the 720-twip
        // column 1 half of that.
        gitter.SpaltenBreiteSetzen(0, 1440);
        gitter.SpaltenBreiteSetzen(1, 720);
        QCOMPARE(gitter.columnWidth(0), gitter.logicalDpiX());
        QCOMPARE(gitter.columnWidth(1), gitter.logicalDpiX() / 2);
        QCOMPARE(gitter.rowHeight(2), gitter.Pixel(255));
        // Width is 1440 + 720 = 2160 twips; height is 3 rows of 255 twips each.
        QCOMPARE(gitter.GroesseTwips(), QSizeF(2160, 3 * 255));

        gitter.TextSetzen(1, 1, QStringLiteral("42"));
        gitter.resize(300, 200);
        gitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gitter));
        const QRect zelle = gitter.visualItemRect(gitter.item(1, 1));
        // A double click followed by typing and Return would commit an edit if the cell were
        // editable; the text must still be "42".
        QTest::mouseDClick(gitter.viewport(), Qt::LeftButton, {}, zelle.center());
        QTest::keyClicks(gitter.viewport(), QStringLiteral("7"));
        QTest::keyClick(gitter.viewport(), Qt::Key_Return);
        QCOMPARE(gitter.Text(1, 1), QStringLiteral("42"));
        QVERIFY(!(gitter.item(1, 1)->flags() & Qt::ItemIsEditable));
    }

    // The picture holds every row, also rows scrolled out of view of a hidden grid, at the
    // positions and font sizes the twips give for the painter's scale.
    void bildEnthaeltAlleZeilen_data() {
        QTest::addColumn<double>("geraeteProTwip");
        // Printer scale is 1200 / 1440 ≈ 0.833 device units per twip; the second case doubles it
        // to ≈ 1.667.
        QTest::newRow("printer scale") << AufnahmeGeraet::Dpi / 1440.0;
        QTest::newRow("double scale") << 2 * AufnahmeGeraet::Dpi / 1440.0;
    }

    void bildEnthaeltAlleZeilen() {
        QFETCH(double, geraeteProTwip);
        QWidget fenster;
        Gitter gitter(&fenster);
        gitter.setFont(Arial(8.25));
        gitter.ZeilenAnzahlSetzen(50);
        gitter.SpaltenAnzahlSetzen(3);
        for (int s = 0; s < 3; ++s)
            gitter.SpaltenBreiteSetzen(s, 1000);
        for (int z = 0; z < 50; ++z) {
            gitter.TextSetzen(z, 0, QString::number(z));
            gitter.TextSetzen(z, 2, QStringLiteral("Zeile %1").arg(z));
        }
        // At 120 x 80 pixels only a few of the 50 rows fit, so most are out of view once scrolled.
        gitter.setGeometry(0, 0, 120, 80);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        gitter.scrollToBottom();
        QVERIFY(gitter.rowViewportPosition(0) < 0); // row 0 lies out of view now
        // Hiding the grid means Zeichnen cannot rely on what the viewport currently shows.
        gitter.hide();

        AufnahmeGeraet geraet;
        {
            // The painter lives in its own scope so painting has ended before the recording is
            // read.
            QPainter maler(&geraet);
            // (500, 700) is the grid's top-left corner in device units.
            gitter.Zeichnen(maler, QPointF(500, 700), geraeteProTwip);
        }
        const Aufnahme& bild = geraet.Ergebnis();
        for (int z = 0; z < 50; ++z) {
            const int stelle = bild.Texte.indexOf(QStringLiteral("Zeile %1").arg(z));
            QVERIFY2(stelle >= 0, qPrintable(QStringLiteral("row %1 missing").arg(z)));
            QVERIFY(bild.Texte.contains(QString::number(z)));
            // Row z spans 240 twips. At printer scale row 10 starts at 700 + 10 * 240 * 0.833 =
            // 2700, and its text must lie inside that band.
            const double oben = 700 + z * 240 * geraeteProTwip;
            QVERIFY(bild.Punkte[stelle].y() > oben && bild.Punkte[stelle].y() < oben + 240 * geraeteProTwip);
            // Column 2 starts after two 1000-twip columns, e.g. beyond 500 + 2000 * 0.833 ≈ 2167
            // at printer scale.
            QVERIFY(bild.Punkte[stelle].x() > 500 + 2000 * geraeteProTwip);
            // 8.25 pt are 165 twips in the painter's units, whatever the device's resolution.
            const QFont& schrift = bild.Schriften[stelle];
            // pointSizeF * 1200 / 72 converts the font to device units. At printer scale 165 twips
            // give 165 * 0.833 = 137.5, so both sides round to 138.
            QCOMPARE(qRound(schrift.pointSizeF() * AufnahmeGeraet::Dpi / 72.0), qRound(165 * geraeteProTwip));
        }
        // 50 rows have 51 horizontal edges and 3 columns have 4 vertical edges, so at least 55
        // line segments are expected.
        QVERIFY(bild.Linien >= 51 + 4);
        // The size reported in twips does not depend on the scale: 3 * 1000 wide, 50 * 240 high.
        QCOMPARE(gitter.GroesseTwips(), QSizeF(3000, 50 * 240));
    }

    // Header colour for row 0 and column 0, white data cells; the colour can be changed.
    void bildFarben() {
        Gitter gitter;
        gitter.setFont(Arial(8.25));
        Fuellen(gitter, {{"Nr.", "Name"}, {"1", "Agrimony"}});
        gitter.SpaltenBreiteSetzen(0, 1440);
        gitter.SpaltenBreiteSetzen(1, 1440);
        gitter.FesteFarbeSetzen(QColor(255, 176, 176));
        // Screen scale of 96 dpi: a 1440-twip column is 96 pixels and a 240-twip row is 16 pixels.
        const double geraeteProTwip = 96 / 1440.0;
        QImage bild(200, 60, QImage::Format_RGB32);
        // The black background shows which pixels Zeichnen left untouched.
        bild.fill(Qt::black);
        {
            QPainter maler(&bild);
            gitter.Zeichnen(maler, QPointF(0, 0), geraeteProTwip);
        }
        // Cells are 96 x 16 pixels; look just inside their top-left corners, clear of the text.
        QCOMPARE(bild.pixelColor(3, 3), QColor(255, 176, 176));      // row 0, column 0
        QCOMPARE(bild.pixelColor(96 + 3, 3), QColor(255, 176, 176)); // row 0, column 1
        QCOMPARE(bild.pixelColor(3, 16 + 3), QColor(255, 176, 176)); // row 1, column 0
        QCOMPARE(bild.pixelColor(96 + 3, 16 + 3), QColor(Qt::white));
        // The grid covers only 192 x 32 pixels, so (150, 50) lies below it.
        QCOMPARE(bild.pixelColor(150, 50), QColor(Qt::black)); // outside the grid nothing is painted
    }
};

VENTREL_TEST_MAIN(TestGitter)
#include "tst_gitter.moc"
