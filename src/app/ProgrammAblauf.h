#pragma once

#include "ui/kit/Ablauf.h"

class frmAusgabe;

// The program's flow between its screens: which screen follows which, and what creating or
// activating a screen does to the others and to TestDaten. Installed by ProgrammEinrichten.
class ProgrammAblauf final : public Ablauf {
public:
    void LogoFertig() override;
    void GruppenWaehlen() override;
    void DateienZeigen() override;
    void ZurAusgabe() override;
    void InfoZeigen() override;
    void FragenBeginnen() override;
    void FragenBeendet() override;
    void ZurueckZuFragen() override;
    void NeuerTest() override;
    void ZurPersonEingabe() override;
    void VerlaufZeigen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                       const QString& nachname) override;
    void PersonEingabeGeladen() override;
    void FragebogenGeladen() override;
    void AusgabeAktiviert() override;
    QWidget* Oeffner() override;

    // Opens a saved result file at the point where the splash would show the person entry (the file
    // named on the command line): the person entry is created unseen, the file is read as the
    // browser's "&Einlesen" reads it, and the results window comes up. Retry reads again; Cancel
    // leads to an empty person entry.
    static void DateiOeffnen(const QString& pfad);

    // The steps of opening a file that --pdf shares, with no window shown: before the reading the
    // person entry is created unseen (its load sets the test date to today, which the file then
    // replaces); after it the results window is activated and evaluated as when it comes up.
    static void VorDemEinlesen();
    static frmAusgabe* AusgabeOhneFenster();
};
