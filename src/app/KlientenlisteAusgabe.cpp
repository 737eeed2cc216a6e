/*
 * Exports the client list as CSV without a window: checks the target first, then reads the
 * folder's persons, turns them into CSV and saves the bytes through Dateitor::Ablegen, mapping
 * each outcome to an exit code.
 */
#include "app/KlientenlisteAusgabe.h"

#include "core/history/Klienten.h"
#include "core/history/Klientenliste.h"
#include "core/record/Befehlszeile.h"
#include "core/results/Dateitor.h"

#include <QTextStream>

int KlientenlisteAusgeben(const QString& verzeichnis, const QString& ausgabe, QTextStream& fehler) {
    // The check comes before reading the folder, so a refused target leaves nothing read or
    // written.
    if (const QString verboten = Klienten::CsvZielVerboten(verzeichnis, ausgabe); !verboten.isEmpty()) {
        fehler << QStringLiteral("ventrel: ") << verboten << Qt::endl;
        return Befehlszeile::AusgangFalscherAufruf;
    }
    const Klienten::Liste liste = Klienten::AusVerzeichnis(verzeichnis);
    const Ergebnisdatei::Ergebnis geschrieben = Dateitor::Ablegen(ausgabe, Klienten::AlsCsv(liste));
    if (!geschrieben.ok()) {
        fehler << Befehlszeile::SchreibfehlerText(ausgabe, geschrieben.Fehler) << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    return Befehlszeile::AusgangOk;
}
