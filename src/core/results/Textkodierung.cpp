#include "core/results/Textkodierung.h"

#include <algorithm>

namespace Textkodierung {

Lesart Erkennen(QByteArrayView daten) {
    Lesart lesart;
    if (daten.startsWith("\xEF\xBB\xBF"))
        lesart.Anfang = 3;
    const QByteArrayView text = daten.sliced(lesart.Anfang);
    const bool mehrbyte = std::any_of(text.begin(), text.end(), [](char c) { return (uchar(c) & 0x80) != 0; });
    lesart.Utf8 = mehrbyte && text.isValidUtf8();
    return lesart;
}

QStringDecoder Dekoder(Lesart lesart) {
    return lesart.Utf8 ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder("windows-1252");
}

} // namespace Textkodierung
