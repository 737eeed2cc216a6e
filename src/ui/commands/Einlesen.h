#pragma once

#include <QString>

// How a reading of a result file into TestDaten ended.
enum class EinleseAusgang {
    Gelesen,     // the whole file was read; DateiGeladen is set
    Wiederholen, // it failed and the user chose Retry
    Abgebrochen, // it failed and the user chose Cancel; DateiGeladen is cleared
};

// The reading of the file browser's "&Einlesen": reads the file at `pfad` into TestDaten (all or
// nothing, under the busy pointer); on a failure asks Retry or Cancel with the error number. After
// Abgebrochen the caller leaves to the person entry and then clears the record
// (AbgebrochenesLesenLeeren), as the flow does for the browser.
EinleseAusgang ErgebnisdateiEinlesen(const QString& pfad);
