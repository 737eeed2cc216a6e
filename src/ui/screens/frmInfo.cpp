/*
 * Builds the information window and closes it on its one command. The constructor creates every
 * label, four thin rules and the button, stacks them top to bottom, and fixes the window's size to
 * fit the scoring matrix. Form_Load fills in the title and version and centres the window. Return,
 * Enter and Esc arrive through the key preview in Form_KeyDown and click KeyZurueck, so keys and
 * mouse take the same path: KeyZurueck_Click hides the window and then calls Schliessen_.
 */
#include "ui/screens/frmInfo.h"

#include "core/record/InfoTexte.h"
#include "core/record/Programm.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Produktbild.h"
#include "ui/kit/Zeichentabelle.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Hellgelb is the background of the block on preparation (Label4 and Label2); Linienfarbe colours
// the rules between the blocks.
const QColor Hellgelb(255, 255, 192);
const QColor Linienfarbe(192, 255, 255);

// A rule is a borderless frame 2 pixels high whose background gives the colour; its object name
// carries the slot, so index 3 gives "Line1_3".
QFrame* NeueLinie(int index, QWidget* eltern) {
    auto* linie = new QFrame(eltern);
    linie->setObjectName(QStringLiteral("Line1_%1").arg(index));
    linie->setFrameShape(QFrame::NoFrame);
    linie->setFixedHeight(2);
    Bausatz::Hintergrund(linie, Linienfarbe);
    return linie;
}

} // namespace

frmInfo::frmInfo() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmInfo"));
    // Fixed border, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picIcon = Bausatz::Beschriftung(QStringLiteral("picIcon"), QString(), this);
    picIcon->setPixmap(Produktbild(64));
    picIcon->setFixedSize(64, 64);

    lblTitle = Bausatz::Beschriftung(QStringLiteral("lblTitle"), QString(), this);
    lblVersion = Bausatz::Beschriftung(QStringLiteral("lblVersion"), QString(), this);
    QFont titel = lblTitle->font();
    titel.setPointSizeF(titel.pointSizeF() * 1.6);
    titel.setBold(true);
    lblTitle->setFont(titel);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblVersion->setAlignment(Qt::AlignCenter);

    Label1 = Bausatz::Beschriftung(QStringLiteral("Label1"), InfoTexte::Mitwirkende(), this);
    Label1->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {lblTitle, lblVersion, Label1}) {
        Bausatz::Hintergrund(label, Bausatz::Fenstergrau());
        label->setContentsMargins(8, 4, 8, 4);
    }

    lblDescription = Bausatz::Beschriftung(QStringLiteral("lblDescription"), InfoTexte::BewertungsMatrix(), this);
    QFont matrix(QStringLiteral("Courier New"));
    matrix.setStyleHint(QFont::Monospace);
    matrix.setPointSizeF(8.25);
    lblDescription->setFont(matrix);
    // Plain text without wrapping keeps each matrix row on one line, so the columns line up
    // character by character in the fixed-width font.
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setWordWrap(false);
    // To a screen reader the matrix is a table of cells under their captions. The label's lines: the
    // title, a rule, the captions, a rule, the rows, a rule and the total.
    const QList<QStringList> zellen = InfoTexte::BewertungsMatrixZellen();
    QList<int> zeilen{2};
    for (int zeile = 1; zeile < zellen.size(); ++zeile)
        zeilen << (zeile + 1 < zellen.size() ? zeile + 3 : zeile + 4);
    // The table's name is the matrix's first line, trimmed and with its last character dropped.
    lblDescription->setAccessibleName(InfoTexte::BewertungsMatrixZeilen().front().trimmed().chopped(1));
    Zeichentabelle::Anmelden(lblDescription, zellen, zeilen);

    lblDisclaimer = Bausatz::Beschriftung(QStringLiteral("lblDisclaimer"), InfoTexte::Hinweis(), this);
    lblDisclaimer->setWordWrap(true);

    Label4 = Bausatz::Beschriftung(QStringLiteral("Label4"), InfoTexte::HerstellungTitel(), this);
    Label4->setAlignment(Qt::AlignCenter);
    Label2 = Bausatz::Beschriftung(QStringLiteral("Label2"), InfoTexte::Herstellung(), this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    QFont fett = Label2->font();
    fett.setBold(true);
    Label2->setFont(fett);
    for (QLabel* label : {Label4, Label2}) {
        Bausatz::Hintergrund(label, Hellgelb);
        label->setContentsMargins(10, 4, 10, 4);
    }

    Label3[0] = Bausatz::Beschriftung(QStringLiteral("Label3_0"), InfoTexte::Rechte(), this);
    Label3[1] = Bausatz::Beschriftung(QStringLiteral("Label3_1"), InfoTexte::Literatur(), this);
    for (QLabel* label : Label3)
        label->setWordWrap(true);

    // Only slots 0, 3, 4 and 5 get a rule, and only these are placed in the layout; slots 1 and 2
    // stay null from the array's initialiser.
    for (int index : {0, 3, 4, 5})
        Line1[index] = NeueLinie(index, this);

    KeyZurueck =
        Bausatz::Knopf(QStringLiteral("KeyZurueck"), QStringLiteral("&Zurück"), QStringLiteral("Weiter [Z]"), this);
    // As default button KeyZurueck shows the default look, and Form_KeyDown clicks it on Enter
    // wherever the focus is.
    KeyZurueck->setDefault(true);
    KeyZurueck->setAutoDefault(true);
    KeyZurueck->setMinimumWidth(130);
    connect(KeyZurueck, &QPushButton::clicked, this, &frmInfo::KeyZurueck_Click);

    // Layout, top to bottom.
    auto* kopfText = new QVBoxLayout;
    kopfText->setSpacing(4);
    kopfText->addWidget(lblTitle);
    kopfText->addWidget(lblVersion);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(12);
    kopf->addWidget(picIcon, 0, Qt::AlignTop);
    kopf->addLayout(kopfText, 1);
    kopf->addWidget(Label1, 1);

    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(KeyZurueck);
    knopf->addStretch();

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(14, 12, 14, 12);
    aussen->setSpacing(8);
    aussen->addLayout(kopf);
    aussen->addWidget(Line1[5]);
    aussen->addWidget(lblDescription);
    aussen->addWidget(lblDisclaimer);
    aussen->addWidget(Line1[0]);
    aussen->addWidget(Label4);
    aussen->addWidget(Label2);
    aussen->addWidget(Line1[3]);
    aussen->addWidget(Label3[0]);
    aussen->addWidget(Label3[1]);
    aussen->addWidget(Line1[4]);
    aussen->addLayout(knopf);

    // Enter and Esc press KeyZurueck wherever the focus is.
    KeyPreviewSetzen(true);

    // Wide enough for one matrix row per line; the wrapped texts take the height they need.
    const int breite =
        lblDescription->sizeHint().width() + aussen->contentsMargins().left() + aussen->contentsMargins().right();
    // The width is the matrix label's natural width plus the outer margins. heightForWidth returns
    // a positive height only when the layout's wrapped labels allow it to be computed for that
    // width; otherwise the size hint's height is used.
    setFixedWidth(breite);
    setFixedHeight(heightForWidth(breite) > 0 ? heightForWidth(breite) : sizeHint().height());
}

void frmInfo::Form_Load() {
    setWindowTitle(QStringLiteral("Info zu ") + Programm::Titel());
    lblVersion->setText(Programm::VersionText());
    lblTitle->setText(Programm::Titel());
    Bausatz::Zentrieren(this);
}

bool frmInfo::Form_KeyDown(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() runs KeyZurueck_Click through the button's clicked signal, the same path as a
        // mouse click.
        KeyZurueck->click();
        return true;
    default:
        return false;
    }
}

void frmInfo::KeyZurueck_Click() {
    hide();
    Schliessen_();
}
