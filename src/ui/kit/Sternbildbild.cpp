/*
 * Turns a zodiac file's bytes into a picture by decoding them as GIF only. It first checks that
 * the GIF is complete, then checks the size from the header against the side and pixel limits. Any
 * failure returns a null image.
 */
#include "ui/kit/Sternbildbild.h"

#include "core/questionnaire/Sternbild.h"

#include <QBuffer>
#include <QImageReader>

QImage SternbildBild(const QByteArray& daten) {
    if (!GifVollstaendig(daten))
        return {};
    QBuffer puffer;
    puffer.setData(daten);
    if (!puffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader leser(&puffer, QByteArrayLiteral("gif"));
    leser.setAutoDetectImageFormat(false);
    // Caps the decoder's memory, so a GIF whose header passes the size checks still cannot take
    // more than this while decoding.
    leser.setAllocationLimit(SternbildSpeicherMiB);
    // The size from the header, before any pixel is decoded.
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.isEmpty() || groesse.width() > SternbildHoechstseite ||
        groesse.height() > SternbildHoechstseite || qint64(groesse.width()) * groesse.height() > SternbildHoechstpixel)
        return {};
    QImage bild;
    // A decoded size that differs from the header's also counts as a failure.
    if (!leser.read(&bild) || bild.size() != groesse)
        return {};
    return bild;
}
