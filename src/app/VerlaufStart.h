#pragma once

#include <QString>
#include <functional>

class QWidget;

// The way from the file browser to the history window. The window and the chart library it needs
// live in a module of their own (libventrel_verlauf), loaded on the first use, so the program's
// start does not pay for them; tests link the window and set it here.
using VerlaufOeffner =
    std::function<void(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname)>;

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner);

// Opens the history window of the person in the directory, centred over `ueber`; loads the module
// first when no window was set. A module that cannot be loaded is reported in a message box and
// gives false.
bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname);
