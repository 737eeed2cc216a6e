#pragma once

#include <cstddef>

class QPushButton;

// One row of a window's key table: the key, the button whose command it runs (greyed after the
// command), the command, and the condition under which the row applies (none: always). Letter
// keys are matched by their key code, so Shift, Ctrl and Alt change nothing.
template <class Fenster> struct TastenZeile {
    int Taste;
    QPushButton* Fenster::*Knopf;
    void (Fenster::*Befehl)();
    bool (Fenster::*Bedingung)() const = nullptr;
};

// Does the table name the key at all (whatever the conditions)?
template <class Fenster, std::size_t N> bool TasteInTabelle(const TastenZeile<Fenster> (&tabelle)[N], int taste) {
    for (const TastenZeile<Fenster>& zeile : tabelle)
        if (zeile.Taste == taste)
            return true;
    return false;
}

// Walks the table in its order and runs the first row for the key whose condition holds: the
// command, then its button is greyed. Returns that row, or nullptr when none applied.
template <class Fenster, std::size_t N>
const TastenZeile<Fenster>* TasteAusfuehren(const TastenZeile<Fenster> (&tabelle)[N], Fenster& fenster, int taste) {
    for (const TastenZeile<Fenster>& zeile : tabelle) {
        if (zeile.Taste != taste || (zeile.Bedingung != nullptr && !(fenster.*zeile.Bedingung)()))
            continue;
        (fenster.*zeile.Befehl)();
        (fenster.*zeile.Knopf)->setEnabled(false);
        return &zeile;
    }
    return nullptr;
}
