#pragma once

#include "core/history/Klienten.h"
#include "core/record/Datum.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

// The persons of a client list as a table: one row per person, the overview's columns. It reads
// the persons' fields and holds no copy of them; the list it is given must live as long as it is
// shown. Filled in time proportional to the persons; the view asks only for the cells it draws.
class KlientenModell final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte { Name, Geburtstag, Tests, ErsterTest, LetzterTest, Unlesbar, Spalten };

    explicit KlientenModell(QObject* parent = nullptr);

    // Shows these persons (nullptr: none). The sort keys of the names are made here, once.
    void Setzen(const std::vector<Klienten::Person>* personen);
    const Klienten::Person& Person(int zeile) const { return (*m_personen)[static_cast<std::size_t>(zeile)]; }

    // The text of a cell: "Anna Berger", "12.11.1986" or "ohne Geburtstag", numbers, short dates.
    static QString Text(const Klienten::Person& person, int spalte);
    static QString Kopf(int spalte);

    // The order of two rows by a column: < 0, 0, > 0. Names by last name, then first name (letter
    // case ignored, numbers in names by value), then birthday; birthdays, dates and counts by value
    // (no birthday before every birthday).
    int Vergleichen(int links, int rechts, int spalte) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<Klienten::Person>* m_personen = nullptr;
    std::vector<QCollatorSortKey> m_nachnamen;
    std::vector<QCollatorSortKey> m_vornamen;
};

// What the overview shows of the model, and in which order: the persons whose name ("Anna Berger"
// or "Berger, Anna") or birthday text contains the filter (letter case ignored), in the retention
// view only those whose newest test is older than the years chosen; sorted by any column
// (KlientenModell::Vergleichen, rows of equal value in the list's order).
class KlientenAuswahl final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit KlientenAuswahl(QObject* parent = nullptr);

    // `jahre` 0: no retention view. Applies at once.
    void Setzen(const QString& filter, int jahre, Datum heute);

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;

private:
    QString m_filter;
    int m_jahre = 0;
    Datum m_heute = 0;
};
