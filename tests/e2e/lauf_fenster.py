"""End-to-end run: every main window lies wholly on the screen with its title bar in reach, on a
1366x768 laptop screen, on 1920x1080 and on 2732x1536 at 200 % (QT_SCALE_FACTOR=2). One short way
through the windows per screen: person entry, information window, group dialog, questionnaire,
results window in both views, information window from there, file browser.

With VENTREL_E2E_FOTOS set to a directory, a screenshot of each window is left there."""

import os
import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

INFO = "Info zu Ventrel-Blütentest"
GEBURTSTAG = "20.01.1985"  # a border zone: "Steinbock / Wassermann", the longest sign text
TASTEN = ["E", "A", "O", "M", "W", "R+"]  # psychosomatic questions only: four answers, the rest cancelled

BILDSCHIRME = [  # (name, X screen, QT_SCALE_FACTOR)
    ("1366x768", "1366x768", None),
    ("1920x1080", "1920x1080", None),
    ("2732x1536 at 200 %", "2732x1536", 2),
]


def pruefen(s, titel, wo, fotos):
    fenster = s.fenster(titel, zeit=30)
    breite, hoehe = s.bildschirm
    # A window that grows for its contents, or is framed after it was placed, settles within moments.
    ende = time.monotonic() + 3
    while True:
        time.sleep(0.5)
        x, y, w, h = s.rahmen(fenster)
        liegt = x >= 0 and y >= 0 and x + w <= breite and y + h <= hoehe
        if liegt or time.monotonic() > ende:
            break
    if not liegt:
        raise AssertionError(f"{wo}: '{titel}' at {x},{y} size {w}x{h} does not lie on the {breite}x{hoehe} screen")
    if fotos:
        name = f"{wo}-{titel}".replace(" ", "_").replace("/", "-").replace("%", "")[:80]
        s.bildschirmfoto(os.path.join(fotos, name + ".png"))


def weg(programm, wo, bildschirm, skalierung, fotos):
    with Sitzung(programm, "fenster", bildschirm=bildschirm, skalierung=skalierung) as s:
        s.starten()
        pruefen(s, ablauf.PERSON, wo, fotos)
        ablauf.person_eingeben(s, "Anna", "Berger", GEBURTSTAG)
        pruefen(s, ablauf.DIALOG, wo, fotos)
        stern = regeln.sternzeichen(ablauf.datum(GEBURTSTAG))
        ablauf.dialog_waehlen(s, ["CheckPycho"], stern)
        pruefen(s, ablauf.FRAGEBOGEN, wo, fotos)
        ablauf.fragen_beantworten(s, regeln.Fragebogen([0], sterne=[stern.split(" / ")[0]]), TASTEN)
        pruefen(s, ablauf.AUSGABE, wo, fotos)
        s.taste("f")  # the diagnosis view, the largest
        pruefen(s, ablauf.AUSGABE, wo + "-diagnose", fotos)
        s.taste("alt+i")
        pruefen(s, INFO, wo + "-aus-ergebnis", fotos)
        s.taste("alt+z")
        s.fenster(ablauf.AUSGABE)
        s.taste("u")  # a new test, then the file browser from the person entry
        s.fenster(ablauf.PERSON)
        s.taste("alt+d")
        pruefen(s, ablauf.BROWSER, wo, fotos)
        s.taste("alt+z")  # "&Zurück / Neu"
        # The information window from the person entry (an access key leaves the focus on its
        # button, so it comes last).
        s.fenster(ablauf.PERSON)
        s.taste("alt+i")
        pruefen(s, INFO, wo, fotos)


def main():
    start = time.monotonic()
    fotos = os.environ.get("VENTREL_E2E_FOTOS")
    if fotos:
        os.makedirs(fotos, exist_ok=True)
    for wo, bildschirm, skalierung in BILDSCHIRME:
        weg(sys.argv[1], wo, bildschirm, skalierung, fotos)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
