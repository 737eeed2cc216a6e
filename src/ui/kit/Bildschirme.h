#pragma once

#include "ui/kit/Bildschirm.h"

#include <QPointer>

#include <functional>

// The screen registry. Touching a screen that does not exist (showing, hiding or merely asking
// for it) creates it and runs its load steps; discarding deletes it, so the next touch creates
// it afresh. Showing is never modal.
namespace Bildschirme {

namespace Intern {
template <class T> QPointer<T>& Instanz() {
    static QPointer<T> instanz;
    return instanz;
}
void Anmelden(Bildschirm* bildschirm);
void NachVorn(QWidget* fenster);
} // namespace Intern

// The screen, created (and loaded) first when it does not exist.
template <class T> T* Holen() {
    QPointer<T>& instanz = Intern::Instanz<T>();
    if (instanz.isNull()) {
        T* neu = new T;
        instanz = neu;
        neu->AustragenSetzen([] { Intern::Instanz<T>() = nullptr; });
        Intern::Anmelden(neu);
        neu->Form_Load();
    }
    return instanz.data();
}

template <class T> bool Vorhanden() {
    return !Intern::Instanz<T>().isNull();
}

// Shows the screen (creating it first if needed) and brings it to the front.
template <class T> T* Zeigen() {
    T* bildschirm = Holen<T>();
    bildschirm->NachVorn();
    Intern::NachVorn(bildschirm);
    return bildschirm;
}

// Hides the screen; creates it unseen first when it does not exist.
template <class T> T* Verstecken() {
    T* bildschirm = Holen<T>();
    bildschirm->hide();
    return bildschirm;
}

// Deletes the screen; a later touch creates it afresh.
template <class T> void Verwerfen() {
    if (Vorhanden<T>())
        Intern::Instanz<T>()->Schliessen_();
}

// Where Qt draws the title bar itself (Wayland without the compositor's decorations, as on weston
// and GNOME), it draws minimise and maximise buttons on every window whatever its flags say, and
// passes their clicks on to the compositor as requests. A window of fixed size cannot take the
// size the compositor then demands for a maximised window: weston ends the connection, and the
// program with it. A minimised window has no way back on a desktop without a task bar. So a state
// the window's flags rule out (Bausatz::AusgeschlosseneZustaende) is undone at once: the window is hidden, before the
// compositor's answer to the request can reach it, and `zeigen` shows it anew in its own size. Does nothing elsewhere.
// Every screen shown is watched so, and every message box.
void NurErlaubteZustaende(QWidget* fenster, std::function<void()> zeigen);

// Hides every screen (the end of the program).
void AlleVerstecken();
// Deletes every screen at once (the end of the program, and between tests).
void AlleVerwerfen();

} // namespace Bildschirme
