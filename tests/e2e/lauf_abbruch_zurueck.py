"""End-to-end run: a whole test without a birthday ("kein Sternzeichen") that uses "&Zurück" (Z) on
the first page, within groups, from a header page into the previous group and in group 3's skip,
and "Abb&ruch" (R) answered No (Enter on the default button) and Yes (Alt+J) in the real message box.
Saved with S and compared with the rules."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME = "Eva", "Zimmermann"

TASTEN = (
    ["Z"]  # first page: "Fragen beginnen von Vorne!"
    + ["E", "A", "O", "Z", "M", "R-", "W", "R+"]  # psychosomatic: back to 2, cancel refused, then done
    + ["Z", "N"]  # from the header of group 1 back to question 23, answered
    + ["E", "A", "O", "Z", "J", "M", "R+"]  # group 1
    + ["E", "N", "M", "R+"]  # group 2
    + ["E", "A", "Z", "O", "W", "M"]  # group 3: statements 1 and 2 are relevant, then 38
    + ["E", "N", "R+"]  # group 4
)


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    with Sitzung(sys.argv[1], "abbruch_zurueck") as s:
        s.starten()
        ablauf.person_eingeben(s, VORNAME, NACHNAME, "")
        ablauf.dialog_waehlen(s, [], "kein Sternzeichen")

        bogen = regeln.Fragebogen("alles")
        ablauf.fragen_beantworten(s, bogen, TASTEN)

        ablauf.speichern_und_pruefen(s, VORNAME, NACHNAME, None, "kein Sternzeichen", heute, bogen)
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
