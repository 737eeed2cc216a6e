// The history window of one person with many tests, offscreen: the directory read, the tests
// compared and the window's table and chart filled, for 2,000 and 20,000 tests of that person,
// beside the bare read of the same files with QFile alone.
#include "Testordner.h"
#include "app/Start.h"
#include "core/history/Verlauf.h"
#include "plugins/verlauf/frmVerlauf.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bildschirme.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// A directory of `anzahl` whole tests of Anna Berger, one a day, written once per size.
const QTemporaryDir& Verzeichnis(int anzahl) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> verzeichnisse;
    std::unique_ptr<QTemporaryDir>& verzeichnis = verzeichnisse[anzahl];
    if (verzeichnis)
        return *verzeichnis;
    verzeichnis = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < anzahl; ++i)
        Testordner::Ablegen(QDir(verzeichnis->path()), QStringLiteral("AnnaBerger %1.vtr").arg(i),
                            Testordner::GanzerTest(QStringLiteral("Anna"), QStringLiteral("Berger"),
                                                   QDate(1985, 11, 12), QDate(1970, 1, 1).addDays(i), i));
    return *verzeichnis;
}

void BM_VerlaufFenster(benchmark::State& zustand) {
    const int anzahl = static_cast<int>(zustand.range(0));
    const QString pfad = Verzeichnis(anzahl).path();
    for (auto _ : zustand) {
        Verlauf::Vergleich vergleich = Verlauf::AusVerzeichnis(pfad, QStringLiteral("Anna"), QStringLiteral("Berger"),
                                                               DatumAus(QDate(1985, 11, 12)));
        if (static_cast<int>(vergleich.Spalten.size()) != anzahl) {
            zustand.SkipWithError("not every test of the person was found");
            return;
        }
        frmVerlauf* fenster = Bildschirme::Holen<frmVerlauf>();
        fenster->Anzeigen(std::move(vergleich), pfad);
        benchmark::DoNotOptimize(fenster->Tabelle->SpaltenAnzahl());
        zustand.PauseTiming();
        Bildschirme::Verwerfen<frmVerlauf>();
        zustand.ResumeTiming();
    }
}
BENCHMARK(BM_VerlaufFenster)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Referenz_VerzeichnisLesen(benchmark::State& zustand) {
    const QDir dir(Verzeichnis(static_cast<int>(zustand.range(0))).path());
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Testordner::AlleLesen(dir));
}
BENCHMARK(BM_Referenz_VerzeichnisLesen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bildschirme::AlleVerwerfen();
    return 0;
}
