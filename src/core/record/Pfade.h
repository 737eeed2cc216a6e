#pragma once

#include <QString>

// Trailing separators of directory paths, in one place for every screen.

// `pfad` with a trailing "/" added when it ends in none (Qt's form of a directory the file name is
// appended to). The empty path becomes "/".
QString MitTrenner(const QString& pfad);

// `pfad` cleaned (QDir::cleanPath) and without trailing separators; the root stays "/".
QString OhneTrenner(const QString& pfad);

// A directory path in native form with a trailing separator added when it ends in none.
QString PfadMitTrenner(const QString& pfad);
