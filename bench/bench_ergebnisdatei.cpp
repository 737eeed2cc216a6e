/*
 * Measures encoding and decoding of one full result record in memory, then saving and loading it
 * as a file. Each file benchmark is paired with a reference that writes or reads the same encoded
 * bytes with QSaveFile or QFile alone. VollerSatz supplies the record to every benchmark, and the
 * encoded size feeds the bytes-per-second counters.
 */
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full test: every field of the file set, umlauts in the answers, a psychosomatic 300.
TestDatenSatz VollerSatz() {
    // The record is built after German regional settings are made the process-wide default, the
    // same default KernMain sets.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestDatenSatz satz;
    satz.Vorname = QStringLiteral("Jürgen");
    satz.Nachname = QStringLiteral("Weiß");
    satz.Geburtstag = DatumAus(QDate(1985, 11, 12));
    satz.TestDatum = DatumAus(QDate(2024, 2, 3));
    satz.Alter = 38.22f;
    satz.Sternzeichen = QStringLiteral("Skorpion");
    // The fifth entry is a null QString, so whenever (i + g) % 5 is 4 that answer cell stays
    // empty, e.g. i = 2, g = 2.
    const QString woerter[] = {QStringLiteral("Akut"), QStringLiteral("Weißnicht"), QStringLiteral("Übergangen"),
                               QStringLiteral("Nein"), QString()};
    for (int i = 1; i < Zeilen; ++i) {
        satz.BluetenNamen[i] = QStringLiteral("Essence %1").arg(i).leftJustified(12);
        for (int s = 0; s < PunkteSpalten; ++s)
            satz.Punkte[i][s] = static_cast<std::uint16_t>((i * 7 + s * 11) % 61);
        for (int g = 0; g <= 4; ++g)
            satz.Antworten[i][g] = woerter[(i + g) % 5];
        satz.BluetenSumme[i] = static_cast<std::int16_t>(i * 10);
    }
    // The modulo above keeps points in 0..60, so this single cell is the only one well beyond that
    // range.
    satz.Punkte[23][0] = 300;
    satz.MaxWert = 380;
    satz.TestSumme = 7410;
    return satz;
}

void BM_ErgebnisdateiSchreiben(benchmark::State& zustand) {
    const TestDatenSatz satz = VollerSatz();
    QByteArray bytes;
    for (auto _ : zustand) {
        Ergebnisdatei::Kodieren(satz, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // bytes holds the last encoding, whose size is the same each round, so iterations times that
    // size gives the bytes encoded.
    zustand.SetBytesProcessed(zustand.iterations() * bytes.size());
}
BENCHMARK(BM_ErgebnisdateiSchreiben);

void BM_ErgebnisdateiLesen(benchmark::State& zustand) {
    QByteArray bytes;
    Ergebnisdatei::Kodieren(VollerSatz(), bytes);
    TestDatenSatz satz;
    for (auto _ : zustand) {
        // The same satz receives every round's result, so no record is constructed inside the
        // timed loop.
        const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Dekodieren(bytes, satz);
        benchmark::DoNotOptimize(ergebnis);
    }
    zustand.SetBytesProcessed(zustand.iterations() * bytes.size());
}
BENCHMARK(BM_ErgebnisdateiLesen);

// The file layer on top: a result file saved into a directory (replacing the one saved before, as
// saving the same test again does) and read back from it. The references write and read the same
// bytes with nothing else done: QSaveFile and QFile alone.
void BM_ErgebnisdateiSpeichern(benchmark::State& zustand) {
    const TestDatenSatz satz = VollerSatz();
    QTemporaryDir verzeichnis;
    // The trailing slash makes pfad a directory prefix; Speichern chooses the file name inside it.
    const QString pfad = verzeichnis.path() + QLatin1Char('/');
    for (auto _ : zustand) {
        if (!Ergebnisdatei::Speichern(satz, pfad).ok()) {
            zustand.SkipWithError("saving failed");
            return;
        }
    }
}
BENCHMARK(BM_ErgebnisdateiSpeichern)->Unit(benchmark::kMicrosecond);

void BM_Referenz_DateiSchreiben(benchmark::State& zustand) {
    QByteArray bytes;
    Ergebnisdatei::Kodieren(VollerSatz(), bytes);
    QTemporaryDir verzeichnis;
    const QString pfad = verzeichnis.filePath(QStringLiteral("datei.vtr"));
    for (auto _ : zustand) {
        // A fresh QSaveFile each round writes to a temporary file, and commit replaces datei.vtr,
        // as each save replaces the previous file.
        QSaveFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.commit()) {
            zustand.SkipWithError("writing failed");
            return;
        }
    }
}
BENCHMARK(BM_Referenz_DateiSchreiben)->Unit(benchmark::kMicrosecond);

void BM_ErgebnisdateiLaden(benchmark::State& zustand) {
    const TestDatenSatz satz = VollerSatz();
    QTemporaryDir verzeichnis;
    QString pfad;
    // Speichern reports the written file's path through its third argument, and Laden then reads
    // that path each round.
    Ergebnisdatei::Speichern(satz, verzeichnis.path() + QLatin1Char('/'), &pfad);
    TestDatenSatz gelesen;
    for (auto _ : zustand) {
        if (!Ergebnisdatei::Laden(pfad, gelesen).ok()) {
            zustand.SkipWithError("reading failed");
            return;
        }
    }
}
BENCHMARK(BM_ErgebnisdateiLaden)->Unit(benchmark::kMicrosecond);

void BM_Referenz_DateiLesen(benchmark::State& zustand) {
    QByteArray bytes;
    Ergebnisdatei::Kodieren(VollerSatz(), bytes);
    QTemporaryDir verzeichnis;
    const QString pfad = verzeichnis.filePath(QStringLiteral("datei.vtr"));
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) {
            zustand.SkipWithError("writing failed");
            return;
        }
    }
    for (auto _ : zustand) {
        QFile datei(pfad);
        // A read shorter than the encoded bytes counts as a failure.
        if (!datei.open(QIODevice::ReadOnly) || datei.readAll().size() != bytes.size()) {
            zustand.SkipWithError("reading failed");
            return;
        }
    }
}
BENCHMARK(BM_Referenz_DateiLesen)->Unit(benchmark::kMicrosecond);

} // namespace
