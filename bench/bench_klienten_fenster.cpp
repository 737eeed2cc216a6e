// The client overview at practice size, offscreen: a folder of 2,000 or 20,000 result files read
// into the window and its table filled; read again with a person chosen ("&Neu lesen", as after
// every erasure); the table alone filled from a list read before; a digit typed into the filter
// and taken back. Beside them the client list read alone (the core, no window) and the same files
// read with QFile alone.
#include "Testordner.h"
#include "app/Start.h"
#include "core/history/Klienten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmKlienten.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <utility>

namespace {

// A folder of `dateien` whole tests, `jePerson` of each person, written once per size.
const QTemporaryDir& Verzeichnis(int dateien, int jePerson) {
    static std::map<std::pair<int, int>, std::unique_ptr<QTemporaryDir>> verzeichnisse;
    std::unique_ptr<QTemporaryDir>& verzeichnis = verzeichnisse[{dateien, jePerson}];
    if (verzeichnis)
        return *verzeichnis;
    verzeichnis = std::make_unique<QTemporaryDir>();
    const int personen = dateien / jePerson;
    for (int i = 0; i < dateien; ++i) {
        const int person = i % personen;
        const QString vorname = QStringLiteral("Vorname%1").arg(person);
        const QString nachname = QStringLiteral("Nachname%1").arg(person % 997);
        Testordner::Ablegen(QDir(verzeichnis->path()), QStringLiteral("%1%2 %3.vtr").arg(vorname, nachname).arg(i),
                            Testordner::GanzerTest(vorname, nachname, QDate(1930, 1, 1).addDays(person * 7),
                                                   QDate(2000, 1, 4).addDays(i % 9000), i));
    }
    return *verzeichnis;
}

int Personen(const benchmark::State& zustand) {
    return static_cast<int>(zustand.range(0) / zustand.range(1));
}

QString Pfad(const benchmark::State& zustand) {
    return Verzeichnis(static_cast<int>(zustand.range(0)), static_cast<int>(zustand.range(1))).path();
}

// The window shown and filled from the folder, the first row chosen.
frmKlienten* Gefuellt(benchmark::State& zustand) {
    frmKlienten* fenster = Bildschirme::Zeigen<frmKlienten>();
    if (!fenster->Lesen(Pfad(zustand)) || fenster->Tabelle->model()->rowCount() != Personen(zustand))
        zustand.SkipWithError("not every person is in the table");
    QApplication::processEvents();
    return fenster;
}

void Verwerfen() {
    Bildschirme::Verwerfen<frmKlienten>();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Groessen(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"Dateien", "jePerson"})->Args({2000, 5})->Args({20000, 5})->Args({20000, 1});
    bench->Unit(benchmark::kMillisecond)->Iterations(3);
}

// The client list read alone: the reading gate and the grouping into persons.
void BM_KlientenListe(benchmark::State& zustand) {
    const QString pfad = Pfad(zustand);
    for (auto _ : zustand) {
        const Klienten::Liste liste = Klienten::AusVerzeichnis(pfad);
        if (static_cast<int>(liste.Personen.size()) != Personen(zustand)) {
            zustand.SkipWithError("not every person was found");
            return;
        }
        benchmark::DoNotOptimize(liste.Personen.data());
    }
}
BENCHMARK(BM_KlientenListe)->Apply(Groessen);

// The table alone: a list read before shown in the window, laid out and drawn, with a person in the
// middle of the list chosen before (as "&Neu lesen" finds the table).
void BM_UebersichtTabelle(benchmark::State& zustand) {
    const QString pfad = Pfad(zustand);
    const Klienten::Liste gelesen = Klienten::AusVerzeichnis(pfad);
    frmKlienten* fenster = Gefuellt(zustand);
    for (auto _ : zustand) {
        zustand.PauseTiming();
        fenster->Tabelle->selectRow(Personen(zustand) / 2);
        Klienten::Liste liste = gelesen;
        zustand.ResumeTiming();
        fenster->Anzeigen(pfad, std::move(liste));
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenster->Gewaehlt());
    }
    Verwerfen();
}
BENCHMARK(BM_UebersichtTabelle)->Apply(Groessen);

// The window opened on the folder: read, table filled, laid out and drawn.
void BM_UebersichtFuellen(benchmark::State& zustand) {
    Pfad(zustand);
    for (auto _ : zustand) {
        frmKlienten* fenster = Gefuellt(zustand);
        benchmark::DoNotOptimize(fenster->Gewaehlt());
        zustand.PauseTiming();
        Verwerfen();
        zustand.ResumeTiming();
    }
}
BENCHMARK(BM_UebersichtFuellen)->Apply(Groessen);

// "&Neu lesen" with a person in the middle of the list chosen, as after every erasure.
void BM_UebersichtNeuLesen(benchmark::State& zustand) {
    frmKlienten* fenster = Gefuellt(zustand);
    fenster->Tabelle->selectRow(Personen(zustand) / 2);
    for (auto _ : zustand) {
        fenster->KeyNeuLesen_Click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenster->Gewaehlt());
    }
    Verwerfen();
}
BENCHMARK(BM_UebersichtNeuLesen)->Apply(Groessen);

// A digit typed into the filter, which leaves part of the persons, and taken back.
void BM_UebersichtFiltern(benchmark::State& zustand) {
    frmKlienten* fenster = Gefuellt(zustand);
    for (auto _ : zustand) {
        fenster->Filter->setText(QStringLiteral("7"));
        QApplication::processEvents();
        fenster->Filter->clear();
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenster->Gewaehlt());
    }
    Verwerfen();
}
BENCHMARK(BM_UebersichtFiltern)->Apply(Groessen);

void BM_Referenz_VerzeichnisLesen(benchmark::State& zustand) {
    const QDir dir(Pfad(zustand));
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Testordner::AlleLesen(dir));
}
BENCHMARK(BM_Referenz_VerzeichnisLesen)->Apply(Groessen);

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
