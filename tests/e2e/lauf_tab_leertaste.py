"""End-to-end run by Tab, Space and Enter, the keys of a keyboard user who does not know the
letter keys: a short test answered by Tab and Space alone (the header page left by Space on the
focused "& Weiter", two answers, "Abb&ruch" confirmed by Shift+Tab and Space); the results
window's answer view read to its last row (Ctrl+End), then "&Speichern" reached by Tab alone and
pressed by Enter, "&Info" reached by Tab alone; after "Ne&uer Test" the saved file read in the
browser by Down and Enter, and the browser left by Esc. The saved file is compared with the
rules, and the file read back is shown by the person entry."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Lena", "Kurz", "12.11.1985"
INFO = "Info zu Ventrel-Blütentest"

# Tab stops on a question page, counted from the question box (where the focus is after a page change).
FRAGE_TABS = {"A": 1, "O": 2, "M": 3, "W": 4, "N": 5}
ABBRUCH_TABS = 9  # the five answers, "&Blüten Nummer", "&Zurück", "W&eiter", then "Abb&ruch"
# Tab stops of the results window's evaluation view from its grid.
AUSGABE_TABS = {"KeySpeichern": 5, "KeyInfo": 9, "zurück zum Gitter": 10}


def warte_sperre(s):
    """The questionnaire ignores every key for a second after the last one (Tab excepted)."""
    rest = s.letzte_taste + 1.3 - time.monotonic()
    if rest > 0:
        time.sleep(rest)


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    with Sitzung(sys.argv[1], "tab_leertaste", bildschirm="1366x768") as s:
        s.starten()
        ablauf.person_eingeben(s, VORNAME, NACHNAME, GEBURTSTAG)
        geburtstag = ablauf.datum(GEBURTSTAG)
        stern = regeln.sternzeichen(geburtstag)
        ablauf.dialog_waehlen(s, ["CheckPycho"], stern)
        bogen = regeln.Fragebogen([0], sterne=[stern])

        # The header page: "& Weiter" has the focus, Space presses it.
        warte_sperre(s)
        s.taste("space")
        bogen.taste(" ")
        # Two answers, each by Tab to its button and Space.
        for antwort in ["O", "M"]:
            warte_sperre(s)
            s.taste(*["Tab"] * FRAGE_TABS[antwort], pause=0.1)
            s.taste("space")
            bogen.taste(antwort)
        # "Abb&ruch" by Tab and Space; the box's "Ja" by Shift+Tab (No has the focus) and Space.
        warte_sperre(s)
        s.taste(*["Tab"] * ABBRUCH_TABS, pause=0.1)
        s.taste("space")
        erwartet = bogen.taste("R", abbruch_ja=True)
        s.fenster(erwartet[0])
        s.taste("shift+Tab", "space")
        s.kein_fenster(erwartet[0])
        s.meldung_bestaetigen(ablauf.ENDE_MELDUNG, "space")

        # The results window: the answer view, read to its last row.
        s.fenster(ablauf.AUSGABE, zeit=30)
        time.sleep(1.0)
        s.taste("f", "ctrl+End", "Page_Up", "Page_Down", "Down")
        s.taste("a")  # back to the evaluation view; the focus follows to its grid
        time.sleep(1.2)  # the greyed buttons of the key commands come back
        # "&Speichern" by Tab alone and Enter.
        s.taste(*["Tab"] * AUSGABE_TABS["KeySpeichern"], pause=0.1)
        s.taste("Return")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        name = regeln.dateiname(VORNAME, NACHNAME, heute)
        with open(s.warte_auf_datei(name), "rb") as datei:
            ist = datei.read()
        soll = regeln.datei_bytes(regeln.ergebniszeilen(VORNAME, NACHNAME, geburtstag, stern, heute, bogen))
        ablauf.vergleichen(ist, soll, "the file saved by Tab and Enter")
        # "&Info" by Tab alone from "&Speichern", and back.
        s.taste(*["Tab"] * (AUSGABE_TABS["KeyInfo"] - AUSGABE_TABS["KeySpeichern"]), pause=0.1)
        s.taste("Return")
        s.fenster(INFO)
        s.taste("alt+z")
        s.kein_fenster(INFO)
        s.fenster(ablauf.AUSGABE)

        # A new test; the saved file read by the browser: Tab into the file list, Down, Enter.
        s.taste("u")
        s.fenster(ablauf.PERSON)
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("Tab", "Tab", pause=0.2)  # from the drive list through the directories to the files
        s.taste("Down", "Return")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        # Esc leaves the browser as "&Zurück / Neu" does.
        s.taste("Escape")
        s.kein_fenster(ablauf.BROWSER)
        s.fenster(ablauf.PERSON)
        s.taste("alt+a")  # "&Abbruch" ends the program
        code = s.warte_auf_ende()
        if code != 0:
            raise AssertionError(f"ventrel ended with code {code}:\n{s.programmausgabe()}")
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
