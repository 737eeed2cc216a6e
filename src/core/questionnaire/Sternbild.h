#pragma once

#include <QByteArray>
#include <QString>

// Where the picture of a zodiac sign comes from: a file "<sign>.gif" in the data directory is shown
// in place of the picture built into the program, when it can be read through the reading gate.

// The largest picture file read: far above any zodiac picture (each under 1 KiB).
inline constexpr qint64 SternbildHoechstgroesse = qint64(1) << 20;

// The largest picture decoded, told by its header before any pixel is decoded: each side, and the
// pixels in all (the built-in pictures are about a hundred pixels wide). A few bytes of GIF can
// claim thousands of pixels a side, a hundred megabytes decoded.
inline constexpr int SternbildHoechstseite = 1024;
inline constexpr qint64 SternbildHoechstpixel = qint64(512) * 512;
// What the decoder may allocate for one picture, in MiB.
inline constexpr int SternbildSpeicherMiB = 4;

// The picture file of `zeichen` in `datenPfad` (which ends in a separator); empty when `zeichen` is
// not one plain file name, so that a sign text never reaches outside the data directory.
QString SternbildDatei(const QString& datenPfad, const QString& zeichen);

// The bytes of the picture file of `zeichen` in `datenPfad`, read through the reading gate
// (Dateitor::Einlesen) and never waiting: empty when there is none, or it is no regular file (a
// pipe, a device, a directory, a link to one of them), is larger than SternbildHoechstgroesse or
// cannot be read. An empty result counts as a missing file: the built-in picture shows.
QByteArray SternbildDateiLesen(const QString& datenPfad, const QString& zeichen);

// True when `daten` is a whole GIF file: the signature, every block complete up to the trailer, at
// least one image. A file cut short (copied halfway, a full disk) would decode as half a picture;
// it counts as unreadable.
bool GifVollstaendig(const QByteArray& daten);

// The built-in picture of `zeichen` (a resource path); empty when `zeichen` is not one plain file
// name.
QString SternbildEingebaut(const QString& zeichen);
