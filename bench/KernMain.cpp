// main of the benchmark programs that need no screen: an application object for the event loop of
// the reference, German regional settings as the program uses them, then Google Benchmark.
#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
