#include "ui/screens/KlientenModell.h"

#include "core/history/Klientenliste.h"

#include <QCollator>

KlientenModell::KlientenModell(QObject* parent) : QAbstractTableModel(parent) {}

void KlientenModell::Setzen(const std::vector<Klienten::Person>* personen) {
    beginResetModel();
    m_personen = personen;
    m_nachnamen.clear();
    m_vornamen.clear();
    if (m_personen != nullptr) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        m_nachnamen.reserve(m_personen->size());
        m_vornamen.reserve(m_personen->size());
        for (const Klienten::Person& p : *m_personen) {
            m_nachnamen.push_back(collator.sortKey(p.Nachname.trimmed()));
            m_vornamen.push_back(collator.sortKey(p.Vorname.trimmed()));
        }
    }
    endResetModel();
}

namespace {

// The column of the client list's table (Klienten::Spalte) that a column of the window shows; the
// window's name column stands for first and last name together.
int TabellenSpalte(int spalte) {
    switch (spalte) {
    case KlientenModell::Geburtstag:
        return Klienten::SpGeburtstag;
    case KlientenModell::Tests:
        return Klienten::SpTests;
    case KlientenModell::ErsterTest:
        return Klienten::SpErsterTest;
    case KlientenModell::LetzterTest:
        return Klienten::SpLetzterTest;
    case KlientenModell::Unlesbar:
        return Klienten::SpUnlesbar;
    default:
        return -1;
    }
}

} // namespace

QString KlientenModell::Text(const Klienten::Person& p, int spalte) {
    if (spalte == Name)
        return p.Name();
    if (spalte == Geburtstag)
        return p.GeburtstagText();
    return Klienten::Zelle(p, TabellenSpalte(spalte));
}

QString KlientenModell::Kopf(int spalte) {
    static const QString Koepfe[Spalten] = {QStringLiteral("Name"),         QStringLiteral("Geburtstag"),
                                            QStringLiteral("Tests"),        QStringLiteral("Erster Test"),
                                            QStringLiteral("Letzter Test"), QStringLiteral("Unlesbar")};
    return spalte >= 0 && spalte < Spalten ? Koepfe[spalte] : QString();
}

int KlientenModell::Vergleichen(int links, int rechts, int spalte) const {
    const Klienten::Person& a = Person(links);
    const Klienten::Person& b = Person(rechts);
    if (spalte != Name)
        return Klienten::Vergleichen(a, b, TabellenSpalte(spalte));
    // The names by their sort keys, made once per fill.
    if (const int n = m_nachnamen[links].compare(m_nachnamen[rechts]); n != 0)
        return n;
    if (const int v = m_vornamen[links].compare(m_vornamen[rechts]); v != 0)
        return v;
    return Klienten::Vergleichen(a, b, Klienten::SpGeburtstag);
}

int KlientenModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_personen == nullptr ? 0 : static_cast<int>(m_personen->size());
}

int KlientenModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Spalten;
}

QVariant KlientenModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || m_personen == nullptr)
        return {};
    if (role == Qt::DisplayRole)
        return Text(Person(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && Klienten::RechtsBuendig(TabellenSpalte(index.column())))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant KlientenModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Kopf(section);
    // A click on another column's header sorts it ascending first, as its keyboard key does.
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder;
    return QAbstractTableModel::headerData(section, orientation, role);
}

KlientenAuswahl::KlientenAuswahl(QObject* parent) : QSortFilterProxyModel(parent) {}

void KlientenAuswahl::Setzen(const QString& filter, int jahre, Datum heute) {
    m_filter = filter.trimmed();
    m_jahre = jahre;
    m_heute = heute;
    // The whole mapping anew, in one pass over the rows and one sort: filtering row ranges in and
    // out one by one costs the square of the rows when the filter leaves every other one.
    invalidate();
}

bool KlientenAuswahl::filterAcceptsRow(int zeile, const QModelIndex&) const {
    const Klienten::Person& p = static_cast<const KlientenModell*>(sourceModel())->Person(zeile);
    if (m_jahre > 0 && !Klienten::AufbewahrungAbgelaufen(p, m_heute, m_jahre))
        return false;
    if (m_filter.isEmpty())
        return true;
    return p.Name().contains(m_filter, Qt::CaseInsensitive) ||
           (p.Nachname.trimmed() + QStringLiteral(", ") + p.Vorname.trimmed())
               .contains(m_filter, Qt::CaseInsensitive) ||
           p.GeburtstagText().contains(m_filter, Qt::CaseInsensitive);
}

bool KlientenAuswahl::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    // Rows of equal value compare equal: the sort keeps them in the list's order either way.
    return static_cast<const KlientenModell*>(sourceModel())->Vergleichen(links.row(), rechts.row(), links.column()) <
           0;
}
