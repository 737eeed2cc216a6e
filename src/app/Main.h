#pragma once

#include "core/record/Pfade.h"

// The start procedure: sets the two directory paths of the test record and shows the splash.
// A result file named on the command line is opened when the splash ends.
void Main(const QString& startdatei = {});

// The first steps of Main alone: AppPfad and DatenPfad from the working directory.
void PfadeSetzen();

// The result file to open when the splash ends, handed out once (empty: the person entry).
QString StartdateiNehmen();
