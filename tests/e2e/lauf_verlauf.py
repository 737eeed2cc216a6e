"""End-to-end run: two result files of one person and one of another person lie in the start
directory. From the person entry to the file browser ("&Datei Einlesen"), a file chosen by keys,
"&Verlauf": the history window opens and its table shows two test columns (counted on the screen
by the cells of each test's mixture, which are drawn on their own colour); Esc closes it, the
browser stays, and "&Zurück / Neu" and "&Abbruch" end the program."""

import os
import subprocess
import sys
import time

import ablauf
from sitzung import Sitzung

VERLAUF = "Verlauf der Blütentests"
MISCHUNGSFARBE = (192, 236, 192)


def ergebnisdatei(vorname, nachname, datum, summen):
    """The bytes of a result file: the given totals in the group 1 column, every answer empty."""
    zeilen = [vorname, nachname, "12.11.1985", " 40,08 ", "Skorpion", datum]
    for k in range(1, 39):
        summe = summen.get(k, 0)
        zeilen.append(f"Blüte {k}".ljust(12))
        zeilen += [" 0 ", f" {summe} ", " 0 ", " 0 ", " 0 ", " 0 "]
        zeilen += [""] * 5
        zeilen.append(f" {summe} ")
    zeilen += [f" {max(summen.values())} ", f" {sum(summen.values())} "]
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


def spalten_der_mischung(s):
    """The number of separate columns of the screen that hold cells of the mixture's colour."""
    roh = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=s.env, capture_output=True,
                         timeout=30, check=True).stdout
    breite = 1280
    farbe = bytes(MISCHUNGSFARBE)
    spalten = set()
    for y in range(0, len(roh) // (3 * breite), 2):
        zeile = roh[y * breite * 3:(y + 1) * breite * 3]
        start = zeile.find(farbe)
        while start >= 0:
            if start % 3 == 0:
                spalten.add(start // 3)
            start = zeile.find(farbe, start + 3)
    # Neighbouring pixels belong to one cell column; a grid line parts two.
    gruppen = 0
    letzte = None
    for x in sorted(spalten):
        if letzte is None or x - letzte > 1:
            gruppen += 1
        letzte = x
    return gruppen


def main():
    if not subprocess.run(["which", "import"], capture_output=True).returncode == 0:
        print("SKIPPED: ImageMagick's import is needed to look at the screen")
        sys.exit(77)
    start = time.monotonic()
    with Sitzung(sys.argv[1], "verlauf") as s:
        for name, inhalt in [
            ("AnnaBerger 05.01.2026.vtr", ergebnisdatei("Anna", "Berger", "05.01.2026", {1: 80, 2: 60, 6: 35})),
            ("AnnaBerger 02.03.2026.vtr", ergebnisdatei("Anna", "Berger", "02.03.2026", {2: 70, 5: 40})),
            ("OttoMeier 01.02.2026.vtr", ergebnisdatei("Otto", "Meier", "01.02.2026", {7: 99})),
        ]:
            with open(s.datei(name), "wb") as datei:
                datei.write(inhalt)
        s.starten()
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("Tab", "Tab")  # drive list, directory list, file list
        s.taste("space")  # chooses the first file, AnnaBerger 02.03.2026.vtr
        s.taste("alt+v")
        s.fenster(VERLAUF)
        time.sleep(1)  # the table and the chart are drawn
        gruppen = spalten_der_mischung(s)
        if gruppen != 2:
            s.artefakte_sichern()
            raise AssertionError(f"the history table shows {gruppen} test columns with mixture cells, not 2")
        s.taste("Escape")
        s.kein_fenster(VERLAUF)
        s.fenster(ablauf.BROWSER)
        s.taste("alt+z")
        s.kein_fenster(ablauf.BROWSER)
        s.fenster(ablauf.PERSON)
        s.taste("alt+a")
        code = s.warte_auf_ende()
        if code != 0:
            raise AssertionError(f"ventrel ended with code {code}:\n{s.programmausgabe()}")
        if len(s.dateien()) != 3:
            raise AssertionError(f"the working directory holds {s.dateien()}")
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
