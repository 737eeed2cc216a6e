#pragma once

// Which of the program's windows is in front: the window the flow showed last, once the window
// system has made it the active window. Only that window takes keys. A key that arrives at any
// other window is dropped, not kept for later: the window system grants an activation some time
// after it was asked for, and until then keys still arrive at the window the user has left.
//
// Windows are told apart by their address only; the screens report their own showing, activation
// and hiding (Bildschirm.cpp), so this holds the rule alone and is tried without a screen.
class Vordergrund {
public:
    // The flow brings `fenster` to the front. It is in front from now on; an activation of another
    // window that arrives before its own (the window system catching up with an earlier request)
    // changes nothing. `schonAktiv`: it is the active window already, so no activation will come.
    void Gezeigt(const void* fenster, bool schonAktiv);
    // The window system made `fenster` the active window. Once the window the flow showed has been
    // activated, another activation is the user's own choice (a click on another window of the
    // program, or the window system going back to a window when the one in front closed): that
    // window is in front then.
    void Aktiviert(const void* fenster);
    // `fenster` was hidden or deleted: when it was in front, no window is until the next activation.
    void Verborgen(const void* fenster);

    // Does a key for `fenster` reach it, while `aktiv` is the active window (nullptr: none)?
    bool NimmtTasten(const void* fenster, const void* aktiv) const;

    const void* Vorne() const { return m_vorne; }
    // True while the window the flow showed waits for its activation.
    bool Wartet() const { return m_wartet; }

private:
    const void* m_vorne = nullptr;
    bool m_wartet = false;
};
