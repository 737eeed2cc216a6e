#include "core/results/Textkodierung.h"

#include <algorithm>

namespace Textkodierung {

Lesart Erkennen(QByteArrayView daten) {
    Lesart lesart;
    // Every leading mark: a file that begins with a second one would otherwise read the second as
    // three letters of its first line, and that line, written again, would begin with a mark.
    while (daten.sliced(lesart.Anfang).startsWith("\xEF\xBB\xBF"))
        lesart.Anfang += 3;
    const QByteArrayView text = daten.sliced(lesart.Anfang);
    const bool mehrbyte = std::any_of(text.begin(), text.end(), [](char c) { return (uchar(c) & 0x80) != 0; });
    lesart.Utf8 = mehrbyte && text.isValidUtf8();
    return lesart;
}

QStringDecoder Dekoder(Lesart lesart) {
    return lesart.Utf8 ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder("windows-1252");
}

} // namespace Textkodierung
