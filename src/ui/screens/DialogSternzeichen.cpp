/*
 * Dialog that, before the questionnaire, asks which Sternzeichen count for the test and which
 * question groups are asked. Form_Load sets the boxes from the TestDaten record and splits its
 * Sternzeichen into one or two. Each group click writes its choice at once into TestDaten through
 * the selection functions. OK weighs the Sternzeichen choice, starts the questionnaire and closes
 * the dialog. A close from the title bar is ignored, and Enter reaching the dialog presses OK, so
 * OK is the way on.
 */
#include "ui/screens/DialogSternzeichen.h"

#include "core/record/TestDaten.h"
#include "core/selection/Auswahl.h"
#include "core/selection/SternzeichenText.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Bausatz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString SternTip = QStringLiteral("An- oder abwählen");
const QString Stern1Text = QStringLiteral("Wertung Sternzeichen 1: ");
// Unlike Stern1Text, it ends in two blanks; Form_Load appends the sign name to both texts.
const QString Stern2Text = QStringLiteral("Wertung Sternzeichen 2:  ");
const QString IhrSternzeichen = QStringLiteral("Ihr Sternzeichen: ");

// Heading for the two frames: bold 12-point MS Sans Serif in dark red, shown above the sign choice
// and above the group choice.
QLabel* Ueberschrift(const QString& name, const QString& text) {
    QLabel* label = Bausatz::Beschriftung(name, text);
    label->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    Bausatz::Textfarbe(label, QColor(128, 0, 0));
    return label;
}
} // namespace

DialogSternzeichen::DialogSternzeichen() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("DialogSternzeichen"));
    setWindowTitle(QStringLiteral("Sternzeichenzuordnung"));
    // A fixed dialog with a title and no buttons in it: OK is the only way on.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    Frame1 = Bausatz::Rahmen(QStringLiteral("Frame1"), {}, {}, this);
    lbSternzeichen = Ueberschrift(QStringLiteral("lbSternzeichen"), IhrSternzeichen);
    CheckOhne = Bausatz::Kasten(QStringLiteral("CheckOhne"),
                                QStringLiteral("Test ohne Sternzeichen indikation, ohne Wertung"), SternTip);
    CheckStern1 = Bausatz::Kasten(QStringLiteral("CheckStern1"), Stern1Text, SternTip);
    // Sign 1 starts checked; Form_Load clears and disables it when the record has no Sternzeichen.
    CheckStern1->setChecked(true);
    CheckStern2 = Bausatz::Kasten(QStringLiteral("CheckStern2"), Stern2Text, SternTip);
    Label1 = Bausatz::Beschriftung(QStringLiteral("Label1"),
                                   QStringLiteral("Sie sind im Grenzbereich, es stehen 2 Sternzeichen zur Auswahl, je "
                                                  "nach Charaktertype können Sie auswählen: Sternzeichen 1 oder 2 oder "
                                                  "beide."));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Bausatz::Textfarbe(Label1, QColor(0, 0, 255));
    auto* oben = new QVBoxLayout(Frame1);
    oben->addWidget(lbSternzeichen);
    oben->addWidget(CheckOhne);
    oben->addWidget(CheckStern1);
    oben->addWidget(CheckStern2);
    oben->addWidget(Label1);

    frmGruppe = Bausatz::Rahmen(QStringLiteral("frmGruppe"), {}, {}, this);
    LabelGruppe = Ueberschrift(QStringLiteral("LabelGruppe"), QStringLiteral("Wählen sie ihre Fragengruppe aus"));
    CheckAlles =
        Bausatz::Kasten(QStringLiteral("CheckAlles"), QStringLiteral("Gesamter Test (immer empfohlen, normal)"));
    // The whole test starts checked, so Form_Load applies it to TestDaten unless something
    // unchecked it before.
    CheckAlles->setChecked(true);
    CheckPycho = Bausatz::Kasten(QStringLiteral("CheckPycho"),
                                 QStringLiteral("Pychosomatische Bewertung (Krankheitsbedingte Fragen)"));
    CheckGruppe1 =
        Bausatz::Kasten(QStringLiteral("CheckGruppe1"), QStringLiteral("Gruppe 1 (Meine aktuelle Situation)"));
    // Groups 2 and 3 are named after the headers their statements show.
    CheckGruppe2 = Bausatz::Kasten(QStringLiteral("CheckGruppe2"),
                                   QStringLiteral("Gruppe 2 (Fragen über Schwierigkeiten und Eigenheiten)"));
    CheckGruppe3 = Bausatz::Kasten(QStringLiteral("CheckGruppe3"), QStringLiteral("Gruppe 3 (Ich und meine Umwelt)"));
    CheckGruppe4 =
        Bausatz::Kasten(QStringLiteral("CheckGruppe4"), QStringLiteral("Gruppe 4 (Fragen über die Vergangenheit)"));
    auto* unten = new QVBoxLayout(frmGruppe);
    unten->addWidget(LabelGruppe);
    for (QCheckBox* box : {CheckAlles, CheckPycho, CheckGruppe1, CheckGruppe2, CheckGruppe3, CheckGruppe4})
        unten->addWidget(box);

    OKButton = Bausatz::Knopf(QStringLiteral("OKButton"), QStringLiteral("&OK"), QStringLiteral("Weiter [O]"), this);
    OKButton->setMinimumWidth(120);
    // Enter presses the focused button, as Space does: OK has the focus when the dialog opens.
    OKButton->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(frmGruppe);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // SetFixedSize holds the window at the layout's size, so it cannot be resized; the 520 minimum
    // width of Frame1 sets the dialog's width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Frame1->setMinimumWidth(520);

    // Tab order begins at OK, which has the focus on opening, then runs through the sign boxes and
    // the groups; CheckPycho comes before CheckAlles, unlike their order in the layout.
    setTabOrder(OKButton, CheckOhne);
    setTabOrder(CheckOhne, CheckStern1);
    setTabOrder(CheckStern1, CheckStern2);
    setTabOrder(CheckStern2, CheckPycho);
    setTabOrder(CheckPycho, CheckAlles);
    setTabOrder(CheckAlles, CheckGruppe1);
    setTabOrder(CheckGruppe1, CheckGruppe2);
    setTabOrder(CheckGruppe2, CheckGruppe3);
    setTabOrder(CheckGruppe3, CheckGruppe4);

    connect(CheckOhne, &QCheckBox::clicked, this, &DialogSternzeichen::CheckOhne_Click);
    connect(CheckStern1, &QCheckBox::clicked, this, &DialogSternzeichen::CheckStern1_Click);
    connect(CheckStern2, &QCheckBox::clicked, this, &DialogSternzeichen::CheckStern2_Click);
    connect(CheckAlles, &QCheckBox::clicked, this, &DialogSternzeichen::CheckAlles_Click);
    // One lambda per group passes its index, so CheckGruppe_Click serves every group box.
    for (int gruppe = 0; gruppe < GanzerTest; ++gruppe)
        connect(GruppenBox(gruppe), &QCheckBox::clicked, this, [this, gruppe] { CheckGruppe_Click(gruppe); });
    connect(OKButton, &QPushButton::clicked, this, &DialogSternzeichen::OKButton_Click);
}

// Maps a group index to its box: 0 gives CheckPycho, 1 to 3 give CheckGruppe1 to CheckGruppe3, and
// any other index, 4 included, gives CheckGruppe4.
QCheckBox* DialogSternzeichen::GruppenBox(int gruppe) const {
    switch (gruppe) {
    case 0:
        return CheckPycho;
    case 1:
        return CheckGruppe1;
    case 2:
        return CheckGruppe2;
    case 3:
        return CheckGruppe3;
    default:
        return CheckGruppe4;
    }
}

void DialogSternzeichen::Form_Load() {
    EinzelneGruppenAbwaehlen(TestDaten);
    // With no Sternzeichen, the no-sign box is forced on and both sign boxes are cleared and
    // locked, so only the group choice is left open.
    if (TestDaten.Sternzeichen == KeinSternzeichen) {
        CheckOhne->setChecked(true);
        CheckStern1->setChecked(false);
        CheckStern2->setChecked(false);
        CheckStern1->setEnabled(false);
        CheckStern2->setEnabled(false);
    }
    // The box texts and the two-sign test below read Sternzeichen1, Sternzeichen2 and SternTrenner
    // after this call.
    SternzeichenTeilen(TestDaten);
    CheckStern1->setText(Stern1Text + TestDaten.Sternzeichen1);
    CheckStern2->setText(Stern2Text + TestDaten.Sternzeichen2);
    // A non-zero SternTrenner means two signs: the explanation and the second box show; otherwise
    // the heading names the single sign.
    const bool zweiZeichen = TestDaten.SternTrenner != 0;
    Label1->setVisible(zweiZeichen);
    CheckStern2->setVisible(zweiZeichen);
    if (!zweiZeichen)
        lbSternzeichen->setText(IhrSternzeichen + TestDaten.Sternzeichen);
    if (CheckAlles->isChecked())
        GanzenTestWaehlen(TestDaten);
    OKButton->setFocus();
}

void DialogSternzeichen::showEvent(QShowEvent* ereignis) {
    Bildschirm::showEvent(ereignis);
    // Centred on the window that opened it: the person entry, else the screen.
    Bausatz::Zentrieren(this, Fluss().Oeffner());
    // The focus frame shows on OK from the start, as after a move by the keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);
    OKButton->setFocus();
}

void DialogSternzeichen::keyPressEvent(QKeyEvent* ereignis) {
    // OK is the dialog's default: Enter on a check box (which leaves Enter to its window) presses it.
    const int taste = ereignis->key();
    // Keypad Enter carries KeypadModifier, which is masked out so both Enter keys count; Enter
    // with Shift, Ctrl or Alt falls through to the base class.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
        (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && OKButton->isEnabled()) {
        OKButton->click();
        return;
    }
    Bildschirm::keyPressEvent(ereignis);
}

void DialogSternzeichen::closeEvent(QCloseEvent* ereignis) {
    // No way out but OK.
    ereignis->ignore();
}

// Only a check acts: it clears both sign boxes. Unchecking leaves them as they are, so all three
// boxes can end unchecked.
void DialogSternzeichen::CheckOhne_Click() {
    if (CheckOhne->isChecked()) {
        CheckStern1->setChecked(false);
        CheckStern2->setChecked(false);
    }
}

// Choosing sign 1 drops the no-sign choice; unchecking sign 1 changes nothing else.
void DialogSternzeichen::CheckStern1_Click() {
    if (CheckStern1->isChecked())
        CheckOhne->setChecked(false);
}

void DialogSternzeichen::CheckStern2_Click() {
    if (CheckStern2->isChecked())
        CheckOhne->setChecked(false);
}

// Unchecking the whole test changes neither the groups nor TestDaten. A check clears every group
// box; setChecked emits no clicked signal, so CheckGruppe_Click does not run for them, and the
// whole test is applied to TestDaten.
void DialogSternzeichen::CheckAlles_Click() {
    if (!CheckAlles->isChecked())
        return;
    for (int gruppe = 0; gruppe < GanzerTest; ++gruppe)
        GruppenBox(gruppe)->setChecked(false);
    GanzenTestWaehlen(TestDaten);
}

// Checking any group disables CheckAlles, and no code here enables it again, even when every group
// is later unchecked. On or off, the choice reaches TestDaten through GruppeWaehlen.
void DialogSternzeichen::CheckGruppe_Click(int gruppe) {
    const bool an = GruppenBox(gruppe)->isChecked();
    if (an)
        CheckAlles->setEnabled(false);
    GruppeWaehlen(gruppe, an, TestDaten);
}

void DialogSternzeichen::OKButton_Click() {
    // The states of the three sign boxes, which may all be off, are weighed into TestDaten before
    // the questionnaire starts.
    SternzeichenWerten(CheckOhne->isChecked(), CheckStern1->isChecked(), CheckStern2->isChecked(), TestDaten);

    // The questionnaire comes up and takes the focus before the dialog goes: a dialog hidden
    // first would let the window manager hand the focus to the window below (after a new test,
    // the results window), and a key pressed at once would act there.
    Fluss().FragenBeginnen();
    hide();
    Schliessen_();
}
