#pragma once

#include <QString>

// The program's title and version, one place for every screen that shows them.
namespace Programm {

inline QString Titel() {
    return QStringLiteral("Ventrel-Blütentest");
}

inline constexpr int VersionMajor = VENTREL_VERSION_MAJOR;
inline constexpr int VersionMinor = VENTREL_VERSION_MINOR;
inline constexpr int VersionRevision = VENTREL_VERSION_PATCH;

// "Version 1.0.0"
inline QString VersionText() {
    return QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

} // namespace Programm
