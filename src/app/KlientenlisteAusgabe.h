#pragma once

#include <QString>

class QTextStream;

// Writes the list of the persons whose result files lie in `verzeichnis` as a CSV file (the client
// list's columns and order), without a window: read as the client list reads the folder, written
// through the program's atomic save. Returns the exit code, every failure reported on `fehler`
// with its reason: AusgangFalscherAufruf, with nothing written, when `ausgabe` is one of the
// folder's result files or a directory, device or other non-regular file; AusgangFehler when the
// file cannot be written.
int KlientenlisteAusgeben(const QString& verzeichnis, const QString& ausgabe, QTextStream& fehler);
