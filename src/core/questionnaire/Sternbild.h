#pragma once

#include <QByteArray>
#include <QString>

// Where the picture of a zodiac sign comes from: a file "<sign>.gif" in the data directory is shown
// in place of the picture built into the program, when it can be read through the reading gate.

// The largest picture file read: far above any zodiac picture (each under 1 KiB).
inline constexpr qint64 SternbildHoechstgroesse = qint64(1) << 20;

// The picture file of `zeichen` in `datenPfad` (which ends in a separator); empty when `zeichen` is
// not one plain file name, so that a sign text never reaches outside the data directory.
QString SternbildDatei(const QString& datenPfad, const QString& zeichen);

// The bytes of the picture file of `zeichen` in `datenPfad`, read through the reading gate
// (Dateitor::Einlesen) and never waiting: empty when there is none, or it is no regular file (a
// pipe, a device, a directory, a link to one of them), is larger than SternbildHoechstgroesse or
// cannot be read. An empty result counts as a missing file: the built-in picture shows.
QByteArray SternbildDateiLesen(const QString& datenPfad, const QString& zeichen);

// The built-in picture of `zeichen` (a resource path); empty when `zeichen` is not one plain file
// name.
QString SternbildEingebaut(const QString& zeichen);
