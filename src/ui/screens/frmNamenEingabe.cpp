/*
 * Collects a person's first name, last name and birthday, and sends the user on to the group
 * selection, the file browser, the information window or the results. The constructor builds the
 * screen one group box at a time, sets the tab order and installs this screen as event filter on
 * the three boxes. That filter turns focus and key events into the handlers: entering a box
 * empties it, leaving a name box checks it and stores it in TestDaten, and Enter or leaving the
 * birthday box filters the date and takes it over. The Weiter button is enabled only once a
 * birthday has been taken over, or when a file was read.
 */
#include "ui/screens/frmNamenEingabe.h"

#include "core/person/Geburtstag.h"
#include "core/person/Namen.h"
#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Dienste.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Shared text colour of the field labels and the hint line.
const QColor Blau(0, 0, 255);

bool IstEnter(const QKeyEvent* taste) {
    // Both the main Return key and the keypad Enter key count as Enter.
    return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
}

// A key that types or edits a character (the keys a box's key-press event sees), as opposed to
// moving the caret or the focus.
bool IstZeichenTaste(const QKeyEvent* taste) {
    // Tab and Backtab carry the text "\t", so the non-empty-text test below would count them as
    // characters without this check; arrow keys have empty text and fall through to false.
    if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
        return false;
    return IstEnter(taste) || taste->key() == Qt::Key_Backspace || !taste->text().isEmpty();
}

// Focus that comes or goes with the window (another window active, a message box) is no entering
// or leaving of a box.
bool FensterFokus(Qt::FocusReason grund) {
    return grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
}

} // namespace

// The Schliessen value is handed to the base class, which decides what closing this window does.
frmNamenEingabe::frmNamenEingabe() : Bildschirm(Schliessen::BeendetProgramm) {
    setObjectName(QStringLiteral("frmNamenEingabe"));
    setWindowTitle(QStringLiteral("Presonen Daten Eingabe"));
    // Customising the hints with only a title and a close button leaves out the minimise and
    // maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    FrameNamenBauen();
    Frame1Bauen();
    for (QPushButton* knopf : {OKButton, WeiterBottom, KeyEnde, KeyInfo, DateilesenBottem, KeyAusgabe}) {
        // Enter presses the button that has the focus, as Space does.
        knopf->setAutoDefault(true);
        // One minimum width gives both button rows buttons of matching size.
        knopf->setMinimumWidth(130);
    }

    LabelInfo = Bausatz::Beschriftung(
        QStringLiteral("LabelInfo"),
        QStringLiteral("Hinweis: Wenn der Mauszeiger an den Ein- oder Ausgabefelder oder an den Tasten steht, wird ein "
                       "praktischer Hinweis oder Dialog angezeigt.  Eine Tastaturbedienung ist möglich."),
        this);
    LabelInfo->setAlignment(Qt::AlignCenter);
    LabelInfo->setWordWrap(true);
    Bausatz::Textfarbe(LabelInfo, Blau);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(12, 12, 12, 12);
    aussen->setSpacing(10);
    aussen->addWidget(FrameNamen);
    aussen->addWidget(Frame1);
    aussen->addWidget(LabelInfo);

    // Tab order: the three boxes, then the buttons; the labels take no focus.
    QWidget* reihe[] = {VornameBox, NachnameBox, GeburtstagBox,    OKButton,  WeiterBottom,
                        KeyEnde,    KeyInfo,     DateilesenBottem, KeyAusgabe};
    // Each pair of neighbours is chained, so nine widgets need eight setTabOrder calls.
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);

    Verbinden();
    // Created after the widgets, so announcements have a parent window to speak from.
    m_ansage = new Ansage(this);

    // The size is fixed at the layout's own size, but at least 560 wide: a size hint of 480×400
    // becomes 560×400.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
    // The first-name box has the focus when the screen opens.
    VornameBox->setFocus(Qt::OtherFocusReason);
}

void frmNamenEingabe::FrameNamenBauen() {
    // The outer caption names the whole entry area; the buttons and result labels sit inside it
    // too.
    FrameNamen = Bausatz::Rahmen(QStringLiteral("FrameNamen"), QStringLiteral("Eingabe Dialog"), {}, this);
    FrameDatenEingabeBauen();

    LabelDatum = Bausatz::Beschriftung(QStringLiteral("LabelDatum"), QString(), FrameNamen);
    LabelStern = Bausatz::Beschriftung(QStringLiteral("LabelStern"), QString(), FrameNamen);
    for (QLabel* label : {LabelDatum, LabelStern}) {
        label->setAlignment(Qt::AlignCenter);
        QFont fett = label->font();
        fett.setBold(true);
        label->setFont(fett);
        // Both labels start empty, so a minimum height of one text line plus 10 keeps them from
        // collapsing before a date or sign is shown.
        label->setMinimumHeight(label->fontMetrics().height() + 10);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }

    OKButton = Bausatz::Knopf(QStringLiteral("OKButton"), QStringLiteral("Eingabe &OK"),
                              QStringLiteral("Eingaben übernahme und Kontrolle [O]"), FrameNamen);
    WeiterBottom = Bausatz::Knopf(QStringLiteral("WeiterBottom"), QStringLiteral("&Weiter"),
                                  QStringLiteral("Weiter zur Analyse [W]"), FrameNamen);
    KeyEnde = Bausatz::Knopf(QStringLiteral("KeyEnde"), QStringLiteral("&Abbruch"), QStringLiteral("Porgramm Ende [A]"),
                             FrameNamen);
    // Stays disabled until a birthday has been taken over or a file was read.
    WeiterBottom->setEnabled(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(12);
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(WeiterBottom);
    knoepfe->addWidget(KeyEnde);

    auto* namen = new QVBoxLayout(FrameNamen);
    namen->setContentsMargins(12, 12, 12, 12);
    namen->setSpacing(8);
    // The entry frame stands in a plain pane: a frame set directly in the outer one would be
    // labelled by the outer frame's caption for screen readers, which then read "Eingabe Dialog"
    // for it in place of its own.
    auto* huelle = new QWidget(FrameNamen);
    auto* huellenLayout = new QVBoxLayout(huelle);
    huellenLayout->setContentsMargins(0, 0, 0, 0);
    huellenLayout->addWidget(FrameDatenEingabe);
    namen->addWidget(huelle);
    namen->addWidget(LabelDatum);
    namen->addWidget(LabelStern);
    namen->addLayout(knoepfe);
}

void frmNamenEingabe::FrameDatenEingabeBauen() {
    FrameDatenEingabe =
        Bausatz::Rahmen(QStringLiteral("FrameDatenEingabe"), QStringLiteral("Persönliche Daten Eingabe"),
                        QStringLiteral("Eingabefeld"), FrameNamen);

    LabelVorname = Bausatz::Beschriftung(QStringLiteral("LabelVorname"), QStringLiteral("Vorname:"), FrameDatenEingabe);
    LbNachname = Bausatz::Beschriftung(QStringLiteral("LbNachname"), QStringLiteral("Nachname:"), FrameDatenEingabe);
    LbGeburtstag =
        Bausatz::Beschriftung(QStringLiteral("LbGeburtstag"), QStringLiteral("Geburtstag: "), FrameDatenEingabe);
    for (QLabel* label : {LabelVorname, LbNachname, LbGeburtstag})
        Bausatz::Textfarbe(label, Blau);
    LbFormat = Bausatz::Beschriftung(QStringLiteral("LbFormat"), QStringLiteral("TT.MM.JJJJ"), FrameDatenEingabe);

    VornameBox = Bausatz::Eingabefeld(QStringLiteral("VornameBox"), QStringLiteral("Vorname"),
                                      QStringLiteral("Bitte Vornamen eingeben"), FrameDatenEingabe);
    NachnameBox = Bausatz::Eingabefeld(QStringLiteral("NachnameBox"), QStringLiteral("Nachname"),
                                       QStringLiteral("Bitte Nachnamen eingeben"), FrameDatenEingabe);
    GeburtstagBox =
        Bausatz::Eingabefeld(QStringLiteral("GeburtstagBox"), QStringLiteral("TT. MM. JJJJ"),
                             QStringLiteral("Bitte Geburtstag eingeben TT.MM.JJJJ;  bei leeren Feld wird keine "
                                            "Sternzeichen Bewertung zugewiesen."),
                             FrameDatenEingabe);
    // Screen readers name each box by the label beside it.
    LabelVorname->setBuddy(VornameBox);
    LbNachname->setBuddy(NachnameBox);
    LbGeburtstag->setBuddy(GeburtstagBox);
    VornameBox->setMinimumWidth(240);
    NachnameBox->setMinimumWidth(240);
    // The birthday box gets a fixed width from the sample text plus 24 for padding, so it does not
    // stretch with the window.
    GeburtstagBox->setFixedWidth(GeburtstagBox->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 24);

    auto* eingabe = new QGridLayout(FrameDatenEingabe);
    eingabe->setContentsMargins(14, 12, 14, 12);
    eingabe->setHorizontalSpacing(10);
    eingabe->setVerticalSpacing(8);
    eingabe->addWidget(LabelVorname, 0, 0);
    // Name boxes span columns 1 and 2; the birthday box takes only column 1, and the format hint
    // sits in column 2.
    eingabe->addWidget(VornameBox, 0, 1, 1, 2);
    eingabe->addWidget(LbNachname, 1, 0);
    eingabe->addWidget(NachnameBox, 1, 1, 1, 2);
    eingabe->addWidget(LbGeburtstag, 2, 0);
    eingabe->addWidget(GeburtstagBox, 2, 1);
    eingabe->addWidget(LbFormat, 2, 2);
    // Spare width goes to the last column, so the birthday box keeps its fixed width.
    eingabe->setColumnStretch(2, 1);
}

void frmNamenEingabe::Frame1Bauen() {
    Frame1 = Bausatz::Rahmen(QStringLiteral("Frame1"), {}, {}, this);
    KeyInfo = Bausatz::Knopf(QStringLiteral("KeyInfo"), QStringLiteral("&Info"),
                             QStringLiteral("Weitere Informationen über die Therapie [I]"), Frame1);
    DateilesenBottem = Bausatz::Knopf(QStringLiteral("DateilesenBottem"), QStringLiteral("&Datei Einlesen"),
                                      QStringLiteral("Eine ältere Datei zum überarbeiten einlesen. [D]"), Frame1);
    KeyAusgabe = Bausatz::Knopf(QStringLiteral("KeyAusgabe"), QStringLiteral("&Zur Ausgabe"),
                                QStringLiteral("Ansicht und Drucken der Daten"), Frame1);
    // The row keeps its place while the button is hidden.
    QSizePolicy platzHalten = KeyAusgabe->sizePolicy();
    platzHalten.setRetainSizeWhenHidden(true);
    KeyAusgabe->setSizePolicy(platzHalten);
    KeyAusgabe->setVisible(false);

    auto* weitere = new QHBoxLayout(Frame1);
    weitere->setContentsMargins(12, 10, 12, 10);
    weitere->setSpacing(12);
    weitere->addWidget(KeyInfo);
    weitere->addWidget(DateilesenBottem);
    weitere->addWidget(KeyAusgabe);
}

void frmNamenEingabe::Verbinden() {
    for (QLineEdit* box : {VornameBox, NachnameBox, GeburtstagBox})
        box->installEventFilter(this);

    connect(OKButton, &QPushButton::clicked, this, &frmNamenEingabe::OKButton_Click);
    connect(WeiterBottom, &QPushButton::clicked, this, &frmNamenEingabe::WeiterBottom_Click);
    connect(KeyEnde, &QPushButton::clicked, this, &frmNamenEingabe::KeyEnde_Click);
    connect(KeyInfo, &QPushButton::clicked, this, &frmNamenEingabe::KeyInfo_Click);
    connect(DateilesenBottem, &QPushButton::clicked, this, &frmNamenEingabe::DateilesenBottem_Click);
    connect(KeyAusgabe, &QPushButton::clicked, this, &frmNamenEingabe::KeyAusgabe_Click);
}

void frmNamenEingabe::Form_Load() {
    Bausatz::Zentrieren(this);

    // Today's date is recorded as the test date each time the screen is loaded.
    TestDaten.TestDatum = Heute();
    Fluss().PersonEingabeGeladen();
    // With a read file, the boxes show that file's values and the results button is offered.
    if (TestDaten.DateiGeladen) {
        KeyAusgabe->setVisible(true);
        BoxenAusDateiFuellen();
    } else {
        KeyAusgabe->setVisible(false);
    }
}

void frmNamenEingabe::Form_Activate() {
    // Each activation checks the flag again, so the results button disappears once no file is
    // loaded.
    if (!TestDaten.DateiGeladen) {
        KeyAusgabe->setVisible(false);
        return;
    }
    KeyAusgabe->setVisible(true);
    // Data read from a file already holds a birthday, so Weiter needs no new entry.
    WeiterBottom->setEnabled(true);
    LabelDatum->setText(Regional::KurzDatum(TestDaten.Geburtstag) + QStringLiteral(", Alter = ") +
                        Regional::ZahlText(TestDaten.Alter) + QStringLiteral(" Jahre"));
    LabelStern->setText(QStringLiteral("Sternzeichen: ") + TestDaten.Sternzeichen);
    BoxenAusDateiFuellen();
}

void frmNamenEingabe::BoxenAusDateiFuellen() {
    VornameBox->setText(TestDaten.Vorname);
    NachnameBox->setText(TestDaten.Nachname);
    // The box shows GeburtstagDatei, while the label above shows Geburtstag.
    GeburtstagBox->setText(Regional::KurzDatum(TestDaten.GeburtstagDatei));
}

void frmNamenEingabe::VornameBox_GotFocus() {
    VornameBox->clear();
    // A new first name has to be followed by a birthday again before Weiter is enabled.
    WeiterBottom->setEnabled(false);
}

void frmNamenEingabe::NachnameBox_GotFocus() {
    NachnameBox->clear();
}

void frmNamenEingabe::GeburtstagBox_GotFocus() {
    GeburtstagBox->clear();
}

void frmNamenEingabe::VornameBox_LostFocus() {
    // The normalised text is stored, not the raw entry.
    NamePruefen(VornameBox);
    TestDaten.Vorname = VornameBox->text();
}

void frmNamenEingabe::NachnameBox_LostFocus() {
    NamePruefen(NachnameBox);
    TestDaten.Nachname = NachnameBox->text();
}

void frmNamenEingabe::GeburtstagBox_LostFocus() {
    // Leaving the birthday box does the same as pressing Enter in it.
    GeburtstagBox_Enter();
}

void frmNamenEingabe::GeburtstagBox_Enter() {
    DatumFilternAnwenden();
    GeburtstagUebernehmenAnzeigen();
}

void frmNamenEingabe::NamePruefen(QLineEdit* box) {
    const bool vorname = box == VornameBox;
    // Which box is meant is told by pointer identity; each box gets its own default and its own
    // message.
    const NamenPruefung pruefung = NameNormalisieren(box->text(), vorname ? VornameVorgabe() : NachnameVorgabe());
    if (!pruefung.Gueltig)
        MsgBox(vorname ? VornameMeldung() : NachnameMeldung());
    // The box always gets the normalised text, whether it was valid or not.
    box->setText(pruefung.Text);
}

void frmNamenEingabe::DatumFilternAnwenden() {
    const DatumFilterErgebnis ergebnis = DatumFiltern(GeburtstagBox->text(), GeburtstagBox->cursorPosition());
    // The filter reports how many beeps it wants; one is sounded for each.
    for (int i = 0; i < ergebnis.Piepser; ++i)
        Beep();
    // setText moves the caret to the end, so the caret the filter computed is set back afterwards;
    // an unchanged text is left alone so the caret stays where it was.
    if (ergebnis.Geaendert) {
        GeburtstagBox->setText(ergebnis.Text);
        GeburtstagBox->setCursorPosition(ergebnis.Caret);
    }
}

void frmNamenEingabe::GeburtstagUebernehmenAnzeigen() {
    const GeburtstagErgebnis ergebnis = GeburtstagUebernehmen(GeburtstagBox->text(), TestDaten);
    if (!ergebnis.Meldung.isEmpty())
        MsgBox(ergebnis.Meldung);
    // The date label changes only when the result carries a text for it, and that text is then
    // read to screen-reader users.
    if (ergebnis.LabelDatum) {
        LabelDatum->setText(*ergebnis.LabelDatum);
        m_ansage->Ansagen(LabelDatum->text());
    }
    WeiterBottom->setEnabled(true);
}

void frmNamenEingabe::OKButton_Click() {
    // The sign shown is whatever TestDaten holds from the last birthday taken over, set before the
    // names are stored.
    LabelStern->setText(QStringLiteral("Sternzeichen: ") + TestDaten.Sternzeichen);
    NamenUebernehmen(VornameBox->text(), NachnameBox->text(), TestDaten);
    m_ansage->Ansagen(LabelStern->text());
}

void frmNamenEingabe::WeiterBottom_Click() {
    Fluss().GruppenWaehlen();
    hide();
    // Both start values are set back to zero on every move to the group selection.
    TestDaten.StartFrage = 0;
    TestDaten.StartGruppe = 0;
}

void frmNamenEingabe::KeyEnde_Click() {
    // The window is hidden before the program is ended.
    hide();
    ProgrammBeenden();
}

void frmNamenEingabe::KeyInfo_Click() {
    Fluss().InfoZeigen();
}

void frmNamenEingabe::DateilesenBottem_Click() {
    Fluss().DateienZeigen();
}

void frmNamenEingabe::KeyAusgabe_Click() {
    Fluss().ZurAusgabe();
}

bool frmNamenEingabe::BoxFokusErhalten(QLineEdit* box, QEvent* ereignis) {
    // The filter calls this only for FocusIn, so the event is a QFocusEvent.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Coming back to the window into the same box is no new entry: for example, after a message
    // box closes and the focus returns to the box that was left, the box keeps its text.
    const bool zurueckInsFenster = FensterFokus(grund) && box == m_letzteBox;
    // The box is recorded even when no clearing follows, so the next window return compares
    // against it.
    m_letzteBox = box;
    // Popup focus never clears a box, whichever box it is.
    if (zurueckInsFenster || grund == Qt::PopupFocusReason)
        return false;
    if (box == VornameBox)
        VornameBox_GotFocus();
    else if (box == NachnameBox)
        NachnameBox_GotFocus();
    else
        GeburtstagBox_GotFocus();
    // The result is not used by the filter, which consumes the event itself.
    return false;
}

bool frmNamenEingabe::BoxFokusVerloren(QLineEdit* box, QEvent* ereignis) {
    // A message box opened while checking a box takes the focus with a window reason; skipping it
    // keeps the check from running a second time.
    if (FensterFokus(static_cast<QFocusEvent*>(ereignis)->reason()))
        return false;
    if (box == VornameBox)
        VornameBox_LostFocus();
    else if (box == NachnameBox)
        NachnameBox_LostFocus();
    else
        GeburtstagBox_LostFocus();
    return false;
}

bool frmNamenEingabe::BoxTaste(QLineEdit* box, QEvent* ereignis) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (box == GeburtstagBox) {
        // Caret and focus keys reach the box untouched.
        if (!IstZeichenTaste(taste))
            return false;
        // The filter runs before the key reaches the box, so it sees the text as it was before
        // this key.
        DatumFilternAnwenden();
        if (!IstEnter(taste))
            return false;
        GeburtstagUebernehmenAnzeigen();
        // Enter is consumed after the birthday is taken over.
        return true;
    }
    // Name boxes: only Enter acts, and it does not reach the box.
    if (!IstEnter(taste))
        return false;
    // Enter only checks the name; it is stored in TestDaten when the box is left.
    NamePruefen(box);
    return true;
}

bool frmNamenEingabe::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* box = qobject_cast<QLineEdit*>(objekt);
    // Objects that are not line edits in this window go to the base class's filter.
    if (box == nullptr || box->window() != this)
        return Bildschirm::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::FocusIn: {
        // The box empties itself and selects its text as it takes the focus, before the toolkit
        // reports the focus. A screen reader told first of a change of text or selection in it takes
        // it as focused already and then says nothing when the focus is reported, so the user would
        // never hear which box Tab reached: those changes are not told, the focus is.
        const OhneLeser still;
        BoxFokusErhalten(box, ereignis);
        // The event is passed to the box here, while the screen reader is kept quiet, and true
        // stops a second delivery; the box's own handling, with its text selection, thus follows
        // the clearing.
        box->event(ereignis);
        return true;
    }
    case QEvent::FocusOut:
        return BoxFokusVerloren(box, ereignis);
    case QEvent::KeyPress:
        return BoxTaste(box, ereignis);
    default:
        return false;
    }
}
