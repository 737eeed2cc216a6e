"""End-to-end run: the result files of five persons lie in the start directory (two namesakes Anna
Berger with different birthdays, one of them with two tests, a leftover temporary file of a save
of hers, a link named as her file leading to another person's file, and a file that cannot be
read). From the person entry to the file browser, "&Klienten" lists the persons; typing "anna"
filters; Enter shows her history; "&Ergebnis" her newest results, and Alt+K back; "A&uskunft" prints
her data-access report through the printer's dialog into the PDF it proposes (her files only,
nothing of the others); "&Löschen" shows the files (her report among them) and asks: answered No,
nothing changes; answered Yes, her files go and the folder holds everyone else's files byte for
byte; Enter then erases nobody, and Esc empties the filter before it closes the window."""

import glob
import hashlib
import os
import re
import subprocess
import sys
import time

import ablauf
from sitzung import Sitzung

LOESCHEN = "Klienten: Löschen"
VERLAUF = "Verlauf der Blütentests"
DRUCKEN = "Drucken"


def bestand(verzeichnis):
    """Every entry of the folder, hidden ones too (but the run's own record of the program's output):
    a link as its target, a file as its bytes' hash."""
    ergebnis = {}
    for name in os.listdir(verzeichnis):
        if name == ".ventrel-ausgabe.txt":
            continue
        pfad = os.path.join(verzeichnis, name)
        if os.path.islink(pfad):
            ergebnis[name] = "-> " + os.readlink(pfad)
        else:
            with open(pfad, "rb") as datei:
                ergebnis[name] = hashlib.sha256(datei.read()).hexdigest()
    return ergebnis


def main():
    start = time.monotonic()
    with Sitzung(sys.argv[1], "klienten") as s:
        ihre = {
            "AnnaBerger 05.01.2020.vtr": ablauf.ergebnisdatei("Anna", "Berger", "12.11.1986", "05.01.2020"),
            "AnnaBerger 02.03.2024.vtr": ablauf.ergebnisdatei("Anna", "Berger", "12.11.1986", "02.03.2024"),
            ".ventrel-abcdefghij.tmp": ablauf.ergebnisdatei("Anna", "Berger", "12.11.1986", "03.03.2024"),
        }
        andere = {
            # First in the list until the filter leaves only the Anna Bergers.
            "AaronAdler 01.01.2021.vtr": ablauf.ergebnisdatei("Aaron", "Adler", "05.05.1960", "01.01.2021"),
            "AnnaBerger 07.07.2023.vtr": ablauf.ergebnisdatei("Anna", "Berger", "01.01.1990", "07.07.2023"),
            "OttoMeier 01.02.2026.vtr": ablauf.ergebnisdatei("Otto", "Meier", "03.04.1970", "01.02.2026"),
            "ZoeZeller 01.02.2026.vtr": ablauf.ergebnisdatei("Zoe", "Zeller", "00:00:00", "01.02.2026"),
            "kaputt.vtr": b"Anna\r\nBerger\r\n",
        }
        for name, inhalt in {**ihre, **andere}.items():
            with open(s.datei(name), "wb") as datei:
                datei.write(inhalt)
        # A link named as her file, leading to Otto's: the link goes, Otto's file stays.
        os.symlink("OttoMeier 01.02.2026.vtr", s.datei("AnnaBerger 09.09.2024.vtr"))
        vorher = bestand(s.verzeichnis)
        bleibt = {n: w for n, w in vorher.items() if n in andere}

        s.starten()
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("alt+k")
        klienten = "Klienten in " + os.path.realpath(s.verzeichnis)
        s.fenster(klienten)
        s.tippe("anna")  # the filter has the focus; the first row left is Anna Berger, 12.11.1986
        # Enter shows her history (her two tests; the namesake's file is another person's).
        s.taste("Return")
        s.fenster(VERLAUF, zeit=30)
        s.taste("Escape")
        s.kein_fenster(VERLAUF)
        s.fenster(klienten)
        # Her newest results, and back to the list by Alt+K; the results window stays open.
        s.taste("alt+e")
        s.fenster(ablauf.AUSGABE)
        if not Sitzung._warte(lambda: s.aktives_fenster_titel() == ablauf.AUSGABE, 10):
            s.artefakte_sichern()
            raise AssertionError("the results window did not come to the front")
        s.taste("alt+k")
        if not Sitzung._warte(lambda: s.aktives_fenster_titel() == klienten, 10):
            s.artefakte_sichern()
            raise AssertionError("Alt+K in the results did not go back to the client list")
        # Her data-access report: the printer's dialog proposes a PDF beside her files.
        s.taste("alt+u")
        s.fenster(DRUCKEN)
        s.taste("Return")
        s.kein_fenster(DRUCKEN, zeit=30)
        if not Sitzung._warte(lambda: glob.glob(os.path.join(s.verzeichnis, "Auskunft AnnaBerger *.pdf")), 30):
            s.artefakte_sichern()
            raise AssertionError("no report PDF in the folder")
        bericht = glob.glob(os.path.join(s.verzeichnis, "Auskunft AnnaBerger *.pdf"))[0]
        Sitzung._warte(lambda: b"%%EOF" in open(bericht, "rb").read()[-64:], 10)
        info = subprocess.run(["pdfinfo", bericht], capture_output=True, text=True, check=True).stdout
        # The cover, her two result pages, the history's two pages.
        if not re.search(r"Pages:\s+5\n", info):
            raise AssertionError(f"report pages: {info}")
        text = subprocess.run(["pdftotext", bericht, "-"], capture_output=True, text=True, check=True).stdout
        for datei in ihre:
            if datei.endswith(".vtr") and datei not in text:
                raise AssertionError(f"{datei} not on the cover")
        for fremd in ("Aaron", "Otto", "Zeller", "07.07.2023", "01.01.1990"):
            if fremd in text:
                raise AssertionError(f"the report names {fremd}")
        # The report is named as the program names her prints: it goes with her files.
        if not os.path.basename(bericht).startswith("Auskunft AnnaBerger ") or " geb. 12.11.1986.pdf" not in bericht:
            raise AssertionError(f"report proposed as {bericht}")
        vorher = bestand(s.verzeichnis)

        s.fenster(klienten)
        s.taste("alt+l")
        s.fenster(LOESCHEN)
        s.taste("Return")  # the default button: No
        s.kein_fenster(LOESCHEN)
        if bestand(s.verzeichnis) != vorher:
            s.artefakte_sichern()
            raise AssertionError("answering No changed the folder")

        s.fenster(klienten)
        s.taste("alt+l")
        frage = s.fenster(LOESCHEN)
        s.taste("alt+j")
        # The report, in a box of the same title.
        if not Sitzung._warte(lambda: s.sichtbare(LOESCHEN) not in ([], [frage]), 20):
            s.artefakte_sichern()
            raise AssertionError("no report after the erasure")
        s.meldung_bestaetigen(LOESCHEN)
        nachher = bestand(s.verzeichnis)
        if nachher != bleibt:
            s.artefakte_sichern()
            raise AssertionError(f"the folder holds {sorted(nachher)}, expected exactly {sorted(bleibt)}")
        # Nobody is chosen now and the focus is in the table: Enter neither asks to erase the next
        # person nor opens a history.
        s.fenster(klienten)
        s.taste("Return")
        time.sleep(1)
        if s.sichtbare(LOESCHEN) or s.sichtbare(VERLAUF):
            s.artefakte_sichern()
            raise AssertionError("Enter after the erasure acted on a person")
        # Esc empties the filter ("anna") first; the second Esc closes the window.
        s.taste("Escape")
        time.sleep(1)
        if not s.sichtbare(klienten):
            s.artefakte_sichern()
            raise AssertionError("Esc with a filter closed the window")
        s.taste("Escape")
        s.kein_fenster(klienten)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
