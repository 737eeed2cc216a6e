#pragma once

#include <QString>
#include <QStringList>

// Where the picture of a zodiac sign comes from: a file "<sign>.gif" in the data directory is shown
// in place of the picture built into the program.

// The picture file of `zeichen` in `datenPfad` (which ends in a separator); empty when `zeichen` is
// not one plain file name, so that a sign text never reaches outside the data directory.
QString SternbildDatei(const QString& datenPfad, const QString& zeichen);

// The places to load the picture of `zeichen` from, in order: the file in `datenPfad` when it
// exists, then the built-in picture. Empty when `zeichen` is not one plain file name.
QStringList SternbildQuellen(const QString& datenPfad, const QString& zeichen);
