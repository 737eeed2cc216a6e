// Scoring of a whole test, the relevance rule over all statements, and loading the catalogue.
#include "core/questionnaire/Bewertung.h"
#include "core/questionnaire/Katalog.h"

#include <benchmark/benchmark.h>

namespace {

// A record with every question of every group answered, the answer words in turn.
TestDatenSatz VollerSatz(Katalog& katalog) {
    TestDatenSatz satz;
    KatalogLaden(katalog, satz);
    satz.GruppeAktiv.fill(true);
    const QString worte[] = {QStringLiteral("Akut"), QStringLiteral("Ja"), QStringLiteral("Manchmal"),
                             QStringLiteral("Weißnicht"), QStringLiteral("Nein")};
    for (int n = 1; n <= AnzahlBlueten; ++n)
        for (int g = 0; g <= 4; ++g)
            satz.Antworten[n][g] = worte[(n + g) % 5];
    return satz;
}

void BM_Bewertung(benchmark::State& state) {
    Katalog katalog;
    TestDatenSatz satz = VollerSatz(katalog);
    for (auto _ : state) {
        Bewertung(satz, katalog);
        benchmark::DoNotOptimize(satz.Punkte);
    }
}
BENCHMARK(BM_Bewertung);

void BM_RelevanzAlleAussagen(benchmark::State& state) {
    Katalog katalog;
    TestDatenSatz satz = VollerSatz(katalog);
    Bewertung(satz, katalog);
    for (auto _ : state) {
        int relevant = 0;
        for (int n = 1; n <= AnzahlBlueten; ++n)
            relevant += IstRelevant(satz, n);
        benchmark::DoNotOptimize(relevant);
    }
}
BENCHMARK(BM_RelevanzAlleAussagen);

void BM_KatalogLaden(benchmark::State& state) {
    Katalog katalog;
    TestDatenSatz satz;
    for (auto _ : state) {
        KatalogLaden(katalog, satz);
        benchmark::DoNotOptimize(katalog.FrageText);
    }
}
BENCHMARK(BM_KatalogLaden);

} // namespace
