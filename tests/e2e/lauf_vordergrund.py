"""End-to-end run: keys typed at once after a window change reach only the window in front.

The program starts with a result file on its command line, named as "&Speichern" would name it,
so that a key reaching the results window after the user left it would write over it. Each row
of the table is one change of window and the keys typed right behind it in one stream (20 ms
apart, as a fast typist): nothing in the working directory changes (no file written, none
replaced), the window the change leads to is the active one, and no window that a stray key
would open comes up. Every row runs several times, since the window system grants an
activation with a varying delay."""

import os
import shutil
import sys
import time

import ablauf
from sitzung import Sitzung

HIER = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HIER, "..", "data", "juergen_weiss.vtr")
GESPEICHERT = "JürgenWeiß 03.02.2024.vtr"  # first and last name and test date of the fixture
INFO = "Info zu Ventrel-Blütentest"

# (name, key of the change, keys typed right behind it, window in front after it, windows a
# stray key in the window left would bring up, runs)
FAELLE = [
    # On the results window left, "S" would save the emptied record and "e" go back to the questions.
    ("Ne&uer Test, then a name", "u", "S e b a s t i a n e e", ablauf.PERSON, [ablauf.FRAGEBOGEN, ablauf.PROGRAMM], 3),
    ("&Zurück zu Fragen, then s", "e", "s s s s s s", ablauf.FRAGEBOGEN, [ablauf.PROGRAMM], 2),
]
# The information window opened from the results window ("&Info", Alt+I), then s: run in one session, the window
# closed with Escape between the runs.
INFO_LAEUFE = 3


def stand(s):
    """What the working directory holds: each file's name, inode, size and modification time."""
    ergebnis = {}
    for name in s.dateien():
        st = os.stat(s.datei(name))
        ergebnis[name] = (st.st_ino, st.st_size, st.st_mtime_ns)
    return ergebnis


def ergebnisfenster(s):
    with open(FIXTURE, "rb") as quelle, open(s.datei(GESPEICHERT), "wb") as ziel:
        ziel.write(quelle.read())
    s.starten(GESPEICHERT, erstes=ablauf.AUSGABE)
    time.sleep(1.0)  # the evaluation runs a quarter second after the window became active


def wechsel(s, name, taste, danach, vorne, verboten, vorher):
    """The change and the keys behind it in one stream; then the checks."""
    s.xdotool("key", "--clearmodifiers", "--delay", "20", taste, *danach.split())
    time.sleep(1.5)  # whatever a stray key started has come up by now
    s.pruefe_laeuft()
    if stand(s) != vorher:
        raise AssertionError(f"{name}: the working directory changed: {vorher} -> {stand(s)}")
    for titel in verboten:
        if s.sichtbare(titel):
            raise AssertionError(f"{name}: a key reached the window left: '{titel}' came up")
    if s.aktives_fenster_titel() != vorne:
        raise AssertionError(f"{name}: '{s.aktives_fenster_titel()}' is in front instead of '{vorne}'")


def main():
    start = time.monotonic()
    for name, taste, danach, vorne, verboten, laeufe in FAELLE:
        for lauf in range(laeufe):
            with Sitzung(sys.argv[1], f"vordergrund-{taste}-{lauf}") as s:
                ergebnisfenster(s)
                wechsel(s, name, taste, danach, vorne, verboten, stand(s))
    with Sitzung(sys.argv[1], "vordergrund-info") as s:
        ergebnisfenster(s)
        vorher = stand(s)
        for _ in range(INFO_LAEUFE):
            wechsel(s, "&Info, then s", "alt+i", "s s s s s s", INFO, [ablauf.PROGRAMM], vorher)
            s.taste("Escape")
            s.kein_fenster(INFO)
            s.fenster(ablauf.AUSGABE)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
