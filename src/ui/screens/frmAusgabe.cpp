#include "ui/screens/frmAusgabe.h"

#include "core/person/Druckvorschlag.h"
#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "core/results/Auswertung.h"
#include "core/results/Ergebnistabellen.h"
#include "ui/commands/ErgebnisdateiBefehle.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Befehlstabelle.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Drucken.h"
#include "ui/print/Ergebnisdruck.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

constexpr int DiagnoseZeilen = Zeilen;
// The main area is never lower than the header and six ranked rows, the usual ranking.
constexpr int MindestZeilen = 7;
const QColor Ungeordnet = Ergebnisseite::Ungeordnet;

// A table of the given columns with empty rows below its header row.
template <std::size_t N> Tabellendaten LeereTabelle(const Spaltenkopf (&spalten)[N], int zeilen) {
    Tabellendaten tabelle = Kopftabelle(spalten);
    tabelle.Zeilen.resize(zeilen, QList<Tabellenzelle>(static_cast<int>(N)));
    return tabelle;
}

// A header field: its label and the read-only box beside it, as wide as the given number of
// average characters of its font, each with the window's member it is kept in.
struct Kopffeld {
    QLabel* frmAusgabe::*Label;
    const char* LabelName;
    const char* LabelText;
    QLineEdit* frmAusgabe::*Box;
    const char* BoxName;
    const char* Tipp;
    int Zeichen;
};

// The header fields in their order on the screen: the first line to Alter, the second after it.
const Kopffeld Kopffelder[] = {
    {&frmAusgabe::LblName, "LblName", "Name:", &frmAusgabe::NameBox, "NameBox", "Name", 34},
    {&frmAusgabe::LblSternzeichen, "LblSternzeichen", "Sternzeichen:", &frmAusgabe::SternzeichenBox, "SternzeichenBox",
     "Sternzeichen", 24},
    {&frmAusgabe::LblAlter, "LblAlter", "Alter:", &frmAusgabe::AlterBox, "AlterBox", "Alter in Jahren", 7},
    {&frmAusgabe::LblDatum, "LblDatum", "Test vom:", &frmAusgabe::DatumBox, "DatumBox", "Datum Heute", 11},
    {&frmAusgabe::LblGeboren, "LblGeboren", "Geboren am:", &frmAusgabe::GeborenBox, "GeborenBox", "Datum Geburtstag",
     11},
    {&frmAusgabe::LblGesammt, "LblGesammt", "Testsumme:", &frmAusgabe::SummenBox, "SummenBox", "Max. Punktezahl", 7},
    {&frmAusgabe::LblWert, "LblWert", "Max. Wert:", &frmAusgabe::WertBox, "WertBox", "Höchster einzel Wert", 6},
};

// The etched line between the header, the main area and the commands.
QFrame* Linie(const QString& name, QWidget* eltern) {
    auto* linie = new QFrame(eltern);
    linie->setObjectName(name);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

using F = frmAusgabe;

// The commands, frame by frame in the order they are built; "&Info" sits below the middle frame.
// A key runs its command and greys its button; the lock's end, a second after the last key,
// enables it again. The two view buttons are left to the view switch, which greys the one of the
// view in front, and their keys apply only while the other view is in front.
const Befehl<frmAusgabe> Befehle[] = {
    {&F::Frame1, &F::KeyAuswertung, "KeyAuswertung", "&Auswertung", "Bewertungsfeld anzeigen [A]",
     &F::KeyAuswertung_Click, Qt::Key_A, 0, &F::DiagnoseVorne, false},
    {&F::Frame1, &F::KeyDiagnose, "KeyDiagnose", "&Fragendiagnose", "Alle Daten anzeigen [F]", &F::KeyDiagnose_Click,
     Qt::Key_F, 0, &F::AuswertungVorne, false},
    {&F::Frame1, &F::KeySortieren, "KeySortieren", "S&ortieren", "Felder Sortieren BlütenNr. oder Wertefolge [O]",
     &F::KeySortieren_Click, Qt::Key_O},
    {&F::Frame3, &F::KeyDrucken, "KeyDrucken", "&Drucken", "Ergebnis ausdrucken [D]", &F::KeyDrucken_Click, Qt::Key_D},
    {&F::Frame3, &F::KeyDrucken2, "KeyDrucken2", "D&rucken Alles", "Alle Daten ausdrucken [R]", &F::KeyDrucken2_Click,
     Qt::Key_R},
    {&F::Frame3, &F::KeySpeichern, "KeySpeichern", "&Speichern", "Die Daten speichern [S]", &F::KeySpeichern_Click,
     Qt::Key_S},
    {&F::Frame4, &F::KeyÜberarbeiten, "KeyÜberarbeiten", "&Zurück zu Fragen", "Vorhandene Ergebnisse überarbeiten [Z]",
     &F::KeyÜberarbeiten_Click, Qt::Key_E},
    {&F::Frame4, &F::KeyNeuerTest, "KeyNeuerTest", "Ne&uer Test", "Neuen Test beginnen [U]", &F::KeyNeuerTest_Click,
     Qt::Key_U},
    {&F::Frame4, &F::KeyEnde, "KeyEnde", "&Beenden", "Programm Beenden [B]", &F::KeyEnde_Click, Qt::Key_B},
    {nullptr, &F::KeyInfo, "KeyInfo", "&Info", "Weitere Informationen über die Therapie [I]", &F::KeyInfo_Click, 0, 0,
     nullptr, false},
    {nullptr, &F::KeyKlienten, "KeyKlienten", "Zur &Klientenliste", "Zurück zur Liste der Klienten [K]",
     &F::KeyKlienten_Click, 0, 0, nullptr, false},
};

// A command's button in the results window's fonts; Enter does not press it unless it has the focus.
void Befehlsschrift(QPushButton* knopf) {
    knopf->setFont(Bausatz::Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    knopf->setAutoDefault(false);
}

// A command frame of the window: the buttons of its commands one below the other.
void Befehlsrahmen(frmAusgabe* fenster, QGroupBox* frmAusgabe::*rahmen, const char* name, const char* titel) {
    QGroupBox* box = Bausatz::Rahmen(QString::fromUtf8(name), QString::fromUtf8(titel), {}, fenster);
    box->setFont(Bausatz::Schrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    fenster->*rahmen = box;
    auto* spalte = new QVBoxLayout(box);
    for (QPushButton* knopf : KnoepfeAnlegen(*fenster, Befehle, rahmen)) {
        Befehlsschrift(knopf);
        spalte->addWidget(knopf);
    }
}

// The greatest height up to `hoehe` that shows the grid's rows whole, its frame included.
int GanzeZeilen(const Gitter* gitter, int hoehe) {
    const int rahmen = 2 * gitter->frameWidth();
    const int zeile = std::max(gitter->rowHeight(0), 1);
    return rahmen + std::max((hoehe - rahmen) / zeile, 1) * zeile;
}

} // namespace

frmAusgabe::frmAusgabe() : Bildschirm(Schliessen::BeendetProgramm) {
    setObjectName(QStringLiteral("frmAusgabe"));
    setWindowTitle(QStringLiteral("Ausgabe der Daten / Ergebnisse"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(Bausatz::Schrift(QStringLiteral("MS Sans Serif"), 8.25, false));
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    m_ansage = new Ansage(this);
    QWidget* kopf = KopfBauen();
    Line1 = Linie(QStringLiteral("Line1"), this);
    Line2 = Linie(QStringLiteral("Line2"), this);
    HauptbereichBauen();
    Frame2Bauen();
    // Command frames side by side; Info below the middle one.
    Frame1Bauen();
    Frame3Bauen();
    Frame4Bauen();
    for (QPushButton* knopf : KnoepfeAnlegen(*this, Befehle, nullptr))
        Befehlsschrift(knopf);

    auto* befehle = new QGridLayout;
    befehle->setHorizontalSpacing(10);
    befehle->addWidget(Frame1, 0, 0);
    befehle->addWidget(Frame3, 0, 1);
    befehle->addWidget(Frame4, 0, 2);
    befehle->addWidget(KeyInfo, 1, 1);
    befehle->addWidget(KeyKlienten, 1, 2);
    KeyKlienten->hide();
    befehle->setColumnStretch(0, 1);
    befehle->setColumnStretch(1, 1);
    befehle->setColumnStretch(2, 1);

    auto* fenster = new QVBoxLayout(this);
    fenster->setSizeConstraint(QLayout::SetFixedSize);
    fenster->addWidget(kopf);
    fenster->addWidget(Line1);
    fenster->addWidget(m_hauptbereich);
    fenster->addWidget(Line2);
    fenster->addLayout(befehle);
    HauptbereichAnpassen();

    // The evaluation runs as soon as the event loop is free again after an activation, which is
    // after the window has been drawn; the grids never show earlier figures for long.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(0);

    TimerKey2 = new QTimer(this);
    TimerKey2->setObjectName(QStringLiteral("TimerKey2"));
    TimerKey2->setInterval(1000);

    Verbinden();
    TimerKey2->start();

    // The window itself may hold the focus while a key command's button is greyed.
    setFocusPolicy(Qt::ClickFocus);
    KeyPreviewSetzen(true);
}

QWidget* frmAusgabe::KopfBauen() {
    // Header fields: bold, read-only boxes with their labels to the left, in the Tab order so the
    // keys reach them as a reader's user goes through the window.
    QWidget* kopf = new QWidget(this);
    kopf->setFont(Bausatz::Schrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    for (const Kopffeld& feld : Kopffelder) {
        this->*feld.Label =
            Bausatz::Beschriftung(QString::fromUtf8(feld.LabelName), QString::fromUtf8(feld.LabelText), kopf);
        QLineEdit* box =
            Bausatz::Anzeige(QString::fromUtf8(feld.BoxName), QString::fromUtf8(feld.Tipp), Qt::StrongFocus, kopf);
        box->setFixedWidth(box->fontMetrics().averageCharWidth() * feld.Zeichen + 12);
        // The label names its box for screen readers.
        (this->*feld.Label)->setBuddy(box);
        this->*feld.Box = box;
    }
    for (QWidget* w : {static_cast<QWidget*>(LblAlter), static_cast<QWidget*>(AlterBox),
                       static_cast<QWidget*>(LblGeboren), static_cast<QWidget*>(GeborenBox)})
        PlatzHalten(w);

    auto* kopfRaster = new QGridLayout(kopf);
    kopfRaster->setContentsMargins(0, 0, 0, 0);
    kopfRaster->setHorizontalSpacing(6);
    auto* ersteZeile = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LblName, NameBox, LblSternzeichen, SternzeichenBox, LblAlter, AlterBox})
        ersteZeile->addWidget(w);
    ersteZeile->insertSpacing(2, 12);
    ersteZeile->insertSpacing(5, 12);
    ersteZeile->addStretch();
    auto* zweiteZeile = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LblDatum, DatumBox, LblGeboren, GeborenBox, LblGesammt, SummenBox,
                                                      LblWert, WertBox})
        zweiteZeile->addWidget(w);
    zweiteZeile->insertSpacing(2, 12);
    zweiteZeile->insertSpacing(5, 12);
    zweiteZeile->insertSpacing(8, 12);
    zweiteZeile->addStretch();
    kopfRaster->addLayout(ersteZeile, 0, 0);
    kopfRaster->addLayout(zweiteZeile, 1, 0);
    return kopf;
}

void frmAusgabe::HauptbereichBauen() {
    // Main area: the diagnosis grid covers the evaluation grid's place.
    auto* hauptbereich = new QWidget(this);
    hauptbereich->setObjectName(QStringLiteral("Hauptbereich"));
    MSFlexGrid1 = new Gitter(hauptbereich);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(Ergebnisschrift::Diagnose());
    MSFlexGrid1->TabelleZeigen(LeereTabelle(Diagnosespalten::Koepfe, DiagnoseZeilen));
    MSFlexGrid2 = new Gitter(hauptbereich);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setFont(Ergebnisschrift::Bewertung());
    MSFlexGrid2->TabelleZeigen(LeereTabelle(Bewertungsspalten::Koepfe, Zeilen));
    m_hauptbereich = hauptbereich;
    MSFlexGrid1->hide();
    // The grids' names for screen readers: the headings they carry on the printed page.
    MSFlexGrid1->setAccessibleName(DruckTexte::Diagnose);
    MSFlexGrid2->setAccessibleName(DruckTexte::Bewertung);
}

void frmAusgabe::Frame2Bauen() {
    // Print-only grids, never shown.
    Frame2 = Bausatz::Rahmen(QStringLiteral("Frame2"), QStringLiteral("Drucken Frame"), {}, this);
    MSFlexName = new Gitter(Frame2);
    MSFlexName->setObjectName(QStringLiteral("MSFlexName"));
    MSFlexName->setFont(Ergebnisschrift::Name());
    MSFlexName->ZeilenAnzahlSetzen(Datenfeldspalten::Zeilen);
    MSFlexName->SpaltenAnzahlSetzen(Datenfeldspalten::Anzahl);
    MSFlexName->setGeometry(10, 20, MSFlexName->Pixel(2775), MSFlexName->Pixel(2415));
    MSFlexRezept = new Gitter(Frame2);
    MSFlexRezept->setObjectName(QStringLiteral("MSFlexRezept"));
    MSFlexRezept->setFont(Ergebnisschrift::Rezept());
    MSFlexRezept->ZeilenAnzahlSetzen(8);
    MSFlexRezept->SpaltenAnzahlSetzen(Aufkleberspalten::Anzahl);
    MSFlexRezept->setGeometry(MSFlexName->geometry().right() + 10, 20, MSFlexRezept->Pixel(5535),
                              MSFlexRezept->Pixel(2415));
    Frame2->resize(MSFlexRezept->geometry().right() + 10, MSFlexRezept->geometry().bottom() + 10);
    Frame2->hide();
    Frame2->setEnabled(false);
}

void frmAusgabe::Frame1Bauen() {
    Befehlsrahmen(this, &frmAusgabe::Frame1, "Frame1", "Auswertungsdiagramm");
    KeyAuswertung->setEnabled(false);
}

void frmAusgabe::Frame3Bauen() {
    Befehlsrahmen(this, &frmAusgabe::Frame3, "Frame3", "Die Ergebnisse ");
}

void frmAusgabe::Frame4Bauen() {
    Befehlsrahmen(this, &frmAusgabe::Frame4, "Frame4", "Weiter mit ");
}

void frmAusgabe::Verbinden() {
    connect(Timer1, &QTimer::timeout, this, &frmAusgabe::Timer1_Tick);
    connect(TimerKey2, &QTimer::timeout, this, &frmAusgabe::TimerKey2_Tick);
}

void frmAusgabe::Form_Load() {}

void frmAusgabe::showEvent(QShowEvent* ereignis) {
    Bildschirm::showEvent(ereignis);
    if (m_platziert)
        return;
    m_platziert = true;
    HauptbereichAnpassen();
    Bausatz::Zentrieren(this);
}

bool frmAusgabe::event(QEvent* ereignis) {
    const bool ergebnis = Bildschirm::event(ereignis);
    // The window is nearly as high as a small screen: when the window manager frames it and keeps
    // its inside where it was placed, the title bar can end above the screen. Framed, it is moved
    // wholly onto the screen again. A window manager that frames it without moving its inside
    // sends no move: the frame is known by the time the window is activated, so it is checked then.
    const bool bewegt = ereignis->type() == QEvent::Move || ereignis->type() == QEvent::WindowActivate;
    if (bewegt && isVisible() && frameGeometry() != geometry())
        Bausatz::AufBildschirmHalten(this);
    return ergebnis;
}

void frmAusgabe::HauptbereichAnpassen() {
    // The main area shows either grid whole where the screen has room for it: the diagnosis grid
    // all essences, the evaluation grid its ranked rows (the window shows through below them).
    // Where the available area of the screen is smaller, the grid keeps its header row in view and
    // scrolls.
    const QSize ganz1 = MSFlexGrid1->GanzeGroesse();
    const QSize ganz2 = MSFlexGrid2->GanzeGroesse();
    const int mindestHoehe = MSFlexGrid2->frameWidth() * 2 + MindestZeilen * MSFlexGrid2->rowHeight(0);

    QSize rest(0, 0); // what the window needs around the main area, its frame included
    const QRect flaeche = Bausatz::Nutzflaeche(this);
    if (layout() != nullptr && flaeche.isValid()) {
        rest = layout()->sizeHint() - m_hauptbereich->sizeHint().expandedTo(m_hauptbereich->size());
        rest += Bausatz::Rahmenzugabe(this);
    }
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int hoeheMax = flaeche.isValid() ? std::max(mindestHoehe, flaeche.height() - rest.height()) : INT_MAX;
    const int breiteMax = flaeche.isValid() ? std::max(ganz2.width(), flaeche.width() - rest.width()) : INT_MAX;

    // One height holds either view, so the command frames stay where they are when the view
    // changes. Before the first evaluation the evaluation grid holds empty rows only: they take no
    // room.
    const int bedarf = std::max(ganz1.height(), m_gefuellt ? ganz2.height() : mindestHoehe);
    int hoehe = std::clamp(bedarf, mindestHoehe, hoeheMax);
    // A grid that scrolls ends on a whole row at the bottom, not on a cut one.
    if (hoehe < ganz1.height())
        hoehe = GanzeZeilen(MSFlexGrid1, hoehe);
    int breite = std::max(ganz1.width() + (ganz1.height() > hoehe ? leiste : 0),
                          ganz2.width() + (ganz2.height() > hoehe ? leiste : 0));
    breite = std::min(breite, breiteMax);
    m_hauptbereich->setFixedSize(breite, hoehe);
    MSFlexGrid1->setGeometry(0, 0, std::min(breite, ganz1.width() + (ganz1.height() > hoehe ? leiste : 0)), hoehe);
    MSFlexGrid2->setGeometry(0, 0, std::min(breite, ganz2.width() + (ganz2.height() > hoehe ? leiste : 0)),
                             ganz2.height() > hoehe ? GanzeZeilen(MSFlexGrid2, hoehe) : ganz2.height());
    if (layout() != nullptr)
        layout()->activate();
    if (isVisible())
        Bausatz::AufBildschirmHalten(this);
}

void frmAusgabe::KopfFarbeSetzen(int rot, int gruen, int blau) {
    MSFlexGrid1->FesteFarbeSetzen(QColor(rot, gruen, blau));
    MSFlexGrid2->FesteFarbeSetzen(QColor(rot, gruen, blau));
}

void frmAusgabe::Form_Activate() {
    Timer1->start();
    Fluss().AusgabeAktiviert();
    KeyKlienten->setVisible(Fluss().KlientenlisteOffen());
    NameBox->setText(TestDaten.Vorname + QStringLiteral("  ") + TestDaten.Nachname);
    SternzeichenBox->setText(TestDaten.Sternzeichen);
    MSFlexGrid1->hide();
    MSFlexGrid2->show();
    MSFlexGrid2->setEnabled(true);
    KeyDiagnose->setEnabled(true);
    KopfFarbeSetzen(Ungeordnet.red(), Ungeordnet.green(), Ungeordnet.blue());
    DiagnoseAnsicht = false;
    KeyAuswertung->setEnabled(false);
    HauptbereichAnpassen();
    // Each showing starts on the ranking, as the first one does: a button keeping the focus from
    // before would be pressed by an Enter meant for the results.
    MSFlexGrid2->setFocus(Qt::OtherFocusReason);
    const bool geburtstag = TestDaten.Geburtstag >= 1;
    for (QWidget* w : {static_cast<QWidget*>(AlterBox), static_cast<QWidget*>(GeborenBox),
                       static_cast<QWidget*>(LblGeboren), static_cast<QWidget*>(LblAlter)})
        w->setVisible(geburtstag);
    AlterBox->setText(Regional::ZahlText(TestDaten.Alter));
    GeborenBox->setText(Regional::KurzDatum(TestDaten.Geburtstag));
    // The header as a reader reads it with the window's title; a record not yet evaluated has no
    // sums to read (they come with its first row).
    setAccessibleDescription(BefehleGelten() ? KopfText() : QString());
}

void frmAusgabe::Timer1_Tick() {
    const bool neu = !BefehleGelten();
    DiagnosefeldFuellen();
    BewertungsfeldFuellen();
    // A record shown for the first time: a screen reader reads the header (the window had no
    // description yet when it came up) and the ranking's first row, what the window is opened for. The focus report
    // names only the window and the grid's current cell, the last ranked row. Coming back to the window reads nothing
    // again.
    if (neu && isVisible())
        m_ansage->Ansagen(KopfText() + QStringLiteral(". ") + ErsteRangzeile());
}

QString frmAusgabe::KopfText() const {
    QStringList felder;
    for (const Kopffeld& feld : Kopffelder) {
        const QLineEdit* box = this->*feld.Box;
        if (!box->isHidden())
            felder << (this->*feld.Label)->text() + QLatin1Char(' ') + box->text();
    }
    return felder.join(QStringLiteral(", "));
}

QString frmAusgabe::ErsteRangzeile() const {
    if (MSFlexGrid2->ZeilenAnzahl() < 2)
        return {};
    QStringList zellen;
    for (int spalte = 0; spalte < MSFlexGrid2->SpaltenAnzahl(); ++spalte)
        zellen << MSFlexGrid2->Text(0, spalte).trimmed() + QLatin1Char(' ') + MSFlexGrid2->Text(1, spalte).trimmed();
    return MSFlexGrid2->accessibleName() + QStringLiteral(": ") + zellen.join(QStringLiteral(", "));
}

void frmAusgabe::DiagnosefeldFuellen() {
    BeschaeftigtZeiger beschaeftigt;
    DatumBox->setText(Regional::KurzDatum(TestDaten.TestDatum));
    Auswerten(TestDaten);
    MSFlexGrid1->TabelleZeigen(DiagnoseTabelle(TestDaten));
    SummenBox->setText(QString::number(static_cast<qint64>(TestDaten.TestSumme)));
    WertBox->setText(QString::number(TestDaten.MaxWert));
    setAccessibleDescription(KopfText());
    m_gezeigterStand = TestDaten.Stand;
    Timer1->stop();
}

void frmAusgabe::BewertungsfeldFuellen() {
    BeschaeftigtZeiger beschaeftigt;
    MSFlexGrid2->ZeilenAnzahlSetzen(1);
    MSFlexGrid2->TabelleZeigen(BewertungsTabelle(TestDaten));
    // Centred as it looks once filled, not as the empty grids of its first showing made it.
    const bool erstesMal = !m_gefuellt;
    m_gefuellt = true;
    HauptbereichAnpassen();
    if (erstesMal && isVisible())
        Bausatz::Zentrieren(this);
}

void frmAusgabe::AufkleberFuellen() {
    MSFlexRezept->ZeilenAnzahlSetzen(1);
    MSFlexRezept->TabelleZeigen(AufkleberTabelle(TestDaten));
    DatenfeldFuellen();
}

void frmAusgabe::DatenfeldFuellen() {
    MSFlexName->TabelleZeigen(DatenfeldTabelle(TestDaten));
}

void frmAusgabe::KeyAuswertung_Click() {
    const FokusVorher vorher = FokusMerken();
    DiagnoseAnsicht = false;
    MSFlexGrid1->hide();
    MSFlexGrid2->show();
    MSFlexGrid2->setEnabled(true);
    KeyDiagnose->setEnabled(true);
    KeyAuswertung->setEnabled(false);
    HauptbereichAnpassen();
    FokusNachWechsel(vorher);
    if (vorher == FokusVorher::Anderes)
        m_ansage->Ansagen(MSFlexGrid2->accessibleName());
}

void frmAusgabe::KeyDiagnose_Click() {
    const FokusVorher vorher = FokusMerken();
    DiagnoseAnsicht = true;
    MSFlexGrid1->show();
    MSFlexGrid2->hide();
    KeyDiagnose->setEnabled(false);
    KeyAuswertung->setEnabled(true);
    HauptbereichAnpassen();
    FokusNachWechsel(vorher);
    if (vorher == FokusVorher::Anderes)
        m_ansage->Ansagen(MSFlexGrid1->accessibleName());
}

frmAusgabe::FokusVorher frmAusgabe::FokusMerken() const {
    const QWidget* fokus = focusWidget();
    if (fokus == MSFlexGrid1 || fokus == MSFlexGrid2)
        return FokusVorher::Gitter;
    if (fokus == KeyAuswertung || fokus == KeyDiagnose)
        return FokusVorher::Ansichtsknopf;
    return FokusVorher::Anderes;
}

void frmAusgabe::FokusNachWechsel(FokusVorher vorher) {
    // The focus never rests on the grid that went behind or on the view button that greyed: it
    // goes to the grid in front, or to the other view button, so Space switches back.
    Gitter* vorn = DiagnoseAnsicht ? MSFlexGrid1 : MSFlexGrid2;
    QPushButton* andere = DiagnoseAnsicht ? KeyAuswertung : KeyDiagnose;
    if (vorher == FokusVorher::Gitter || (focusWidget() != nullptr && focusWidget()->isHidden()))
        vorn->setFocus(Qt::OtherFocusReason);
    else if (vorher == FokusVorher::Ansichtsknopf)
        andere->setFocus(Qt::OtherFocusReason);
}

void frmAusgabe::KeySortieren_Click() {
    SortNachPunkten = !SortNachPunkten.value_or(false);
    if (*SortNachPunkten) {
        MSFlexGrid1->Sortieren(Diagnosespalten::Summe, Gitter::Sortierung::NumerischAbsteigend);
        MSFlexGrid2->Sortieren(Bewertungsspalten::Summe, Gitter::Sortierung::NumerischAbsteigend);
        KopfFarbeSetzen(255, 192, 192);
        KeySortieren->setText(QStringLiteral("S&ortieren Blüten"));
    } else {
        MSFlexGrid1->Sortieren(Diagnosespalten::Name, Gitter::Sortierung::AllgemeinAufsteigend);
        MSFlexGrid2->Sortieren(Bewertungsspalten::Name, Gitter::Sortierung::AllgemeinAufsteigend);
        KopfFarbeSetzen(192, 255, 192);
        KeySortieren->setText(QStringLiteral("S&ortieren Punkten"));
    }
    // The order is shown by the header colour only: a reader is told it.
    m_ansage->Ansagen(
        QStringLiteral("Sortiert nach ") +
        MSFlexGrid2->Text(0, *SortNachPunkten ? Bewertungsspalten::Summe : Bewertungsspalten::Name).trimmed());
}

void frmAusgabe::KeyDrucken_Click() {
    // The page is the record's: the person block and the label from it, the evaluation and
    // diagnosis grids in the order and colour the last sort gave them.
    const Ergebnisseite seite({DatenfeldTabelle(TestDaten), AufkleberTabelle(TestDaten), MSFlexGrid2->AlsTabelle(),
                               MSFlexGrid1->AlsTabelle()},
                              MSFlexGrid2->FesteFarbe());
    // Printed into a file, the page is proposed under the name of its record; a record naming
    // nobody proposes nothing.
    const bool benannt = !TestDaten.Vorname.isEmpty() || !TestDaten.Nachname.isEmpty();
    const Vorschlag vorschlag(Druckerdienst(),
                              benannt ? TestDaten.AppPfad + Druckvorschlag::Ergebnisseite(TestDaten) : QString());
    DruckBefehl(Druckerdienst(), seite.Gitter(), DruckAlles, [this] {
        DatenfeldFuellen();
        AufkleberFuellen();
    });
}

void frmAusgabe::KeyDrucken2_Click() {
    DruckAlles = true;
    KeyDrucken_Click();
}

void frmAusgabe::KeySpeichern_Click() {
    ErgebnisdateiSchreiben();
}

void frmAusgabe::KeyÜberarbeiten_Click() {
    Fluss().ZurueckZuFragen();
}

void frmAusgabe::KeyNeuerTest_Click() {
    DiagnoseAnsicht = false;
    Fluss().NeuerTest();
}

void frmAusgabe::KeyEnde_Click() {
    if (JaNeinFrage(QStringLiteral("Programm beenden?")))
        ProgrammBeenden();
}

void frmAusgabe::KeyInfo_Click() {
    Fluss().InfoZeigen();
}

void frmAusgabe::KeyKlienten_Click() {
    Fluss().ZurKlientenliste();
}

bool frmAusgabe::DiagnoseVorne() const {
    return DiagnoseAnsicht;
}

bool frmAusgabe::AuswertungVorne() const {
    return !DiagnoseAnsicht;
}

bool frmAusgabe::BefehleGelten() const {
    return m_gezeigterStand == TestDaten.Stand;
}

bool frmAusgabe::TastenTabelleKennt(int taste) const {
    return TasteInTabelle(Befehle, taste);
}

bool frmAusgabe::Form_KeyDown(QKeyEvent* ereignis) {
    TimerKey2->start();
    // Enter presses the focused button, as Space does.
    QPushButton* fokus = FokusKnopf();
    const int taste = ereignis->key();
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && fokus != nullptr) {
        fokus->click();
        return true;
    }
    const Befehl<frmAusgabe>* befehl = TasteAusfuehren(Befehle, *this, taste);
    if (befehl == nullptr)
        return false;
    // A greyed button cannot keep the focus, and the toolkit would hand it to the next button,
    // which Enter would then press unseen. The window holds it until the button is enabled again;
    // the view switch places the focus itself for the view buttons, which the lock leaves alone.
    if (fokus != nullptr && fokus == this->*befehl->Knopf && befehl->NachSperreFrei && !fokus->isEnabled() &&
        isVisible()) {
        setFocus(Qt::OtherFocusReason);
        m_fokusZurueck = fokus;
    }
    // A command that asks or reports in a message box returns only when the box is closed, and the
    // second may have run out meanwhile: the timer starts again, so every greyed button comes back
    // a second later.
    TimerKey2->start();
    return true;
}

void frmAusgabe::TimerKey2_Tick() {
    TimerKey2->stop();
    NachSperreFreigeben(Befehle, *this);
    if (m_fokusZurueck != nullptr && focusWidget() == this && m_fokusZurueck->isEnabled() &&
        m_fokusZurueck->isVisible())
        m_fokusZurueck->setFocus(Qt::OtherFocusReason);
    m_fokusZurueck = nullptr;
}
