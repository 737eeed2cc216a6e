/*
 * Colour measures for the screen tests and a ready history entry: Kontrast builds on Leuchtdichte,
 * and VerlaufsTest fills a record with a fixed person, a name for every essence and one point
 * value.
 */
#include "FensterProben.h"

#include "core/record/Datum.h"
#include "core/record/TestDaten.h"

#include <algorithm>
#include <cmath>

double Leuchtdichte(QRgb farbe) {
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        // The sRGB step from a channel value to linear light: 255 gives 1.0, so white has
        // luminance 1 and black on white gives 1.05 / 0.05 = 21.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Verlauf::Eintrag VerlaufsTest(const QString& datei, const QDate& tag, int punkte) {
    TestDatenSatz satz;
    satz.Vorname = QStringLiteral("Anna");
    satz.Nachname = QStringLiteral("Berger");
    satz.TestDatum = DatumAus(tag);
    for (int k = 1; k <= AnzahlBlueten; ++k)
        satz.BluetenNamen[k] = QStringLiteral("Blüte %1").arg(k);
    satz.Punkte[4][1] = static_cast<std::uint16_t>(punkte);
    return {datei, satz};
}
