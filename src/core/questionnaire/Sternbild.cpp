#include "core/questionnaire/Sternbild.h"

#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

QString SternbildDatei(const QString& datenPfad, const QString& zeichen) {
    if (!Ergebnisdatei::EinfacherName(zeichen))
        return {};
    return datenPfad + zeichen + QStringLiteral(".gif");
}

QByteArray SternbildDateiLesen(const QString& datenPfad, const QString& zeichen) {
    const QString datei = SternbildDatei(datenPfad, zeichen);
    QByteArray daten;
    if (!datei.isEmpty())
        Dateitor::Einlesen(datei, daten, SternbildHoechstgroesse);
    return daten;
}

QString SternbildEingebaut(const QString& zeichen) {
    if (!Ergebnisdatei::EinfacherName(zeichen))
        return {};
    return QStringLiteral(":/sternzeichen/") + zeichen + QStringLiteral(".gif");
}

bool GifVollstaendig(const QByteArray& daten) {
    const qsizetype ende = daten.size();
    if (ende < 13 || !(daten.startsWith("GIF87a") || daten.startsWith("GIF89a")))
        return false;
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(daten[i]); };
    // A colour table follows when the flags' high bit is set: 3 × 2^(n+1) bytes.
    const auto farbtafel = [&](unsigned char flags) {
        return (flags & 0x80) != 0 ? 3 * (qsizetype(2) << (flags & 7)) : 0;
    };
    qsizetype i = 13 + farbtafel(byte(10));
    // Data sub-blocks: each a length byte and that many bytes, ended by a zero length.
    const auto unterbloecke = [&] {
        for (;;) {
            if (i >= ende)
                return false;
            const unsigned char laenge = byte(i++);
            if (laenge == 0)
                return true;
            i += laenge;
        }
    };
    int bilder = 0;
    for (;;) {
        if (i >= ende)
            return false;
        const unsigned char art = byte(i++);
        if (art == 0x3B) // the trailer
            return bilder > 0;
        if (art == 0x21) { // an extension: its label, then sub-blocks
            if (++i > ende || !unterbloecke())
                return false;
        } else if (art == 0x2C) { // an image: descriptor, its colour table, code size, sub-blocks
            if (i + 9 > ende)
                return false;
            i += 9 + farbtafel(byte(i + 8));
            if (++i > ende || !unterbloecke())
                return false;
            ++bilder;
        } else {
            return false;
        }
    }
}
