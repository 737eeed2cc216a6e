// The history of one person: every result file of a directory read and the person's tests compared
// into the table. 200 files of which 50 are the person's; the reference reads the same 200 files
// with QFile alone.
#include "Testordner.h"
#include "core/history/Verlauf.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Dateien = 200;
constexpr int DerPerson = 50;
const QDate Geburtstag(1985, 11, 12);

// The directory, written once: every fourth file is Anna Berger's, the others belong to 150
// other people. Each test has points in every column and answers in every group, as a whole test.
const QTemporaryDir& Verzeichnis() {
    static QTemporaryDir verzeichnis;
    static bool fertig = false;
    if (fertig)
        return verzeichnis;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (int i = 0; i < Dateien; ++i) {
        const bool person = i % (Dateien / DerPerson) == 0;
        const QString vorname = person ? QStringLiteral("Anna") : QStringLiteral("Person%1").arg(i);
        Testordner::Ablegen(
            QDir(verzeichnis.path()), QStringLiteral("%1Berger %2.vtr").arg(vorname).arg(i),
            Testordner::GanzerTest(vorname, QStringLiteral("Berger"), Geburtstag, QDate(2022, 1, 3).addDays(7 * i), i));
    }
    fertig = true;
    return verzeichnis;
}

void BM_VerlaufAusVerzeichnis(benchmark::State& zustand) {
    const QString pfad = Verzeichnis().path();
    for (auto _ : zustand) {
        const Verlauf::Vergleich vergleich =
            Verlauf::AusVerzeichnis(pfad, QStringLiteral("Anna"), QStringLiteral("Berger"), DatumAus(Geburtstag));
        const QList<QStringList> tabelle = Verlauf::Tabelle(vergleich);
        if (vergleich.Spalten.size() != DerPerson) {
            zustand.SkipWithError("not every test of the person was found");
            return;
        }
        benchmark::DoNotOptimize(tabelle.size());
    }
}
BENCHMARK(BM_VerlaufAusVerzeichnis)->Unit(benchmark::kMillisecond);

void BM_Referenz_VerzeichnisLesen(benchmark::State& zustand) {
    const QDir dir(Verzeichnis().path());
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Testordner::AlleLesen(dir));
}
BENCHMARK(BM_Referenz_VerzeichnisLesen)->Unit(benchmark::kMillisecond);

} // namespace
