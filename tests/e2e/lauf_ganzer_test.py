"""End-to-end run: a whole test with mixed answers for a birthday in a border zone, both signs
weighted, groups cancelled part way so that the skip rule of groups 3 and 4 decides which
statements are asked; saved with S on the results window and compared with the rules."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Anna", "Berger", "20.01.1980"

TASTEN = (
    ["E"]  # header of the psychosomatic questions
    + list("AOMWNEJM") + [" ", "A", "R+"]  # questions 1..10, then cancel 11..23
    + ["E"] + list("AOMWNMJWMNAOME") + ["R+"]  # group 1: statements 1..14, cancel 15..38
    + ["E"] + list("NNMAWONMWNMN") + ["R+"]  # group 2: statements 1..12, cancel 13..38
    + ["E"] + list("AOMWNJMAWN")  # group 3: the nine relevant statements and statement 38
    + ["E"] + list("NWAMOJNMAW")  # group 4: the same
)


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    with Sitzung(sys.argv[1], "ganzer_test", sprache="de_DE.UTF-8") as s:
        s.starten()
        ablauf.person_eingeben(s, VORNAME, NACHNAME, GEBURTSTAG)
        geburtstag = ablauf.datum(GEBURTSTAG)
        stern = regeln.sternzeichen(geburtstag)
        assert stern == "Steinbock / Wassermann", stern
        ablauf.dialog_waehlen(s, ["CheckStern2"], stern)  # the first sign is checked already
        bogen = regeln.Fragebogen("alles", sterne=stern.split(" / "))
        ablauf.fragen_beantworten(s, bogen, TASTEN)

        ist = ablauf.speichern(s, VORNAME, NACHNAME, heute)
        soll = regeln.datei_bytes(regeln.ergebniszeilen(VORNAME, NACHNAME, geburtstag, stern, heute, bogen))
        ablauf.vergleichen(ist, soll, "the saved result file")
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
