/*
 * A table widget whose row 0 is a fixed header, drawn by an overlay view on the same model that
 * stays in place while the data rows scroll. Optional held left columns get two more overlays (the
 * columns, and the corner where they meet the header). Column widths are kept in twips as the
 * larger of the width set and the widest text, and are converted to pixels for the screen. Every
 * cell, on screen and in the printed picture (Zeichnen), is painted through ZelleMalen and
 * Zellbild, so both agree. An Aufschub defers width and height work until the outermost one ends.
 * While the grid lacks focus, the keys' cell is kept aside.
 */
#include "ui/grid/Gitter.h"

#include "core/record/Regional.h"
#include "ui/grid/Zellbild.h"
#include "ui/kit/Ansage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int StandardBreite = 960; // twips of a column whose width was never set
// Per-cell alignment and mark colour are stored on the items under these roles, above
// Qt::UserRole, and are read back by Ausrichtungsflaggen, Markierung and AlsTabelle.
constexpr int AusrichtungRolle = Qt::UserRole + 1;
constexpr int MarkierungRolle = Qt::UserRole + 2;

// Text that is not a number counts as 0, so in a descending numeric sort "abc" ranks together with
// "0".
double ZahlOderNull(const QString& text) {
    double wert = 0;
    return Zellbild::AlsZahl(text, &wert) ? wert : 0;
}

// Paints every cell through the grid's own routine, so the screen and the picture agree.
class GitterMaler final : public QStyledItemDelegate {
public:
    explicit GitterMaler(Gitter* gitter) : QStyledItemDelegate(gitter), m_gitter(gitter) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Twips are scaled by the grid's logical DPI. At 96 dpi that is 96 / 1440 ≈ 0.067, so a
        // 960-twip column paints 64 pixels wide.
        const double geraeteProTwip = m_gitter->logicalDpiX() / 1440.0;
        m_gitter->ZelleMalen(*maler, QRectF(option.rect), index.row(), index.column(), geraeteProTwip);
        // The cell the keys move, while the grid has the focus: a frame in the highlight colour
        // (on screen only; the picture is painted without it).
        if (option.state & QStyle::State_HasFocus) {
            maler->save();
            QPen stift(m_gitter->palette().color(QPalette::Highlight));
            stift.setWidth(2);
            stift.setJoinStyle(Qt::MiterJoin);
            maler->setPen(stift);
            maler->setBrush(Qt::NoBrush);
            maler->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
            maler->restore();
        }
    }

private:
    Gitter* m_gitter;
};

} // namespace

// Both headers are hidden because row 0 plays the header. A minimum section size of 0 lets
// BreitenGeben hide columns at width 0, and the fixed resize mode leaves every size to this code.
Gitter::Gitter(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid for the window's next control; the arrows, PageUp/PageDown, Home/End
    // (with Ctrl: first and last row) move the cell the focus frame shows and scroll to it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new GitterMaler(this));
    // Beyond the last row and column the window shows through, as on a sheet of paper.
    viewport()->setBackgroundRole(QPalette::Window);
    // The grid and every overlay scroll by pixel, so a scroll bar value copied from one view to
    // another means the same offset.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The fixed row as a view of its own over the top of the grid's viewport, on the same model
    // and painter: while the data rows scroll, the header stays where it is.
    m_kopfzeile = Ueberlagerung(QStringLiteral("Kopfzeile"));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_kopfzeile->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Any change in rows or columns moves and resizes the overlays. New rows also bring the keys'
    // cell out of the header row.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &Gitter::KopfzeileLegen);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &Gitter::CursorInDatenzeile);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &Gitter::KopfzeileLegen);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &Gitter::KopfzeileLegen);
    // When the current cell changes while the grid has no focus (set by code or by Qt), it is
    // moved aside at once, so no focus frame is painted.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &Gitter::TastenzelleBeiseite);
    // The fixed row is normally covered by its overlay, whose own double click (see Ueberlagerung)
    // gives the same signal.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int spalte) {
        if (zeile == 0)
            Q_EMIT KopfDoppelklick(spalte);
    });
    // Row heights follow the font from the start; a font change later repeats this (changeEvent).
    ZeilenHoehenSetzen();
}

// Builds a child view over the grid that shares its model and painter, so it shows the very same
// items. It has no headers, frame, focus or scroll bars. It is scrolled only by copying the grid's
// scroll values, and KopfzeileLegen places it.
QTableView* Gitter::Ueberlagerung(const QString& name) {
    auto* ansicht = new QTableView(this);
    ansicht->setObjectName(name);
    ansicht->setModel(model());
    ansicht->setItemDelegate(itemDelegate());
    ansicht->horizontalHeader()->hide();
    ansicht->verticalHeader()->hide();
    ansicht->horizontalHeader()->setMinimumSectionSize(0);
    ansicht->verticalHeader()->setMinimumSectionSize(0);
    ansicht->setFrameShape(QFrame::NoFrame);
    // Without focus on an overlay, the keys always stay with the grid itself.
    ansicht->setFocusPolicy(Qt::NoFocus);
    ansicht->setSelectionMode(QAbstractItemView::NoSelection);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ansicht->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ansicht->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ansicht->setWordWrap(false);
    ansicht->viewport()->setBackgroundRole(QPalette::Window);
    // A double click on the overlay's fixed row is reported like one on the grid.
    connect(ansicht, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.row() == 0)
            Q_EMIT KopfDoppelklick(index.column());
    });
    return ansicht;
}

namespace {

// Gives the columns of a view the widths in pixels, the columns from `ersteVersteckte` on hidden,
// in time proportional to the columns: Qt works out every column's position again after a column
// is resized, so the most common width is set for all columns at once and only the others one by
// one.
void BreitenGeben(QTableView* ansicht, const std::vector<int>& breiten, int ersteVersteckte) {
    // ersteVersteckte is clamped: a negative value hides every column, a value past the end hides
    // none. The most common width is looked for only when no column is hidden; otherwise
    // haeufigste stays 0. On a tie, the first width to reach the highest count wins, because the
    // test is strict. For {64, 90, 90, 64}, 90 reaches 2 first and is chosen.
    const int anzahl = static_cast<int>(breiten.size());
    ersteVersteckte = std::clamp(ersteVersteckte, 0, anzahl);
    int haeufigste = 0;
    if (ersteVersteckte == anzahl) {
        QHash<int, int> zaehler;
        int meiste = 0;
        for (int breite : breiten)
            if (const int n = ++zaehler[breite]; n > meiste) {
                meiste = n;
                haeufigste = breite;
            }
    }
    QHeaderView* kopf = ansicht->horizontalHeader();
    // The default is touched only when it changes and is not below the header's minimum.
    if (kopf->defaultSectionSize() != haeufigste && haeufigste >= kopf->minimumSectionSize())
        kopf->setDefaultSectionSize(haeufigste);
    for (int spalte = 0; spalte < anzahl; ++spalte) {
        if (spalte >= ersteVersteckte) {
            // Hidden at width 0: hiding needs no new positions then.
            if (!ansicht->isColumnHidden(spalte)) {
                ansicht->setColumnWidth(spalte, 0);
                ansicht->setColumnHidden(spalte, true);
            }
            continue;
        }
        // Width and visibility are set only where they differ, since each call makes Qt lay out
        // the columns again.
        if (ansicht->isColumnHidden(spalte))
            ansicht->setColumnHidden(spalte, false);
        if (ansicht->columnWidth(spalte) != breiten[spalte])
            ansicht->setColumnWidth(spalte, breiten[spalte]);
    }
}

} // namespace

// Aufschub objects nest: a counter on the grid. Only the outermost one's end does the deferred
// work.
Gitter::Aufschub::Aufschub(Gitter& gitter) : m_gitter(gitter) {
    ++m_gitter.m_aufschub;
}

Gitter::Aufschub::~Aufschub() {
    if (--m_gitter.m_aufschub > 0)
        return;
    // Widths come first. KopfZeilenPruefen may then change the header's line count, and after it
    // every height is set regardless.
    m_gitter.AlleBreitenAnpassen();
    // Rows made meanwhile have the default height: every row's height is set again.
    m_gitter.KopfZeilenPruefen();
    m_gitter.ZeilenHoehenSetzen();
    m_gitter.viewport()->update();
}

// Measures every column's widest text, but each distinct text only once across the whole grid
// through the cache: a column of 200 cells holding "0" is measured once. The pixel widths then go
// out in one BreitenGeben pass with no column hidden. Precondition: m_textBreiten has one entry
// per column, as SpaltenAnzahlSetzen keeps it.
void Gitter::AlleBreitenAnpassen() {
    if (m_aufschub > 0)
        return;
    QHash<QString, int> bedarf;
    for (int spalte = 0; spalte < columnCount(); ++spalte) {
        int breiteste = 0;
        for (int zeile = 0; zeile < rowCount(); ++zeile) {
            const QString text = Text(zeile, spalte);
            auto gemessen = bedarf.constFind(text);
            if (gemessen == bedarf.constEnd())
                gemessen = bedarf.insert(text, Bedarf(text));
            breiteste = std::max(breiteste, *gemessen);
        }
        m_textBreiten[spalte] = breiteste;
    }
    std::vector<int> breiten(static_cast<std::size_t>(columnCount()));
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        breiten[spalte] = Pixel(SpaltenBreite(spalte));
    BreitenGeben(this, breiten, columnCount());
}

// A negative count becomes 0. The two overlays are made on the first positive count and kept
// afterwards; with a count of 0 later, KopfzeileLegen only hides them.
void Gitter::FesteSpaltenSetzen(int anzahl) {
    m_festeSpalten = std::max(anzahl, 0);
    if (m_festeSpalten > 0 && m_linke == nullptr) {
        m_linke = Ueberlagerung(QStringLiteral("FesteSpalten"));
        m_ecke = Ueberlagerung(QStringLiteral("Ecke"));
        // The held columns follow the rows up and down, and a wheel turned over them moves the rows.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_linke->verticalScrollBar(), &QScrollBar::setValue);
        connect(m_linke->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        // The corner stays above the held columns where both overlap the header row.
        m_ecke->raise();
    }
    KopfzeileLegen();
}

// Places the overlays over the viewport and copies the row heights and column widths into them. It
// does nothing under an Aufschub, before the header overlay exists, and hides the overlays when
// there is no row or no column. The held columns show only when they are fewer than all the
// columns: 2 held of 2 columns show no left overlay. The header and the corner show row 0 only,
// and the held-columns overlay shows every row. The header gets all the widths; the left overlays
// get only the first m_festeSpalten widths, and the rest are hidden.
void Gitter::KopfzeileLegen() {
    if (m_kopfzeile == nullptr || m_aufschub > 0)
        return;
    const bool zeigen = rowCount() > 0 && columnCount() > 0;
    const bool links = zeigen && m_linke != nullptr && m_festeSpalten > 0 && m_festeSpalten < columnCount();
    m_kopfzeile->setVisible(zeigen);
    if (m_linke != nullptr) {
        m_linke->setVisible(links);
        m_ecke->setVisible(links);
    }
    if (!zeigen)
        return;
    const QRect bereich = viewport()->geometry();
    int linksBreite = 0;
    for (int spalte = 0; spalte < std::min(m_festeSpalten, columnCount()); ++spalte)
        linksBreite += columnWidth(spalte);
    std::vector<int> breiten(static_cast<std::size_t>(columnCount()));
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        breiten[spalte] = columnWidth(spalte);
    for (QTableView* ansicht : {m_kopfzeile, m_linke, m_ecke}) {
        if (ansicht == nullptr)
            continue;
        const bool nurKopf = ansicht != m_linke;
        for (int zeile = 0; zeile < rowCount(); ++zeile) {
            ansicht->setRowHidden(zeile, nurKopf && zeile > 0);
            ansicht->setRowHeight(zeile, rowHeight(zeile));
        }
        BreitenGeben(ansicht, breiten, ansicht == m_kopfzeile ? columnCount() : m_festeSpalten);
        ansicht->viewport()->update();
    }
    // Coordinates are the grid's own, as the overlays are its children. The header is one fixed
    // row tall across the viewport.
    m_kopfzeile->setGeometry(bereich.left(), bereich.top(), bereich.width(), rowHeight(0));
    m_kopfzeile->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (links) {
        // The held width is capped at the viewport: columns of 80 + 60 = 140 pixels in a 120-pixel
        // viewport give a 120-pixel overlay.
        m_linke->setGeometry(bereich.left(), bereich.top(), std::min(linksBreite, bereich.width()), bereich.height());
        m_linke->verticalScrollBar()->setValue(verticalScrollBar()->value());
        m_ecke->setGeometry(bereich.left(), bereich.top(), std::min(linksBreite, bereich.width()), rowHeight(0));
        m_linke->raise();
        m_ecke->raise();
    }
}

// Counts the text lines the header texts need (none when there are no rows) and sets the row
// heights again only when that count changes.
void Gitter::KopfZeilenPruefen() {
    if (m_aufschub > 0)
        return;
    QStringList kopf;
    for (int spalte = 0; rowCount() > 0 && spalte < columnCount(); ++spalte)
        kopf.append(Text(0, spalte));
    const int zeilen = Zellbild::KopfZeilen(kopf);
    if (zeilen == m_kopfZeilen)
        return;
    m_kopfZeilen = zeilen;
    ZeilenHoehenSetzen();
}

// A move that would land on row 0 goes to row 1 in the same column. With the header as the only
// row, the cursor stays there.
QModelIndex Gitter::moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) {
    // The keys move among the data rows; the fixed row stands over them and holds no cursor.
    QModelIndex ziel = QTableWidget::moveCursor(aktion, mod);
    if (ziel.isValid() && ziel.row() == 0 && rowCount() > 1)
        ziel = model()->index(1, ziel.column());
    return ziel;
}

void Gitter::focusInEvent(QFocusEvent* ereignis) {
    QTableWidget::focusInEvent(ereignis);
    // The cell kept aside comes back before a reader is told of the grid's focus, which it reads
    // with its focused cell, as when the cell had stayed; a report of the cell on its own first would
    // be taken over by the grid's and not read.
    const QModelIndex beiseite = m_beiseite;
    m_beiseite = QPersistentModelIndex();
    const OhneLeser still;
    if (beiseite.isValid())
        selectionModel()->setCurrentIndex(beiseite, QItemSelectionModel::NoUpdate);
    // After a refill while unfocused, the returned cell may still be in the header row or missing;
    // this puts it into a data row.
    CursorInDatenzeile();
}

void Gitter::focusOutEvent(QFocusEvent* ereignis) {
    QTableWidget::focusOutEvent(ereignis);
    // Losing focus puts the keys' cell aside, so the focus frame disappears; focusInEvent brings
    // it back.
    TastenzelleBeiseite();
}

// Runs both on focus loss and on any change of the current cell. It acts only while the grid lacks
// focus and a cell is current.
void Gitter::TastenzelleBeiseite() {
    const QModelIndex aktuell = currentIndex();
    if (hasFocus() || !aktuell.isValid())
        return;
    m_beiseite = aktuell;
    selectionModel()->clearCurrentIndex();
}

// The kept cell is a persistent index, so it follows rows that Qt moves or inserts while the grid
// has no focus.
QModelIndex Gitter::Tastenzelle() const {
    return currentIndex().isValid() ? currentIndex() : QModelIndex(m_beiseite);
}

// An index outside the grid is ignored. With focus the cell becomes current; without it the cell
// is only stored until focus returns.
void Gitter::TastenzelleSetzen(int zeile, int spalte) {
    const QModelIndex zelle = model()->index(zeile, spalte);
    if (!zelle.isValid())
        return;
    if (hasFocus())
        setCurrentIndex(zelle);
    else
        m_beiseite = zelle;
}

// With 5 rows, a keys' cell at (0, 3) moves to (1, 3), and no cell at all becomes (1, 0). A grid
// with only the header row is left alone.
void Gitter::CursorInDatenzeile() {
    // The keys' cell stands in a data row, also after the rows were filled anew.
    const QModelIndex aktuell = Tastenzelle();
    if (rowCount() > 1 && columnCount() > 0 && (!aktuell.isValid() || aktuell.row() == 0))
        TastenzelleSetzen(1, aktuell.isValid() ? aktuell.column() : 0);
}

// Gives scrollTo (and anything else asking) the place where a cell actually appears. A header cell
// always sits at top 0. A held column sits at the sum of the widths before it: with widths 80 and
// 60, column 2 starts at 140.
QRect Gitter::visualRect(const QModelIndex& index) const {
    QRect rechteck = QTableWidget::visualRect(index);
    if (!index.isValid() || rechteck.isEmpty())
        return rechteck;
    // A cell of the fixed row or of a held column stands where its overlay shows it.
    if (index.row() == 0 && m_kopfzeile != nullptr && !m_kopfzeile->isHidden())
        rechteck.moveTop(0);
    if (index.column() < m_festeSpalten && m_linke != nullptr && !m_linke->isHidden()) {
        int links = 0;
        for (int spalte = 0; spalte < index.column(); ++spalte)
            links += columnWidth(spalte);
        rechteck.moveLeft(links);
    }
    return rechteck;
}

void Gitter::scrollTo(const QModelIndex& index, ScrollHint hinweis) {
    // A held column is always in view: going to it leaves the other columns where they are.
    const int seitlich = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hinweis);
    if (index.isValid() && index.column() < m_festeSpalten && m_linke != nullptr && !m_linke->isHidden())
        horizontalScrollBar()->setValue(seitlich);
    if (!index.isValid() || m_kopfzeile == nullptr || !m_kopfzeile->isVisible())
        return;
    // A column scrolled to the left would lie under the held columns: it comes out right of them.
    if (m_linke != nullptr && m_linke->isVisible() && index.column() >= m_festeSpalten) {
        // If the held columns are 140 pixels wide and the cell starts at 100, the view scrolls 40
        // pixels back so the cell starts at 140.
        const int unter = m_linke->width() - visualRect(index).left();
        if (unter > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - unter);
    }
    // A row scrolled to the top would lie under the fixed row: it comes down below it.
    const int verdeckt = rowHeight(0) - visualRect(index).top();
    if (index.row() == 0)
        verticalScrollBar()->setValue(0);
    else if (verdeckt > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - verdeckt);
}

// The overlays follow the viewport's new size.
void Gitter::resizeEvent(QResizeEvent* ereignis) {
    QTableWidget::resizeEvent(ereignis);
    KopfzeileLegen();
}

// Keeps the overlays aligned however the scrolling came about (bars, wheel, keys or code).
// m_kopfzeile always exists after construction.
void Gitter::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    m_kopfzeile->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (m_linke != nullptr)
        m_linke->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// A negative count becomes 0. Only shrinking remeasures widths, since a removed row may have held
// a column's widest text; new rows are empty. The stored current row is clamped to the last row,
// or to 0 when there are none.
void Gitter::ZeilenAnzahlSetzen(int anzahl) {
    const int alt = rowCount();
    setRowCount(std::max(anzahl, 0));
    if (rowCount() < alt) {
        for (int spalte = 0; spalte < columnCount(); ++spalte)
            BreiteAnpassen(spalte);
    }
    KopfZeilenPruefen();
    KopfzeileLegen();
    m_zeile = std::min(m_zeile, std::max(rowCount() - 1, 0));
}

void Gitter::SpaltenAnzahlSetzen(int anzahl) {
    const int alt = columnCount();
    anzahl = std::max(anzahl, 0);
    setColumnCount(anzahl);
    // Every per-column vector is resized with the column count so that indexing by column stays
    // valid. New columns start at 960 twips with general alignment.
    m_breiten.resize(anzahl, StandardBreite);
    m_textBreiten.resize(anzahl, 0);
    m_festeAusrichtung.resize(anzahl, Ausrichtung::Allgemein);
    m_spaltenAusrichtung.resize(anzahl, Ausrichtung::Allgemein);
    for (int spalte = alt; spalte < anzahl; ++spalte) {
        // A column's caption for screen readers is its fixed cell's text, none while it has none.
        setHorizontalHeaderItem(spalte, new QTableWidgetItem(Text(0, spalte)));
        // Under an Aufschub this is skipped and done at its end.
        BreiteAnpassen(spalte);
    }
    m_spalte = std::min(m_spalte, std::max(anzahl - 1, 0));
}

// A cell that was never written has no item and reads as empty.
QString Gitter::Text(int zeile, int spalte) const {
    const QTableWidgetItem* zelle = item(zeile, spalte);
    return zelle != nullptr ? zelle->text() : QString();
}

// Items are made on demand, only enabled (not selectable or editable). Coordinates outside the
// grid give nullptr, which every caller checks.
QTableWidgetItem* Gitter::Zelle(int zeile, int spalte) {
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount())
        return nullptr;
    QTableWidgetItem* zelle = item(zeile, spalte);
    if (zelle == nullptr) {
        zelle = new QTableWidgetItem;
        zelle->setFlags(Qt::ItemIsEnabled);
        setItem(zeile, spalte, zelle);
    }
    return zelle;
}

void Gitter::TextSetzen(int zeile, int spalte, const QString& text) {
    QTableWidgetItem* zelle = Zelle(zeile, spalte);
    if (zelle == nullptr)
        return;
    // The old text's need is measured before it is overwritten; it tells whether the overwritten
    // cell was the column's widest.
    const int alt = m_aufschub > 0 ? 0 : Bedarf(zelle->text());
    zelle->setText(text);
    // The fixed row's texts are the column captions a screen reader gives with each cell.
    if (zeile == 0) {
        QTableWidgetItem* kopf = horizontalHeaderItem(spalte);
        if (kopf == nullptr) {
            kopf = new QTableWidgetItem;
            setHorizontalHeaderItem(spalte, kopf);
        }
        kopf->setText(text);
    }
    if (m_aufschub > 0)
        return;
    const int neu = Bedarf(text);
    // The column is remeasured only when it must be. With a text width of 500: a new text of 600
    // widens it; an old 500 replaced by 300 remeasures, because another cell may now be widest; an
    // old 200 replaced by 300 changes nothing.
    if (neu > m_textBreiten[spalte] || (alt >= m_textBreiten[spalte] && neu < alt))
        BreiteAnpassen(spalte);
    if (zeile == 0)
        KopfZeilenPruefen();
}

// The need is in twips, as it is compared with the twip widths in SpaltenBreite.
int Gitter::Bedarf(const QString& text) const {
    return Zellbild::Bedarf(font(), fontMetrics(), logicalDpiX(), text);
}

// Scans the whole column, in time proportional to its rows, and then moves the overlays to the new
// width.
void Gitter::BreiteAnpassen(int spalte) {
    if (m_aufschub > 0)
        return;
    int bedarf = 0;
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        bedarf = std::max(bedarf, Bedarf(Text(zeile, spalte)));
    m_textBreiten[spalte] = bedarf;
    setColumnWidth(spalte, Pixel(SpaltenBreite(spalte)));
    KopfzeileLegen();
}

// An invalid colour removes the mark, so the cell paints in the data colour again.
void Gitter::ZelleMarkieren(int zeile, int spalte, const QColor& hintergrund) {
    if (QTableWidgetItem* zelle = Zelle(zeile, spalte))
        zelle->setData(MarkierungRolle, hintergrund.isValid() ? QVariant(hintergrund) : QVariant());
}

QColor Gitter::Markierung(int zeile, int spalte) const {
    const QTableWidgetItem* zelle = item(zeile, spalte);
    return zelle != nullptr ? zelle->data(MarkierungRolle).value<QColor>() : QColor();
}

// This position is separate from the keys' cell; Sortieren and AlsTabelle use it. In a 5×3 grid,
// (10, -1) becomes (4, 0).
void Gitter::AktuelleZelleSetzen(int zeile, int spalte) {
    m_zeile = std::clamp(zeile, 0, std::max(rowCount() - 1, 0));
    m_spalte = std::clamp(spalte, 0, std::max(columnCount() - 1, 0));
}

void Gitter::SpaltenBreiteSetzen(int spalte, int twips) {
    if (spalte < 0 || spalte >= columnCount())
        return;
    // The set width is a minimum. The column shows the larger of it and its text width, so 500
    // twips set with text needing 800 shows 800. Negative values become 0.
    m_breiten[spalte] = std::max(twips, 0);
    // Under an Aufschub the widths are given once, at its end.
    if (m_aufschub > 0)
        return;
    setColumnWidth(spalte, Pixel(SpaltenBreite(spalte)));
    KopfzeileLegen();
}

// A column outside the grid has width 0.
int Gitter::SpaltenBreite(int spalte) const {
    return spalte >= 0 && spalte < columnCount() ? std::max(m_breiten[spalte], m_textBreiten[spalte]) : 0;
}

int Gitter::ZeilenHoeheTwips() const {
    return Zellbild::ZeilenHoeheTwips(font());
}

// The default size gives rows made later the data row height until the next call.
void Gitter::ZeilenHoehenSetzen() {
    verticalHeader()->setDefaultSectionSize(Pixel(ZeilenHoeheTwips()));
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        setRowHeight(zeile, Pixel(zeile == 0 ? KopfHoeheTwips() : ZeilenHoeheTwips()));
    KopfzeileLegen();
}

void Gitter::changeEvent(QEvent* ereignis) {
    QTableWidget::changeEvent(ereignis);
    // Both heights and text widths derive from the font, so both are recomputed.
    if (ereignis->type() == QEvent::FontChange) {
        ZeilenHoehenSetzen();
        for (int spalte = 0; spalte < columnCount(); ++spalte)
            BreiteAnpassen(spalte);
    }
}

void Gitter::FesteAusrichtungSetzen(int spalte, Ausrichtung ausrichtung) {
    if (spalte < 0 || spalte >= columnCount())
        return;
    m_festeAusrichtung[spalte] = ausrichtung;
    viewport()->update();
    // Header cells are seen through the overlay, so it is repainted as well as the grid.
    m_kopfzeile->viewport()->update();
}

void Gitter::SpaltenAusrichtungSetzen(int spalte, Ausrichtung ausrichtung) {
    if (spalte < 0 || spalte >= columnCount())
        return;
    m_spaltenAusrichtung[spalte] = ausrichtung;
    viewport()->update();
}

void Gitter::ZellenAusrichtungSetzen(int zeile, int spalte, Ausrichtung ausrichtung) {
    if (QTableWidgetItem* zelle = Zelle(zeile, spalte))
        zelle->setData(AusrichtungRolle, static_cast<int>(ausrichtung));
}

// The cell's own alignment comes first, then the column's alignment for fixed or data cells, and
// Allgemein for a cell outside the grid. The text also goes to Zellbild::Flaggen, which makes the
// final flags.
Qt::Alignment Gitter::Ausrichtungsflaggen(int zeile, int spalte) const {
    Ausrichtung ausrichtung = Ausrichtung::Allgemein;
    const QTableWidgetItem* zelle = item(zeile, spalte);
    if (zelle != nullptr && zelle->data(AusrichtungRolle).isValid())
        ausrichtung = static_cast<Ausrichtung>(zelle->data(AusrichtungRolle).toInt());
    else if (spalte >= 0 && spalte < columnCount())
        ausrichtung = IstFest(zeile, spalte) ? m_festeAusrichtung[spalte] : m_spaltenAusrichtung[spalte];
    return Zellbild::Flaggen(ausrichtung, zelle != nullptr ? zelle->text() : QString());
}

void Gitter::FesteFarbeSetzen(const QColor& farbe) {
    m_festeFarbe = farbe;
    viewport()->update();
    m_kopfzeile->viewport()->update();
}

void Gitter::Sortieren(int endSpalte, Sortierung art) {
    const int zeilen = rowCount();
    const int spalten = columnCount();
    // Only data rows 1 and up are sorted, and row 0 stays. With fewer than two data rows, nothing
    // happens.
    if (zeilen <= 2 || spalten == 0)
        return;
    // The key columns run from the stored current column to endSpalte in either order, clamped to
    // the grid.
    const int von = std::clamp(std::min(m_spalte, endSpalte), 0, spalten - 1);
    const int bis = std::clamp(std::max(m_spalte, endSpalte), 0, spalten - 1);

    std::vector<int> reihenfolge(zeilen - 1);
    std::iota(reihenfolge.begin(), reihenfolge.end(), 1);
    // Columns are compared left to right until one differs. For NumerischAbsteigend, non-numbers
    // count as 0 and larger values come first. Otherwise two numbers compare ascending by value
    // ("9" before "10"), and anything else compares as text without case. Rows equal in every key
    // column keep their order through the stable sort.
    auto vorher = [&](int a, int b) {
        for (int spalte = von; spalte <= bis; ++spalte) {
            const QString textA = Text(a, spalte);
            const QString textB = Text(b, spalte);
            if (art == Sortierung::NumerischAbsteigend) {
                const double wertA = ZahlOderNull(textA);
                const double wertB = ZahlOderNull(textB);
                if (wertA != wertB)
                    return wertA > wertB;
                continue;
            }
            double wertA = 0;
            double wertB = 0;
            if (Zellbild::AlsZahl(textA, &wertA) && Zellbild::AlsZahl(textB, &wertB)) {
                if (wertA != wertB)
                    return wertA < wertB;
                continue;
            }
            const int vergleich = textA.compare(textB, Qt::CaseInsensitive);
            if (vergleich != 0)
                return vergleich < 0;
        }
        return false;
    };
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), vorher);

    // Every sorted row is taken out before any is put back, since taking leaves its cells empty.
    // The items move as they are, so marks and alignments travel with their rows.
    std::vector<std::vector<QTableWidgetItem*>> reihen;
    reihen.reserve(reihenfolge.size());
    for (int zeile : reihenfolge) {
        std::vector<QTableWidgetItem*> reihe(spalten);
        for (int spalte = 0; spalte < spalten; ++spalte)
            reihe[spalte] = takeItem(zeile, spalte);
        reihen.push_back(std::move(reihe));
    }
    for (int i = 0; i < static_cast<int>(reihen.size()); ++i)
        for (int spalte = 0; spalte < spalten; ++spalte)
            if (reihen[i][spalte] != nullptr)
                setItem(i + 1, spalte, reihen[i][spalte]);
}

// 960 twips are 64 pixels at 96 dpi and 80 at 120 dpi.
int Gitter::Pixel(int twips) const {
    return qRound(twips * logicalDpiX() / 1440.0);
}

// The pixel size that shows every cell without scrolling: the column widths, plus the header row
// and the data rows rounded as ZeilenHoehenSetzen rounds them, plus the frame on both sides.
QSize Gitter::GanzeGroesse() const {
    int breite = 0;
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        breite += columnWidth(spalte);
    const int hoehe = rowCount() > 0 ? Pixel(KopfHoeheTwips()) + (rowCount() - 1) * Pixel(ZeilenHoeheTwips()) : 0;
    return {breite + 2 * frameWidth(), hoehe + 2 * frameWidth()};
}

// The same size in twips, taken from the twip widths rather than the pixels, so a printed size
// does not depend on screen rounding. With 3 rows, a header of 500 and rows of 300, the height is
// 500 + 2 × 300 = 1100.
QSizeF Gitter::GroesseTwips() const {
    double breite = 0;
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        breite += SpaltenBreite(spalte);
    return {breite,
            rowCount() > 0 ? static_cast<double>(KopfHoeheTwips()) + (rowCount() - 1.0) * ZeilenHoeheTwips() : 0.0};
}

void Gitter::ZelleMalen(QPainter& maler, const QRectF& rechteck, int zeile, int spalte, double geraeteProTwip) const {
    const QColor markierung = Markierung(zeile, spalte);
    // Fixed cells always take the fixed colour. Data cells take their mark, or else the data
    // colour, and are told whether a mark is present.
    Zellbild::Malen(maler, rechteck, zeile, Text(zeile, spalte), Ausrichtungsflaggen(zeile, spalte),
                    IstFest(zeile, spalte) ? m_festeFarbe
                    : markierung.isValid() ? markierung
                                           : Zellbild::DatenFarbe,
                    font(), markierung.isValid(), geraeteProTwip);
}

// Lays out the grid in twips from the top-left corner for a page. Every cell is painted through
// ZelleMalen, without the screen's focus frame.
void Gitter::Zeichnen(QPainter& maler, QPointF obenLinks, double geraeteProTwip) const {
    std::vector<int> breiten(columnCount());
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        breiten[spalte] = SpaltenBreite(spalte);
    Zellbild::Raster(maler, obenLinks, geraeteProTwip, breiten, rowCount(), KopfHoeheTwips(), ZeilenHoeheTwips(),
                     [&](const QRectF& rechteck, int zeile, int spalte) {
                         ZelleMalen(maler, rechteck, zeile, spalte, geraeteProTwip);
                     });
}

// Saves the set widths (not the measured text widths), the column and cell alignments, the texts
// and the stored current cell. Marks are not part of it, and TabelleZeigen clears them.
Tabellendaten Gitter::AlsTabelle() const {
    Tabellendaten tabelle = Tabellendaten::Leer(rowCount(), columnCount());
    for (int spalte = 0; spalte < columnCount(); ++spalte)
        tabelle.Spalten[spalte] = {m_breiten[spalte], m_festeAusrichtung[spalte], m_spaltenAusrichtung[spalte]};
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            Tabellenzelle& zelle = tabelle.Zeilen[zeile][spalte];
            zelle.Text = Text(zeile, spalte);
            const QTableWidgetItem* eintrag = item(zeile, spalte);
            if (eintrag != nullptr && eintrag->data(AusrichtungRolle).isValid())
                zelle.Ausrichtung = static_cast<Ausrichtung>(eintrag->data(AusrichtungRolle).toInt());
        }
    }
    tabelle.AktuelleZeile = m_zeile;
    tabelle.AktuelleSpalte = m_spalte;
    return tabelle;
}

void Gitter::TabelleZeigen(const Tabellendaten& tabelle) {
    // Columns come before rows so the per-column vectors are sized, and the rows before the texts,
    // since Zelle refuses cells outside the grid.
    SpaltenAnzahlSetzen(tabelle.SpaltenAnzahl());
    ZeilenAnzahlSetzen(tabelle.ZeilenAnzahl());
    for (int spalte = 0; spalte < tabelle.SpaltenAnzahl(); ++spalte) {
        const Tabellenspalte& art = tabelle.Spalten[spalte];
        SpaltenBreiteSetzen(spalte, art.Breite);
        FesteAusrichtungSetzen(spalte, art.Fest);
        SpaltenAusrichtungSetzen(spalte, art.Daten);
    }
    for (int zeile = 0; zeile < tabelle.ZeilenAnzahl(); ++zeile) {
        for (int spalte = 0; spalte < tabelle.SpaltenAnzahl(); ++spalte) {
            const Tabellenzelle& zelle = tabelle.Zeilen[zeile][spalte];
            TextSetzen(zeile, spalte, zelle.Text);
            // Every cell as the table has it: no alignment or mark of an earlier filling stays.
            if (QTableWidgetItem* eintrag = Zelle(zeile, spalte)) {
                eintrag->setData(AusrichtungRolle,
                                 zelle.Ausrichtung ? QVariant(static_cast<int>(*zelle.Ausrichtung)) : QVariant());
                eintrag->setData(MarkierungRolle, QVariant());
            }
        }
    }
    // Restores the stored current cell after the rows exist, so the clamping keeps the saved
    // values.
    AktuelleZelleSetzen(tabelle.AktuelleZeile, tabelle.AktuelleSpalte);
}
