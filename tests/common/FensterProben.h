#pragma once

#include "core/history/Verlauf.h"

#include <QDate>
#include <QRgb>
#include <QString>

// What the tests that look at every screen share: the contrast of two colours, and a test to fill
// the history window with.

// The relative luminance of a colour (0 black, 1 white) and the contrast ratio of two colours, as
// the usual accessibility guidelines (WCAG) define them: 1 for the same colour, 21 for black on
// white.
double Leuchtdichte(QRgb farbe);
double Kontrast(QRgb a, QRgb b);

// A test of Anna Berger on `tag` with `punkte` points for essence 4, stored as `datei`.
Verlauf::Eintrag VerlaufsTest(const QString& datei, const QDate& tag, int punkte);
