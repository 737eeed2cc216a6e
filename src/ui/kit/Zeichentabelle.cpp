/*
 * Shows screen readers a label that draws a table with characters as a real table. Anmelden stores
 * the label's cells and line numbers in a static hash and installs a factory once. When the
 * accessibility framework asks for that label, the factory builds a Tabelle from a copy of the
 * stored data. Tabelle makes a Zelle for a row and column only when one is asked for, registers it
 * and keeps its id, so later requests get the same object; its destructor deletes them all. A
 * cell's screen rectangle is worked out from the label's current text, font metrics and the
 * positions of "|". The stored data goes when the label is destroyed.
 */
#include "ui/kit/Zeichentabelle.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace Zeichentabelle {

namespace {

// Zellen and Zeilen run in parallel: entry 0 of each is the captions, entry n the n-th row (row
// n-1 to the interfaces).
struct Daten {
    QList<QStringList> Zellen; // captions, then rows
    QList<int> Zeilen;         // the label's line of each
};

// The tables given, by their labels.
QHash<const QObject*, Daten>& Angemeldet() {
    // A function-local static, made on first use, so no registration depends on the order in which
    // statics are initialised.
    static QHash<const QObject*, Daten> tabellen;
    return tabellen;
}

class Tabelle;

// One cell, or a column's caption (row -1).
class Zelle final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps a plain pointer to its table; it lives only as long as the table, whose
    // destructor deletes every cell it registered.
    Zelle(Tabelle* tabelle, int zeile, int spalte) : m_tabelle(tabelle), m_zeile(zeile), m_spalte(spalte) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    // Row -1 marks a column caption, so captions and body cells are told apart by role alone.
    QAccessible::Role role() const override { return m_zeile < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.readOnly = true;
        return zustand;
    }
    // Only the table-cell interface is offered; any other interface type yields nullptr.
    void* interface_cast(QAccessible::InterfaceType art) override {
        return art == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_spalte; }
    int rowIndex() const override { return m_zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    Tabelle* m_tabelle;
    int m_zeile;
    int m_spalte;
};

class Tabelle final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Takes its own copy of the data, so later changes to the registered hash do not reach an
    // interface that already exists.
    Tabelle(QLabel* label, Daten daten) : QAccessibleWidget(label, QAccessible::Table), m_daten(std::move(daten)) {}
    // Deletes, through the framework and by their ids, the cells that ZelleHolen registered.
    ~Tabelle() override {
        for (QAccessible::Id id : std::as_const(m_zellen))
            QAccessible::deleteAccessibleInterface(id);
    }

    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    // A cell's text, row -1 the captions.
    QString Text(int zeile, int spalte) const {
        // Shifts by one so that row -1 reads the captions at index 0; a row or column out of range
        // gives an empty list or string, so the text is empty.
        const QStringList& reihe = m_daten.Zellen.value(zeile + 1);
        return reihe.value(spalte).trimmed();
    }
    // Where a cell is drawn, in the label's coordinates.
    QRect Feld(int zeile, int spalte) const {
        const QLabel* label = Label();
        const QStringList linien = label->text().split(QLatin1Char('\n'));
        // A row with no line number, or a line beyond the label's text, has no rectangle; callers
        // treat the null rectangle as "not drawn".
        const int linie = m_daten.Zeilen.value(zeile + 1, -1);
        if (linie < 0 || linie >= linien.size())
            return {};
        const QString text = linien[linie];
        // The cell lies between the column's "|" and the next one.
        qsizetype anfang = -1;
        // Finds the (spalte+1)-th "|". For the line "| A | B |" and column 1, it finds index 0,
        // then index 4; ende is then index 8.
        for (int i = 0; i <= spalte; ++i) {
            anfang = text.indexOf(QLatin1Char('|'), anfang + 1);
            if (anfang < 0)
                return {};
        }
        const qsizetype ende = text.indexOf(QLatin1Char('|'), anfang + 1);
        if (ende < 0)
            return {};
        const QFontMetrics masse = label->fontMetrics();
        const QRect inhalt = label->contentsRect();
        const int hoehe = masse.lineSpacing();
        // The left part includes the opening "|", so the box starts just after it and ends where
        // the closing "|" begins.
        const int links = masse.horizontalAdvance(text.left(anfang + 1));
        const int rechts = masse.horizontalAdvance(text.left(ende));
        // Each label line is one line spacing high, so the box's top is the line number times that
        // height below the content's top.
        return {inhalt.left() + links, inhalt.top() + linie * hoehe, rechts - links, hoehe};
    }

    // Accepts row -1 for captions, but no row or column past the data; anything else gives
    // nullptr.
    QAccessibleInterface* ZelleHolen(int zeile, int spalte) const {
        if (zeile < -1 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount())
            return nullptr;
        // The key is unique for each cell, captions included. With 3 columns, caption 2 gets key 2
        // and row 0, column 0 gets key 3.
        const int schluessel = (zeile + 1) * columnCount() + spalte;
        auto gefunden = m_zellen.constFind(schluessel);
        if (gefunden != m_zellen.constEnd())
            return QAccessible::accessibleInterface(*gefunden);
        auto* zelle = new Zelle(const_cast<Tabelle*>(this), zeile, spalte);
        // The id is kept instead of the pointer, and the interface is looked up again by that id
        // on later requests.
        m_zellen.insert(schluessel, QAccessible::registerAccessibleInterface(zelle));
        return zelle;
    }

    // QAccessibleInterface
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        // Children cover the body cells only, row by row. With 3 columns, index 4 is row 1, column
        // 1. With no columns there are no children.
        return columnCount() > 0 && index >= 0 ? ZelleHolen(index / columnCount(), index % columnCount()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // Captions have the ColumnHeader role, so they are never reported as children.
        if (kind == nullptr || kind->role() != QAccessible::Cell)
            return -1;
        const auto* zelle = static_cast<const Zelle*>(kind);
        return zelle->table() == this ? zelle->rowIndex() * columnCount() + zelle->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The framework gives screen coordinates; the label's cell boxes are in its own
        // coordinates, so the point is mapped first. Captions are not searched.
        const QPoint ort = Label()->mapFromGlobal(QPoint(x, y));
        for (int z = 0; z < rowCount(); ++z)
            for (int s = 0; s < columnCount(); ++s)
                if (Feld(z, s).contains(ort))
                    return ZelleHolen(z, s);
        return nullptr;
    }
    QString text(QAccessible::Text art) const override {
        // The label's accessible name is the table's name; if it is empty, the name is an empty
        // string.
        if (art == QAccessible::Name && !Label()->accessibleName().isEmpty())
            return Label()->accessibleName();
        return art == QAccessible::Description ? Label()->accessibleDescription() : QString();
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override {
        // Captions are reached through columnHeaderCells and columnDescription, not through
        // cellAt.
        return zeile >= 0 ? ZelleHolen(zeile, spalte) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int spalte) const override { return Text(-1, spalte); }
    int columnCount() const override {
        // The number of captions sets the column count.
        return m_daten.Zellen.isEmpty() ? 0 : static_cast<int>(m_daten.Zellen.front().size());
    }
    QString rowDescription(int) const override { return {}; }
    // Every entry after the captions is a row; with no data, or captions only, there are 0 rows.
    int rowCount() const override { return std::max(static_cast<int>(m_daten.Zellen.size()) - 1, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    Daten m_daten;
    // Filled by the const lookups, hence mutable.
    mutable QHash<int, QAccessible::Id> m_zellen;
};

bool Zelle::isValid() const {
    // A cell is valid exactly as long as its table is.
    return m_tabelle->isValid();
}

QWindow* Zelle::window() const {
    return m_tabelle->window();
}

QAccessibleInterface* Zelle::parent() const {
    return m_tabelle;
}

QAccessibleInterface* Zelle::table() const {
    return m_tabelle;
}

QString Zelle::text(QAccessible::Text art) const {
    return art == QAccessible::Name ? m_tabelle->Text(m_zeile, m_spalte) : QString();
}

QRect Zelle::rect() const {
    const QRect feld = m_tabelle->Feld(m_zeile, m_spalte);
    // Moves the label-local box to screen coordinates; a cell with no box keeps a null rectangle.
    return feld.isNull() ? QRect() : feld.translated(m_tabelle->Label()->mapToGlobal(QPoint(0, 0)));
}

QList<QAccessibleInterface*> Zelle::columnHeaderCells() const {
    // A caption has no caption of its own.
    if (m_zeile < 0)
        return {};
    QAccessibleInterface* kopf = m_tabelle->ZelleHolen(-1, m_spalte);
    return kopf != nullptr ? QList<QAccessibleInterface*>{kopf} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    // For anything but a registered label the factory returns nullptr, so the framework builds its
    // usual interface.
    auto* label = qobject_cast<QLabel*>(objekt);
    if (label == nullptr)
        return nullptr;
    const auto daten = Angemeldet().constFind(label);
    return daten != Angemeldet().constEnd() ? new Tabelle(label, *daten) : nullptr;
}

} // namespace

void Anmelden(QLabel* label, const QList<QStringList>& zellen, const QList<int>& zeilen) {
    // The static's initialiser runs once, so the factory is installed only on the first
    // registration.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    // Connects only when the label is first registered, so registering it again adds no second
    // removal.
    if (!Angemeldet().contains(label))
        QObject::connect(label, &QObject::destroyed, [label] { Angemeldet().remove(label); });
    // A second registration replaces the label's data.
    Angemeldet().insert(label, Daten{zellen, zeilen});
    // An interface the toolkit made for the label before is dropped: the next one asked for is the
    // table.
    QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(label);
    // A Table interface that already exists is kept.
    if (bisher != nullptr && bisher->role() != QAccessible::Table)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
}

} // namespace Zeichentabelle
