/*
 * Applies the group selection dialog's choices to a test record. SternzeichenWerten weights the
 * chosen signs through SternzeichenZuordnung and rebuilds the combined sign text with
 * SternzeichenVerbinden. The group functions keep GruppeAktiv so that ticking a single group turns
 * off the whole-test slot, and choosing the whole test turns off every single group.
 */
#include "core/selection/Auswahl.h"

#include "core/selection/SternzeichenText.h"
#include "core/selection/SternzeichenZuordnung.h"

void SternzeichenWerten(bool ohne, bool stern1, bool stern2, TestDatenSatz& daten) {
    if (ohne)
        daten.Sternzeichen = KeinSternzeichen;
    else if (stern1)
        SternzeichenZuordnung(daten.Sternzeichen1, daten);
    else
        daten.Sternzeichen1.clear();
    if (stern2)
        SternzeichenZuordnung(daten.Sternzeichen2, daten);
    else
        daten.Sternzeichen2.clear();
    // This runs after both signs are weighted. With `ohne` the text still holds KeinSternzeichen
    // and keeps it; otherwise it is rebuilt. For example, only stern2 set to "Fische" gives
    // "Fische", and a name SternzeichenZuordnung did not know shows up as "Fehler".
    if (daten.Sternzeichen != KeinSternzeichen)
        daten.Sternzeichen = SternzeichenVerbinden(daten.Sternzeichen1, daten.Sternzeichen2);
}

void EinzelneGruppenAbwaehlen(TestDatenSatz& daten) {
    // Slots 0 up to GanzerTest − 1 are the single groups; the GanzerTest slot itself is not
    // touched here.
    for (int gruppe = 0; gruppe < GanzerTest; ++gruppe)
        daten.GruppeAktiv[gruppe] = false;
}

void GanzenTestWaehlen(TestDatenSatz& daten) {
    EinzelneGruppenAbwaehlen(daten);
    daten.GruppeAktiv[GanzerTest] = true;
}

void GruppeWaehlen(int gruppe, bool an, TestDatenSatz& daten) {
    if (an)
        daten.GruppeAktiv[GanzerTest] = false;
    daten.GruppeAktiv[gruppe] = an;
}
