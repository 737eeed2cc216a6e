// libFuzzer target: feeds arbitrary bytes to the result-file reader.
//
// Beyond "no crash, no sanitizer report" it checks the reader's promises:
// - a failed read leaves the record untouched (all or nothing);
// - a successful read leaves points within their ranges, and the record written out again reads
//   back to the same record.
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool Gleich(const TestDatenSatz& a, const TestDatenSatz& b) {
    return a.Vorname == b.Vorname && a.Nachname == b.Nachname && a.TestDatum == b.TestDatum &&
           a.Geburtstag == b.Geburtstag && a.GeburtstagDatei == b.GeburtstagDatei && a.Sternzeichen == b.Sternzeichen &&
           a.Alter == b.Alter && a.Punkte == b.Punkte && a.TestSumme == b.TestSumme &&
           a.BluetenSumme == b.BluetenSumme && a.MaxWert == b.MaxWert && a.Antworten == b.Antworten &&
           a.BluetenNamen == b.BluetenNamen && a.DateiGeladen == b.DateiGeladen;
}

void Fehlschlag(const char* was) {
    std::fprintf(stderr, "fuzz_ergebnisdatei: %s\n", was);
    std::abort();
}

TestDatenSatz Vorher() {
    TestDatenSatz satz;
    satz.Vorname = QStringLiteral("Vorher");
    satz.Punkte[1][0] = 7;
    satz.Antworten[2][3] = QStringLiteral("Ja");
    satz.TestDatum = 46000;
    return satz;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const TestDatenSatz vorher = Vorher();
    TestDatenSatz satz = vorher;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Dekodieren(bytes, satz);
    if (!ergebnis.ok()) {
        if (!Gleich(satz, vorher))
            Fehlschlag("a failed read changed the record");
        return 0;
    }

    for (int i = 1; i < Zeilen; ++i) {
        if (satz.Punkte[i][0] > Ergebnisdatei::PunkteMaxPsycho)
            Fehlschlag("psychosomatic points out of range");
        for (int s = 1; s < PunkteSpalten; ++s)
            if (satz.Punkte[i][s] > Ergebnisdatei::PunkteMax)
                Fehlschlag("points out of range");
    }

    QByteArray wieder;
    if (!Ergebnisdatei::Kodieren(satz, wieder).ok())
        Fehlschlag("a record that was read cannot be written again");
    TestDatenSatz zweiter = vorher;
    if (!Ergebnisdatei::Dekodieren(wieder, zweiter).ok())
        Fehlschlag("a written record cannot be read back");
    if (!Gleich(zweiter, satz))
        Fehlschlag("writing and reading back changed the record");
    return 0;
}
