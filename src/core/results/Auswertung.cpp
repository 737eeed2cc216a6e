/*
 * Sums each essence's six point columns into BluetenSumme while tracking MaxWert and TestSumme.
 * Builds the ranking from those totals by counting down from MaxWert, so Auswerten must run on the
 * record first.
 */
#include "core/results/Auswertung.h"

void Auswerten(TestDatenSatz& daten) {
    daten.MaxWert = 0;
    daten.TestSumme = 0;
    for (int k = 1; k <= AnzahlBlueten; ++k) {
        int summe = 0;
        for (int spalte = 0; spalte < PunkteSpalten; ++spalte)
            summe += daten.Punkte[k][spalte];
        daten.BluetenSumme[k] = static_cast<std::int16_t>(summe);
        if (daten.BluetenSumme[k] > daten.MaxWert)
            daten.MaxWert = daten.BluetenSumme[k];
        daten.TestSumme += daten.BluetenSumme[k];
    }
}

std::vector<RangPlatz> RanglisteBilden(const std::array<std::int16_t, Zeilen>& bluetenSumme, int maxWert) {
    std::vector<RangPlatz> rangliste;
    int frei = Plaetze;
    int rang = 0;
    // Places are checked only in this outer loop. With one place left and three essences tied at
    // 32, all three are listed and frei ends at -2.
    for (int wert = maxWert; frei > 0 && wert >= MindestWert; --wert) {
        for (int k = 1; k <= AnzahlBlueten; ++k) {
            if (bluetenSumme[k] == wert) {
                rangliste.push_back({++rang, k});
                --frei;
            }
        }
    }
    return rangliste;
}

std::vector<RangPlatz> RanglisteBilden(const TestDatenSatz& daten) {
    return RanglisteBilden(daten.BluetenSumme, daten.MaxWert);
}
