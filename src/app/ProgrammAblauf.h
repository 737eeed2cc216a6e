#pragma once

#include "ui/kit/Ablauf.h"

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
    EinleseAusgang DateiEinlesen(const QString& pfad) override;
    void DateienWeiter() override;
    void DateienZurueck() override;
    void VerlaufZeigen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                       Datum geburtstag) override;
    void KlientenZeigen(QWidget* ueber, const QString& verzeichnis) override;
    void TestOeffnen(const QString& pfad) override;
    void AuskunftGeben(const QString& datei) override;
    void DateienGeloescht() override;
    bool KlientenlisteOffen() override;
    void ZurKlientenliste() override;
    void PersonEingabeGeladen() override;
    void DateienGeladen() override;
    void FragebogenGeladen() override;
    void AusgabeAktiviert() override;
    QWidget* Oeffner() override;

    // Opens a saved result file at the point where the splash would show the person entry (the file
    // named on the command line): the person entry is created unseen, the file is read as the
    // browser's "&Einlesen" reads it, and the results window comes up. Retry reads again; Cancel
    // leads to an empty person entry.
    static void DateiOeffnen(const QString& pfad);

    // A test opened from the history window: the file is read as the browser's "&Einlesen" reads
    // it; read, the results window comes up and the browser closes as after its "&Weiter". Retry
    // reads again; Cancel leaves to the person entry as the browser does. The history window stays.
    static void TestAusVerlaufOeffnen(const QString& pfad);

    // Before a file named at start is read, the person entry is created unseen (its load sets the
    // test date to today, which the file then replaces).
    static void VorDemEinlesen();
};
