#pragma once

#include "core/record/Pfade.h"

// The start procedure: sets the two directory paths of the test record and shows the splash.
// A result file named on the command line is opened when the splash ends; with `klienten` the list
// of the persons of the working directory opens over the person entry.
void Main(const QString& startdatei = {}, bool klienten = false);

// The first steps of Main alone: AppPfad and DatenPfad from the working directory.
void PfadeSetzen();

// The result file to open when the splash ends, handed out once (empty: the person entry).
QString StartdateiNehmen();

// Whether the start asked for the list of persons, handed out once.
bool KlientenstartNehmen();
