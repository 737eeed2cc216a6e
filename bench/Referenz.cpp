// The reference every benchmark program measures beside its own figures: one round trip through the
// event loop, an event posted to an object and delivered. The event loop runs once per user event,
// so a figure divided by this one says how many empty event-loop turns the work costs, and the ratio
// stays comparable between machines and between quiet and busy moments of one machine.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <benchmark/benchmark.h>

namespace {

class Empfaenger : public QObject {
public:
    long Anzahl = 0;

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() != QEvent::User)
            return QObject::event(ereignis);
        ++Anzahl;
        return true;
    }
};

void BM_Referenz_Ereignisrunde(benchmark::State& state) {
    Empfaenger empfaenger;
    for (auto _ : state) {
        QCoreApplication::postEvent(&empfaenger, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
    }
    if (empfaenger.Anzahl != static_cast<long>(state.iterations()))
        state.SkipWithError("posted events were lost");
}
BENCHMARK(BM_Referenz_Ereignisrunde);

} // namespace
