"""End-to-end run: a short test is saved, then read back through the file browser (person entry
"&Datei Einlesen", the file chosen in the list by keys, "&Einlesen", the message confirmed,
"&Weiter", then "&Zur Ausgabe") and saved again: the second file must be byte for byte the first,
which the rules give. The names carry umlauts, so the Windows-1252 text and the file name are tried.

The second argument is the program's regional setting (default de_DE.UTF-8). Under en_US.UTF-8,
whose short date has slashes, the file takes the German date in its name and lines and the
English decimal point in its numbers, and must save and read back all the same."""

import os
import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Jürgen", "Müller", "12.11.1985"

TASTEN = ["E", "A", "O", "M", "W", "R+"]  # psychosomatic questions only: four answers, the rest cancelled


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    sprache = sys.argv[2] if len(sys.argv) > 2 else "de_DE.UTF-8"
    dezimal = "." if sprache.startswith("en_") else ","
    with Sitzung(sys.argv[1], "einlesen-" + sprache.split(".")[0], sprache=sprache) as s:
        s.starten()
        ablauf.person_eingeben(s, VORNAME, NACHNAME, GEBURTSTAG)
        geburtstag = ablauf.datum(GEBURTSTAG)
        stern = regeln.sternzeichen(geburtstag)
        ablauf.dialog_waehlen(s, ["CheckPycho"], stern)
        bogen = regeln.Fragebogen([0], sterne=[stern])
        ablauf.fragen_beantworten(s, bogen, TASTEN)
        erste = ablauf.speichern(s, VORNAME, NACHNAME, heute)
        soll = regeln.datei_bytes(regeln.ergebniszeilen(VORNAME, NACHNAME, geburtstag, stern, heute, bogen, dezimal))
        ablauf.vergleichen(erste, soll, "the first saved result file")
        name = regeln.dateiname(VORNAME, NACHNAME, heute)
        # Under another name, so that the second save makes a file of its own.
        os.rename(s.datei(name), s.datei("erste.vtr"))

        # "Ne&uer Test" (U), then the browser from the fresh person entry.
        s.taste("u")
        s.fenster(ablauf.PERSON)
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("Tab", "Tab")  # drive list, directory list, file list
        s.taste("space")  # chooses the only file, erste.vtr
        s.taste("alt+e")
        s.meldung_bestaetigen(ablauf.PROGRAMM)  # "Datei wurde erfolgreich eingelesen"
        s.taste("alt+w")
        s.kein_fenster(ablauf.BROWSER)
        s.fenster(ablauf.PERSON)
        s.taste("alt+z")
        s.kein_fenster(ablauf.PERSON)

        zweite = ablauf.speichern(s, VORNAME, NACHNAME, heute)
        ablauf.vergleichen(zweite, soll, "the result file saved after reading it back")
        if s.dateien() != sorted([name, "erste.vtr"]):
            raise AssertionError(f"the working directory holds {s.dateien()}")
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
