/*
 * Lists the people found in one folder and runs the commands on the person chosen there. Reading
 * goes Lesen, Anzeigen, Fuellen: the folder is read into m_liste behind a progress window,
 * KlientenModell is pointed at its Personen, and the proxy KlientenAuswahl filters and sorts them
 * for the table. Fuellen chooses again the person chosen before, matched by name and birthday.
 * Zeigen reapplies the text filter and the retention filter, and StatusZeigen writes the counts.
 * Tabelle_Click enables the person buttons only while someone is chosen. Form_KeyDown sends Esc,
 * Enter, Ctrl+digit, the arrow keys and typed letters to the filter, the table or the commands.
 */
#include "ui/screens/frmKlienten.h"

#include "core/history/Klientenliste.h"
#include "core/history/Loeschen.h"
#include "core/record/Regional.h"
#include "core/results/Dateitor.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Befehlstabelle.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/Lesefortschritt.h"
#include "ui/screens/KlientenModell.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using F = frmKlienten;

// The commands, frame by frame. They act on the chosen person; letters typed go to the filter, so
// the commands have their Alt keys only.
const Befehl<frmKlienten> Befehle[] = {
    {&F::FramePerson, &F::KeyVerlauf, "KeyVerlauf", "&Verlauf", "Alle Tests der Person vergleichen [Enter]",
     &F::KeyVerlauf_Click},
    {&F::FramePerson, &F::KeyErgebnis, "KeyErgebnis", "&Ergebnis", "Das Ergebnis des neuesten Tests zeigen",
     &F::KeyErgebnis_Click},
    {&F::FramePerson, &F::KeyAuskunft, "KeyAuskunft", "A&uskunft",
     "Auskunft über die Daten der Person (PDF oder Drucker)", &F::KeyAuskunft_Click},
    {&F::FramePerson, &F::KeyGruende, "KeyGruende", "&Gründe", "Warum Dateien der Person nicht gelesen werden konnten",
     &F::KeyGruende_Click},
    {&F::FramePerson, &F::KeyLöschen, "KeyLöschen", "&Löschen", "Alle Dateien der Person endgültig löschen",
     &F::KeyLöschen_Click},
    {&F::FrameSteuerung, &F::KeyExportieren, "KeyExportieren", "E&xportieren",
     "Die Liste, wie sie gezeigt wird, als CSV-Datei für eine Tabellenkalkulation speichern", &F::KeyExportieren_Click},
    {&F::FrameSteuerung, &F::KeyNeuLesen, "KeyNeuLesen", "&Neu lesen", "Den Ordner neu lesen", &F::KeyNeuLesen_Click},
    {&F::FrameSteuerung, &F::KeySchliessen, "KeySchliessen", "S&chließen", "Das Fenster schließen [Esc]",
     &F::KeySchliessen_Click},
};

// "1 Datei", "2 Dateien".
QString Anzahl(int n, const QString& eins, const QString& mehr) {
    // One takes the singular word; any other count, zero included, takes the plural: 1 gives "1
    // Datei", 0 gives "0 Dateien", 3 gives "3 Dateien".
    return n == 1 ? QStringLiteral("1 ") + eins : QString::number(n) + QLatin1Char(' ') + mehr;
}

// The verb that goes with a count: "konnte" for one, "konnten" for more.
QString Verb(int n, const QString& eins, const QString& mehr) {
    // Zero counts as more than one here, as in Anzahl.
    return n == 1 ? eins : mehr;
}

} // namespace

frmKlienten::frmKlienten() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmKlienten"));
    setWindowTitle(QStringLiteral("Klienten"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());
    // Reads the status line, sort order and deletion counts aloud to screen readers.
    m_ansage = new Ansage(this);

    Filter = Bausatz::Eingabefeld(
        QStringLiteral("Filter"), {},
        QStringLiteral("Nur Personen zeigen, deren Name oder Geburtstag dies enthält (Esc leert das Feld)"), this);
    Filter->setAccessibleName(QStringLiteral("Suchen"));
    Filter->setClearButtonEnabled(true);
    LblFilter = Bausatz::Beschriftung(QStringLiteral("LblFilter"), QStringLiteral("&Suchen"), this);
    // The buddy lets Alt+S put the focus into the filter.
    LblFilter->setBuddy(Filter);

    m_modell = new KlientenModell(this);
    m_auswahl = new KlientenAuswahl(this);
    // The table shows the proxy, so its rows must go through mapToSource before they can index
    // m_liste.Personen, and through mapFromSource the other way.
    m_auswahl->setSourceModel(m_modell);
    Tabelle = new QTableView(this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setModel(m_auswahl);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of moving from cell to cell.
    Tabelle->setTabKeyNavigation(false);
    Tabelle->setWordWrap(false);
    Tabelle->verticalHeader()->hide();
    // Every row as high as every other: nothing is measured per row.
    Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The name takes the room left; the other columns get their widths once per fill
    // (SpaltenBreiten), never by measuring cells as they are set.
    QHeaderView* kopf = Tabelle->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionResizeMode(KlientenModell::Name, QHeaderView::Stretch);
    kopf->setSortIndicatorShown(true);
    kopf->setToolTip(
        QStringLiteral("Ein Klick sortiert nach der Spalte, noch ein Klick umgekehrt [Strg+1 bis Strg+6]"));
    Tabelle->setSortingEnabled(true);
    // The list starts sorted by name, ascending; Sortieren and the header reverse it from there.
    Tabelle->sortByColumn(KlientenModell::Name, Qt::AscendingOrder);
    Tabelle->setToolTip(QStringLiteral("Enter oder Doppelklick zeigt den Verlauf der Person; Strg+1 bis Strg+6 "
                                       "sortiert nach der 1. bis 6. Spalte, noch einmal umgekehrt"));
    Tabelle->setAccessibleName(QStringLiteral("Klienten des Ordners"));
    Tabelle->setAccessibleDescription(Tabelle->toolTip());

    KastenAufbewahrung =
        Bausatz::Kasten(QStringLiteral("KastenAufbewahrung"),
                        QStringLiteral("&Aufbewahrung: nur Personen, deren letzter Test älter ist als"),
                        QStringLiteral("Personen zur Durchsicht, deren Aufbewahrungsfrist abgelaufen ist"), this);
    Jahre = new QSpinBox(this);
    Jahre->setObjectName(QStringLiteral("Jahre"));
    // From 1 to 99 years, 10 to begin with; the value counts only while KastenAufbewahrung is
    // ticked.
    Jahre->setRange(1, 99);
    Jahre->setValue(10);
    Jahre->setAccessibleName(QStringLiteral("Jahre"));
    Jahre->setToolTip(QStringLiteral("Wie viele Jahre der letzte Test zurückliegen muss"));
    LblJahre = Bausatz::Beschriftung(QStringLiteral("LblJahre"), QStringLiteral("&Jahre"), this);
    LblJahre->setBuddy(Jahre);

    LblStatus = Bausatz::Beschriftung(QStringLiteral("LblStatus"), {}, this);
    LblStatus->setTextFormat(Qt::PlainText);
    LblStatus->setWordWrap(true);
    LstDateien = new QListWidget(this);
    LstDateien->setObjectName(QStringLiteral("LstDateien"));
    LstDateien->setAccessibleName(QStringLiteral("Dateien der Person"));
    LstDateien->setSelectionMode(QAbstractItemView::NoSelection);
    LstDateien->setMaximumHeight(140);
    // The list of files is shown only once KeyLöschen_Click has put a plan into it.
    LstDateien->hide();

    FramePerson = Bausatz::Rahmen(QStringLiteral("FramePerson"), QStringLiteral("Person "), {}, this);
    FrameSteuerung = Bausatz::Rahmen(QStringLiteral("FrameSteuerung"), QStringLiteral("Steuerung "), {}, this);
    auto* person = new QVBoxLayout(FramePerson);
    // The person buttons start disabled; Tabelle_Click enables them once a person is chosen.
    for (QPushButton* knopf : KnoepfeAnlegen(*this, Befehle, &F::FramePerson)) {
        knopf->setAutoDefault(false);
        knopf->setMinimumHeight(32);
        knopf->setEnabled(false);
        person->addWidget(knopf);
    }
    auto* steuerung = new QVBoxLayout(FrameSteuerung);
    for (QPushButton* knopf : KnoepfeAnlegen(*this, Befehle, &F::FrameSteuerung)) {
        knopf->setAutoDefault(false);
        knopf->setMinimumHeight(32);
        steuerung->addWidget(knopf);
    }
    FramePerson->setFixedWidth(170);
    FrameSteuerung->setFixedWidth(170);

    auto* suche = new QHBoxLayout;
    suche->addWidget(LblFilter);
    suche->addWidget(Filter, 1);
    auto* aufbewahrung = new QHBoxLayout;
    aufbewahrung->addWidget(KastenAufbewahrung);
    aufbewahrung->addWidget(Jahre);
    aufbewahrung->addWidget(LblJahre);
    aufbewahrung->addStretch(1);
    auto* links = new QVBoxLayout;
    links->addLayout(suche);
    links->addWidget(Tabelle, 1);
    links->addLayout(aufbewahrung);
    links->addWidget(LblStatus);
    links->addWidget(LstDateien);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FramePerson);
    rechts->addStretch(1);
    rechts->addWidget(FrameSteuerung);
    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links, 1);
    ganz->addLayout(rechts);
    setMinimumSize(560, 360);

    connect(Filter, &QLineEdit::textChanged, this, &frmKlienten::Filter_Change);
    // Every change of selection, by mouse, key or code, updates the person buttons.
    connect(Tabelle->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmKlienten::Tabelle_Click);
    connect(Tabelle, &QTableView::doubleClicked, this, &frmKlienten::Tabelle_DblClick);
    // A sort started by the header, Ctrl+digit or sortByColumn is announced here.
    connect(kopf, &QHeaderView::sortIndicatorChanged, this, &frmKlienten::SortierungAnsagen);
    connect(KastenAufbewahrung, &QCheckBox::toggled, this, &frmKlienten::Aufbewahrung_Change);
    // Ticking the box and changing the years both refilter the list and update the label.
    connect(Jahre, &QSpinBox::valueChanged, this, &frmKlienten::Aufbewahrung_Change);
}

// The key preview lets Form_KeyDown see keys before the focused widget. The window takes 860 ×
// 560, shrunk to the usable screen area minus the window frame, and never below the minimum. With
// a 1024 × 600 area and a frame of 16 × 39, that gives 860 × 560; with 800 × 480 it gives 784 ×
// 441. Without a valid screen area, a 1366 × 768 screen is assumed.
void frmKlienten::Form_Load() {
    KeyPreviewSetzen(true);
    QRect verfuegbar = Bausatz::Nutzflaeche(this);
    if (!verfuegbar.isValid())
        verfuegbar = QRect(0, 0, 1366, 768);
    const QSize rahmen = Bausatz::Rahmenzugabe(this);
    resize(
        QSize(std::min(860, verfuegbar.width() - rahmen.width()), std::min(560, verfuegbar.height() - rahmen.height()))
            .expandedTo(minimumSize()));
}

void frmKlienten::showEvent(QShowEvent* ereignis) {
    Bildschirm::showEvent(ereignis);
    // Typing filters from the first key on.
    if (!ereignis->spontaneous())
        Filter->setFocus(Qt::OtherFocusReason);
}

// The busy cursor and the progress window live only inside the block, so they are gone before the
// table is filled. When the user cancels, nothing is replaced and false is returned; the old list
// stays shown. The progress window is placed over ueber, or over this window when ueber is null.
bool frmKlienten::Lesen(const QString& verzeichnis, QWidget* ueber) {
    bool abgebrochen = false;
    Klienten::Liste liste;
    {
        const BeschaeftigtZeiger beschaeftigt;
        Lesefortschritt fortschritt(ueber != nullptr ? ueber : this, QStringLiteral("KlientenFortschritt"),
                                    QStringLiteral("Klienten: Dateien lesen"));
        liste = Klienten::AusVerzeichnis(verzeichnis, fortschritt.Rueckruf(), &abgebrochen);
    }
    if (abgebrochen)
        return false;
    Anzeigen(verzeichnis, std::move(liste));
    return true;
}

void frmKlienten::Anzeigen(const QString& verzeichnis, Klienten::Liste liste) {
    // The chosen person is taken from the old list, and the table lets go of it, before the new
    // one replaces it.
    const Auswahl vorher = GewaehltePerson();
    // The model points at m_liste.Personen (Fuellen gives it &m_liste.Personen), so it must let go
    // before the move assignment replaces that vector.
    m_modell->Setzen(nullptr);
    m_verzeichnis = verzeichnis;
    m_liste = std::move(liste);
    setWindowTitle(QStringLiteral("Klienten in ") + QDir::toNativeSeparators(QDir::cleanPath(verzeichnis)));
    Fuellen(vorher);
}

// A person is known again by name and birthday alone; with nobody chosen the Auswahl is empty, and
// Fuellen then takes the first row.
frmKlienten::Auswahl frmKlienten::GewaehltePerson() const {
    const Klienten::Person* p = Gewaehlt();
    return p != nullptr ? Auswahl{p->Name(), p->Geburtstag} : Auswahl{};
}

// An empty Auswahl takes the proxy's first row, in shown order. Otherwise the matching person is
// looked up in source order and mapped into the proxy; a person the filter hides, or one no longer
// read, gives an invalid index, and the selection is cleared. An empty list gives an invalid index
// too. Tabelle_Click is called explicitly so the buttons match even when the selection did not
// change.
void frmKlienten::Fuellen(const Auswahl& vorher) {
    m_modell->Setzen(&m_liste.Personen);
    SpaltenBreiten();
    QModelIndex wieder;
    if (vorher.Name.isEmpty()) {
        wieder = m_auswahl->index(0, 0);
    } else {
        for (int i = 0; i < static_cast<int>(m_liste.Personen.size()); ++i) {
            const Klienten::Person& p = m_liste.Personen[i];
            if (p.Geburtstag == vorher.Geburtstag && p.Name() == vorher.Name) {
                wieder = m_auswahl->mapFromSource(m_modell->index(i, 0));
                break;
            }
        }
    }
    if (wieder.isValid()) {
        Tabelle->selectRow(wieder.row());
        Tabelle->scrollTo(wieder);
    } else {
        Tabelle->selectionModel()->clear();
    }
    StatusZeigen();
    Tabelle_Click();
}

void frmKlienten::Zeigen() {
    // A year count of 0 is passed when the box is not ticked, so only the text filter applies. A
    // chosen person the filter still shows is kept and scrolled into view; otherwise the first
    // shown row is chosen.
    m_auswahl->Setzen(Filter->text(), KastenAufbewahrung->isChecked() ? Jahre->value() : 0, Heute());
    const QModelIndexList gewaehlt = Tabelle->selectionModel()->selectedRows();
    if (!gewaehlt.isEmpty())
        Tabelle->scrollTo(gewaehlt.first());
    else if (m_auswahl->rowCount() > 0)
        Tabelle->selectRow(0);
    StatusZeigen();
    Tabelle_Click();
}

// Widths are set once per fill from the data, not by measuring every cell; the name column is
// stretched and is not resized here.
void frmKlienten::SpaltenBreiten() {
    const QFontMetrics schrift = Tabelle->fontMetrics();
    // Rows as dense as a file manager's: the font's line and a little room.
    Tabelle->verticalHeader()->setDefaultSectionSize(schrift.height() + 6);
    // The widest text of each column, found from the values: counts by their largest value, dates
    // all of one length (the digits are equally wide).
    int tests = 0;
    int unlesbar = 0;
    bool ohneGeburtstag = false;
    const Klienten::Person* mitGeburtstag = nullptr;
    for (const Klienten::Person& p : m_liste.Personen) {
        tests = std::max(tests, p.Tests);
        unlesbar = std::max(unlesbar, static_cast<int>(p.Unlesbare.size()));
        // A birthday of 0 marks a person without a birthday.
        if (p.Geburtstag == 0)
            ohneGeburtstag = true;
        else if (mitGeburtstag == nullptr)
            mitGeburtstag = &p;
    }
    // One sample date with two-digit day and month, formatted in the local short form, stands in
    // for every date column.
    const QString datum = Regional::KurzDatum(DatumAus(QDate(2000, 10, 28)));
    // The list starts with one empty string per column; the name column stays empty, since it is
    // not resized.
    QStringList laengste(KlientenModell::Spalten);
    // When some person has no birthday, or nobody has one, the column is sized for the model's
    // text for a missing birthday; only when all have one is the date used.
    laengste[KlientenModell::Geburtstag] = ohneGeburtstag || mitGeburtstag == nullptr
                                               ? KlientenModell::Text(Klienten::Person{}, KlientenModell::Geburtstag)
                                               : datum;
    laengste[KlientenModell::Tests] = QString::number(tests);
    laengste[KlientenModell::ErsterTest] = datum;
    laengste[KlientenModell::LetzterTest] = datum;
    laengste[KlientenModell::Unlesbar] = QString::number(unlesbar);
    // The margin is the focus frame's horizontal margin plus one, on both sides, plus 6: a margin
    // of 2 gives 2 × 3 + 6 = 12 pixels.
    const int rand = 2 * (Tabelle->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tabelle) + 1) + 6;
    QHeaderView* kopf = Tabelle->horizontalHeader();
    // Each column from Geburtstag on gets the larger of its widest text plus the margin and the
    // header's hint, so a caption is never cut.
    for (int spalte = KlientenModell::Geburtstag; spalte < KlientenModell::Spalten; ++spalte)
        kopf->resizeSection(
            spalte, std::max(schrift.horizontalAdvance(laengste[spalte]) + rand, kopf->sectionSizeHint(spalte)));
}

// With 40 people of whom 12 are shown, the box ticked at 10 years and 3 further unreadable files,
// the line reads "12 von 40 Personen mit letztem Test vor mehr als 10 Jahren; 3 weitere Dateien
// konnten nicht gelesen werden."
void frmKlienten::StatusZeigen() {
    const int alle = static_cast<int>(m_liste.Personen.size());
    const int gezeigt = m_auswahl->rowCount();
    QString status = Anzahl(alle, QStringLiteral("Person"), QStringLiteral("Personen"));
    if (gezeigt != alle)
        status = QString::number(gezeigt) + QStringLiteral(" von ") + status;
    if (KastenAufbewahrung->isChecked())
        status += QStringLiteral(" mit letztem Test vor mehr als ") +
                  Anzahl(Jahre->value(), QStringLiteral("Jahr"), QStringLiteral("Jahren"));
    if (m_liste.WeitereUnlesbare > 0)
        status += QStringLiteral("; ") +
                  Anzahl(m_liste.WeitereUnlesbare, QStringLiteral("weitere Datei konnte"),
                         QStringLiteral("weitere Dateien konnten")) +
                  QStringLiteral(" nicht gelesen werden");
    LblStatus->setText(status + QLatin1Char('.'));
}

// The pointer goes into m_liste.Personen and holds only until the list is replaced. Null comes
// back when no row is chosen, or when the proxy row maps to no valid source row.
const Klienten::Person* frmKlienten::Gewaehlt() const {
    const QModelIndexList gewaehlt = Tabelle->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return nullptr;
    const QModelIndex quelle = m_auswahl->mapToSource(gewaehlt.first());
    if (!quelle.isValid() || quelle.row() >= static_cast<int>(m_liste.Personen.size()))
        return nullptr;
    return &m_liste.Personen[quelle.row()];
}

void frmKlienten::Sortieren(int spalte) {
    const QHeaderView* kopf = Tabelle->horizontalHeader();
    // A second press on the column sorted ascending reverses it; any other column, or the same one
    // when descending, sorts ascending. Three presses of Ctrl+2 therefore go ascending,
    // descending, ascending.
    const bool umkehren = kopf->sortIndicatorSection() == spalte && kopf->sortIndicatorOrder() == Qt::AscendingOrder;
    Tabelle->sortByColumn(spalte, umkehren ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmKlienten::SortierungAnsagen(int spalte, Qt::SortOrder richtung) {
    const QModelIndexList gewaehlt = Tabelle->selectionModel()->selectedRows();
    // Sorting moves the chosen row, so it is scrolled back into view before the order is
    // announced.
    if (!gewaehlt.isEmpty())
        Tabelle->scrollTo(gewaehlt.first());
    m_ansage->Ansagen(
        QStringLiteral("Sortiert nach ") + KlientenModell::Kopf(spalte) +
        (richtung == Qt::AscendingOrder ? QStringLiteral(", aufsteigend") : QStringLiteral(", absteigend")));
}

bool frmKlienten::Form_KeyDown(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    // The keypad modifier is dropped, so keypad digits and the keypad Enter count as the ordinary
    // keys.
    const Qt::KeyboardModifiers mod = ereignis->modifiers() & ~Qt::KeypadModifier;
    // Esc empties the filter first; only an empty filter lets it close the window.
    if (taste == Qt::Key_Escape && mod == Qt::NoModifier) {
        if (!Filter->text().isEmpty()) {
            Filter->clear();
            m_ansage->Ansagen(QStringLiteral("Suche geleert. ") + LblStatus->text());
            return true;
        }
        KeySchliessen_Click();
        return true;
    }
    // Ctrl+1 to Ctrl+n sort by column 0 to n − 1, where n is the number of columns; key codes for
    // 1 to 9 are consecutive, so Ctrl+3 sorts column 2.
    if (mod == Qt::ControlModifier && taste >= Qt::Key_1 &&
        taste < Qt::Key_1 + static_cast<int>(KlientenModell::Spalten)) {
        Sortieren(taste - Qt::Key_1);
        return true;
    }
    const bool inListe = Tabelle->hasFocus() || Filter->hasFocus();
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && mod == Qt::NoModifier) {
        // A button with the focus takes Enter first, so Enter on Löschen deletes and does not open
        // the history.
        if (QPushButton* knopf = FokusKnopf()) {
            knopf->click();
            return true;
        }
        // Enter opens the history only from the table or the filter, and only with a person
        // chosen; otherwise it is passed on.
        if (inListe && Gewaehlt() != nullptr) {
            KeyVerlauf_Click();
            return true;
        }
        return false;
    }
    // Up and down in the filter move through the list; a letter typed elsewhere (but in the years box)
    // goes to the filter; Space still presses a button or ticks a box.
    if (Filter->hasFocus() && (taste == Qt::Key_Down || taste == Qt::Key_Up) && m_auswahl->rowCount() > 0) {
        const QModelIndexList gewaehlt = Tabelle->selectionModel()->selectedRows();
        const int jetzt = gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
        Tabelle->selectRow(std::clamp(jetzt + (taste == Qt::Key_Down ? 1 : -1), 0, m_auswahl->rowCount() - 1));
        return true;
    }
    // Shift is allowed, so capitals reach the filter too; the years box keeps its digits, and a
    // typed character is inserted at the filter's cursor.
    if (!Filter->hasFocus() && !Jahre->hasFocus() && (mod & ~Qt::ShiftModifier) == Qt::NoModifier &&
        !ereignis->text().isEmpty() && ereignis->text().at(0).isPrint() && ereignis->text() != QLatin1String(" ")) {
        Filter->setFocus(Qt::OtherFocusReason);
        Filter->insert(ereignis->text());
        return true;
    }
    return false;
}

void frmKlienten::Filter_Change() {
    Zeigen();
}

void frmKlienten::Aufbewahrung_Change() {
    // The label keeps its Alt+J key in both the singular and the plural.
    LblJahre->setText(Jahre->value() == 1 ? QStringLiteral("&Jahr") : QStringLiteral("&Jahre"));
    Zeigen();
    m_ansage->Ansagen(LblStatus->text());
}

// Verlauf, Ergebnis, Auskunft and Löschen need a chosen person; Gründe also needs at least one
// unreadable file of that person.
void frmKlienten::Tabelle_Click() {
    const Klienten::Person* p = Gewaehlt();
    for (QPushButton* knopf : {KeyVerlauf, KeyErgebnis, KeyAuskunft, KeyLöschen})
        knopf->setEnabled(p != nullptr);
    KeyGruende->setEnabled(p != nullptr && !p->Unlesbare.empty());
}

void frmKlienten::Tabelle_DblClick() {
    if (Gewaehlt() != nullptr)
        KeyVerlauf_Click();
}

// Each command looks up the person again, because Enter and a double click reach it as well as the
// button does.
void frmKlienten::KeyVerlauf_Click() {
    const Klienten::Person* p = Gewaehlt();
    if (p == nullptr)
        return;
    Fluss().VerlaufZeigen(this, m_verzeichnis, p->Vorname, p->Nachname, p->Geburtstag);
}

void frmKlienten::KeyErgebnis_Click() {
    const Klienten::Person* p = Gewaehlt();
    if (p == nullptr)
        return;
    // The newest file's name is joined to the folder read, so the result opened is that of the
    // person's newest test.
    Fluss().TestOeffnen(QDir(m_verzeichnis).filePath(p->NeuesteDatei));
}

void frmKlienten::KeyAuskunft_Click() {
    const Klienten::Person* p = Gewaehlt();
    if (p == nullptr)
        return;
    Fluss().AuskunftGeben(QDir(m_verzeichnis).filePath(p->NeuesteDatei));
}

void frmKlienten::KeyGruende_Click() {
    const Klienten::Person* p = Gewaehlt();
    if (p == nullptr)
        return;
    // For 2 files the message reads "2 Dateien mit dem Namen von …", followed by "konnten nicht
    // gelesen werden:" and one reason per line.
    const int n = static_cast<int>(p->Unlesbare.size());
    MsgBox(Anzahl(n, QStringLiteral("Datei"), QStringLiteral("Dateien")) + QStringLiteral(" mit dem Namen von ") +
               p->Name() + QLatin1Char(' ') + Verb(n, QStringLiteral("konnte"), QStringLiteral("konnten")) +
               QStringLiteral(" nicht gelesen werden:\n") + p->UnlesbarTexte().join(QLatin1Char('\n')),
           QStringLiteral("Klienten: nicht lesbare Dateien"), MeldungSymbol::Information);
}

void frmKlienten::KeyLöschen_Click() {
    const Klienten::Person* gewaehlt = Gewaehlt();
    if (gewaehlt == nullptr)
        return;
    // The person is copied, not held by pointer into m_liste, which reading the folder again
    // replaces.
    const Klienten::Person p = *gewaehlt;
    bool abgebrochen = false;
    Loeschen::Plan plan;
    {
        const BeschaeftigtZeiger beschaeftigt;
        Lesefortschritt fortschritt(this, QStringLiteral("KlientenFortschritt"),
                                    QStringLiteral("Klienten: Dateien lesen"));
        plan = Loeschen::Aufstellen(m_verzeichnis, p.Vorname, p.Nachname, p.Geburtstag, fortschritt.Rueckruf(),
                                    &abgebrochen);
    }
    if (abgebrochen)
        return;
    LstDateien->clear();
    // With no file left to delete, the message is shown and the list is read again, so the person
    // leaves the table.
    if (plan.Eintraege.empty() && plan.Unlesbare.empty()) {
        MsgBox(QStringLiteral("Im Ordner liegt keine lesbare Datei von ") + p.Name() + QStringLiteral(" mehr."),
               QStringLiteral("Klienten: Löschen"));
        NachDemLoeschen();
        return;
    }
    // The list first, in the window, where it stays while the questions are asked.
    const int anzahl = static_cast<int>(plan.Eintraege.size());
    const int unlesbar = static_cast<int>(plan.Unlesbare.size());
    if (anzahl > 0) {
        LstDateien->addItem(QStringLiteral("Diese Dateien werden gelöscht:"));
        LstDateien->addItems(Loeschen::PlanTexte(plan));
    }
    if (unlesbar > 0) {
        LstDateien->addItem(Anzahl(unlesbar, QStringLiteral("Datei"), QStringLiteral("Dateien")) +
                            QStringLiteral(" mit dem Namen der Person, die nicht gelesen werden ") +
                            Verb(unlesbar, QStringLiteral("kann"), QStringLiteral("können")) +
                            QStringLiteral(" (nur auf eigene Wahl gelöscht):"));
        LstDateien->addItems(Loeschen::UnlesbarTexte(plan));
    }
    LstDateien->show();
    m_ansage->Ansagen(Anzahl(anzahl + unlesbar, QStringLiteral("Datei"), QStringLiteral("Dateien")) +
                      QStringLiteral(" in der Liste"));

    // The warning asks Yes or No with No as the default, and the text always ends with the note
    // that deleting cannot be undone; only Yes returns true.
    const auto fragen = [](const QString& text) {
        Meldung frage;
        frage.Text = text + QLatin1Char('\n') + Loeschen::Unwiderruflich();
        frage.Titel = QStringLiteral("Klienten: Löschen");
        frage.Symbol = MeldungSymbol::Warnung;
        frage.Knoepfe = MeldungKnoepfe::JaNein;
        frage.Standard = MeldungAntwort::Nein;
        return Dienste().MsgBox(frage) == MeldungAntwort::Ja;
    };
    const auto nichts = [this] {
        LstDateien->clear();
        LstDateien->addItem(QStringLiteral("Nichts gelöscht."));
    };
    // The question carries the list before it, so a screen reader reads what goes before it asks; a
    // long list is cut short there (the window's list holds it whole).
    constexpr int ZeilenInFrage = 15;
    // With 20 files the question lists the first 15 and then "… und 5 weitere".
    QStringList liste = Loeschen::PlanTexte(plan);
    if (liste.size() > ZeilenInFrage) {
        const int weitere = static_cast<int>(liste.size()) - ZeilenInFrage;
        liste.resize(ZeilenInFrage);
        liste << QStringLiteral("… und %1 weitere (in der Liste im Fenster)").arg(weitere);
    }
    // The readable files are asked about only when there are any; a No here deletes nothing, not
    // even the unreadable files.
    if (anzahl > 0 && !fragen(QStringLiteral("Diese Dateien werden gelöscht:\n") + liste.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\n") + Loeschen::Frage(plan))) {
        nichts();
        return;
    }
    // Nothing shows an unreadable file of her name is hers: a choice of its own, No by default.
    const bool mitUnlesbaren =
        unlesbar > 0 &&
        fragen((unlesbar == 1 ? QStringLiteral("Auch die nicht lesbare Datei mit dem Namen von %1 löschen?")
                              : QStringLiteral("Auch die %2 nicht lesbaren Dateien mit dem Namen von %1 löschen?"))
                   .arg(p.Name())
                   .arg(unlesbar) +
               QStringLiteral(" Ob sie zu dieser Person gehören, lässt sich nicht prüfen.\n") +
               Loeschen::UnlesbarTexte(plan).join(QLatin1Char('\n')));
    // Reached only when there are no readable files: if the unreadable ones are declined as well,
    // nothing is left to delete.
    if (anzahl == 0 && !mitUnlesbaren) {
        nichts();
        return;
    }
    Loeschen::Bericht bericht;
    {
        const BeschaeftigtZeiger beschaeftigt;
        // The unreadable files are deleted only when their own question was answered Yes.
        bericht = Loeschen::Ausfuehren(plan, mitUnlesbaren);
    }
    LstDateien->clear();
    LstDateien->addItems(Loeschen::BerichtTexte(bericht));
    // The report starts with the count deleted, then lists each file that failed with its reason,
    // then any error writing the folder, then what remains of the person.
    QString text =
        Anzahl(static_cast<int>(bericht.Geloescht.size()), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
        QStringLiteral(" von ") + p.Name() + QStringLiteral(" gelöscht.");
    if (const int n = static_cast<int>(bericht.NichtGeloescht.size()); n > 0) {
        text += QLatin1Char('\n') + Anzahl(n, QStringLiteral("Datei"), QStringLiteral("Dateien")) + QLatin1Char(' ') +
                Verb(n, QStringLiteral("konnte"), QStringLiteral("konnten")) +
                QStringLiteral(" nicht gelöscht werden:");
        for (const Loeschen::Fehlschlag& f : bericht.NichtGeloescht)
            text += QLatin1Char('\n') + f.Datei + QStringLiteral(" – ") + f.Grund;
    }
    if (!bericht.OrdnerFehler.isEmpty())
        text +=
            QStringLiteral("\nDer Ordner konnte nicht auf den Datenträger geschrieben werden: ") + bericht.OrdnerFehler;
    // What stays of her, and why.
    for (const QString& satz : Loeschen::Verbleibt(plan, mitUnlesbaren))
        text += QLatin1Char('\n') + satz;
    // Fluss hears of the deletion only when at least one file went.
    if (!bericht.Geloescht.isEmpty())
        Fluss().DateienGeloescht();
    // The icon turns to a warning when any file failed or the folder could not be written.
    MsgBox(text, QStringLiteral("Klienten: Löschen"),
           bericht.NichtGeloescht.empty() && bericht.OrdnerFehler.isEmpty() ? MeldungSymbol::Information
                                                                            : MeldungSymbol::Warnung);
    NachDemLoeschen();
}

void frmKlienten::NachDemLoeschen() {
    // The person is gone from the list read again, so nobody is chosen; the focus goes to the
    // table, where Enter opens nothing and no button that erases has it.
    KeyNeuLesen_Click();
    Tabelle->setFocus(Qt::OtherFocusReason);
}

void frmKlienten::KeyExportieren_Click() {
    // The rows as the window shows them: filtered and sorted.
    std::vector<int> reihe;
    // Each shown row, in shown order, is mapped back to its index in m_liste.Personen, so the CSV
    // matches the window's filter and sort.
    reihe.reserve(static_cast<std::size_t>(m_auswahl->rowCount()));
    for (int zeile = 0; zeile < m_auswahl->rowCount(); ++zeile)
        reihe.push_back(m_auswahl->mapToSource(m_auswahl->index(zeile, 0)).row());
    const QString titel = QStringLiteral("Klienten: Exportieren");
    // The suggested file lies in the folder read, named with today's short date; an empty result
    // means the dialog was cancelled.
    const QString ziel = Dienste().SpeichernUnter(
        titel, QDir(m_verzeichnis).filePath(QStringLiteral("Klienten %1.csv").arg(Regional::KurzDatum(Heute()))),
        QStringLiteral("CSV-Dateien (*.csv)"));
    if (ziel.isEmpty())
        return;
    // A non-empty reason from CsvZielVerboten refuses the target and is shown in the message.
    if (const QString verboten = Klienten::CsvZielVerboten(m_verzeichnis, ziel); !verboten.isEmpty()) {
        MsgBox(QStringLiteral("Die Liste wird nicht gespeichert: ") + verboten + QLatin1Char('.'), titel,
               MeldungSymbol::Warnung);
        return;
    }
    Ergebnisdatei::Ergebnis geschrieben;
    {
        const BeschaeftigtZeiger beschaeftigt;
        geschrieben = Dateitor::Ablegen(ziel, Klienten::AlsCsv(m_liste, reihe));
    }
    // The message names the cause and the error number from the result.
    if (!geschrieben.ok()) {
        MsgBox(QStringLiteral("Beim Speichern der Liste gab es ein Problem (%1). Fehler Nummer = %2")
                   .arg(Ergebnisdatei::Ursache(geschrieben.Fehler))
                   .arg(geschrieben.Fehler),
               titel, MeldungSymbol::Warnung);
        return;
    }
    PfadMeldung(Anzahl(static_cast<int>(reihe.size()), QStringLiteral("Person"), QStringLiteral("Personen")) +
                    QStringLiteral(" gespeichert unter ") + QDir::toNativeSeparators(ziel),
                QDir::toNativeSeparators(ziel));
}

void frmKlienten::KeyNeuLesen_Click() {
    // The status is announced only when the reading was not cancelled.
    if (Lesen(m_verzeichnis, this))
        m_ansage->Ansagen(LblStatus->text());
}

void frmKlienten::KeySchliessen_Click() {
    // Esc with an empty filter closes the window through this same call.
    Schliessen_();
}
