#pragma once

#include "ui/kit/Bausatz.h"

#include <QGroupBox>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <cstddef>
#include <type_traits>

// One command of a window, declared in one row: the frame its button sits in (none: the window
// itself), the member the button is kept in, its object name, caption (an & before the letter of
// its Alt key) and tooltip; the handler the button and its plain keys run; up to two plain keys
// (0: none; letter keys are matched by their key code, so Shift, Ctrl and Alt change nothing); the
// condition under which the keys apply (none: always); and whether the end of the input lock
// enables the button again. The window's builder, its connections, its keys and its lock all walk
// one table.
template <class Fenster> struct Befehl {
    QGroupBox* Fenster::*Rahmen;
    QPushButton* Fenster::*Knopf;
    const char* Name;
    const char* Text;
    const char* Tipp;
    void (Fenster::*Ausfuehren)();
    int Taste = 0;
    int Taste2 = 0;
    bool (Fenster::*Bedingung)() const = nullptr;
    bool NachSperreFrei = true;
};

// Makes the buttons of the commands that sit in the frame (nullptr: in the window itself), in the
// table's order and as the frame's children: each is kept in its member and runs its handler when
// clicked. Returns them in that order, for the frame's layout.
template <class Fenster, std::size_t N>
QList<QPushButton*> KnoepfeAnlegen(Fenster& fenster, const Befehl<Fenster> (&befehle)[N],
                                   std::type_identity_t<QGroupBox * Fenster::*> rahmen) {
    QWidget* eltern = rahmen != nullptr ? static_cast<QWidget*>(fenster.*rahmen) : &fenster;
    QList<QPushButton*> knoepfe;
    for (const Befehl<Fenster>& befehl : befehle) {
        if (befehl.Rahmen != rahmen)
            continue;
        QPushButton* knopf = Bausatz::Knopf(QString::fromUtf8(befehl.Name), QString::fromUtf8(befehl.Text),
                                            QString::fromUtf8(befehl.Tipp), eltern);
        // A window whose commands do not apply now acts on nothing, for a click as for a key.
        QObject::connect(knopf, &QPushButton::clicked, &fenster, [&fenster, ausfuehren = befehl.Ausfuehren] {
            if constexpr (requires { fenster.BefehleGelten(); }) {
                if (!fenster.BefehleGelten())
                    return;
            }
            (fenster.*ausfuehren)();
        });
        fenster.*befehl.Knopf = knopf;
        knoepfe.append(knopf);
    }
    return knoepfe;
}

// Does a row name the key as one of its plain keys (whatever its condition)?
template <class Fenster> bool TasteGehoert(const Befehl<Fenster>& befehl, int taste) {
    return taste != 0 && (befehl.Taste == taste || befehl.Taste2 == taste);
}

// Does any row name the key (whatever the conditions)?
template <class Fenster, std::size_t N> bool TasteInTabelle(const Befehl<Fenster> (&befehle)[N], int taste) {
    for (const Befehl<Fenster>& befehl : befehle)
        if (TasteGehoert(befehl, taste))
            return true;
    return false;
}

// Walks the table in its order and runs the first row for the key whose condition holds: the
// handler, then its button is greyed. Returns that row, or nullptr when none applied.
template <class Fenster, std::size_t N>
const Befehl<Fenster>* TasteAusfuehren(const Befehl<Fenster> (&befehle)[N], Fenster& fenster, int taste) {
    for (const Befehl<Fenster>& befehl : befehle) {
        if (!TasteGehoert(befehl, taste) || (befehl.Bedingung != nullptr && !(fenster.*befehl.Bedingung)()))
            continue;
        (fenster.*befehl.Ausfuehren)();
        (fenster.*befehl.Knopf)->setEnabled(false);
        return &befehl;
    }
    return nullptr;
}

// The end of the input lock: enables again the button of every row the lock frees.
template <class Fenster, std::size_t N>
void NachSperreFreigeben(const Befehl<Fenster> (&befehle)[N], Fenster& fenster) {
    for (const Befehl<Fenster>& befehl : befehle)
        if (befehl.NachSperreFrei)
            (fenster.*befehl.Knopf)->setEnabled(true);
}
