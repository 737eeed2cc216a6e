#include "ui/screens/frmDocument.h"

#include "core/questionnaire/AntwortTabelle.h"
#include "core/questionnaire/Bewertung.h"
#include "core/questionnaire/Sternbild.h"
#include "core/record/Pfade.h"
#include "core/record/TestDaten.h"
#include "core/selection/SternzeichenText.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Befehlstabelle.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/Sternbildbild.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

const QColor frmDocument::AntwortFrei = QColor(255, 255, 192);
const QColor frmDocument::AntwortGesperrt = QColor(224, 224, 192);
const QColor frmDocument::FrageFarbe = QColor(128, 255, 128);
const QColor frmDocument::KopfFarbe = QColor(128, 128, 255);

namespace {
const QColor Fensterfarbe(192, 192, 192);
constexpr int SperrZeit = 1000;

using D = frmDocument;

// An answer's command: its button's name, caption, tooltip and keys come from the answer table.
constexpr Befehl<frmDocument> Antwortbefehl(AntwortArt art, QPushButton* D::*knopf, void (D::*klick)()) {
    const Antwort& a = AntwortZeile(art);
    return {&D::AbfrageFrame, knopf, a.Knopf, a.Text, a.Tipp, klick, a.Taste, a.Taste2};
}

// The commands, in the order they are built: the information, the control and the answer frames,
// then the large "& Weiter" of the header pages. The lock's end enables every button again. Space
// runs the command of "& Weiter" only while a question page is shown (a header page's "& Weiter"
// has the focus, so Space presses it there); O is a second key for "&Ja oder Oft".
const Befehl<frmDocument> Befehle[] = {
    {&D::Frame1, &D::KeyBlüten, "KeyBlüten", "&Blüten Nummer", "Blüten Nummer anzeigen [B]", &D::KeyBlüten_Click,
     Qt::Key_B},
    {&D::Frame2, &D::KeyZurück, "KeyZurück", "&Zurück", "Zur Vorherige Frage [Z]", &D::KeyZurück_Click, Qt::Key_Z},
    {&D::Frame2, &D::KeyWeiter, "KeyWeiter", "W&eiter", "Zur Nexten Frage, ohne Antwort  [W]", &D::KeyWeiter_Click,
     Qt::Key_E},
    {&D::Frame2, &D::KeyAbbruch, "KeyAbbruch", "Abb&ruch", "Auswahl Gruppe Abrechen [R]", &D::KeyAbbruch_Click,
     Qt::Key_R},
    Antwortbefehl(AntwortArt::Akut, &D::KeyAkut, &D::KeyAkut_Click),
    Antwortbefehl(AntwortArt::Ja, &D::KeyJa, &D::KeyJa_Click),
    Antwortbefehl(AntwortArt::Manchmal, &D::KeyManchmal, &D::KeyManchmal_Click),
    Antwortbefehl(AntwortArt::Weissnicht, &D::KeyWeißnicht, &D::KeyWeißnicht_Click),
    Antwortbefehl(AntwortArt::Nein, &D::KeyNein, &D::KeyNein_Click),
    {&D::FrameWeiter, &D::KeyWeiter2, "KeyWeiter2", "& Weiter", "Click für Weiter", &D::KeyWeiter2_Click, Qt::Key_Space,
     0, &D::FragenSeite},
};

} // namespace

frmDocument::frmDocument() : Bildschirm(Schliessen::BeendetProgramm), Navigation(TestDaten, Tabellen, *this) {
    setObjectName(QStringLiteral("frmDocument"));
    setWindowTitle(
        QStringLiteral("Ventrel Blütentest,  zur Auswahl der richtigen Ventrel Blütenesenzen für eine Therapie"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Bausatz::Hintergrund(this, Fensterfarbe);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 10));

    LblName = Bausatz::Beschriftung(QStringLiteral("LblName"), QStringLiteral("Name:"));
    BoxName = Bausatz::Anzeige(QStringLiteral("BoxName"), QStringLiteral("Daten Name"), Qt::NoFocus);
    BoxName->setFont(QFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold));
    LblName->setBuddy(BoxName);

    Frame3Bauen();
    Frame1Bauen();
    Frame2Bauen();
    AbfrageFrameBauen();
    FrameWeiterBauen();
    FrameSternBauen();
    Frame4Bauen();
    for (const Befehl<frmDocument>& befehl : Befehle)
        (this->*befehl.Knopf)->setMinimumHeight(30);

    // Name line, question box, then answers | information | control with the zodiac frame below
    // the last two, and the essence display along the bottom.
    auto* namenZeile = new QHBoxLayout;
    namenZeile->addWidget(LblName);
    namenZeile->addWidget(BoxName, 1);
    auto* mitte2 = new QGridLayout;
    mitte2->addWidget(FrameWeiter, 0, 0, 2, 1);
    mitte2->addWidget(AbfrageFrame, 0, 0, 2, 1);
    mitte2->addWidget(Frame1, 0, 1);
    mitte2->addWidget(Frame2, 0, 2);
    mitte2->addWidget(FrameStern, 1, 1, 1, 2);
    mitte2->setColumnStretch(0, 5);
    mitte2->setColumnStretch(1, 4);
    mitte2->setColumnStretch(2, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(namenZeile);
    layout->addWidget(Frame3, 1);
    layout->addLayout(mitte2);
    layout->addWidget(Frame4);
    AbfrageFrame->raise();
    // The answer frame and the large "& Weiter" share one place: each keeps the room of both, so
    // nothing moves when one gives way to the other.
    PlatzHalten(AbfrageFrame);
    PlatzHalten(FrameWeiter);
    resize(820, 600);
    setFixedSize(size());
    // The window itself may hold the focus, so that no button has it after a page change.
    setFocusPolicy(Qt::ClickFocus);

    setTabOrder(Fragetext, KeyAkut);
    setTabOrder(KeyAkut, KeyJa);
    setTabOrder(KeyJa, KeyManchmal);
    setTabOrder(KeyManchmal, KeyWeißnicht);
    setTabOrder(KeyWeißnicht, KeyNein);
    setTabOrder(KeyNein, KeyWeiter2);
    setTabOrder(KeyWeiter2, KeyBlüten);
    setTabOrder(KeyBlüten, KeyZurück);
    setTabOrder(KeyZurück, KeyWeiter);
    setTabOrder(KeyWeiter, KeyAbbruch);

    m_ansage = new Ansage(this);

    TimerKey = new QTimer(this);
    TimerKey->setObjectName(QStringLiteral("TimerKey"));
    TimerKey->setInterval(SperrZeit);

    connect(TimerKey, &QTimer::timeout, this, &frmDocument::TimerKey_Tick);
}

void frmDocument::Frame3Bauen() {
    Frame3 = Bausatz::Rahmen(QStringLiteral("Frame3"));
    Fragetext = new QTextEdit;
    Fragetext->setObjectName(QStringLiteral("Fragetext"));
    Fragetext->setToolTip(QStringLiteral("Fragen Fenster"));
    Fragetext->setReadOnly(true);
    // It takes the focus on every question page (FokusAbgeben), so that a screen reader reads the
    // page; its keys pass the window's table first, and Tab leaves it for the buttons.
    Fragetext->setFocusPolicy(Qt::StrongFocus);
    Fragetext->setTabChangesFocus(true);
    Fragetext->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Fragetext->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    Fragetext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fragetext->setMinimumHeight(130);
    // Named by the page it shows and where it is, so a screen reader reads each new page
    // (SeiteAnsagen); described, as every control, by its tooltip.
    Fragetext->setAccessibleName(QStringLiteral("Fragen Fenster"));
    Fragetext->setAccessibleDescription(Fragetext->toolTip());
    QTextOption mitte(Qt::AlignHCenter);
    mitte.setWrapMode(QTextOption::WordWrap);
    Fragetext->document()->setDefaultTextOption(mitte);
    (new QVBoxLayout(Frame3))->addWidget(Fragetext);
}

void frmDocument::Frame1Bauen() {
    Frame1 = Bausatz::Rahmen(QStringLiteral("Frame1"), QStringLiteral(" Information "), QStringLiteral("Infos"));
    KnoepfeAnlegen(*this, Befehle, &frmDocument::Frame1);
    FragenNrBox = Bausatz::Anzeige(QStringLiteral("FragenNrBox"), QStringLiteral("Aktuelle Fragen Nr."), Qt::NoFocus);
    GruppenNrBox =
        Bausatz::Anzeige(QStringLiteral("GruppenNrBox"), QStringLiteral("Aktuelle Gruppen Nr."), Qt::NoFocus);
    GruppenNrBox->setText(QStringLiteral("Gruppen Nr. "));
    for (QLineEdit* box : {FragenNrBox, GruppenNrBox}) {
        box->setAlignment(Qt::AlignCenter);
        // Named by what they count, not by the frame around them.
        box->setAccessibleName(box->toolTip());
    }
    auto* info = new QVBoxLayout(Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{KeyBlüten, FragenNrBox, GruppenNrBox}) {
        PlatzHalten(w);
        info->addWidget(w);
    }
}

void frmDocument::Frame2Bauen() {
    Frame2 = Bausatz::Rahmen(QStringLiteral("Frame2"), QStringLiteral(" Fragensteuerung "));
    auto* steuerung = new QVBoxLayout(Frame2);
    for (QPushButton* k : KnoepfeAnlegen(*this, Befehle, &frmDocument::Frame2)) {
        PlatzHalten(k);
        steuerung->addWidget(k);
    }
}

void frmDocument::AbfrageFrameBauen() {
    AbfrageFrame = Bausatz::Rahmen(QStringLiteral("AbfrageFrame"), QStringLiteral(" Wie lautet Ihre Antwort "),
                                   QStringLiteral("Abfrage Tasten"));
    AbfrageFrame->setAutoFillBackground(true);
    auto* antworten = new QVBoxLayout(AbfrageFrame);
    for (QPushButton* k : KnoepfeAnlegen(*this, Befehle, &frmDocument::AbfrageFrame)) {
        k->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
        // The buttons keep the screen's colour while the frame changes its own with the lock:
        // otherwise every answer hands them a new palette, the style draws them afresh and its
        // picture cache fills up to its limit (10 MB) with copies of the same five buttons.
        Bausatz::Farbe(k, QPalette::Window, Fensterfarbe);
        antworten->addWidget(k);
    }
    KeyManchmal->setIcon(QIcon(QStringLiteral(":/bilder/Manchmal.gif")));
    AntwortFrameFaerben(AntwortFrei);
}

void frmDocument::FrameWeiterBauen() {
    FrameWeiter = Bausatz::Rahmen(QStringLiteral("FrameWeiter"), QStringLiteral("Info"));
    KnoepfeAnlegen(*this, Befehle, &frmDocument::FrameWeiter);
    KeyWeiter2->setFont(QFont(QStringLiteral("MS Sans Serif"), 16, QFont::Bold));
    KeyWeiter2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    (new QVBoxLayout(FrameWeiter))->addWidget(KeyWeiter2);
}

void frmDocument::FrameSternBauen() {
    FrameStern = Bausatz::Rahmen(QStringLiteral("FrameStern"), QStringLiteral(" Sternzeichen: "));
    LabelStern = Bausatz::Beschriftung(QStringLiteral("LabelStern"));
    LabelStern->setFont(QFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold));
    Picture1 = Bausatz::Beschriftung(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Sternzeichen 1"));
    Picture2 = Bausatz::Beschriftung(QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("Sternzeichen 2"));
    auto* stern = new QHBoxLayout(FrameStern);
    stern->addWidget(LabelStern, 1);
    for (QLabel* bild : {Picture1, Picture2}) {
        bild->setFixedSize(64, 64);
        PlatzHalten(bild);
        stern->addWidget(bild);
    }
    PlatzHalten(FrameStern);
}

void frmDocument::Frame4Bauen() {
    Frame4 = Bausatz::Rahmen(QStringLiteral("Frame4"));
    BlüteTextBox =
        Bausatz::Anzeige(QStringLiteral("BlüteTextBox"), QStringLiteral("Zuständige Ventrelblüten Nr."), Qt::NoFocus);
    BlüteTextBox->setAlignment(Qt::AlignCenter);
    BlüteTextBox->setFont(QFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold));
    Bausatz::Farbe(BlüteTextBox, QPalette::Base, FrageFarbe);
    // The essence number strip keeps its room at the bottom while it is hidden, so the answer,
    // information and control frames stay where they are when it shows.
    (new QVBoxLayout(Frame4))->addWidget(BlüteTextBox);
    PlatzHalten(BlüteTextBox);
    PlatzHalten(Frame4);
}

void frmDocument::Form_Load() {
    // The lock runs from the start: input is locked for the first second.
    TimerKey->start();
    KeyPreviewSetzen(true);
    KatalogLaden(Tabellen, TestDaten);

    Bausatz::Farbe(Fragetext, QPalette::Base, KopfFarbe);
    for (QWidget* w :
         std::initializer_list<QWidget*>{BlüteTextBox, Frame4, AbfrageFrame, KeyZurück, KeyBlüten, FragenNrBox})
        w->hide();
    TestDaten.DatenPfad = PfadMitTrenner(TestDaten.DatenPfad);
    BoxName->setText(TestDaten.Vorname + QStringLiteral(",  ") + TestDaten.Nachname);

    FrameStern->hide();
    if (TestDaten.Sternzeichen != KeinSternzeichen) {
        FrameStern->show();
        LabelStern->setText(QLatin1Char(' ') + TestDaten.Sternzeichen);
        // Each weighted sign shows its picture: the second one also when only it is weighted.
        Picture1->hide();
        Picture2->hide();
        if (!TestDaten.Sternzeichen1.isEmpty())
            SternbildLaden(Picture1, TestDaten.Sternzeichen1);
        if (TestDaten.SternTrenner == 2 && !TestDaten.Sternzeichen2.isEmpty())
            SternbildLaden(Picture2, TestDaten.Sternzeichen2);
    }

    Navigation.FrageNr = 0;
    Navigation.GruppenNr = 0;
    Fluss().FragebogenGeladen();
    Navigation.ErsteGruppeGezeigt = 0;
    Navigation.GrupAktiv();
    // With no group chosen no page was shown: the large "& Weiter" is the only way on.
    FokusAbgeben();

    Bausatz::Zentrieren(this);
}

bool frmDocument::SternbildLaden(QLabel* bild, const QString& zeichen) {
    QPixmap pixmap;
    const QString datei = SternbildDatei(TestDaten.DatenPfad, zeichen);
    if (!datei.isEmpty())
        BildPfad = datei;
    // The file only through the reading gate, never opened by the picture loader itself (a pipe of
    // that name would hold the program), and decoded as a bounded GIF alone; one that cannot be
    // read or shown gives way to the built-in picture.
    if (const QByteArray daten = SternbildDateiLesen(TestDaten.DatenPfad, zeichen); !daten.isEmpty())
        pixmap = QPixmap::fromImage(SternbildBild(daten));
    if (const QString eingebaut = SternbildEingebaut(zeichen); pixmap.isNull() && !eingebaut.isEmpty())
        pixmap.load(eingebaut);
    if (pixmap.isNull()) {
        bild->clear();
        bild->hide();
        return false;
    }
    bild->setPixmap(pixmap.scaled(bild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild->show();
    return true;
}

void frmDocument::FrageAnzeigen() {
    const int frage = Navigation.FrageNr;
    const int gruppe = Navigation.GruppenNr;
    const bool fragenSeite = frage != 0;
    Bausatz::Farbe(Fragetext, QPalette::Base, fragenSeite ? FrageFarbe : KopfFarbe);
    KeyBlüten->setVisible(fragenSeite);
    FragenNrBox->setVisible(fragenSeite);
    AbfrageFrame->setVisible(fragenSeite);
    FrameWeiter->setVisible(!fragenSeite);
    {
        // The new text reaches a screen reader with the box's new name (SeiteAnsagen) or its focus.
        const OhneLeser still;
        Fragetext->setPlainText(fragenSeite ? Tabellen.FrageText[frage][gruppe]
                                            : KopfAnzeige(Tabellen.FrageText[frage][gruppe]));
    }
    FragenNrBox->setText(Navigation.FragenNrText());
    GruppenNrBox->setText(Navigation.GruppenNrText());
    BlüteTextBox->hide();
    Frame4->hide();
    const bool boxHatteFokus = Fragetext->hasFocus();
    SeiteAnsagen();
    FokusAbgeben();
    // A screen reader reads the box when the focus comes to it. When the box keeps the focus, the
    // new page is announced: a reader does not reliably read a new name of the control in focus
    // (Orca takes the name change for an object, not a text).
    if (boxHatteFokus && Fragetext->hasFocus())
        m_ansage->Ansagen(Fragetext->accessibleName());
}

void frmDocument::SeiteAnsagen() {
    // The question box is named by the text it shows and the counters, in one name: a screen reader
    // reads a new name of the control that has the focus, and a second change right after it would
    // cut the first short. On a question page the box has the focus, so every page change is read.
    // A header page gives the focus to the large "& Weiter", which carries the page in its name.
    const QString zaehler =
        FragenSeite() ? FragenNrBox->text() + QStringLiteral(", ") + GruppenNrBox->text() : GruppenNrBox->text();
    const QString name = Fragetext->toPlainText().simplified() + QStringLiteral(", ") + zaehler.simplified();
    if (Fragetext->accessibleName() != name)
        Fragetext->setAccessibleName(name);
    const QString weiter = FragenSeite() ? QString() : QStringLiteral("Weiter: ") + name;
    if (KeyWeiter2->accessibleName() != weiter)
        KeyWeiter2->setAccessibleName(weiter);
}

void frmDocument::FokusAbgeben() {
    // Enter must never answer or skip by accident. After a change to a question page no button
    // keeps the focus: hiding or greying the focused button hands it on to the next one, often
    // "W&eiter". The read-only question box takes it, so a screen reader reads the new page, Enter
    // presses the default button KeyBlüten, and Tab goes on to the first button. A header page has
    // one command, the large "& Weiter": it takes the focus, so Space and Enter press it.
    m_fokusZurueck = nullptr;
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!FragenSeite()) {
        if (KeyWeiter2->isEnabled()) {
            KeyWeiter2->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Greyed by the lock: the window holds the focus, and the button takes it when the lock ends.
        m_fokusZurueck = KeyWeiter2;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Fragetext->setFocus(Qt::OtherFocusReason);
}

void frmDocument::KnopfSperren(QPushButton* knopf) {
    // A greyed button cannot keep the focus, and the toolkit would hand it on to the next button,
    // which Space or Enter would then press unseen. The window holds it instead until the lock
    // ends; then the button has it back, unless the page changed meanwhile.
    if (knopf->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        m_fokusZurueck = knopf;
    }
    knopf->setEnabled(false);
}

void frmDocument::ZurueckZeigen() {
    KeyZurück->show();
}

void frmDocument::AnfangErreicht() {
    MsgBox(QStringLiteral("Fragen beginnen von Vorne!"), QStringLiteral("Hinweis"));
    KeyZurück->hide();
}

void frmDocument::TestEnde() {
    MsgBox(QStringLiteral("Sie haben das Testende erreicht. Danke"), QStringLiteral("Hinweis Ende der Fragen Eingabe"));
    Fluss().FragenBeendet();
    hide();
}

bool frmDocument::Gesperrt() const {
    return TimerKey->isActive();
}

void frmDocument::Sperren() {
    // Taking the lock while it runs does not renew it.
    if (!TimerKey->isActive()) {
        TimerKey->start();
        m_sperreAngesagt = false;
    }
}

void frmDocument::AntwortFrameFaerben(const QColor& farbe) {
    Bausatz::Farbe(AbfrageFrame, QPalette::Window, farbe);
}

void frmDocument::Antworten(QPushButton* knopf, AntwortArt art) {
    if (Gesperrt())
        return;
    Sperren();
    KnopfSperren(knopf);
    Navigation.AntwortZelle() = AntwortWort(art);
    AntwortFrameFaerben(AntwortGesperrt);
    Navigation.PlusRecord();
}

void frmDocument::KeyAkut_Click() {
    Antworten(KeyAkut, AntwortArt::Akut);
}
void frmDocument::KeyJa_Click() {
    Antworten(KeyJa, AntwortArt::Ja);
}
void frmDocument::KeyManchmal_Click() {
    Antworten(KeyManchmal, AntwortArt::Manchmal);
}
void frmDocument::KeyWeißnicht_Click() {
    Antworten(KeyWeißnicht, AntwortArt::Weissnicht);
}
void frmDocument::KeyNein_Click() {
    Antworten(KeyNein, AntwortArt::Nein);
}

void frmDocument::KeyWeiter_Click() {
    Sperren();
    KnopfSperren(KeyWeiter);
    Navigation.AntwortZelle() = QStringLiteral("Übergangen");
    Navigation.PlusRecord();
}

void frmDocument::KeyWeiter2_Click() {
    Sperren();
    KnopfSperren(KeyWeiter2);
    Navigation.PlusRecord();
}

void frmDocument::KeyZurück_Click() {
    Sperren();
    KnopfSperren(KeyZurück);
    Navigation.FrageZurueck();
    Navigation.AntwortZelle() = QStringLiteral("Zurück");
}

void frmDocument::KeyAbbruch_Click() {
    Sperren();
    KnopfSperren(KeyAbbruch);
    if (!JaNeinFrage(QStringLiteral("Abbruch der Fragengruppe Nr. %1 ?").arg(Navigation.GruppenNr),
                     QStringLiteral("Wollen Sie diesen Gruppenteil wirklich Abbrechen!")))
        return;
    Navigation.GruppeAbbrechen();
}

void frmDocument::KeyBlüten_Click() {
    Sperren();
    KnopfSperren(KeyBlüten);
    Frame4->show();
    BlüteTextBox->show();
    BlüteTextBox->setText(Navigation.BluetenText());
    m_ansage->Ansagen(BlüteTextBox->text());
}

void frmDocument::TimerKey_Tick() {
    NachSperreFreigeben(Befehle, *this);
    TimerKey->stop();
    AntwortFrameFaerben(AntwortFrei);
    if (m_fokusZurueck != nullptr && focusWidget() == this && m_fokusZurueck->isVisible())
        m_fokusZurueck->setFocus(Qt::OtherFocusReason);
    m_fokusZurueck = nullptr;
}

bool frmDocument::FragenSeite() const {
    return AbfrageFrame->isVisibleTo(this);
}

bool frmDocument::TastenTabelleKennt(int taste) const {
    return TasteInTabelle(Befehle, taste);
}

bool frmDocument::Form_KeyDown(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    // A modifier pressed on its own is no key of the table and takes no lock: shift and the
    // other modifiers leave the letter keys working.
    switch (taste) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return false;
    default:
        break;
    }
    // Tab and Shift+Tab only move the focus between the buttons: no input, neither locked nor
    // taking the lock, so a button reached by Tab can be pressed at once.
    if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
        return false;
    // While locked every key is ignored, Enter and Space on a focused button included. A reader
    // is told once per lock, as the lock shows only as a colour. The lock began with a new page,
    // whose reading the notice cuts short: the page follows it again.
    if (Gesperrt()) {
        if (!m_sperreAngesagt && !ereignis->isAutoRepeat())
            m_ansage->Ansagen(QStringLiteral("Gesperrt. ") +
                              (FragenSeite() ? Fragetext->accessibleName() : KeyWeiter2->accessibleName()));
        m_sperreAngesagt = true;
        return true;
    }
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    // Space and Enter press the button the user moved to, as anywhere else; with no button
    // focused, Enter presses the default button KeyBlüten and Space goes to the table. The
    // button's command takes the lock itself.
    if (eingabe || taste == Qt::Key_Space) {
        QPushButton* ziel = FokusKnopf();
        if (ziel == nullptr && eingabe && KeyBlüten->isVisible() && KeyBlüten->isEnabled())
            ziel = KeyBlüten;
        if (ziel != nullptr) {
            ziel->click();
            Sperren();
            return true;
        }
    }
    const bool verbraucht = TasteAusfuehren(Befehle, *this, taste) != nullptr;
    Sperren();
    return verbraucht || eingabe;
}
