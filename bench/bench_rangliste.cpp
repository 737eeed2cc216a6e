// The ranking of the remedy mixture and the evaluation pass it follows.
#include "core/results/Auswertung.h"

#include <benchmark/benchmark.h>

namespace {

// The longest ranking run: one essence at the highest possible total (psychosomatic 320, the
// other sources 255 each) and all others at 30, so every value from the top down to 30 is looked
// at and all 38 essences are listed.
TestDatenSatz SchlimmsterFall() {
    TestDatenSatz satz;
    satz.Punkte[1] = {320, 255, 255, 255, 255, 255};
    for (int k = 2; k <= AnzahlBlueten; ++k)
        satz.Punkte[k] = {10, 0, 0, 0, 0, 20};
    Auswerten(satz);
    return satz;
}

void BM_RanglisteBilden(benchmark::State& state) {
    const TestDatenSatz satz = SchlimmsterFall();
    for (auto _ : state) {
        std::vector<RangPlatz> rangliste = RanglisteBilden(satz.BluetenSumme, satz.MaxWert);
        benchmark::DoNotOptimize(rangliste.data());
    }
    state.counters["Zeilen"] = static_cast<double>(RanglisteBilden(satz.BluetenSumme, satz.MaxWert).size());
}
BENCHMARK(BM_RanglisteBilden);

void BM_Auswerten(benchmark::State& state) {
    TestDatenSatz satz = SchlimmsterFall();
    for (auto _ : state) {
        Auswerten(satz);
        benchmark::DoNotOptimize(satz.BluetenSumme);
    }
}
BENCHMARK(BM_Auswerten);

} // namespace
