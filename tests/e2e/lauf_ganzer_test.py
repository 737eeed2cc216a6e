"""End-to-end run: a whole test with mixed answers for a birthday in a border zone, both signs
weighted, under German regional settings. Groups are cancelled part way (to keep the run short), so
the skip rule of groups 3 and 4 asks only the statements groups 1 and 2 rated relevant, the pairs at
28 and 32 points included. Saved with S on the results window and compared with the rules."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Anna", "Berger", "20.01.1980"

TASTEN = (
    ["E"]  # header of the psychosomatic questions
    + list("AOMWNEJ") + [" ", "R+"]  # questions 1..8 (8 by Space: no answer), then cancel 9..23
    + ["E"] + list("AOMWNMJWMNAO") + ["R+"]  # group 1: statements 1..12, cancel 13..38
    + ["E"] + list("NNMAWONMWN") + ["R+"]  # group 2: statements 1..10, cancel 11..38
    + ["E"] + list("AOMWNJMAWN")  # group 3: the nine relevant statements and statement 38
    + ["E"] + list("NWA") + ["R+"]  # group 4: three relevant statements, cancel the rest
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

        ablauf.speichern_und_pruefen(s, VORNAME, NACHNAME, geburtstag, stern, heute, bogen)
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
