"""End-to-end run natively on Wayland (headless sway, default settings): at each step the window
that must come forward has the focus. Person entry, group dialog, questionnaire (psychosomatic
questions only), results; a new test brings the person entry, a file read in the browser brings
it back with "&Zur Ausgabe", which must bring the results window that is still open to the front
(sway only marks a window urgent that merely asks for the focus); the file browser and from it the history window, which floats above the
browser as its transient window, not tiled beneath it; Esc brings the browser back. From the
browser the client list comes in front of every other window, not only with the focus; the
results window's frame, title bar included, lies on the output each time it shows, and does not
grow when it comes back."""

import sys
import time

import ablauf
import regeln
from lauf_verlauf import VERLAUF, ergebnisdatei
from wayland import WaylandSitzung

GEBURTSTAG = "20.01.1985"
TASTEN = ["E", "A", "O", "M", "W", "R+"]


def fragen_beantworten(s, bogen):
    """The questionnaire's keys beside the oracle; each message box it expects must come to the
    front by itself and is answered there (nothing here can give a window the focus)."""
    for taste in TASTEN:
        ja = taste == "R+"
        erwartet = bogen.taste(taste[0], abbruch_ja=ja)
        s.antwort(taste[0].lower())
        for titel in erwartet:
            abbruch = titel == "Wollen Sie diesen Gruppenteil wirklich Abbrechen!"
            s.meldung_bestaetigen(titel, "alt+j" if abbruch and ja else "Return")
    if not bogen.ende:
        raise AssertionError("the key list does not end the test")


def ausgabe_im_bild(s, groesse=None):
    """The results window's frame, title bar included, lies wholly on the output (below a panel);
    with `groesse`, it has not grown since. Its size (width, height)."""
    links, oben, rechts, unten = s.rahmen(ablauf.AUSGABE)
    b_links, b_oben, b_rechts, b_unten = s.bildflaeche()
    if links < b_links or oben < b_oben or rechts > b_rechts or unten > b_unten:
        raise AssertionError(f"the results window's frame {(links, oben, rechts, unten)} leaves the output's area "
                             f"{(b_links, b_oben, b_rechts, b_unten)}")
    jetzt = (rechts - links, unten - oben)
    if groesse is not None and (jetzt[0] > groesse[0] or jetzt[1] > groesse[1]):
        raise AssertionError(f"the results window grew from {groesse} to {jetzt}")
    return jetzt


def durchlauf(s, verlauf_schwebt):
    """The run's steps in a started session; verlauf_schwebt: the compositor tiles windows, and the
    history window must float above the browser."""
    for name, inhalt in [
        ("AnnaBerger 05.01.2026.vtr", ergebnisdatei("Anna", "Berger", "05.01.2026", {1: 80, 2: 60})),
        ("AnnaBerger 02.03.2026.vtr", ergebnisdatei("Anna", "Berger", "02.03.2026", {2: 70, 5: 40})),
    ]:
        with open(s.datei(name), "wb") as datei:
            datei.write(inhalt)
    s.starten()
    ablauf.person_eingeben(s, "Anna", "Berger", GEBURTSTAG)
    stern = regeln.sternzeichen(ablauf.datum(GEBURTSTAG))
    ablauf.dialog_waehlen(s, ["CheckPycho"], stern)
    fragen_beantworten(s, regeln.Fragebogen([0], sterne=[stern.split(" / ")[0]]))
    s.fenster(ablauf.AUSGABE, zeit=30)
    time.sleep(1.0)  # the evaluation after the activation
    groesse = ausgabe_im_bild(s)

    # A new test: the person entry comes; the results window stays open behind it. A file read
    # in the browser brings the person entry back with "&Zur Ausgabe", which must bring the
    # results window that is still open to the front.
    s.taste("u")
    s.fenster(ablauf.PERSON)
    s.taste("alt+d")
    s.fenster(ablauf.BROWSER)
    s.taste("Tab", "Tab")  # drive list, directory list, file list
    s.taste("space")  # chooses the first file
    s.taste("alt+e")
    s.meldung_bestaetigen(ablauf.PROGRAMM)  # "Datei wurde erfolgreich eingelesen"
    s.fenster(ablauf.BROWSER)
    # The client list from the browser: in front of the browser and the results window, where
    # the keys typed into it are seen (not tiled beneath them); Esc closes it.
    s.taste("alt+k")
    klienten = s.fokus_warten("Klienten")
    time.sleep(0.5)
    if s.vorn() != klienten:
        raise AssertionError(f"the client list has the focus, but '{s.vorn()}' is in front of it")
    s.taste("Escape")
    s.kein_fenster(klienten)
    s.fenster(ablauf.BROWSER)
    s.taste("alt+w")
    s.fenster(ablauf.PERSON)
    if not s.fenster_knoten(ablauf.AUSGABE):
        raise AssertionError("the results window is no longer open")
    s.taste("alt+z")  # "&Zur Ausgabe"
    s.fenster(ablauf.AUSGABE)
    time.sleep(1.0)
    ausgabe_im_bild(s, groesse)

    # The history from the browser.
    s.taste("u")
    s.fenster(ablauf.PERSON)
    s.taste("alt+d")
    s.fenster(ablauf.BROWSER)
    s.taste("Tab", "Tab")
    s.taste("space")
    s.taste("alt+v")
    s.fenster(VERLAUF, zeit=30)
    knoten = s.fenster_knoten(VERLAUF)
    if verlauf_schwebt and (not knoten or not knoten[0][1]):
        raise AssertionError("the history window is tiled, not floating above the browser")
    s.taste("Escape")
    s.kein_fenster(VERLAUF)
    s.fenster(ablauf.BROWSER)


def main():
    start = time.monotonic()
    with WaylandSitzung(sys.argv[1], "wayland") as s:
        durchlauf(s, verlauf_schwebt=True)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
