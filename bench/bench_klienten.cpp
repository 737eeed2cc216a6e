// The client list of a folder: 2,000 result files of 400 persons (five tests each) read through
// the reading gate and grouped into persons; the reference reads the same 2,000 files with QFile alone.
#include "Testordner.h"
#include "core/history/Klienten.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Dateien = 2000;
constexpr int Personen = 400;

// The folder, written once: whole tests with points and answers in every group.
const QTemporaryDir& Verzeichnis() {
    static QTemporaryDir verzeichnis;
    static bool fertig = false;
    if (fertig)
        return verzeichnis;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (int i = 0; i < Dateien; ++i) {
        const int person = i % Personen;
        const QString vorname = QStringLiteral("Vorname%1").arg(person);
        const QString nachname = QStringLiteral("Nachname%1").arg(person % 97);
        Testordner::Ablegen(QDir(verzeichnis.path()), QStringLiteral("%1%2 %3.vtr").arg(vorname, nachname).arg(i),
                            Testordner::GanzerTest(vorname, nachname, QDate(1950, 1, 1).addDays(person * 37),
                                                   QDate(2010, 1, 4).addDays(3 * i), i));
    }
    fertig = true;
    return verzeichnis;
}

void BM_KlientenAusVerzeichnis(benchmark::State& zustand) {
    const QString pfad = Verzeichnis().path();
    for (auto _ : zustand) {
        const Klienten::Liste liste = Klienten::AusVerzeichnis(pfad);
        if (liste.Personen.size() != Personen) {
            zustand.SkipWithError("not every person was found");
            return;
        }
        benchmark::DoNotOptimize(liste.Personen.data());
    }
}
BENCHMARK(BM_KlientenAusVerzeichnis)->Unit(benchmark::kMillisecond);

void BM_Referenz_VerzeichnisLesen(benchmark::State& zustand) {
    const QDir dir(Verzeichnis().path());
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Testordner::AlleLesen(dir));
}
BENCHMARK(BM_Referenz_VerzeichnisLesen)->Unit(benchmark::kMillisecond);

} // namespace
