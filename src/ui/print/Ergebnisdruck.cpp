/*
 * Builds the printable result page of one record from its four tables, and lays out several such
 * pages as one document. Each page owns its four pictures through shared pointers, and Gitter
 * hands out raw pointers to them. The layout runs the single-page pass on each page separately,
 * then joins the pages with new-page steps and one document end. Printing passes that list to the
 * per-step output, using the page size the printer reports at the time of the call.
 */
#include "ui/print/Ergebnisdruck.h"

#include "core/record/TestDaten.h"
#include "core/results/Auswertung.h"
#include "ui/grid/Zellbild.h"
#include "ui/kit/Bausatz.h"

namespace Ergebnisschrift {
QFont Name() {
    return Bausatz::Schrift(QStringLiteral("MS Sans Serif"), 8.25, true);
}
QFont Rezept() {
    return Bausatz::Schrift(QStringLiteral("MS Serif"), 8.25, true);
}
QFont Bewertung() {
    return Bausatz::Schrift(QStringLiteral("Arial"), 9, true);
}
QFont Diagnose() {
    return Bausatz::Schrift(QStringLiteral("Arial"), 8.25, false);
}
} // namespace Ergebnisschrift

Ergebnisseite::Ergebnisseite(const Ergebnistabellen& tabellen, const QColor& kopfFarbe)
    : m_name(std::make_shared<TabellenBild>(tabellen.Name, Ergebnisschrift::Name(), Zellbild::FesteFarbe)),
      m_rezept(std::make_shared<TabellenBild>(tabellen.Rezept, Ergebnisschrift::Rezept(), Zellbild::FesteFarbe)),
      m_bewertung(std::make_shared<TabellenBild>(tabellen.Bewertung, Ergebnisschrift::Bewertung(), kopfFarbe)),
      m_diagnose(std::make_shared<TabellenBild>(tabellen.Diagnose, Ergebnisschrift::Diagnose(), kopfFarbe)) {}

Ergebnisseite Ergebnisseite::AusDatensatz(const TestDatenSatz& daten) {
    TestDatenSatz ausgewertet = daten;
    Auswerten(ausgewertet);
    // Built with the default header colour Ungeordnet, the colour before any sort.
    return Ergebnisseite(ErgebnisTabellen(ausgewertet));
}

DruckGitter Ergebnisseite::Gitter() const {
    // Raw pointers into the shared pictures; they stay valid while this page, or a copy sharing
    // its pictures, lives.
    return {m_name.get(), m_rezept.get(), m_bewertung.get(), m_diagnose.get()};
}

QList<Seitenschritt> ErgebnisseAnordnen(const QList<const Ergebnisseite*>& seiten, bool mitDiagnose, double seitenHoehe,
                                        double seitenBreite) {
    QList<Seitenschritt> dokument;
    for (const Ergebnisseite* seite : seiten) {
        QList<Seitenschritt> schritte =
            SeiteAnordnen(TabellierteSeite(seite->Gitter(), mitDiagnose), seitenHoehe, 550, seitenBreite);
        schritte.removeLast(); // the end of the document comes once, after the last page
        // Pages are separated, not preceded, by a new page: three pages give two NeueSeite steps.
        if (!dokument.isEmpty())
            dokument.append({Seitenschritt::Art::NeueSeite});
        dokument += schritte;
    }
    // With an empty list of pages, the document is only this end step.
    dokument.append({Seitenschritt::Art::Ende});
    return dokument;
}

bool ErgebnisseDrucken(Drucker& drucker, const QList<const Ergebnisseite*>& seiten, bool mitDiagnose, int kopien) {
    // The page height and width are read here, so they follow the paper and orientation in force
    // when printing is called.
    return SeiteAusgeben(
        drucker, ErgebnisseAnordnen(seiten, mitDiagnose, drucker.SeitenHoeheTwips(), drucker.SeitenBreiteTwips()),
        kopien);
}
