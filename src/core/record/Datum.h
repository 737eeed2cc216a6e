#pragma once

#include <QDate>

// A date as the program keeps it: a day count where day 0 is 30.12.1899 (the "zero date",
// meaning "no date set"); a fraction would be the time of day and is never used here.
using Datum = double;

// Day 0 of the scale.
QDate NullDatumTag();

Datum DatumAus(const QDate& tag);

// The calendar day of a date; the zero date gives 30.12.1899.
QDate TagAus(Datum datum);

// Today without a time of day: the system's date, or the day fixed by HeuteSetzen. Every screen
// takes its "today" from here.
Datum Heute();

// Fixes the day Heute gives, so that a run does not depend on the day (or the midnight) it runs
// across; an invalid date goes back to the system's clock.
void HeuteSetzen(const QDate& tag);
