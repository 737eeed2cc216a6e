#pragma once

#include <QList>
#include <QStringList>

class QLabel;

// A table drawn with characters in a label ("|" between the cells, one row per line), as a
// screen reader is to read it: a table of cells with their column captions, not a run of
// characters. The label shows what it shows; only what readers are told changes.
namespace Zeichentabelle {

// Gives the label's table to screen readers: `zellen` holds the column captions first, then the
// rows; `zeilen` for each of them the line of the label's text that draws it (its cells lie
// between the line's "|").
void Anmelden(QLabel* label, const QList<QStringList>& zellen, const QList<int>& zeilen);

} // namespace Zeichentabelle
