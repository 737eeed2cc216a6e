#pragma once

#include "core/record/TestDaten.h"

#include <QDate>
#include <QDir>
#include <QString>

// What the benchmarks on folders of result files share: a whole test's record, its result file
// written into a folder, and the reference that reads every result file of a folder with QFile.
namespace Testordner {

// A whole test of `vorname nachname`, born on `geburtstag`, taken on `testDatum`: points in every
// column and answers in every group, varied by `nummer` so that no two files are alike.
TestDatenSatz GanzerTest(const QString& vorname, const QString& nachname, const QDate& geburtstag,
                         const QDate& testDatum, int nummer);

// Writes `satz` as the result file `name` in `ordner`; ends the program when it cannot.
void Ablegen(const QDir& ordner, const QString& name, const TestDatenSatz& satz);

// The reference: every "*.vtr" file of `ordner` read whole with QFile alone; the bytes read.
qint64 AlleLesen(const QDir& ordner);

} // namespace Testordner
