#include "ui/screens/frmKlienten.h"

#include "core/history/Loeschen.h"
#include "core/record/Regional.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Befehlstabelle.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/Lesefortschritt.h"

#include <QCheckBox>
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
#include <QTableWidget>
#include <QVBoxLayout>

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
    {&F::FrameSteuerung, &F::KeyNeuLesen, "KeyNeuLesen", "&Neu lesen", "Den Ordner neu lesen", &F::KeyNeuLesen_Click},
    {&F::FrameSteuerung, &F::KeySchliessen, "KeySchliessen", "S&chließen", "Das Fenster schließen [Esc]",
     &F::KeySchliessen_Click},
};

const QStringList Spaltenkoepfe{QStringLiteral("Name"),         QStringLiteral("Geburtstag"),
                                QStringLiteral("Tests"),        QStringLiteral("Erster Test"),
                                QStringLiteral("Letzter Test"), QStringLiteral("Unlesbar")};

QString Anzahl(int n, const QString& eins, const QString& mehr) {
    return n == 1 ? QStringLiteral("1 ") + eins : QString::number(n) + QLatin1Char(' ') + mehr;
}

} // namespace

frmKlienten::frmKlienten() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmKlienten"));
    setWindowTitle(QStringLiteral("Klienten"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());
    m_ansage = new Ansage(this);

    Filter = Bausatz::Eingabefeld(QStringLiteral("Filter"), {},
                                  QStringLiteral("Nur Personen zeigen, deren Name oder Geburtstag dies enthält"), this);
    Filter->setAccessibleName(QStringLiteral("Suchen"));
    Filter->setClearButtonEnabled(true);
    LblFilter = Bausatz::Beschriftung(QStringLiteral("LblFilter"), QStringLiteral("&Suchen"), this);
    LblFilter->setBuddy(Filter);

    Tabelle = new QTableWidget(0, static_cast<int>(Spaltenkoepfe.size()), this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setHorizontalHeaderLabels(Spaltenkoepfe);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setTabKeyNavigation(false);
    Tabelle->verticalHeader()->hide();
    // The name takes the room left; the other columns are as wide as their texts.
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Tabelle->setToolTip(QStringLiteral("Enter oder Doppelklick zeigt den Verlauf der Person"));
    Tabelle->setAccessibleName(QStringLiteral("Klienten des Ordners"));
    Tabelle->setAccessibleDescription(Tabelle->toolTip());

    KastenAufbewahrung =
        Bausatz::Kasten(QStringLiteral("KastenAufbewahrung"),
                        QStringLiteral("&Aufbewahrung: nur Personen, deren letzter Test älter ist als"),
                        QStringLiteral("Personen zur Durchsicht, deren Aufbewahrungsfrist abgelaufen ist"), this);
    Jahre = new QSpinBox(this);
    Jahre->setObjectName(QStringLiteral("Jahre"));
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
    LstDateien->hide();

    FramePerson = Bausatz::Rahmen(QStringLiteral("FramePerson"), QStringLiteral("Person "), {}, this);
    FrameSteuerung = Bausatz::Rahmen(QStringLiteral("FrameSteuerung"), QStringLiteral("Steuerung "), {}, this);
    auto* person = new QVBoxLayout(FramePerson);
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
    connect(Tabelle, &QTableWidget::itemSelectionChanged, this, &frmKlienten::Tabelle_Click);
    connect(Tabelle, &QTableWidget::cellDoubleClicked, this, &frmKlienten::Tabelle_DblClick);
    connect(KastenAufbewahrung, &QCheckBox::toggled, this, &frmKlienten::Aufbewahrung_Change);
    connect(Jahre, &QSpinBox::valueChanged, this, &frmKlienten::Aufbewahrung_Change);
}

void frmKlienten::Form_Load() {
    KeyPreviewSetzen(true);
    QScreen* schirm = screen();
    const QRect verfuegbar = schirm != nullptr ? schirm->availableGeometry() : QRect(0, 0, 1366, 768);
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
    // The chosen person is taken from the old list, before the new one replaces it (the table's
    // rows index the old one).
    const Auswahl vorher = GewaehltePerson();
    m_verzeichnis = verzeichnis;
    m_liste = std::move(liste);
    m_zeilen.clear();
    setWindowTitle(QStringLiteral("Klienten in ") + QDir::toNativeSeparators(QDir::cleanPath(verzeichnis)));
    Fuellen(vorher);
    return true;
}

bool frmKlienten::Sichtbar(const Klienten::Person& p) const {
    if (KastenAufbewahrung->isChecked() && !Klienten::AufbewahrungAbgelaufen(p, Heute(), Jahre->value()))
        return false;
    const QString filter = Filter->text().trimmed();
    if (filter.isEmpty())
        return true;
    return p.Name().contains(filter, Qt::CaseInsensitive) ||
           (p.Nachname.trimmed() + QStringLiteral(", ") + p.Vorname.trimmed()).contains(filter, Qt::CaseInsensitive) ||
           p.GeburtstagText().contains(filter, Qt::CaseInsensitive);
}

frmKlienten::Auswahl frmKlienten::GewaehltePerson() const {
    const Klienten::Person* p = Gewaehlt();
    return p != nullptr ? Auswahl{p->Name(), p->Geburtstag} : Auswahl{};
}

void frmKlienten::Zeigen() {
    Fuellen(GewaehltePerson());
}

void frmKlienten::Fuellen(const Auswahl& vorher) {
    m_zeilen.clear();
    for (int i = 0; i < static_cast<int>(m_liste.Personen.size()); ++i)
        if (Sichtbar(m_liste.Personen[i]))
            m_zeilen.push_back(i);
    const QSignalBlocker ruhe(Tabelle);
    Tabelle->clearContents();
    Tabelle->setRowCount(static_cast<int>(m_zeilen.size()));
    int wieder = m_zeilen.empty() ? -1 : 0;
    for (int zeile = 0; zeile < static_cast<int>(m_zeilen.size()); ++zeile) {
        const Klienten::Person& p = m_liste.Personen[m_zeilen[zeile]];
        const QStringList zellen{p.Name(),
                                 p.GeburtstagText(),
                                 QString::number(p.Tests),
                                 Regional::KurzDatum(p.ErsterTest),
                                 Regional::KurzDatum(p.LetzterTest),
                                 QString::number(p.Unlesbare.size())};
        for (int spalte = 0; spalte < zellen.size(); ++spalte) {
            auto* zelle = new QTableWidgetItem(zellen[spalte]);
            if (spalte >= 2 && spalte != 3 && spalte != 4)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(zeile, spalte, zelle);
        }
        if (p.Name() == vorher.Name && p.Geburtstag == vorher.Geburtstag)
            wieder = zeile;
    }
    if (wieder >= 0)
        Tabelle->selectRow(wieder);
    const int alle = static_cast<int>(m_liste.Personen.size());
    const int gezeigt = static_cast<int>(m_zeilen.size());
    QString status = gezeigt == alle ? Anzahl(alle, QStringLiteral("Person"), QStringLiteral("Personen"))
                                     : QStringLiteral("%1 von %2 Personen").arg(gezeigt).arg(alle);
    if (KastenAufbewahrung->isChecked())
        status += QStringLiteral(" mit letztem Test vor mehr als ") +
                  Anzahl(Jahre->value(), QStringLiteral("Jahr"), QStringLiteral("Jahren"));
    if (m_liste.WeitereUnlesbare > 0)
        status += QStringLiteral("; ") +
                  Anzahl(m_liste.WeitereUnlesbare, QStringLiteral("weitere Datei konnte"),
                         QStringLiteral("weitere Dateien konnten")) +
                  QStringLiteral(" nicht gelesen werden");
    LblStatus->setText(status + QLatin1Char('.'));
    Tabelle_Click();
}

const Klienten::Person* frmKlienten::Gewaehlt() const {
    const QList<QTableWidgetItem*> auswahl = Tabelle->selectedItems();
    if (auswahl.isEmpty())
        return nullptr;
    const int zeile = auswahl.first()->row();
    if (zeile < 0 || zeile >= static_cast<int>(m_zeilen.size()))
        return nullptr;
    return &m_liste.Personen[m_zeilen[zeile]];
}

bool frmKlienten::Form_KeyDown(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    const Qt::KeyboardModifiers mod = ereignis->modifiers() & ~Qt::KeypadModifier;
    if (taste == Qt::Key_Escape && mod == Qt::NoModifier) {
        KeySchliessen_Click();
        return true;
    }
    const bool inListe = Tabelle->hasFocus() || Filter->hasFocus();
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && mod == Qt::NoModifier) {
        if (QPushButton* knopf = FokusKnopf()) {
            knopf->click();
            return true;
        }
        if (inListe && Gewaehlt() != nullptr) {
            KeyVerlauf_Click();
            return true;
        }
        return false;
    }
    // Up and down in the filter move through the list; a letter typed elsewhere (but in the years box)
    // goes to the filter; Space still presses a button or ticks a box.
    if (Filter->hasFocus() && (taste == Qt::Key_Down || taste == Qt::Key_Up) && Tabelle->rowCount() > 0) {
        const int jetzt = Gewaehlt() != nullptr ? Tabelle->selectedItems().first()->row() : -1;
        const int neu = std::clamp(jetzt + (taste == Qt::Key_Down ? 1 : -1), 0, Tabelle->rowCount() - 1);
        Tabelle->selectRow(neu);
        return true;
    }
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
    Zeigen();
    m_ansage->Ansagen(LblStatus->text());
}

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
    MsgBox(Anzahl(static_cast<int>(p->Unlesbare.size()), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
               QStringLiteral(" mit dem Namen von ") + p->Name() + QStringLiteral(" konnten nicht gelesen werden:\n") +
               p->UnlesbarTexte().join(QLatin1Char('\n')),
           QStringLiteral("Klienten: nicht lesbare Dateien"), MeldungSymbol::Information);
}

void frmKlienten::KeyLöschen_Click() {
    const Klienten::Person* gewaehlt = Gewaehlt();
    if (gewaehlt == nullptr)
        return;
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
    if (plan.Eintraege.empty()) {
        MsgBox(QStringLiteral("Im Ordner liegt keine lesbare Datei von ") + p.Name() + QStringLiteral(" mehr."),
               QStringLiteral("Klienten: Löschen"));
        KeyNeuLesen_Click();
        return;
    }
    // The list first, in the window, where it stays while the question is asked.
    LstDateien->addItem(QStringLiteral("Diese Dateien werden gelöscht:"));
    LstDateien->addItems(Loeschen::PlanTexte(plan));
    if (!p.Unlesbare.empty())
        LstDateien->addItem(
            QStringLiteral("Nicht dabei: ") +
            Anzahl(static_cast<int>(p.Unlesbare.size()), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
            QStringLiteral(" mit dem Namen der Person, die nicht gelesen werden konnten (siehe „Gründe“)."));
    LstDateien->show();
    m_ansage->Ansagen(QString::number(plan.Eintraege.size()) + QStringLiteral(" Dateien in der Liste"));

    Meldung frage;
    frage.Text = Loeschen::Frage(plan) + QLatin1Char('\n') + Loeschen::Unwiderruflich();
    frage.Titel = QStringLiteral("Klienten: Löschen");
    frage.Symbol = MeldungSymbol::Warnung;
    frage.Knoepfe = MeldungKnoepfe::JaNein;
    frage.Standard = MeldungAntwort::Nein;
    if (Dienste().MsgBox(frage) != MeldungAntwort::Ja) {
        LstDateien->clear();
        LstDateien->addItem(QStringLiteral("Nichts gelöscht."));
        return;
    }
    Loeschen::Bericht bericht;
    {
        const BeschaeftigtZeiger beschaeftigt;
        bericht = Loeschen::Ausfuehren(plan);
    }
    LstDateien->clear();
    LstDateien->addItems(Loeschen::BerichtTexte(bericht));
    QString text =
        Anzahl(static_cast<int>(bericht.Geloescht.size()), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
        QStringLiteral(" von ") + p.Name() + QStringLiteral(" gelöscht.");
    if (!bericht.NichtGeloescht.empty()) {
        text += QLatin1Char('\n') +
                Anzahl(static_cast<int>(bericht.NichtGeloescht.size()), QStringLiteral("Datei konnte"),
                       QStringLiteral("Dateien konnten")) +
                QStringLiteral(" nicht gelöscht werden:");
        for (const Loeschen::Fehlschlag& f : bericht.NichtGeloescht)
            text += QLatin1Char('\n') + f.Datei + QStringLiteral(" – ") + f.Grund;
    }
    if (!bericht.OrdnerFehler.isEmpty())
        text +=
            QStringLiteral("\nDer Ordner konnte nicht auf den Datenträger geschrieben werden: ") + bericht.OrdnerFehler;
    if (!bericht.Geloescht.isEmpty())
        Fluss().DateienGeloescht();
    MsgBox(text, QStringLiteral("Klienten: Löschen"),
           bericht.NichtGeloescht.empty() && bericht.OrdnerFehler.isEmpty() ? MeldungSymbol::Information
                                                                            : MeldungSymbol::Warnung);
    KeyNeuLesen_Click();
}

void frmKlienten::KeyNeuLesen_Click() {
    if (Lesen(m_verzeichnis, this))
        m_ansage->Ansagen(LblStatus->text());
}

void frmKlienten::KeySchliessen_Click() {
    Schliessen_();
}
