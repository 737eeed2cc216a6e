#pragma once

#include "core/results/Ergebnistabellen.h"
#include "ui/grid/GitterBild.h"

#include <QColor>
#include <QTableWidget>
#include <vector>

// The grid control of the results window: a table with one fixed row 0 and one fixed column 0.
// The fixed cells are ordinary cells (column 0 holds data such as essence numbers) drawn in the
// header colour; sorting moves the data rows 1.. only. Widths are in twips (1/1440 inch), the row
// height follows the font: 1.4 times the font size, rounded up to whole pixels at 96 dpi (15 twips),
// which gives 240 twips for 8.25 pt and 255 twips for 9 pt. The cells are read-only to the user.
//
// A width set for a column is its least width: a column widens just enough for its longest text
// in the grid's font, on screen and in the picture, so no text is cut. When the grid is shorter
// than its rows, the fixed row stays in view at the top while the data rows scroll under it.
//
// Row 0 may hold texts of several lines ("\n"): it then grows by a row height per line.
// Leading columns can be held in place (FesteSpaltenSetzen): they stay at the left while the
// other columns scroll sideways under them.
//
// The current cell is the program's, as in the grid it stands for: it is set by the code that
// fills the grid and names the first key column of a sort. A cell the user selects with the
// mouse does not move it, so a stray click never changes the order a sort command gives.
//
// The cell the keys move (Qt's current index) exists only while the grid has the focus: a reader
// takes a table's current cell for the focus, so when the focus leaves, the cell is kept aside
// (Tastenzelle) and comes back with the focus. The fixed row and the held columns report the place
// where they are shown, over the scrolling cells, so a reader finds them on screen.
class Gitter : public QTableWidget, public GitterBild {
    Q_OBJECT

public:
    // Centred: centred both ways. LinksUnten: left and at the bottom. Allgemein: text left,
    // numbers right, vertically centred.
    using Ausrichtung = Zellausrichtung;
    // NumerischAbsteigend: cells read as numbers (text counts 0), highest first.
    // AllgemeinAufsteigend: two numbers compare as numbers, anything else as text (case ignored).
    enum class Sortierung { NumerischAbsteigend, AllgemeinAufsteigend };

    explicit Gitter(QWidget* parent = nullptr);

    // While an Aufschub lives, the grid puts off fitting column widths to their texts, the height
    // of row 0 and the laying out of the fixed row and held columns; when the last one ends it does
    // them once. Filling a large grid cell by cell so takes time in proportion to its cells.
    class Aufschub {
    public:
        explicit Aufschub(Gitter& gitter);
        ~Aufschub();
        Aufschub(const Aufschub&) = delete;
        Aufschub& operator=(const Aufschub&) = delete;

    private:
        Gitter& m_gitter;
    };

    int ZeilenAnzahl() const { return rowCount(); }
    int SpaltenAnzahl() const { return columnCount(); }
    // Rows beyond the new count are dropped with their contents; new rows are empty.
    void ZeilenAnzahlSetzen(int anzahl);
    void SpaltenAnzahlSetzen(int anzahl);

    QString Text(int zeile, int spalte) const;
    void TextSetzen(int zeile, int spalte, const QString& text);

    void AktuelleZelleSetzen(int zeile, int spalte);
    int AktuelleZeile() const { return m_zeile; }
    int AktuelleSpalte() const { return m_spalte; }

    // The cell the keys move, also while the grid does not have the focus (then kept aside).
    QModelIndex Tastenzelle() const;
    // Places the cell the keys move; without the focus it waits for the focus to come.
    void TastenzelleSetzen(int zeile, int spalte);

    // Sets the least width of a column in twips.
    void SpaltenBreiteSetzen(int spalte, int twips);
    // The width a column has: the least width, or more where a text needs it.
    int SpaltenBreite(int spalte) const;
    int ZeilenHoeheTwips() const;
    // The height of row 0: a row height per line of its tallest text.
    int KopfHoeheTwips() const { return ZeilenHoeheTwips() * m_kopfZeilen; }

    // Holds the first `anzahl` columns in place while the others scroll sideways (0: none).
    void FesteSpaltenSetzen(int anzahl);
    int FesteSpalten() const { return m_festeSpalten; }

    // Alignment of the fixed cells of a column (for column 0: the whole column).
    void FesteAusrichtungSetzen(int spalte, Ausrichtung ausrichtung);
    // Alignment of the data cells of a column.
    void SpaltenAusrichtungSetzen(int spalte, Ausrichtung ausrichtung);
    // Alignment of one cell; it stays with the cell's row when rows are sorted.
    void ZellenAusrichtungSetzen(int zeile, int spalte, Ausrichtung ausrichtung);
    // The alignment a cell is drawn with, as Qt flags (text or number decides Allgemein).
    Qt::Alignment Ausrichtungsflaggen(int zeile, int spalte) const;

    // Marks one data cell: bold text on the given background (an invalid colour removes the mark).
    // The mark stays with the cell's row when rows are sorted.
    void ZelleMarkieren(int zeile, int spalte, const QColor& hintergrund);
    QColor Markierung(int zeile, int spalte) const;

    void FesteFarbeSetzen(const QColor& farbe);
    QColor FesteFarbe() const { return m_festeFarbe; }
    bool IstFest(int zeile, int spalte) const { return zeile == 0 || spalte == 0; }

    // Reorders rows 1.. by the columns from the current column to endSpalte, compared from left
    // to right. Whole rows move, with their cell alignments; rows with equal keys keep their order.
    void Sortieren(int endSpalte, Sortierung art);

    // Shows a table: its columns with their least widths and alignments, every cell's text and
    // alignment, its current cell. Rows and columns beyond the table's are dropped.
    void TabelleZeigen(const Tabellendaten& tabelle);
    // What the grid holds, as a table (in the order the last sort gave its rows).
    Tabellendaten AlsTabelle() const;

    // The picture of the whole grid (GitterBild).
    QSizeF GroesseTwips() const override;
    void Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const override;

    // Pixels of the screen for a length in twips.
    int Pixel(int twips) const;
    // The size on screen that shows every row and column without scrolling.
    QSize GanzeGroesse() const;

    // Paints one cell's background and text into rechteck (device units); used on screen and
    // for the picture so both look alike.
    void ZelleMalen(QPainter& maler, const QRectF& rechteck, int zeile, int spalte, double geraeteProTwip) const;

    void scrollTo(const QModelIndex& index, ScrollHint hinweis = EnsureVisible) override;
    QRect visualRect(const QModelIndex& index) const override;

protected:
    void changeEvent(QEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

Q_SIGNALS:
    // A double-click on a cell of row 0 (in whichever part of the grid shows it).
    void KopfDoppelklick(int spalte);

private:
    void ZeilenHoehenSetzen();
    // The width in twips a text needs in a cell, its margins included.
    int Bedarf(const QString& text) const;
    // Widens or narrows a column to its least width or its longest text.
    void BreiteAnpassen(int spalte);
    void KopfzeileLegen();
    void KopfZeilenPruefen();
    QTableView* Ueberlagerung(const QString& name);
    void CursorInDatenzeile();
    // Keeps a cell made current without the focus aside.
    void TastenzelleBeiseite();
    QTableWidgetItem* Zelle(int zeile, int spalte);
    // Fits every column's width to its texts, each distinct text measured once.
    void AlleBreitenAnpassen();

    std::vector<int> m_breiten;        // least widths, as set
    std::vector<int> m_textBreiten;    // what the longest text of each column needs
    QTableView* m_kopfzeile = nullptr; // the fixed row, standing over the scrolling rows
    QTableView* m_linke = nullptr;     // the columns held in place, over the left of the rows
    QTableView* m_ecke = nullptr;      // their part of row 0, over both
    int m_festeSpalten = 0;
    int m_kopfZeilen = 1;
    std::vector<Ausrichtung> m_festeAusrichtung;
    std::vector<Ausrichtung> m_spaltenAusrichtung;
    QColor m_festeFarbe{224, 224, 224};
    int m_zeile = 0;
    int m_spalte = 0;
    int m_aufschub = 0;               // Aufschub objects alive
    QPersistentModelIndex m_beiseite; // the keys' cell while the grid does not have the focus
};
