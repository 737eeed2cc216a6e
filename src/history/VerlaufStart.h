#pragma once

#include <QString>
#include <functional>

class QWidget;

// The way from the file browser to the history window. The window and its chart library live in
// a library of their own, which the program links and registers here; the browser only asks.
using VerlaufOeffner =
    std::function<void(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname)>;

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner);

// Opens the history window of the person in the directory, centred over `ueber`. False when no
// history window is available.
bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname);
