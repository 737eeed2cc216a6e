#pragma once

#include <QPixmap>

// The product picture: a glass prism that splits a beam of white light into its colours.
// Drawn, not loaded, so it is sharp at any size; also the program's icon.
QPixmap Produktbild(int kante);
