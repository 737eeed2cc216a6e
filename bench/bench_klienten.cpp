// The client list of a folder: 2,000 result files of 400 persons (five tests each) read through
// the reading gate and grouped into persons; the reference reads the same 2,000 files with QFile alone.
#include "core/history/Klienten.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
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
        TestDatenSatz satz;
        satz.Vorname = QStringLiteral("Vorname%1").arg(person);
        satz.Nachname = QStringLiteral("Nachname%1").arg(person % 97);
        satz.Geburtstag = DatumAus(QDate(1950, 1, 1).addDays(person * 37));
        satz.TestDatum = DatumAus(QDate(2010, 1, 4).addDays(3 * i));
        satz.Alter = 38.5f;
        satz.Sternzeichen = QStringLiteral("Skorpion");
        for (int k = 1; k < Zeilen; ++k) {
            satz.BluetenNamen[k] = QStringLiteral("Essence %1").arg(k).leftJustified(12);
            for (int s = 0; s < PunkteSpalten; ++s)
                satz.Punkte[k][s] = static_cast<std::uint16_t>((k * 7 + s * 11 + i * 3) % 31);
            for (int g = 0; g <= 4; ++g)
                satz.Antworten[k][g] = (k + g + i) % 3 == 0 ? QStringLiteral("Weißnicht") : QStringLiteral("Ja");
        }
        QByteArray bytes;
        Ergebnisdatei::Kodieren(satz, bytes);
        QFile datei(verzeichnis.filePath(QStringLiteral("%1%2 %3.vtr").arg(satz.Vorname, satz.Nachname).arg(i)));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark's files");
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
    for (auto _ : zustand) {
        qint64 bytes = 0;
        for (const QString& name : dir.entryList({QStringLiteral("*.vtr")}, QDir::Files, QDir::Name)) {
            QFile datei(dir.filePath(name));
            if (datei.open(QIODevice::ReadOnly))
                bytes += datei.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Referenz_VerzeichnisLesen)->Unit(benchmark::kMillisecond);

} // namespace
