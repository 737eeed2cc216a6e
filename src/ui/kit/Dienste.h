#pragma once

#include <QString>

// The services every screen takes from the desktop: message boxes, the beep and the end of the
// program. They go through one small interface so tests can install a scripted stand-in.

enum class MeldungKnoepfe { OK, JaNein, WiederholenAbbrechen };
enum class MeldungSymbol { Keins, Frage, Information, Warnung, Kritisch };
enum class MeldungAntwort { OK, Ja, Nein, Wiederholen, Abbrechen };

struct Meldung {
    QString Text;
    QString Titel; // empty: the program's title
    MeldungSymbol Symbol = MeldungSymbol::Keins;
    MeldungKnoepfe Knoepfe = MeldungKnoepfe::OK;
    MeldungAntwort Standard = MeldungAntwort::OK; // the default button
    QString Pfad;                                 // a path within Text, shown on one line (empty: none)
};

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;
    // Shows a modal message box and returns the button pressed; closing it counts as Abbrechen.
    virtual MeldungAntwort MsgBox(const Meldung& meldung) = 0;
    virtual void Beep() = 0;
    // Ends the program at once: every window closes, nothing is asked.
    virtual void Beenden() = 0;
    // Asks where to save a file: the dialog titled `titel` proposes `vorschlag` (a path) and shows
    // the files `filter` names ("CSV-Dateien (*.csv)"). The path chosen; empty when cancelled.
    // Services that cannot ask (a console) cancel.
    virtual QString SpeichernUnter(const QString& titel, const QString& vorschlag, const QString& filter) {
        Q_UNUSED(titel);
        Q_UNUSED(vorschlag);
        Q_UNUSED(filter);
        return {};
    }
};

// The services in force; the real desktop unless a test installed its own.
Oberflaeche& Dienste();
// Installs other services (nullptr: back to the real desktop). The caller keeps ownership.
void DiensteSetzen(Oberflaeche* dienste);

// A notice with an OK button.
void MsgBox(const QString& text, const QString& titel = {}, MeldungSymbol symbol = MeldungSymbol::Keins);
// A notice with an OK button whose text holds a path; the path is never broken over two lines.
void PfadMeldung(const QString& text, const QString& pfad);
// A confirmation: Yes and No, the question icon, No as default. True only for Yes.
bool JaNeinFrage(const QString& text, const QString& titel = {});
// Retry and Cancel; true for Retry.
bool WiederholenAbbrechenFrage(const QString& text, const QString& titel = {});

void Beep();
void ProgrammBeenden();

// Shows the busy mouse pointer for as long as it lives.
class BeschaeftigtZeiger {
public:
    BeschaeftigtZeiger();
    ~BeschaeftigtZeiger();
    BeschaeftigtZeiger(const BeschaeftigtZeiger&) = delete;
    BeschaeftigtZeiger& operator=(const BeschaeftigtZeiger&) = delete;
};
