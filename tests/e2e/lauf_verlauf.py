"""End-to-end run: two result files of one person (a whole test, then a test of group 1 alone) and
one of another person lie in the start directory. From the person entry to the file browser
("&Datei Einlesen"), a file chosen by keys, "&Verlauf": the history window opens and its table
shows two test columns (counted on the screen by the cells of each test's mixture, which are drawn
on their own colour); Esc closes it and the browser stays. Opened again: the tests cover different groups, so the window offers the full sums (its
check box, Alt+V, changes the table); a double-click on the older test's column header shows that
test in the results window, the history window staying open, and saving there writes the older
test's file; "&Beenden" ends the program. Libraries of the names the program and the history plugin
need, and a plugin of the history's name, lie in the start directory all along (VENTREL_FREMDCODE, a
library that leaves a mark file when it is loaded): none of them ever runs."""

import os
import shutil
import subprocess
import sys
import time

import ablauf
from sitzung import Sitzung

VERLAUF = "Verlauf der Blütentests"
MISCHUNGSFARBE = (192, 236, 192)
KOPFFARBE = (255, 176, 176)
FREMDE_BIBLIOTHEKEN = ["libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libQt6PrintSupport.so.6",
                       "libQt6Charts.so.6", "libQt6OpenGL.so.6", "libQt6OpenGLWidgets.so.6", "libventrel_verlauf.so",
                       "libventrel.so"]
MARKE = os.environ.get("VENTREL_FREMDCODE_MARKE", "fremder-code-lief")


def ergebnisdatei(vorname, nachname, datum, summen, nur_gruppe=None, ganz=None):
    """The bytes of a result file: the given totals in the group 1 column, every answer empty; or,
    with nur_gruppe, answers "Ja" in that group and the others deselected as the questionnaire
    leaves them; `ganz` adds that many points to every other group's column (a whole test)."""
    zeilen = [vorname, nachname, "12.11.1985", " 40,08 ", "Skorpion", datum]
    for k in range(1, 39):
        summe = summen.get(k, 0)
        andere = ganz.get(k, 0) if ganz else 0
        zeilen.append(f"Blüte {k}".ljust(12))
        zeilen += [f" {andere if k <= 23 else 0} ", f" {summe} ", f" {andere} ", f" {andere} ", f" {andere} ", " 0 "]
        if nur_gruppe is None:
            zeilen += [""] * 5
        else:
            for gruppe in range(5):
                if gruppe == 0 and k > 23:
                    zeilen.append("-Frei-")
                else:
                    zeilen.append("Ja" if gruppe == nur_gruppe else "Abgewählt")
        zeilen.append(f" {summe + andere * 4} ")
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


def bildschirm(s):
    return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=s.env, capture_output=True,
                          timeout=30, check=True).stdout


def ruhiger_bildschirm(s, zeit=10):
    """The screen once two pictures a moment apart are the same (nothing is being drawn)."""
    ende = time.monotonic() + zeit
    vorher = bildschirm(s)
    while time.monotonic() < ende:
        time.sleep(0.2)
        jetzt = bildschirm(s)
        if jetzt == vorher:
            return jetzt
        vorher = jetzt
    raise AssertionError(f"the screen did not settle within {zeit} s")


def kopfzellen(s):
    """The header cells of the history table as (left, right, y) from left to right, found on the
    screen by the header colour: the first screen row that holds it, split at the grid lines."""
    roh = bildschirm(s)
    breite = 1280
    farbe = bytes(KOPFFARBE)
    for y in range(len(roh) // (3 * breite)):
        zeile = roh[y * breite * 3:(y + 1) * breite * 3]
        xs = [x for x in range(breite) if zeile[3 * x:3 * x + 3] == farbe]
        if len(xs) < 40:
            continue
        zellen = []
        anfang = xs[0]
        for a, b in zip(xs, xs[1:] + [None]):
            if b is None or b - a > 1:
                zellen.append((anfang, a, y + 6))
                anfang = b
        return zellen
    return []


def main():
    if not subprocess.run(["which", "import"], capture_output=True).returncode == 0:
        print("SKIPPED: ImageMagick's import is needed to look at the screen")
        sys.exit(77)
    start = time.monotonic()
    with Sitzung(sys.argv[1], "verlauf") as s:
        for name, inhalt in [
            ("AnnaBerger 05.01.2026.vtr",
             ergebnisdatei("Anna", "Berger", "05.01.2026", {1: 80, 2: 60, 6: 35}, ganz={1: 20, 3: 10})),
            ("AnnaBerger 02.03.2026.vtr", ergebnisdatei("Anna", "Berger", "02.03.2026", {2: 70, 5: 40}, nur_gruppe=1)),
            ("OttoMeier 01.02.2026.vtr", ergebnisdatei("Otto", "Meier", "01.02.2026", {7: 99})),
        ]:
            with open(s.datei(name), "wb") as datei:
                datei.write(inhalt)
        fremd = os.environ["VENTREL_FREMDCODE"]
        for name in FREMDE_BIBLIOTHEKEN:
            shutil.copy(fremd, s.datei(name))
        s.starten()
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        s.taste("Tab", "Tab")  # drive list, directory list, file list
        s.taste("space")  # chooses the first file, AnnaBerger 02.03.2026.vtr
        s.taste("alt+v")
        s.fenster(VERLAUF)
        ruhiger_bildschirm(s)  # the table and the chart are drawn
        gruppen = spalten_der_mischung(s)
        if gruppen != 2:
            s.artefakte_sichern()
            raise AssertionError(f"the history table shows {gruppen} test columns with mixture cells, not 2")
        s.taste("Escape")
        s.kein_fenster(VERLAUF)
        s.fenster(ablauf.BROWSER)

        # Again: the coverage differs, so Alt+V switches to the full sums and the table changes.
        s.taste("alt+v")
        s.fenster(VERLAUF)
        vorher = ruhiger_bildschirm(s)
        s.taste("alt+v")
        if not Sitzung._warte(lambda: bildschirm(s) != vorher, 5):
            s.artefakte_sichern()
            raise AssertionError("the history shows no choice of full sums for tests of different groups")
        s.taste("alt+v")

        # A double-click on the older test's header shows its results; the history stays open.
        zellen = kopfzellen(s)
        if len(zellen) != 6:  # Nr., name, two tests, change, frequency
            s.artefakte_sichern()
            raise AssertionError(f"the history table's header shows {len(zellen)} cells, not 6")
        links, rechts, y = zellen[2]
        s.xdotool("mousemove", str((links + rechts) // 2), str(y))
        s.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        s.fenster(ablauf.AUSGABE, zeit=20)
        if not s.sichtbare(VERLAUF):
            raise AssertionError("the history window closed when a test was opened from it")
        aelter = os.path.getmtime(s.datei("AnnaBerger 05.01.2026.vtr"))
        neuer = os.path.getmtime(s.datei("AnnaBerger 02.03.2026.vtr"))
        time.sleep(1.1)
        s.fenster(ablauf.AUSGABE)
        time.sleep(1.0)
        s.taste("s")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        if os.path.getmtime(s.datei("AnnaBerger 05.01.2026.vtr")) == aelter:
            raise AssertionError("the results window opened from the history does not hold the older test")
        if os.path.getmtime(s.datei("AnnaBerger 02.03.2026.vtr")) != neuer:
            raise AssertionError("saving the older test wrote the newer test's file")
        ablauf.beenden(s)
        if os.path.exists(s.datei(MARKE)):
            raise AssertionError("a library planted in the start directory ran inside the program")
        for name in FREMDE_BIBLIOTHEKEN:
            os.remove(s.datei(name))
        if len(s.dateien()) != 3:
            raise AssertionError(f"the working directory holds {s.dateien()}")
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
