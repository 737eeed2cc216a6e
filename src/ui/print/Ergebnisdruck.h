#pragma once

#include "core/results/Ergebnistabellen.h"
#include "ui/grid/TabellenBild.h"
#include "ui/print/Drucken.h"

#include <QColor>
#include <QList>
#include <memory>

struct TestDatenSatz;

// The result page of one record, as the print command prints it: the pictures of the record's
// four tables in the results window's fonts, the evaluation and diagnosis grids with the header
// colour they have on screen. It needs no window: the page holds its own pictures, so it can be
// printed, alone or with the pages of other records, while it lives.
class Ergebnisseite {
public:
    // The header colour of the evaluation and diagnosis grids before any sort.
    static inline const QColor Ungeordnet{255, 176, 176};

    explicit Ergebnisseite(const Ergebnistabellen& tabellen, const QColor& kopfFarbe = Ungeordnet);
    // The page of a record as read or as its questionnaire left it: evaluated (on a copy; the
    // record is not changed) and tabled.
    static Ergebnisseite AusDatensatz(const TestDatenSatz& daten);

    // The four pictures, for the print command and the page layout; valid while the page lives.
    DruckGitter Gitter() const;

    const TabellenBild& Name() const { return *m_name; }
    const TabellenBild& Rezept() const { return *m_rezept; }
    const TabellenBild& Bewertung() const { return *m_bewertung; }
    const TabellenBild& Diagnose() const { return *m_diagnose; }

private:
    std::shared_ptr<const TabellenBild> m_name;
    std::shared_ptr<const TabellenBild> m_rezept;
    std::shared_ptr<const TabellenBild> m_bewertung;
    std::shared_ptr<const TabellenBild> m_diagnose;
};

// The fonts of the four grids, on screen and on paper.
namespace Ergebnisschrift {
QFont Name();
QFont Rezept();
QFont Bewertung();
QFont Diagnose();
} // namespace Ergebnisschrift

// Prints one document holding the result pages of several records, each laid out as the print
// command lays out one (mitDiagnose: with the diagnosis section), each beginning a new page; once
// per copy, every step under the print command's failure handling. The printer's dialog is not
// shown: the caller has chosen the printer. False when the command is to end on a failure.
bool ErgebnisseDrucken(Drucker& drucker, const QList<const Ergebnisseite*>& seiten, bool mitDiagnose, int kopien = 1);

// The laid-out steps of a document of several result pages, ended by the end of the document.
QList<Seitenschritt> ErgebnisseAnordnen(const QList<const Ergebnisseite*>& seiten, bool mitDiagnose, double seitenHoehe,
                                        double seitenBreite = std::numeric_limits<double>::infinity());
