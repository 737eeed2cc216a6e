"""End-to-end run: two clients of one name. The folder holds today's test of Anna Berger born
01.01.1990; a test of Anna Berger born 12.11.1985 on the same day is saved beside it as
"… (2).vtr", the other file byte for byte as it was, and saved again replaces her own. Each print
proposes the name of what it prints, whatever was printed before: her result page, then her
namesake's data-access report from the client list, then her history."""

import glob
import os
import sys
import time

import ablauf
import regeln
from sitzung import Sitzung

DRUCKEN = "Drucken"
VERLAUF = "Verlauf der Blütentests"


def pdf_erwarten(s, name):
    """Waits for the PDF the print dialog's proposal names, complete."""
    pfad = s.datei(name)
    if not Sitzung._warte(lambda: os.path.exists(pfad) and b"%%EOF" in open(pfad, "rb").read()[-64:], 30):
        s.artefakte_sichern()
        raise AssertionError(f"no {name}; the folder holds {sorted(glob.glob(s.datei('*.pdf')))}")


def drucken(s, taste, name):
    """Opens a print dialog with `taste` and accepts its proposal (printing into a file)."""
    s.taste(taste)
    s.fenster(DRUCKEN)
    s.taste("Return")
    s.kein_fenster(DRUCKEN, zeit=30)
    pdf_erwarten(s, name)


def main():
    start = time.monotonic()
    heute = ablauf.heute()
    tag = regeln.datum_text(heute)
    with Sitzung(sys.argv[1], "namensvetter") as s:
        fremd = ablauf.ergebnisdatei("Anna", "Berger", "01.01.1990", tag)
        with open(s.datei(f"AnnaBerger {tag}.vtr"), "wb") as datei:
            datei.write(fremd)

        s.starten()
        ablauf.person_eingeben(s, "Anna", "Berger", "12.11.1985")
        ablauf.dialog_waehlen(s, ["CheckGruppe1"], "Skorpion")
        bogen = regeln.Fragebogen([1], sterne=["Skorpion"])
        ablauf.fragen_beantworten(s, bogen, ["E", "A", "R+"])

        s.fenster(ablauf.AUSGABE, zeit=30)
        time.sleep(1.0)
        for _ in range(2):  # the second save replaces her own file, not the namesake's
            s.taste("s")
            s.meldung_bestaetigen(ablauf.PROGRAMM)
            time.sleep(1.2)  # the buttons are locked for a second after each command
        ihre = s.warte_auf_datei(f"AnnaBerger {tag} (2).vtr")
        with open(s.datei(f"AnnaBerger {tag}.vtr"), "rb") as datei:
            if datei.read() != fremd:
                raise AssertionError("the namesake's file was changed")
        with open(ihre, "rb") as datei:
            zeilen = datei.read().split(b"\r\n")
        if zeilen[:3] != [b"Anna", b"Berger", b"12.11.1985"]:
            raise AssertionError(f"her file holds {zeilen[:3]}")
        vtr = sorted(os.path.basename(p) for p in glob.glob(s.datei("*.vtr")))
        if vtr != [f"AnnaBerger {tag} (2).vtr", f"AnnaBerger {tag}.vtr"]:
            raise AssertionError(f"the folder holds {vtr}")

        # Her result page.
        drucken(s, "d", f"AnnaBerger {tag} geb. 12.11.1985.pdf")

        # The namesake's report from the client list, then her own history.
        s.fenster(ablauf.AUSGABE)
        s.taste("u")
        s.fenster(ablauf.PERSON)
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("alt+k")
        klienten = "Klienten in " + os.path.realpath(s.verzeichnis)
        s.fenster(klienten)
        s.tippe("anna")
        s.taste("Down")  # the list: born 12.11.1985 first, then 01.01.1990
        drucken(s, "alt+u", f"Auskunft AnnaBerger {tag} geb. 01.01.1990.pdf")
        s.fenster(klienten)
        s.taste("alt+s")  # back to the filter (the focus stayed on "A&uskunft")
        s.taste("Up")
        s.taste("Return")
        s.fenster(VERLAUF, zeit=30)
        drucken(s, "alt+d", f"Verlauf AnnaBerger {tag} geb. 12.11.1985.pdf")
        pdfs = sorted(os.path.basename(p) for p in glob.glob(s.datei("*.pdf")))
        if len(pdfs) != 3:
            raise AssertionError(f"the prints went to {pdfs}")
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
