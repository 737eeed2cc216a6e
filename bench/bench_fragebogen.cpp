// The questionnaire, offscreen: one answer click until the next page is drawn, beside the least a
// page change can cost, a bare text box given the next statement and drawn.
#include "app/Start.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmDocument.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// Keeps the position among the statements of group 1, where every answer leads to the next
// statement and the end of the test is never reached.
void InGruppeEinsHalten(frmDocument* fenster) {
    if (fenster->Navigation.GruppenNr != 1 || fenster->Navigation.FrageNr < 1 || fenster->Navigation.FrageNr > 36) {
        fenster->Navigation.GruppenNr = 1;
        fenster->Navigation.FrageNr = 1;
    }
}

void BM_AntwortNaechsteSeite(benchmark::State& state) {
    frmDocument* fenster = Bildschirme::Zeigen<frmDocument>();
    QCoreApplication::processEvents();
    QPushButton* const knoepfe[] = {fenster->KeyJa, fenster->KeyManchmal, fenster->KeyNein};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fenster->TimerKey_Tick(); // the one-second input lock runs out, and the freed page is drawn
        QCoreApplication::processEvents();
        InGruppeEinsHalten(fenster);
        const int vorher = fenster->Navigation.FrageNr;
        state.ResumeTiming();
        knoepfe[n++ % 3]->click();
        // Argument 0: the click's own work, the page's drawing left out; 1: until the page is drawn.
        if (state.range(0) == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        } else {
            QCoreApplication::processEvents(); // the new page drawn
        }
        if (fenster->Navigation.FrageNr != vorher + 1) {
            state.SkipWithError("the answer did not lead to the next statement");
            return;
        }
    }
}
BENCHMARK(BM_AntwortNaechsteSeite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Referenz_TextboxNaechsteSeite(benchmark::State& state) {
    const frmDocument* fenster = Bildschirme::Holen<frmDocument>();
    QTextEdit text;
    text.setReadOnly(true);
    text.setFont(fenster->Fragetext->font());
    text.resize(fenster->Fragetext->size());
    text.show();
    QCoreApplication::processEvents();
    int n = 1;
    for (auto _ : state) {
        text.setPlainText(fenster->Tabellen.FrageText[n][1]);
        n = n % 38 + 1;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Referenz_TextboxNaechsteSeite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Berger");
    TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
    TestDaten.Sternzeichen1 = QStringLiteral("Steinbock");
    TestDaten.Sternzeichen2 = QStringLiteral("Wassermann");
    TestDaten.SternTrenner = 2;
    TestDaten.GruppeAktiv.fill(true);
    Bildschirme::Verstecken<frmDocument>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bildschirme::AlleVerwerfen();
    return 0;
}
