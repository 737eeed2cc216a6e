#pragma once

#include <QString>

// The start procedure: sets the two directory paths of the test record and shows the splash.
void Main();

// A directory path in native form with exactly one trailing separator.
QString PfadMitTrenner(const QString& pfad);
