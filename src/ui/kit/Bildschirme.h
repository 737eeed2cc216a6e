#pragma once

#include "ui/kit/Bildschirm.h"

#include <QPointer>

#include <functional>
#include <typeinfo>

// The screen registry. Touching a screen that does not exist (showing, hiding or merely asking
// for it) creates it and runs its load steps; discarding deletes it, so the next touch creates
// it afresh. Showing is never modal.
//
// The screens of each kind are held in one table in the library (Bildschirme.cpp), looked up by
// the kind's name: code of the history plugin asking for a screen finds the same one as the
// program, where a static inside this header's templates would give each binary its own.
namespace Bildschirme {

namespace Intern {
// The place of the screen of the kind named `art` (a std::type_info name).
QPointer<Bildschirm>& Platz(const char* art);
template <class T> T* Instanz() {
    return static_cast<T*>(Platz(typeid(T).name()).data());
}
void Anmelden(Bildschirm* bildschirm);
void NachVorn(QWidget* fenster);
} // namespace Intern

// The screen, created (and loaded) first when it does not exist.
template <class T> T* Holen() {
    if (T* da = Intern::Instanz<T>())
        return da;
    T* neu = new T;
    Intern::Platz(typeid(T).name()) = neu;
    neu->AustragenSetzen([] { Intern::Platz(typeid(T).name()) = nullptr; });
    Intern::Anmelden(neu);
    neu->Form_Load();
    return neu;
}

template <class T> bool Vorhanden() {
    return Intern::Instanz<T>() != nullptr;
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
