"""End-to-end run: the program started with a result file on its command line. A broken file
brings the reading failure message after the splash; the file is mended meanwhile and Retry reads
it, straight into the results window; "&Speichern" there writes the same bytes as the file read.
A second start with the broken file: Cancel leads to the person entry."""

import os
import shutil
import sys
import time

import ablauf
from sitzung import Sitzung

HIER = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HIER, "..", "data", "juergen_weiss.vtr")
GESPEICHERT = "JürgenWeiß 03.02.2024.vtr"  # first and last name and test date of the fixture


def main():
    start = time.monotonic()
    with open(FIXTURE, "rb") as datei:
        gut = datei.read()
    kaputt = gut[: gut.index(b"Centaury")]  # ends inside the record

    with Sitzung(sys.argv[1], "startdatei") as s:
        with open(s.datei("start.vtr"), "wb") as datei:
            datei.write(kaputt)
        s.starten("start.vtr", erstes=ablauf.PROGRAMM)  # the failure message, Retry and Cancel
        if s.sichtbare(ablauf.AUSGABE) or s.sichtbare(ablauf.PERSON):
            raise AssertionError("a screen came up before the failed reading was answered")
        shutil.copyfile(FIXTURE, s.datei("start.vtr"))
        s.meldung_bestaetigen(ablauf.PROGRAMM)  # Return: Retry, the default button
        s.fenster(ablauf.AUSGABE, zeit=20)
        s.bildschirmfoto(s.datei(".ausgabe.png"))
        time.sleep(1.0)
        s.taste("s")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        with open(s.warte_auf_datei(GESPEICHERT), "rb") as datei:
            ablauf.vergleichen(datei.read(), gut, "the result file saved after starting with a file")
        if s.dateien() != sorted([GESPEICHERT, "start.vtr"]):
            raise AssertionError(f"the working directory holds {s.dateien()}")
        ablauf.beenden(s)

    with Sitzung(sys.argv[1], "startdatei_abbruch") as s:
        with open(s.datei("kaputt.vtr"), "wb") as datei:
            datei.write(kaputt)
        s.starten("kaputt.vtr", erstes=ablauf.PROGRAMM)
        s.meldung_bestaetigen(ablauf.PROGRAMM, taste="Escape")  # Cancel
        s.fenster(ablauf.PERSON)
        if s.sichtbare(ablauf.AUSGABE):
            raise AssertionError("the results window came up after a cancelled reading")
        s.taste("alt+a")  # "&Abbruch" ends the program
        code = s.warte_auf_ende()
        if code != 0:
            raise AssertionError(f"ventrel ended with code {code}:\n{s.programmausgabe()}")
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
