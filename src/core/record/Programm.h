#pragma once

#include "core/record/Version.h"

#include <QString>

// The program's title and version, one place for every screen that shows them.
namespace Programm {

inline QString Titel() {
    return QStringLiteral("Ventrel-Blütentest");
}

// "Version 1.0.0"
inline QString VersionText() {
    return QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

} // namespace Programm
