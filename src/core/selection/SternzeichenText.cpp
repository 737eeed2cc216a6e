/*
 * Converts between the record's one zodiac text and its two sign parts. SternzeichenVerbinden
 * joins two names with " / ". SternzeichenTeilen reads such a text back at its two blanks into
 * Sternzeichen1 and Sternzeichen2.
 */
#include "core/selection/SternzeichenText.h"

void SternzeichenTeilen(TestDatenSatz& daten) {
    daten.Sternzeichen1.clear();
    daten.Sternzeichen2.clear();
    daten.SternTrenner = 0;
    const QString& text = daten.Sternzeichen;
    if (text != KeinSternzeichen) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != QLatin1Char(' '))
                continue;
            // For example, "Krebs / Löwe" has blanks at 5 and 7. The first gives "Krebs" and the
            // second gives mid(8), "Löwe". A third or later blank is counted but changes neither
            // part.
            ++daten.SternTrenner;
            if (daten.SternTrenner == 1)
                daten.Sternzeichen1 = text.left(i);
            else if (daten.SternTrenner == 2)
                daten.Sternzeichen2 = text.mid(i + 1);
        }
    }
    // This is reached with no blank in the text. It is also reached for KeinSternzeichen, whose
    // loop is skipped, so the counter stays 0 and the whole text lands in Sternzeichen1.
    if (daten.SternTrenner == 0)
        daten.Sternzeichen1 = text;
}

QString SternzeichenVerbinden(const QString& stern1, const QString& stern2) {
    if (!stern1.isEmpty() && !stern2.isEmpty())
        return stern1 + QStringLiteral(" / ") + stern2;
    return stern1 + stern2;
}
