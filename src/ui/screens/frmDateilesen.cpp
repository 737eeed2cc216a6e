/*
 * Builds the result-file browser and routes its choices to the program's flow (Fluss). The drive,
 * directory and file lists are chained: a drive change moves the directory list, and each
 * directory change is tested against GesperrteVerzeichnisse before the file list and DirPfad
 * follow it. DateiPfad is always built as DirPfad plus the selected name, so DirPfad must end in a
 * separator. The file buttons stay greyed until a name is selected, and "&Weiter" stays greyed
 * until a file has been read.
 */
#include "ui/screens/frmDateilesen.h"

#include "core/browser/Verzeichnissperre.h"
#include "core/record/Pfade.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/commands/Einlesen.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Dateilisten.h"
#include "ui/kit/Dienste.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Background of the file list, so the result files stand out from the grey window.
const QColor Dateifarbe(255, 224, 192);

} // namespace

frmDateilesen::frmDateilesen() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmDateilesen"));
    setWindowTitle(QStringLiteral("Ventreldiagnose Datei öffnen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    Frame1 = Bausatz::Rahmen(QStringLiteral("Frame1"), QStringLiteral("Dateisuche "), {}, this);
    Drive = new Laufwerksliste(Frame1);
    Drive->setObjectName(QStringLiteral("Drive"));
    Dir = new Verzeichnisliste(Frame1);
    Dir->setObjectName(QStringLiteral("Dir"));
    File = new Dateiliste(QStringLiteral("*.vtr"), Frame1);
    File->setObjectName(QStringLiteral("File"));
    // Names for screen readers; the lists have no caption of their own.
    Drive->setAccessibleName(QStringLiteral("Laufwerk"));
    Dir->setAccessibleName(QStringLiteral("Verzeichnis"));
    File->setAccessibleName(QStringLiteral("Ergebnisdateien"));
    Bausatz::Farbe(File, QPalette::Base, Dateifarbe);
    auto* suche = new QVBoxLayout(Frame1);
    suche->addWidget(Drive);
    suche->addWidget(Dir, 1);
    suche->addWidget(File, 1);

    Frame3 = Bausatz::Rahmen(QStringLiteral("Frame3"), QStringLiteral("Datei "), {}, this);
    KeyEinlesen = Bausatz::Knopf(QStringLiteral("KeyEinlesen"), QStringLiteral("&Einlesen"),
                                 QStringLiteral("Diese Datei einlesen"), Frame3);
    KeyLöschen = Bausatz::Knopf(QStringLiteral("KeyLöschen"), QStringLiteral("&Löschen"),
                                QStringLiteral("Diese Datei löschen"), Frame3);
    KeyVerlauf = Bausatz::Knopf(QStringLiteral("KeyVerlauf"), QStringLiteral("&Verlauf"),
                                QStringLiteral("Alle Tests dieser Person vergleichen [V]"), Frame3);
    KeyKlienten = Bausatz::Knopf(QStringLiteral("KeyKlienten"), QStringLiteral("&Klienten"),
                                 QStringLiteral("Alle Personen dieses Ordners zeigen [K]"), Frame3);
    // Greyed until File_Click finds a selected name; the three depend on DirPfad plus that name.
    KeyEinlesen->setEnabled(false);
    KeyLöschen->setEnabled(false);
    KeyVerlauf->setEnabled(false);
    auto* datei = new QVBoxLayout(Frame3);
    datei->addWidget(KeyEinlesen);
    datei->addWidget(KeyLöschen);
    datei->addWidget(KeyVerlauf);
    datei->addWidget(KeyKlienten);

    Frame2 = Bausatz::Rahmen(QStringLiteral("Frame2"), QStringLiteral("Steuerung "), {}, this);
    KeyWeiter = Bausatz::Knopf(QStringLiteral("KeyWeiter"), QStringLiteral("&Weiter"),
                               QStringLiteral("Weiter Verarbeiten"), Frame2);
    KeyZurück = Bausatz::Knopf(QStringLiteral("KeyZurück"), QStringLiteral("&Zurück / Neu"),
                               QStringLiteral("Zurück / Neue  Namens Eingabe"), Frame2);
    for (QPushButton* knopf : {KeyEinlesen, KeyLöschen, KeyVerlauf, KeyKlienten, KeyWeiter, KeyZurück}) {
        // No button is a default button, so Enter is left to keyPressEvent, which presses only the
        // focused one.
        knopf->setAutoDefault(false);
        knopf->setMinimumHeight(32);
    }
    // Enabled only after a file has been read successfully.
    KeyWeiter->setEnabled(false);
    auto* steuerung = new QVBoxLayout(Frame2);
    steuerung->addWidget(KeyWeiter);
    steuerung->addWidget(KeyZurück);

    Lbl_Datei = Bausatz::Beschriftung(QStringLiteral("Lbl_Datei"), {}, this);
    Lbl_Datei->setToolTip(QStringLiteral("Dir. Path"));
    Lbl_Datei->setAlignment(Qt::AlignCenter);
    Lbl_Datei->setFrameShape(QFrame::Panel);
    Lbl_Datei->setFrameShadow(QFrame::Sunken);
    Lbl_Datei->setMinimumHeight(26);
    Lbl_Datei->setTextFormat(Qt::PlainText);
    Lbl_Datei->setAutoFillBackground(true);
    Bausatz::Farbe(Lbl_Datei, QPalette::Window, Bausatz::Fenstergrau());

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Frame3);
    rechts->addStretch(1);
    rechts->addWidget(Frame2);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Frame1, 1);
    oben->addLayout(rechts);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(oben, 1);
    ganz->addWidget(Lbl_Datei);
    Frame3->setFixedWidth(170);
    Frame2->setFixedWidth(170);
    // Fixed size, in line with the fixed-size title bar hint.
    setFixedSize(620, 440);

    connect(Drive, &QComboBox::currentIndexChanged, this, &frmDateilesen::Drive_Change);
    connect(Dir, &Verzeichnisliste::Change, this, &frmDateilesen::Dir_Change);
    connect(File, &Dateiliste::Click, this, &frmDateilesen::File_Click);
    connect(File, &Dateiliste::DblClick, this, &frmDateilesen::File_DblClick);
    connect(KeyEinlesen, &QPushButton::clicked, this, &frmDateilesen::KeyEinlesen_Click);
    connect(KeyLöschen, &QPushButton::clicked, this, &frmDateilesen::KeyLöschen_Click);
    connect(KeyVerlauf, &QPushButton::clicked, this, &frmDateilesen::KeyVerlauf_Click);
    connect(KeyKlienten, &QPushButton::clicked, this, &frmDateilesen::KeyKlienten_Click);
    connect(KeyWeiter, &QPushButton::clicked, this, &frmDateilesen::KeyWeiter_Click);
    connect(KeyZurück, &QPushButton::clicked, this, &frmDateilesen::KeyZurück_Click);
}

void frmDateilesen::Form_Load() {
    Lbl_Datei->setText(QDir::toNativeSeparators(TestDaten.DatenPfad));
    GesperrteVerzeichnisse = GesperrteVerzeichnisseDesSystems();

    // The lists start on the working directory and its drive; this start is not tested.
    const QString start = QDir::currentPath();
    // An empty working directory, or one the list refuses, falls back to the root; DatenPfad then
    // names the root. This path returns before DirPfad is set, the file list is filled or the flow
    // is told.
    if (start.isEmpty() || !Dir->PfadVorgeben(start)) {
        PfadMeldung(QStringLiteral("Beim suchen der Daten gab es ein Problem! Pfad = ") + TestDaten.DatenPfad +
                        QStringLiteral(".  Die Fehler Nummer = ") + QString::number(Ergebnisdatei::Zugriffsfehler),
                    TestDaten.DatenPfad);
        Dir->PfadSetzen(QStringLiteral("/"));
        TestDaten.DatenPfad = QDir::toNativeSeparators(Dir->Pfad());
        return;
    }
    {
        // Setting the drive would otherwise run Drive_Change, which moves the directory list to
        // that drive's root and loses the start directory.
        const QSignalBlocker ruhe(Drive);
        Drive->LaufwerkSetzen(Laufwerksliste::WurzelVon(start));
    }
    // The trailing separator lets DateiPfad be DirPfad plus a file name: "/daten" becomes
    // "/daten/" and reading "a.vtr" gives "/daten/a.vtr".
    DirPfad = MitTrenner(Dir->Pfad());
    File->VerzeichnisSetzen(DirPfad);

    // The flow hears of the loaded browser only once the lists show the start directory.
    Fluss().DateienGeladen();
}

void frmDateilesen::showEvent(QShowEvent* ereignis) {
    Bildschirm::showEvent(ereignis);
    // A browser that waited hidden (other screens create it unseen) lists the directory as it is
    // now, so a file saved in the meantime is there to be read.
    if (ereignis->spontaneous())
        return;
    File->Aktualisieren();
    // Centred over the person entry, which opens it.
    Bausatz::Zentrieren(this, Fluss().Oeffner());
}

void frmDateilesen::keyPressEvent(QKeyEvent* ereignis) {
    // Keys no control took: Esc acts as "&Zurück / Neu", Enter presses the focused button.
    const int taste = ereignis->key();
    if (taste == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        // Esc is swallowed even when "&Zurück / Neu" is hidden or greyed.
        if (KeyZurück->isVisible() && KeyZurück->isEnabled())
            KeyZurück->click();
        return;
    }
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        if (QPushButton* knopf = FokusKnopf())
            knopf->click();
        return;
    }
    // Every other key goes the base class's way.
    Bildschirm::keyPressEvent(ereignis);
}

void frmDateilesen::StatusFarbe(int rot, int gruen, int blau) {
    Bausatz::Farbe(Lbl_Datei, QPalette::Window, QColor(rot, gruen, blau));
}

void frmDateilesen::Drive_Change() {
    const QString laufwerk = Drive->Laufwerk();
    // PfadSetzen reports whether the directory list could move to the drive.
    if (Dir->PfadSetzen(laufwerk))
        return;
    // A drive that cannot be read: the root instead. Should the root fail too, the lists stay.
    if (laufwerk != QLatin1String("/"))
        Drive->LaufwerkSetzen(QStringLiteral("/"));
}

void frmDateilesen::Dir_Change() {
    const QString pfad = Dir->Pfad();
    // The comparison is made in lower case against the refused list, while DirPfad keeps the
    // directory's own case.
    if (Gesperrt(pfad, GesperrteVerzeichnisse)) {
        // The file list is hidden while the message is shown and the directory list is reset.
        File->hide();
        MsgBox(QStringLiteral("Kein Zugriff auf das Directory"));
        // Back to the last accepted directory, which runs this test again for it.
        if (!Dir->PfadSetzen(File->Verzeichnis()))
            Dir->PfadSetzen(QStringLiteral("/"));
        File->show();
        return;
    }
    DirPfad = MitTrenner(pfad);
    File->VerzeichnisSetzen(DirPfad);
    Lbl_Datei->setText(QStringLiteral("Pfad: ") + QDir::toNativeSeparators(DirPfad));
}

void frmDateilesen::File_Click() {
    // An empty name greys the three file buttons again, so Einlesen, Löschen and Verlauf act only
    // on a selection.
    const bool gewaehlt = !File->Dateiname().isEmpty();
    KeyEinlesen->setEnabled(gewaehlt);
    KeyLöschen->setEnabled(gewaehlt);
    KeyVerlauf->setEnabled(gewaehlt);
}

void frmDateilesen::File_DblClick() {
    // A double click reads the file as "&Einlesen" does.
    KeyEinlesen_Click();
}

void frmDateilesen::KeyEinlesen_Click() {
    ErgebnisdateiLesen();
}

void frmDateilesen::ErgebnisdateiLesen() {
    // Neutral status colour for the read about to start; a failed read replaces it with red.
    StatusFarbe(224, 224, 237);
    DateiPfad = DirPfad + File->Dateiname();
    Lbl_Datei->setText(QStringLiteral("Datei: ") + QDir::toNativeSeparators(DateiPfad));

    // The flow reads the file; cancelled, it has left to the person entry and this window is on
    // its way out.
    switch (Fluss().DateiEinlesen(DateiPfad)) {
    case EinleseAusgang::Gelesen:
        MsgBox(QStringLiteral("Datei wurde erfolgreich eingelesen"));
        // Reading succeeded: "&Weiter" is now allowed; Fluss().DateienWeiter takes it on.
        KeyWeiter->setEnabled(true);
        return;
    case EinleseAusgang::Wiederholen:
        // The label names the failed file and turns red; "&Weiter" keeps its earlier state.
        Lbl_Datei->setText(QStringLiteral("Fehlerdatei: ") + QDir::toNativeSeparators(DateiPfad));
        StatusFarbe(255, 192, 192);
        return;
    case EinleseAusgang::Abgebrochen:
        return;
    }
}

void frmDateilesen::KeyLöschen_Click() {
    const QString name = File->Dateiname();
    // DateiPfad is set before the question, so it names the file even when the answer is no.
    DateiPfad = DirPfad + name;
    if (JaNeinFrage(QStringLiteral("Wollen sie diese Datei mit Namen '") + name + QStringLiteral("' Löschen?"),
                    QStringLiteral("Datei jetzt Löschen?"))) {
        // Deleted only after a yes; a no leaves the file and just refreshes the list.
        const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Loeschen(DateiPfad);
        if (!ergebnis.ok()) {
            MsgBox(QStringLiteral("Beim löschen der Datei ") + name +
                   QStringLiteral(" gab es ein Problem! Die Fehler Nummer = ") + QString::number(ergebnis.Fehler) +
                   QStringLiteral(" Datei ist offen!"));
            // A failed deletion returns without refreshing, so the list still shows the file.
            return;
        }
    }
    // After a deletion the name disappears from the list.
    File->Aktualisieren();
}

void frmDateilesen::KeyVerlauf_Click() {
    // The chosen file names the person; it is read into a record of its own, so TestDaten and
    // the browser stay as they are.
    TestDatenSatz gewaehlt;
    Ergebnisdatei::Ergebnis ergebnis;
    {
        // The busy pointer lasts only for the load, and it ends before a message box or the
        // history opens.
        const BeschaeftigtZeiger beschaeftigt;
        ergebnis = Ergebnisdatei::Laden(DirPfad + File->Dateiname(), gewaehlt);
    }
    if (!ergebnis.ok()) {
        MsgBox(QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = ") +
               QString::number(ergebnis.Fehler));
        return;
    }
    // Only the person's first name, last name and birthday go on, with the directory where the
    // flow looks for their other tests.
    Fluss().VerlaufZeigen(this, DirPfad, gewaehlt.Vorname, gewaehlt.Nachname, gewaehlt.Geburtstag);
}

void frmDateilesen::KeyKlienten_Click() {
    // The client list covers DirPfad, the directory the file list shows.
    Fluss().KlientenZeigen(this, DirPfad);
}

void frmDateilesen::KeyWeiter_Click() {
    // Leaving the browser with the record read belongs to the flow.
    Fluss().DateienWeiter();
}

void frmDateilesen::KeyZurück_Click() {
    // Going back to a new name entry belongs to the flow as well.
    Fluss().DateienZurueck();
}
