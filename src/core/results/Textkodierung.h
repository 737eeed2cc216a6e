#pragma once

#include <QByteArrayView>
#include <QStringDecoder>

// How the bytes of a result file turn into text. The program writes Windows-1252, and its files
// read back byte for byte; a file that a text editor saved as UTF-8, with or without a byte-order
// mark, is read as UTF-8, so its names come back as they were typed instead of as mojibake.
namespace Textkodierung {

struct Lesart {
    qsizetype Anfang = 0; // the first byte of the text, after any UTF-8 byte-order marks, which are dropped
    bool Utf8 = false;    // UTF-8, otherwise Windows-1252
};

// How `daten` (a whole file) is read: leading UTF-8 byte-order marks are dropped; the rest is UTF-8
// when it is valid UTF-8 and holds at least one multi-byte sequence, otherwise Windows-1252 (plain
// ASCII reads the same either way).
Lesart Erkennen(QByteArrayView daten);

// A decoder for text read as `lesart` says; feed it the bytes from lesart.Anfang on.
QStringDecoder Dekoder(Lesart lesart);

} // namespace Textkodierung
