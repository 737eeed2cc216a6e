#pragma once

#include <QString>
#include <QStringList>

// The fixed texts of the information window.
namespace InfoTexte {

// The title line and the rows of the scoring matrix as drawn with characters; every table row is
// 98 characters wide.
QStringList BewertungsMatrixZeilen();
// The same joined into the label's text, one row per line.
QString BewertungsMatrix();
// The matrix as a table, each cell's text without the padding of the drawing: first the column
// captions, then the rows from "Sternzeichen" to "Summe Total", seven cells each.
QList<QStringList> BewertungsMatrixZellen();

QString Hinweis();          // the note on skipped statements of groups 3 and 4
QString HerstellungTitel(); // the heading of the preparation instructions
QString Herstellung();      // how to prepare and take the essences
QString Mitwirkende();      // credits line: idea, program, town
QString Rechte();           // rights notice, pointing to the literature
QString Literatur();        // the two literature references

} // namespace InfoTexte
