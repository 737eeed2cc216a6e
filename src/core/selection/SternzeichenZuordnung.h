#pragma once

#include "core/record/TestDaten.h"

#include <QString>

// Zodiac points given to each essence of a weighted sign, in column 5 of Punkte.
inline constexpr std::uint16_t SternzeichenPunkte = 20;

// Sets SternzeichenPunkte in column 5 for each essence of the sign named by Stern (set, not
// added: an essence of both signs of a border zone holds it once). Leaves every other cell
// alone. A text that is not exactly one of the twelve sign names (the empty text and a pair
// "Krebs / Löwe" included) sets nothing and turns Stern into "Fehler".
void SternzeichenZuordnung(QString& Stern, TestDatenSatz& daten);
