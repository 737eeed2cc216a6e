#pragma once

#include "core/record/TestDaten.h"

#include <QString>

// The zodiac text with no sign weighted.
inline const QString KeinSternzeichen = QStringLiteral("kein Sternzeichen");

// Splits Sternzeichen into Sternzeichen1 (the text before the first blank, or all of it when it
// holds none), Sternzeichen2 (the text after the second blank, or empty) and SternTrenner (the
// number of blanks). "kein Sternzeichen" is not split: it becomes Sternzeichen1 whole.
void SternzeichenTeilen(TestDatenSatz& daten);

// The zodiac text of the weighted signs: "Steinbock / Wassermann" when both are set, else the one
// that is set, or empty.
QString SternzeichenVerbinden(const QString& stern1, const QString& stern2);
