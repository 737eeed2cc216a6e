#pragma once

#include <QString>
#include <QStringList>

// Where a command-line call may write its output file (a PDF, a CSV list).
namespace Ausgabeziel {

// Why the file may not be written at `ausgabe` at all (empty when it may): it would be one of the
// files it is made from (`quellen`, by any spelling of its path or through a link), or the name
// stands for a directory, device or other file that is not a regular one. `art` names the kind
// of file in the reason: "PDF-Datei".
QString Verboten(const QStringList& quellen, const QString& ausgabe, const QString& art);

} // namespace Ausgabeziel
