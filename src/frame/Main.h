#pragma once

#include "frame/Pfade.h"

// The start procedure: sets the two directory paths of the test record and shows the splash.
void Main();
