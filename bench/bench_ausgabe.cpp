// The results window, offscreen: filling both grids, and one whole return to the window with its
// activation and evaluation, beside the same return to a bare window as its reference.
#include "app/Start.h"
#include "core/questionnaire/Katalog.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmInfo.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// A whole test: every essence scored, six ranked essences, every answer cell written.
void TestEintragen() {
    Katalog katalog;
    KatalogLaden(katalog, TestDaten);
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Muster");
    TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
    TestDaten.TestDatum = Heute();
    TestDaten.Geburtstag = DatumAus(QDate(1988, 1, 20));
    TestDaten.Alter = 36.12f;
    for (int k = 1; k <= AnzahlBlueten; ++k) {
        for (int s = 0; s < PunkteSpalten; ++s)
            TestDaten.Punkte[k][s] = static_cast<std::uint16_t>((k * 7 + s * 13) % 41);
        for (int g = 0; g <= 4; ++g)
            TestDaten.Antworten[k][g] = (k + g) % 3 ? QStringLiteral("Manchmal") : QStringLiteral("Unwichtig");
    }
}

// Runs events until the window is active and its evaluation has run.
bool Warten(frmAusgabe* fenster) {
    for (int runde = 0; runde < 100000; ++runde) {
        QCoreApplication::processEvents();
        if (fenster->isActiveWindow() && !fenster->Timer1->isActive())
            return true;
    }
    return false;
}

void BM_GitterFuellen(benchmark::State& state) {
    frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
    if (!Warten(fenster)) {
        state.SkipWithError("the results window did not become active");
        return;
    }
    for (auto _ : state)
        fenster->Timer1_Tick();
}
BENCHMARK(BM_GitterFuellen)->Unit(benchmark::kMicrosecond);

void BM_AktivierungMitAuswertung(benchmark::State& state) {
    frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
    if (!Warten(fenster)) {
        state.SkipWithError("the results window did not become active");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        frmInfo* info = Bildschirme::Zeigen<frmInfo>();
        while (!info->isActiveWindow())
            QCoreApplication::processEvents();
        state.ResumeTiming();
        Bildschirme::Zeigen<frmAusgabe>();
        if (!Warten(fenster)) {
            state.SkipWithError("the results window did not come back");
            return;
        }
        // The filled grids drawn.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AktivierungMitAuswertung)->Unit(benchmark::kMicrosecond);

// The reference of the return: the same steps with two bare windows, one label each, and nothing
// done on activation: another window brought forward untimed, then the window shown, raised and
// activated as the screen registry does it, and events run until it is active.
void BM_Referenz_FensterAktivieren(benchmark::State& state) {
    QLabel anderes(QStringLiteral("Anderes"));
    QLabel fenster(QStringLiteral("Nackt"));
    anderes.resize(320, 120);
    fenster.resize(320, 120);
    for (auto _ : state) {
        state.PauseTiming();
        anderes.show();
        anderes.raise();
        anderes.activateWindow();
        while (!anderes.isActiveWindow())
            QCoreApplication::processEvents();
        state.ResumeTiming();
        fenster.show();
        fenster.raise();
        fenster.activateWindow();
        int runde = 0;
        while (!fenster.isActiveWindow() && ++runde < 100000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (runde >= 100000) {
            state.SkipWithError("the bare window did not become active");
            return;
        }
    }
}
BENCHMARK(BM_Referenz_FensterAktivieren)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    TestEintragen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bildschirme::AlleVerwerfen();
    return 0;
}
