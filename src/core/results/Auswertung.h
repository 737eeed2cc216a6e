#pragma once

#include "core/record/TestDaten.h"

#include <array>
#include <cstdint>
#include <vector>

// One line of the ranking: the running rank and the essence that holds it.
struct RangPlatz {
    int Rang = 0;
    int Bluete = 0;
    friend bool operator==(const RangPlatz&, const RangPlatz&) = default;
};

// Essences with fewer points never enter the remedy mixture.
inline constexpr int MindestWert = 30;
// Places of the mixture; ties at the last total may need more.
inline constexpr int Plaetze = 6;

// The evaluation pass: BluetenSumme(k) as the integer sum of Punkte(k, 0..5) for k = 1..38,
// MaxWert the highest of them, TestSumme their sum. Totals above 255 are kept as they are.
void Auswerten(TestDatenSatz& daten);

// The ranking of the remedy mixture. Starting at maxWert and counting down to 30, every essence
// whose total equals the value looked for is listed (ascending essence numbers), each taking one
// of six places; the value at which no place is left is the last one looked at, so ties there are
// listed in full. Ranks run 1, 2, 3, ... in order of listing.
std::vector<RangPlatz> RanglisteBilden(const std::array<std::int16_t, Zeilen>& bluetenSumme, int maxWert);

// The ranking from the totals and MaxWert of the last evaluation pass of `daten`.
std::vector<RangPlatz> RanglisteBilden(const TestDatenSatz& daten);
