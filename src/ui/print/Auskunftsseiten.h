#pragma once

#include "ui/print/Drucken.h"

#include <QList>

namespace Auskunft {
struct Bericht;
}
class Ergebnisseite;

// The printed data-access report of one person: the cover page, then each test's result page as
// "&Drucken" prints it (oldest first), then the history's pages in landscape.

// The cover page as a page description (portrait, twips): the title, the person (name, birthday
// or that none is stored), the folder and the day of the report; the list of the person's files
// with test date, last change and size (those that could not be read marked so); what a result
// file holds; what follows. Each line is a block of its own, so a long list goes on on a new page.
// Paragraphs are broken to fit `seitenBreite`.
Seitenbeschreibung AuskunftDeckblatt(const Auskunft::Bericht& bericht, double seitenBreite);

// The whole report laid out, ended by the end of the document: portrait asked for first, the cover
// and the result pages (`seiten`, without the diagnosis section) for a portrait page of the given
// size; then landscape, a new page and the history's steps (`verlauf`, laid out for a landscape
// page, its end of document left off; none when empty).
QList<Seitenschritt> AuskunftAnordnen(const Auskunft::Bericht& bericht, const QList<const Ergebnisseite*>& seiten,
                                      const QList<Seitenschritt>& verlauf, double seitenHoehe, double seitenBreite);
