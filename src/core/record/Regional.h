#pragma once

#include "core/record/Datum.h"

#include <QLocale>
#include <QString>
#include <optional>

// Texts by the user's regional settings. The program is made for German settings: a system
// without regional settings (the C or POSIX locale) is given de_DE at start.
namespace Regional {

// Makes de_DE the default locale when the system has none of its own. Called once at start.
void Einrichten();

// The locale in force (QLocale's default, which follows the system unless set otherwise).
QLocale Gebietsschema();

// The short date format of the locale, always with a four-digit year ("dd.MM.yyyy" in Germany).
// A short date that would hold a path separator (slashes: en_US, en_GB, fr_FR …) cannot be part of
// a file name; such settings get the German short date. Decimal numbers keep their settings.
QString KurzDatumFormat();

// A date as short date text; the zero date gives the time of day "00:00:00".
QString KurzDatum(Datum datum);

// Reads d.M.yyyy or d.M.yy with full stops or slashes as separators (day and month with one or two
// digits), nothing else. A two-digit year means the latest such year whose date is not after
// heute. Returns nothing for any other text and for days that do not exist.
std::optional<Datum> DatumLesen(const QString& text, Datum heute);

// Reads a date as the program writes it (the locale's short date with a four-digit year), else by
// the rules of DatumLesen, or "00:00:00" (the zero date); blanks around it are ignored. Returns
// nothing when the text is no valid date.
std::optional<Datum> TextZuDatum(const QString& text, Datum heute);
std::optional<Datum> TextZuDatum(const QString& text);

// A number in its shortest decimal form with the locale's separator and no digit grouping:
// 36.7 gives "36,7", 40.0 gives "40".
QString ZahlText(double wert);
QString ZahlText(float wert);

// The pattern "0.00": always two decimals, the locale's separator, no grouping.
QString Format00(double wert);

// Reads a decimal number in the locale's form; blanks around it are ignored.
std::optional<double> TextZuZahl(const QString& text);

} // namespace Regional
