"""End-to-end run: only groups 1 and 4, chosen with Tab and Space in the dialog, for a birthday with
one sign; the other groups are written "Abgewählt", group 4 is asked in full (no skip outside a whole
test). Saved with S and compared with the rules."""

import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Karl", "Ostermann", "12.11.1985"

TASTEN = (
    ["E"] + list("NNAWMOJNMW") + list("ANMWO") + ["R+"]  # group 1: statements 1..15, cancel the rest
    + ["E"] + list("MANWOJNNMWAEONMWJANMWOANWMJNOAMNWAMNJ") + [" "]  # group 4: all 38, the last by Space
)


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    with Sitzung(sys.argv[1], "gruppen_1_4") as s:
        s.starten()
        ablauf.person_eingeben(s, VORNAME, NACHNAME, GEBURTSTAG)
        geburtstag = ablauf.datum(GEBURTSTAG)
        stern = regeln.sternzeichen(geburtstag)
        assert stern == "Skorpion", stern
        ablauf.dialog_waehlen(s, ["CheckGruppe1", "CheckGruppe4"], stern)

        bogen = regeln.Fragebogen([1, 4], sterne=[stern])
        ablauf.fragen_beantworten(s, bogen, TASTEN)

        ablauf.speichern_und_pruefen(s, VORNAME, NACHNAME, geburtstag, stern, heute, bogen)
        ablauf.beenden(s)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
