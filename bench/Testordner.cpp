/*
 * Builds the sample records the folder benchmarks write, encodes each with Ergebnisdatei::Kodieren
 * into one result file, and reads a folder back with QFile alone as the reference figure.
 */
#include "Testordner.h"

#include "core/record/Datum.h"
#include "core/results/Ergebnisdatei.h"

#include <QFile>

namespace Testordner {

TestDatenSatz GanzerTest(const QString& vorname, const QString& nachname, const QDate& geburtstag,
                         const QDate& testDatum, int nummer) {
    TestDatenSatz satz;
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = DatumAus(geburtstag);
    satz.TestDatum = DatumAus(testDatum);
    satz.Alter = 38.5f;
    satz.Sternzeichen = QStringLiteral("Skorpion");
    // Row 0 stays at its defaults; points vary with row, column and nummer, e.g. k = 2, s = 3,
    // nummer = 1 gives (14 + 33 + 3) % 31 = 19.
    for (int k = 1; k < Zeilen; ++k) {
        satz.BluetenNamen[k] = QStringLiteral("Essence %1").arg(k).leftJustified(12);
        for (int s = 0; s < PunkteSpalten; ++s)
            satz.Punkte[k][s] = static_cast<std::uint16_t>((k * 7 + s * 11 + nummer * 3) % 31);
        for (int g = 0; g <= 4; ++g)
            satz.Antworten[k][g] = (k + g + nummer) % 3 == 0 ? QStringLiteral("Weißnicht") : QStringLiteral("Ja");
    }
    return satz;
}

void Ablegen(const QDir& ordner, const QString& name, const TestDatenSatz& satz) {
    QByteArray bytes;
    Ergebnisdatei::Kodieren(satz, bytes);
    QFile datei(ordner.filePath(name));
    // A short write counts as a failure too, so no benchmark runs on a partly written folder.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark's files");
}

qint64 AlleLesen(const QDir& ordner) {
    qint64 bytes = 0;
    // Files that cannot be opened add no bytes rather than stopping the count.
    for (const QString& name : ordner.entryList({QStringLiteral("*.vtr")}, QDir::Files, QDir::Name)) {
        QFile datei(ordner.filePath(name));
        if (datei.open(QIODevice::ReadOnly))
            bytes += datei.readAll().size();
    }
    return bytes;
}

} // namespace Testordner
