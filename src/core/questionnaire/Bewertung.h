#pragma once

#include "core/questionnaire/Katalog.h"
#include "core/record/TestDaten.h"

#include <optional>

// Divisor of an answer word, from the answer table: "Akut" 10, "Ja" 15, "Manchmal" 25,
// "Weißnicht" 60; every other content (empty, "Nein" and the markers) has none and scores
// nothing. Compared exactly.
std::optional<int> AntwortTeiler(const QString& antwort);

// The points one answer with divisor `teiler` gives each essence of a psychosomatic question.
int PsychoPunkte(int teiler);
// The points one answer with divisor `teiler` gives a statement of group `gruppe` (1..4).
int GruppenPunkte(int gruppe, int teiler);

// Turns the answers of the record into points: fills "-Frei-" into the unused psychosomatic
// rows and "Abgewählt" into all psychosomatic rows when that group is not chosen, then computes
// Punkte columns 0..4 of essences 1..38 afresh from the answers. Column 5 stays untouched. Runs
// any number of times with the same result for the same answers.
void Bewertung(TestDatenSatz& daten, const Katalog& katalog);

// Statement n of groups 3 and 4 is worth asking when groups 1 and 2 gave essence n 30 points or
// more at the last scoring.
bool IstRelevant(const TestDatenSatz& daten, int n);
