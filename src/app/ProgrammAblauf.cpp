#include "app/ProgrammAblauf.h"

#include "app/AuskunftDruck.h"
#include "app/Main.h"
#include "app/VerlaufStart.h"
#include "core/record/Datum.h"
#include "core/record/TestDaten.h"
#include "ui/commands/Einlesen.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dateilisten.h"
#include "ui/print/Drucken.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmKlienten.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QApplication>

using namespace Bildschirme;

namespace {

// Reads the result file into TestDaten, again each time the user answers a failure with Retry:
// true once it is read, false when the user cancelled.
bool EinlesenBisGelesen(const QString& pfad) {
    for (;;) {
        switch (ErgebnisdateiEinlesen(pfad)) {
        case EinleseAusgang::Gelesen:
            return true;
        case EinleseAusgang::Wiederholen:
            continue;
        case EinleseAusgang::Abgebrochen:
            return false;
        }
    }
}

} // namespace

void ProgrammAblauf::LogoFertig() {
    const QString startdatei = StartdateiNehmen();
    if (!startdatei.isEmpty()) {
        DateiOeffnen(startdatei);
        return;
    }
    frmNamenEingabe* eingabe = Zeigen<frmNamenEingabe>();
    if (KlientenstartNehmen())
        KlientenZeigen(eingabe, TestDaten.DatenPfad);
}

void ProgrammAblauf::DateiOeffnen(const QString& pfad) {
    VorDemEinlesen();
    if (EinlesenBisGelesen(pfad)) {
        // The browser, created unseen with the person entry, closes as after its "&Weiter".
        Verwerfen<frmDateilesen>();
        Zeigen<frmAusgabe>();
        return;
    }
    Zeigen<frmNamenEingabe>();
    TestDaten.AbgebrochenesLesenLeeren();
}

void ProgrammAblauf::VorDemEinlesen() {
    // The person entry exists before the reading, as when the browser is opened from it.
    Verstecken<frmNamenEingabe>();
}

void ProgrammAblauf::GruppenWaehlen() {
    Zeigen<DialogSternzeichen>();
}

void ProgrammAblauf::DateienZeigen() {
    Zeigen<frmDateilesen>();
}

void ProgrammAblauf::ZurAusgabe() {
    Zeigen<frmAusgabe>();
}

void ProgrammAblauf::InfoZeigen() {
    // Over the window it is opened from (the person entry or the results), owned by it, placed
    // before it shows.
    QWidget* ueber = QApplication::activeWindow();
    frmInfo* info = Holen<frmInfo>();
    if (!info->isVisible() && ueber != info)
        Bausatz::Zentrieren(info, ueber);
    Zeigen<frmInfo>();
}

void ProgrammAblauf::FragenBeginnen() {
    Verstecken<frmNamenEingabe>();
    Zeigen<frmDocument>();
}

void ProgrammAblauf::FragenBeendet() {
    Zeigen<frmAusgabe>();
}

void ProgrammAblauf::ZurueckZuFragen() {
    // The questionnaire goes on from the first question of the first group.
    TestDaten.StartGruppe = 1;
    TestDaten.StartFrage = 0;
    Zeigen<frmDocument>();
}

void ProgrammAblauf::NeuerTest() {
    // The test-specific fields are cleared, the test date is today.
    TestDaten.NeuerTestLeeren(Heute());
    // Both load afresh: the questionnaire from the first selected group, the person entry empty.
    Verwerfen<frmDocument>();
    Verwerfen<frmNamenEingabe>();
    Zeigen<frmNamenEingabe>();
}

EinleseAusgang ProgrammAblauf::DateiEinlesen(const QString& pfad) {
    const EinleseAusgang ausgang = ErgebnisdateiEinlesen(pfad);
    if (ausgang == EinleseAusgang::Abgebrochen) {
        // The person entry comes up before the record is cleared, as after "&Zurück / Neu".
        Verstecken<frmDateilesen>();
        Zeigen<frmNamenEingabe>();
        Verwerfen<frmDateilesen>();
        TestDaten.AbgebrochenesLesenLeeren();
    }
    return ausgang;
}

void ProgrammAblauf::DateienWeiter() {
    Verstecken<frmDateilesen>();
    Zeigen<frmNamenEingabe>();
    Verwerfen<frmDateilesen>();
}

void ProgrammAblauf::DateienZurueck() {
    TestDaten.DateiGeladen = false;
    Zeigen<frmNamenEingabe>();
    Verwerfen<frmDateilesen>();
    TestDaten.DateibrowserZurueckLeeren(Heute());
}

void ProgrammAblauf::VerlaufZeigen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                   const QString& nachname, Datum geburtstag) {
    VerlaufOeffnen(ueber, verzeichnis, vorname, nachname, geburtstag);
}

void ProgrammAblauf::KlientenZeigen(QWidget* ueber, const QString& verzeichnis) {
    const bool neu = !Vorhanden<frmKlienten>();
    frmKlienten* fenster = Holen<frmKlienten>();
    if (!fenster->Lesen(verzeichnis, ueber)) {
        // Cancelled: a window made for this reading goes again, one shown before stays as it was.
        if (neu)
            Verwerfen<frmKlienten>();
        return;
    }
    // Placed over the window it was opened from before it shows, and owned by it, so a tiling
    // compositor floats it above that window; one already open stays where it is.
    if (!fenster->isVisible())
        Bausatz::Zentrieren(fenster, ueber);
    Zeigen<frmKlienten>();
}

void ProgrammAblauf::TestOeffnen(const QString& pfad) {
    TestAusVerlaufOeffnen(pfad);
}

void ProgrammAblauf::AuskunftGeben(const QString& datei) {
    AuskunftDrucken(Druckerdienst(), datei);
}

void ProgrammAblauf::DateienGeloescht() {
    if (Vorhanden<frmDateilesen>())
        Holen<frmDateilesen>()->File->Aktualisieren();
}

bool ProgrammAblauf::KlientenlisteOffen() {
    return Vorhanden<frmKlienten>() && Holen<frmKlienten>()->isVisible();
}

void ProgrammAblauf::ZurKlientenliste() {
    if (KlientenlisteOffen())
        Zeigen<frmKlienten>();
}

void ProgrammAblauf::TestAusVerlaufOeffnen(const QString& pfad) {
    // The results window and the person entry hide the browser (creating it unseen when it is
    // absent, which would clear DateiGeladen); it is discarded after that, as after its own commands.
    if (EinlesenBisGelesen(pfad)) {
        Zeigen<frmAusgabe>();
        Verwerfen<frmDateilesen>();
        return;
    }
    Zeigen<frmNamenEingabe>();
    Verwerfen<frmDateilesen>();
    TestDaten.AbgebrochenesLesenLeeren();
}

void ProgrammAblauf::PersonEingabeGeladen() {
    // Creating the browser unseen (when it does not exist) clears DateiGeladen.
    Verstecken<frmDateilesen>();
}

void ProgrammAblauf::DateienGeladen() {
    TestDaten.DateiGeladen = false;
}

void ProgrammAblauf::FragebogenGeladen() {
    Verstecken<frmNamenEingabe>();
    // Creating the browser unseen (when it does not exist) runs its load: that clears DateiGeladen,
    // and a start directory it cannot read brings its message.
    Verstecken<frmDateilesen>();
}

void ProgrammAblauf::AusgabeAktiviert() {
    // Creating the browser unseen (when it does not exist) runs its load: that clears DateiGeladen,
    // and a start directory it cannot read brings its message. A browser that exists stays as it is.
    Verstecken<frmDateilesen>();
    Verstecken<frmNamenEingabe>();
}

QWidget* ProgrammAblauf::Oeffner() {
    return Vorhanden<frmNamenEingabe>() ? Holen<frmNamenEingabe>() : nullptr;
}
