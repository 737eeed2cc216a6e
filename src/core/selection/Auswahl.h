#pragma once

#include "core/record/TestDaten.h"

// The rules behind the group selection dialog: which zodiac signs are weighted, and which
// question groups are asked (GruppeAktiv). The dialog's boxes stay in the screen.

// Weights the signs the person chose: none (`ohne`), the first, the second or both (SternzeichenPunkte
// in column 5 of Punkte for their essences), clears Sternzeichen1 or Sternzeichen2 when that sign is
// not weighted, and rebuilds Sternzeichen from the weighted signs. With `ohne` Sternzeichen becomes
// "kein Sternzeichen"; a record that holds "kein Sternzeichen" keeps it.
void SternzeichenWerten(bool ohne, bool stern1, bool stern2, TestDatenSatz& daten);

// The dialog opens: no single group is chosen.
void EinzelneGruppenAbwaehlen(TestDatenSatz& daten);

// The whole test is chosen: every single group off, GruppeAktiv(GanzerTest) on.
void GanzenTestWaehlen(TestDatenSatz& daten);

// A single group (0..LetzteGruppe) is ticked (`an`) or unticked; ticking one turns the whole test
// off, unticking leaves it as it is.
void GruppeWaehlen(int gruppe, bool an, TestDatenSatz& daten);
