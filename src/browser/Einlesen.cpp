#include "browser/Einlesen.h"

#include "browser/frmDateilesen.h"
#include "frame/Bildschirme.h"
#include "frame/Dienste.h"
#include "frame/TestDaten.h"
#include "person/frmNamenEingabe.h"
#include "results/Ergebnisdatei.h"
#include "results/frmAusgabe.h"

EinleseAusgang ErgebnisdateiEinlesen(const QString& pfad) {
    Ergebnisdatei::Ergebnis ergebnis;
    {
        const BeschaeftigtZeiger beschaeftigt;
        ergebnis = Ergebnisdatei::Laden(pfad, TestDaten);
    }
    if (ergebnis.ok()) {
        TestDaten.DateiGeladen = true;
        return EinleseAusgang::Gelesen;
    }
    if (WiederholenAbbrechenFrage(QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = ") +
                                  QString::number(ergebnis.Fehler)))
        return EinleseAusgang::Wiederholen;
    TestDaten.DateiGeladen = false;
    return EinleseAusgang::Abgebrochen;
}

void StartdateiOeffnen(const QString& pfad) {
    // The person entry exists before the reading, as when the browser is opened from it: its load
    // sets the test date to today, which the file then replaces.
    Bildschirme::Verstecken<frmNamenEingabe>();
    for (;;) {
        switch (ErgebnisdateiEinlesen(pfad)) {
        case EinleseAusgang::Gelesen:
            // The browser, created unseen with the person entry, closes as after its "&Weiter".
            Bildschirme::Verwerfen<frmDateilesen>();
            Bildschirme::Zeigen<frmAusgabe>();
            return;
        case EinleseAusgang::Wiederholen:
            continue;
        case EinleseAusgang::Abgebrochen:
            Bildschirme::Zeigen<frmNamenEingabe>();
            TestDaten.AbgebrochenesLesenLeeren();
            return;
        }
    }
}

void ErgebnisdateiAusVerlaufOeffnen(const QString& pfad) {
    for (;;) {
        switch (ErgebnisdateiEinlesen(pfad)) {
        // The results window and the person entry hide the browser (creating it unseen when it is
        // absent, which would clear DateiGeladen); it is discarded after that, as after its own commands.
        case EinleseAusgang::Gelesen:
            Bildschirme::Zeigen<frmAusgabe>();
            Bildschirme::Verwerfen<frmDateilesen>();
            return;
        case EinleseAusgang::Wiederholen:
            continue;
        case EinleseAusgang::Abgebrochen:
            Bildschirme::Zeigen<frmNamenEingabe>();
            Bildschirme::Verwerfen<frmDateilesen>();
            TestDaten.AbgebrochenesLesenLeeren();
            return;
        }
    }
}
