#pragma once

#include "core/history/Klienten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The client list as one table of texts: the columns the window shows and the export writes, the
// order of each column, and the list as CSV for a spreadsheet.
namespace Klienten {

enum Spalte : int { SpNachname, SpVorname, SpGeburtstag, SpTests, SpErsterTest, SpLetzterTest, SpUnlesbar };
inline constexpr int Spaltenzahl = 7;

// "Nachname", "Vorname", "Geburtstag", "Tests", "Erster Test", "Letzter Test", "Unlesbar".
QStringList Spaltenkoepfe();

// The text of a cell: names trimmed, dates as short dates, an empty birthday for none, numbers.
QString Zelle(const Person& person, int spalte);

// Numbers and dates stand to the right.
bool RechtsBuendig(int spalte);

// The order of one column: names by the collation of the regional settings (letter case ignored,
// numbers by value), dates and numbers by value, no birthday before any. Below 0 when `a` comes
// first, 0 when the column does not tell them apart.
int Vergleichen(const Person& a, const Person& b, int spalte);

// The rows of the persons given by index into `liste.Personen`, in that order: UTF-8 with a
// byte-order mark, ";" between fields, CR LF after every line, the header first. A field holding
// ";", a quotation mark or a line break stands in quotation marks (a quotation mark doubled).
QByteArray AlsCsv(const Liste& liste, const std::vector<int>& reihe);
// Every person in the list's order.
QByteArray AlsCsv(const Liste& liste);

// Why the list may not be written as `ziel` (empty when it may): it would replace a result file of
// `verzeichnis` (by any path or link), or no regular file can stand there (Ausgabeziel::Verboten).
QString CsvZielVerboten(const QString& verzeichnis, const QString& ziel);

} // namespace Klienten
