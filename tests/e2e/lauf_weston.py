"""End-to-end run natively on weston, where Qt draws the title bars: the same steps as the sway run
(lauf_wayland.py), with weston's own keyboard focus checked at each step: person entry, group
dialog, questionnaire, results; "&Zur Ausgabe" with the results window still open must bring it to
the front (weston offers no way for a window to take the focus by asking); the browser and from it
the history window.

Then the buttons Qt's title bar shows although the window's flags rule them out: maximise on a
window of fixed size must not end the program (weston ends the connection of a client whose window
does not take the maximised size), minimise must not lose the window (weston has no task bar to
bring it back). Either way the window stays as it was, in its size and in front: the person entry,
and a message box."""

import sys
import time

import ablauf
from lauf_wayland import durchlauf
from weston import WestonSitzung


def titelknopf_pruefen(s, titel, knopf, anfrage):
    links, oben, rechts, unten = s.lage(titel)
    vorher = s.anfragen(anfrage)
    s.titelknopf(titel, knopf)
    if not s._warte(lambda: s.anfragen(anfrage) > vorher, 5):
        raise AssertionError(f"the click on '{knopf}' of '{titel}' sent no {anfrage}: the title bar has changed")
    time.sleep(1.0)
    s.fenster(titel)
    # A key that makes the window draw anew: a window that took a maximised state without its size
    # is ended by weston with its next frame.
    s.taste("Tab")
    time.sleep(0.5)
    s.pruefe_laeuft()
    l2, o2, r2, u2 = s.lage(titel)
    if (r2 - l2, u2 - o2) != (rechts - links, unten - oben):
        raise AssertionError(f"'{titel}' is {r2 - l2}x{u2 - o2} after '{knopf}', was {rechts - links}x{unten - oben}")


def main():
    start = time.monotonic()
    with WestonSitzung(sys.argv[1], "weston") as s:
        durchlauf(s, verlauf_schwebt=False)
        s.taste("alt+z")  # "&Zurück / Neu"
        s.fenster(ablauf.PERSON)
        titelknopf_pruefen(s, ablauf.PERSON, "maximieren", "set_maximized")
        titelknopf_pruefen(s, ablauf.PERSON, "minimieren", "set_minimized")
        # A message box, shown modally, the same.
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("Tab", "Tab")
        s.taste("space")
        s.taste("alt+e")
        s.fenster(ablauf.PROGRAMM)  # "Datei wurde erfolgreich eingelesen"
        titelknopf_pruefen(s, ablauf.PROGRAMM, "maximieren", "set_maximized")
        titelknopf_pruefen(s, ablauf.PROGRAMM, "minimieren", "set_minimized")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        s.fenster(ablauf.BROWSER)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
