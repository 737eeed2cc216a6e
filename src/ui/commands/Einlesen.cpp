/*
 * Loads a result file into TestDaten under the busy pointer. On success it marks the record
 * replaced and loaded; on failure it asks Retry or Cancel with the error number and clears
 * DateiGeladen on Cancel.
 */
#include "ui/commands/Einlesen.h"

#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Dienste.h"

EinleseAusgang ErgebnisdateiEinlesen(const QString& pfad) {
    Ergebnisdatei::Ergebnis ergebnis;
    {
        // The inner scope ends the busy pointer as soon as loading returns, before any question is
        // shown.
        const BeschaeftigtZeiger beschaeftigt;
        ergebnis = Ergebnisdatei::Laden(pfad, TestDaten);
    }
    if (ergebnis.ok()) {
        TestDaten.Ersetzt();
        TestDaten.DateiGeladen = true;
        return EinleseAusgang::Gelesen;
    }
    if (WiederholenAbbrechenFrage(QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = ") +
                                  QString::number(ergebnis.Fehler)))
        return EinleseAusgang::Wiederholen;
    TestDaten.DateiGeladen = false;
    return EinleseAusgang::Abgebrochen;
}
