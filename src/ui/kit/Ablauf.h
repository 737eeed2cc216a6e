#pragma once

#include "core/record/Datum.h"

#include <QString>

class QWidget;
enum class EinleseAusgang;

// The ways from one screen to the next. A screen asks for a transition in one line and never
// touches another screen; the program's flow (src/app/ProgrammAblauf.cpp) decides which screen
// follows, and what creating a screen does to TestDaten, in one place.
class Ablauf {
public:
    virtual ~Ablauf() = default;

    // The splash has run its time: the person entry, or the file named on the command line.
    virtual void LogoFertig() = 0;

    // Person entry: "&Weiter" to the group dialog, the file browser, "&Zur Ausgabe".
    virtual void GruppenWaehlen() = 0;
    virtual void DateienZeigen() = 0;
    virtual void ZurAusgabe() = 0;
    // Person entry and results window: the information window.
    virtual void InfoZeigen() = 0;

    // Group dialog OK: the questionnaire.
    virtual void FragenBeginnen() = 0;
    // After the last selected group: the results window.
    virtual void FragenBeendet() = 0;

    // Results window: "&Zurück zu Fragen" (the questionnaire from its first question) and
    // "Ne&uer Test" (the test-specific fields cleared, then a fresh person entry).
    virtual void ZurueckZuFragen() = 0;
    virtual void NeuerTest() = 0;

    // File browser "&Einlesen": reads the file at `pfad` into TestDaten (Retry or Cancel asked on a
    // failure). Cancelled, the browser gives way to the person entry and is discarded, and the
    // record is cleared as after a cancelled reading; the browser is not touched after that.
    virtual EinleseAusgang DateiEinlesen(const QString& pfad) = 0;
    // File browser back to the person entry, the browser discarded: "&Weiter" keeps the record
    // read; "&Zurück / Neu" clears DateiGeladen and the test-specific fields.
    virtual void DateienWeiter() = 0;
    virtual void DateienZurueck() = 0;
    // File browser: the history of the person (first and last name, birthday: 0 for none) in
    // `verzeichnis`, centred over `ueber`.
    virtual void VerlaufZeigen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                               const QString& nachname, Datum geburtstag) = 0;
    // File browser ("&Klienten") and the start with --klienten: the persons of `verzeichnis`,
    // centred over `ueber`.
    virtual void KlientenZeigen(QWidget* ueber, const QString& verzeichnis) = 0;
    // Client list: the result file read as the browser's "&Einlesen" reads it and shown in the
    // results window.
    virtual void TestOeffnen(const QString& pfad) = 0;
    // Client list "A&uskunft": the data-access report of the person of the result file `datei`
    // (every file of theirs in its folder) through the printer's dialog.
    virtual void AuskunftGeben(const QString& datei) = 0;
    // Client list: files of the folder were deleted; a browser that exists lists its folder afresh.
    virtual void DateienGeloescht() = 0;
    // Results window: whether the client list is open behind it, and "Zur &Klientenliste", the way
    // back to it (the results window stays open).
    virtual bool KlientenlisteOffen() = 0;
    virtual void ZurKlientenliste() = 0;

    // What loading or activating a screen does to the others: the person entry and the
    // questionnaire create the browser unseen (which clears DateiGeladen), the questionnaire and
    // the results window hide the person entry and the browser.
    virtual void PersonEingabeGeladen() = 0;
    // The browser's load listed its start folder: a file read earlier no longer counts as loaded
    // (DateiGeladen cleared). A start folder it could not read leaves DateiGeladen as it was.
    virtual void DateienGeladen() = 0;
    virtual void FragebogenGeladen() = 0;
    virtual void AusgabeAktiviert() = 0;

    // The window a dialog or the browser is centred over: the person entry when it exists.
    virtual QWidget* Oeffner() = 0;
};

// The flow every screen asks; set once at start-up.
Ablauf& Fluss();
void FlussSetzen(Ablauf* ablauf);
