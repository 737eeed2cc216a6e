"""End-to-end run by keyboard alone, where the window manager and the focus matter: Alt+F4 on the
splash (refused; the person entry still follows), the person entry left by its access keys from
inside the birthday box (a border-zone birthday, taken over on the way), Enter on the group dialog
(OK has the focus), and Enter on the first question after a header page, which answers nothing.
Only the psychosomatic group is asked, two answers and then "Abb&ruch". Saved with S and compared
with the rules."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Ida", "Winter", "20.01.1990"

# E leaves the header page; Enter on question 1 must neither answer nor skip it.
TASTEN = ["E", "\n", "A", "N", "R+"]


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    with Sitzung(sys.argv[1], "tastatur") as s:
        s.starten(warten=False)
        s.fenster("LOGO Start", zeit=20)
        s.taste("alt+F4")
        s.fenster(ablauf.PERSON, zeit=20)

        # Names by Tab, the birthday typed and the box left by "Eingabe &OK" and "&Weiter" alone.
        s.tippe(VORNAME)
        s.taste("Tab")
        s.tippe(NACHNAME)
        s.taste("Tab")
        s.tippe(GEBURTSTAG)
        s.taste("alt+o")
        s.taste("alt+w")
        s.fenster(ablauf.DIALOG)
        geburtstag = ablauf.datum(GEBURTSTAG)
        assert regeln.sternzeichen(geburtstag) == "Steinbock / Wassermann"

        # Only the psychosomatic group (Tab to it, Space), back to OK, and Enter.
        reihe = ablauf.DIALOG_REIHE
        schritte = reihe.index("CheckPycho")
        for _ in range(schritte):
            s.taste("Tab", pause=0.1)
        s.taste("space")
        for _ in range(schritte):
            s.taste("shift+Tab", pause=0.1)
        s.taste("Return")
        s.kein_fenster(ablauf.DIALOG)
        s.fenster(ablauf.FRAGEBOGEN)
        s.letzte_taste = time.monotonic()

        stern = "Steinbock"  # the first sign is weighted when the dialog opens
        bogen = regeln.Fragebogen([0], sterne=[stern])
        ablauf.fragen_beantworten(s, bogen, TASTEN)

        ablauf.speichern_und_pruefen(s, VORNAME, NACHNAME, geburtstag, stern, heute, bogen)
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
