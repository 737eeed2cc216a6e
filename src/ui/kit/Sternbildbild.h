#pragma once

#include <QByteArray>
#include <QImage>

// The zodiac picture a file's bytes (SternbildDateiLesen) make: read as GIF alone, never by what
// the bytes claim to be, so no other decoder ever sees them. A null image, which counts as a
// missing file (the built-in picture shows), when the bytes are no whole GIF (GifVollstaendig),
// when its header claims more than SternbildHoechstseite a side or SternbildHoechstpixel pixels
// (told before decoding), or when decoding fails or would need more than SternbildSpeicherMiB.
QImage SternbildBild(const QByteArray& daten);
