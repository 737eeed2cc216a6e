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
// (AbgebrochenesLesenLeeren), as the browser does.
EinleseAusgang ErgebnisdateiEinlesen(const QString& pfad);

// Opens the result file named on the command line, at the point where the splash would show the
// person entry: the person entry is created unseen as after the splash, the file is read by
// ErgebnisdateiEinlesen, and the results window comes up. Retry reads again; Cancel leads to an
// empty person entry.
void StartdateiOeffnen(const QString& pfad);

// A test opened from the history window: the file is read into TestDaten as "&Einlesen" reads it;
// read, the file browser closes as after its "&Weiter" and the results window comes up. Retry reads
// again; Cancel leaves to the person entry as the browser does. The history window stays open.
void ErgebnisdateiAusVerlaufOeffnen(const QString& pfad);
