#pragma once

#include <QString>
#include <array>

// The directories the file browser refuses to enter.

using GesperrteListe = std::array<QString, 4>;

// The comparison form of a directory: cleaned, lower case, no trailing separator (the root stays
// "/").
QString Vergleichsform(const QString& pfad);

// The four refused directories of this system, in comparison form: the desktop's trash, /usr, /bin
// and /tmp (on Windows the recycler, the Windows and DOS directories and the temporary directory).
GesperrteListe GesperrteVerzeichnisseDesSystems();

// True when `pfad` is one of `gesperrt` (compared in comparison form; empty entries refuse nothing).
// Only the directory itself is refused, not the directories below it.
bool Gesperrt(const QString& pfad, const GesperrteListe& gesperrt);
