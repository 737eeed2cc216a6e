// The history of one person: every result file of a directory read and the person's tests compared
// into the table. 200 files of which 50 are the person's; the reference reads the same 200 files
// with QFile alone.
#include "core/history/Verlauf.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Dateien = 200;
constexpr int DerPerson = 50;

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
        TestDatenSatz satz;
        satz.Vorname = person ? QStringLiteral("Anna") : QStringLiteral("Person%1").arg(i);
        satz.Nachname = QStringLiteral("Berger");
        satz.Geburtstag = DatumAus(QDate(1985, 11, 12));
        satz.TestDatum = DatumAus(QDate(2022, 1, 3).addDays(7 * i));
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
        QFile datei(verzeichnis.filePath(QStringLiteral("%1 %2.vtr").arg(satz.Vorname + satz.Nachname).arg(i)));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark's files");
    }
    fertig = true;
    return verzeichnis;
}

void BM_VerlaufAusVerzeichnis(benchmark::State& zustand) {
    const QString pfad = Verzeichnis().path();
    for (auto _ : zustand) {
        const Verlauf::Vergleich vergleich = Verlauf::AusVerzeichnis(pfad, QStringLiteral("Anna"), "Berger");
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
