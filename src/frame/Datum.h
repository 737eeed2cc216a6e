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

// Today without a time of day.
Datum Heute();
