#pragma once

#include "core/record/Datum.h"

#include <QString>
#include <functional>

class QWidget;

// The way from the file browser to the history window. The window and the chart library it needs
// live in a module of their own (libventrel_verlauf), loaded on the first use, so the program's
// start does not pay for them; tests link the window and set it here. It gives the window shown
// (nullptr when the reading was cancelled).
using VerlaufOeffner = std::function<QWidget*(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                              const QString& nachname, Datum geburtstag)>;

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner);

// Opens the history window of the person in the directory, centred over `ueber`; loads the module
// first when no window was set. A module that cannot be loaded is reported in a message box and
// gives false. A test opened from the window (its TestOeffnen) is read as "&Einlesen" reads and
// shown in the results window; the history window stays open.
bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                    Datum geburtstag = 0);
