#include "app/AuskunftDruck.h"

#include "app/PdfAusgabe.h"
#include "app/VerlaufStart.h"
#include "core/history/Auskunft.h"
#include "core/person/Druckvorschlag.h"
#include "core/record/Befehlszeile.h"
#include "core/record/Regional.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Auskunftsseiten.h"
#include "ui/print/Ergebnisdruck.h"

#include <QDir>
#include <QTextStream>
#include <deque>

namespace {

// Prints the gathered report: the dialog, then the pages laid out for the paper chosen (portrait,
// the history landscape). False when the command ended early. When the history plugin cannot be
// loaded the report is printed without the history's pages, and `ohneVerlauf` says why.
bool BerichtDrucken(Drucker& drucker, const Auskunft::Bericht& bericht, QString& ohneVerlauf) {
    const bool vorher = drucker.Querformat();
    drucker.QuerformatSetzen(false);
    int kopien = 0;
    bool gedruckt = DruckSchritt(drucker, [&] { kopien = drucker.DruckerDialog(); });
    if (gedruckt) {
        // The report decides each page's orientation; the paper is the one chosen.
        drucker.QuerformatSetzen(false);
        const double hoehe = drucker.SeitenHoeheTwips();
        const double breite = drucker.SeitenBreiteTwips();
        drucker.QuerformatSetzen(true);
        const double querHoehe = drucker.SeitenHoeheTwips();
        const double querBreite = drucker.SeitenBreiteTwips();
        drucker.QuerformatSetzen(false);

        std::optional<QList<Seitenschritt>> verlauf = QList<Seitenschritt>{};
        if (!bericht.Tests.empty()) {
            verlauf = VerlaufSeiten(bericht.Vergleich, querHoehe, querBreite, &ohneVerlauf);
            if (!verlauf)
                verlauf = QList<Seitenschritt>{};
            else
                ohneVerlauf.clear();
        }
        std::deque<Ergebnisseite> seiten;
        QList<const Ergebnisseite*> zeiger;
        for (const TestDatenSatz& test : bericht.Tests)
            zeiger.append(&seiten.emplace_back(Ergebnisseite::AusDatensatz(test)));
        gedruckt = SeiteAusgeben(drucker, AuskunftAnordnen(bericht, zeiger, *verlauf, hoehe, breite), kopien);
    }
    drucker.QuerformatSetzen(vorher);
    return gedruckt;
}

} // namespace

bool AuskunftDrucken(Drucker& drucker, const QString& datei) {
    Auskunft::Bericht bericht;
    const Auskunft::Fehlschlag fehlschlag = Auskunft::Sammeln(datei, Heute(), bericht);
    if (!fehlschlag.ok()) {
        MsgBox(QStringLiteral("Die Auskunft kann nicht erstellt werden: „%1“ kann nicht gelesen werden (%2). "
                              "Fehler Nummer = %3")
                   .arg(fehlschlag.Datei, Ergebnisdatei::Ursache(fehlschlag.Ergebnis.Fehler))
                   .arg(fehlschlag.Ergebnis.Fehler));
        return false;
    }
    // Printed to a file, the report is proposed under its own name beside the person's files, never
    // under the name of the record on screen (another person's, perhaps).
    const Vorschlag vorschlag(drucker, QDir(QDir::fromNativeSeparators(bericht.Verzeichnis))
                                           .filePath(Druckvorschlag::Auskunft(bericht.Vorname, bericht.Nachname,
                                                                              bericht.Geburtstag, bericht.Erstellt)));
    QString ohneVerlauf;
    const bool gedruckt = BerichtDrucken(drucker, bericht, ohneVerlauf);
    if (gedruckt && !ohneVerlauf.isEmpty())
        MsgBox(QStringLiteral("Die Auskunft ist ohne die Seiten des Verlaufs gedruckt, der Verlauf kann nicht "
                              "geladen werden: ") +
               ohneVerlauf);
    return gedruckt;
}

int AuskunftAusgeben(const QString& datei, const QString& ausgabe, QTextStream& fehler) {
    PdfDokument dokument(ausgabe, fehler);
    if (dokument.Verboten({datei}))
        return Befehlszeile::AusgangFalscherAufruf;
    Auskunft::Bericht bericht;
    const Auskunft::Fehlschlag fehlschlag = Auskunft::Sammeln(datei, Heute(), bericht);
    if (!fehlschlag.ok()) {
        fehler << Befehlszeile::LesefehlerText(fehlschlag.Datei, fehlschlag.Ergebnis.Fehler, fehlschlag.Ergebnis.Zeile)
               << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    // Never over any file of the person the report is made from.
    if (dokument.Verboten(Auskunft::Pfade(bericht)))
        return Befehlszeile::AusgangFalscherAufruf;
    if (!dokument.Bereit())
        return Befehlszeile::AusgangFehler;
    QString ohneVerlauf;
    if (!BerichtDrucken(dokument.Geraet(), bericht, ohneVerlauf))
        return Befehlszeile::AusgangFehler;
    const int ausgang = dokument.Ablegen();
    if (ausgang == Befehlszeile::AusgangOk && !ohneVerlauf.isEmpty())
        fehler << QStringLiteral("ventrel: die Auskunft „%1“ ist ohne die Seiten des Verlaufs geschrieben, der Verlauf "
                                 "kann nicht geladen werden: %2")
                      .arg(ausgabe, QString(ohneVerlauf).replace(QLatin1Char('\n'), QStringLiteral("; ")))
               << Qt::endl;
    return ausgang;
}
