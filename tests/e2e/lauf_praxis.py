"""End-to-end run without a window: a practice's folder (praxisordner.py: several hundred clients,
namesakes, ß/ss and case spellings, names that begin with another's, links, hard links, hidden, cut
and empty files) and the real program on it.

- `ventrel --klientenliste liste.csv` in the folder: the list is checked row by row against the
  generator's answer (persons, tests counted once, first and last test, unreadable files of the exact
  name), and its form: byte-order mark, ";" and CR LF, the header, the order of the rows.
- `ventrel --auskunft` for the persons of every tricky case: the cover lists exactly her tests (each
  once, a link named otherwise never by its own name) and the unreadable files of her exact name, and
  nowhere in the report stands another client's name or file name.

The folder comes from a seed (VENTREL_PRAXIS_SEED, else 36); every failure names it, and
`praxisordner.py ZIEL SEED` writes the same folder again.
"""

import concurrent.futures
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

import praxisordner

SKIP = 77
SEED = int(os.environ.get("VENTREL_PRAXIS_SEED", "36"))
KOPF = ["Nachname", "Vorname", "Geburtstag", "Tests", "Erster Test", "Letzter Test", "Unlesbar"]
HOECHSTENS = 200  # failures shown in full


def umgebung():
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "QT_"))}
    # C.UTF-8 makes the program fall back to German settings: dates dd.mm.yyyy.
    env.update(LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="", QT_QPA_PLATFORM="offscreen",
               VENTREL_HEUTE=praxisordner.HEUTE.isoformat())
    return env


def ausfuehren(programm, argumente, ordner):
    return subprocess.run([programm, *argumente], cwd=ordner, env=umgebung(), capture_output=True, timeout=120)


# The client list.

def ordnung(zeile, genau):
    """The sort key of a row: last name, first name, birthday (none first). Letters are compared
    case-folded, and unless `genau` without their accents (as a German collation sees "Müller"
    beside "Muster")."""
    def text(wert):
        wert = wert.casefold()
        if not genau:
            wert = "".join(z for z in unicodedata.normalize("NFD", wert) if not unicodedata.combining(z))
        return wert
    geburtstag = (0,) if not zeile[2] else (1, *reversed([int(t) for t in zeile[2].split(".")]))
    return (text(zeile[0]), text(zeile[1]), geburtstag)


def liste_schreiben(praxis, programm, fehler):
    """The list as the program writes it into the folder, or None."""
    lauf = ausfuehren(programm, ["--klientenliste", "liste.csv"], praxis.ordner)
    if lauf.returncode != 0:
        fehler.append(f"--klientenliste ended with {lauf.returncode}: {lauf.stderr.decode(errors='replace').strip()}")
        return None
    with open(os.path.join(praxis.ordner, "liste.csv"), "rb") as datei:
        return datei.read()


def liste_pruefen(praxis, roh, fehler):
    """The list's bytes against the answer: form, one row per person, each row's values, order."""
    if not roh.startswith(b"\xef\xbb\xbf"):
        fehler.append("the list does not begin with a UTF-8 byte-order mark")
    roh = roh.removeprefix(b"\xef\xbb\xbf")
    if not roh.endswith(b"\r\n") or roh.count(b"\n") != roh.count(b"\r\n"):
        fehler.append("the list's lines do not all end in CR LF")
    zeilen = list(csv.reader(io.StringIO(roh.decode("utf-8"), newline=""), delimiter=";", strict=True))
    if not zeilen or zeilen[0] != KOPF:
        fehler.append(f"the list's header is {zeilen[:1]}, expected {KOPF}")
        return
    text = roh.decode("utf-8")
    gesehen = set()
    for nummer, zeile in enumerate(zeilen[1:], start=2):
        for feld in zeile:
            if any(z in feld for z in ';"\r\n') and '"' + feld.replace('"', '""') + '"' not in text:
                fehler.append(f"list line {nummer}: the field {feld!r} is not quoted")
        if len(zeile) != len(KOPF):
            fehler.append(f"list line {nummer} has {len(zeile)} fields: {zeile}")
            continue
        schluessel = (zeile[1].casefold(), zeile[0].casefold(), zeile[2])
        person = praxis.personen.get(schluessel)
        if person is None:
            fehler.append(f"list line {nummer} is nobody of the folder: {zeile}")
            continue
        if schluessel in gesehen:
            fehler.append(f"list line {nummer} lists a person twice: {zeile}")
        gesehen.add(schluessel)
        erwartet = [person["nachname"], person["vorname"], person["geburtstag"], str(person["anzahl"]),
                    person["erster"], person["letzter"], str(len(person["unlesbar"]))]
        if zeile != erwartet:
            tests = sorted(n for t in person["tests"].values() for n in t["eintraege"])
            fehler.append(f"list line {nummer} is {zeile}, expected {erwartet} (her entries: {tests}; "
                          f"unreadable of her name: {person['unlesbar']})")
    for schluessel in sorted(set(praxis.personen) - gesehen):
        fehler.append(f"the list lacks the person {schluessel}")
    for nummer in range(2, len(zeilen) - 1):
        vorher, nachher = zeilen[nummer - 1], zeilen[nummer]
        if len(vorher) == len(nachher) == len(KOPF) and all(
                ordnung(vorher, genau) > ordnung(nachher, genau) for genau in (False, True)):
            fehler.append(f"list lines {nummer} and {nummer + 1} are out of order: {vorher[:3]} before {nachher[:3]}")


def verweigert_pruefen(praxis, programm, fehler):
    """The list is never written over a folder or a result file: exit 2, the file unchanged."""
    datei = next(n for n, e in sorted(praxis.eintraege.items()) if e.art == "datei")
    with open(os.path.join(praxis.ordner, datei), "rb") as f:
        vorher = f.read()
    for ausgabe in ("archiv", datei):
        lauf = ausfuehren(programm, ["--klientenliste", ausgabe], praxis.ordner)
        if lauf.returncode != 2:
            fehler.append(f"--klientenliste „{ausgabe}“ ended with {lauf.returncode}, expected 2 (refused)")
    with open(os.path.join(praxis.ordner, datei), "rb") as f:
        if f.read() != vorher:
            fehler.append(f"--klientenliste „{datei}“ changed the result file")


# The access report.

def namensmuster(namen):
    """One pattern finding any of the case-folded texts where it stands alone (not inside a longer
    name: "Eva Lang" is not found in "Eva Langer", "AnnaBerger 01.01.2020.vtr" not in ".AnnaBerger …")."""
    if not namen:
        return None
    teile = sorted((re.escape(n.casefold()) for n in namen), key=len, reverse=True)
    return re.compile(r"(?<![\w.])(?:" + "|".join(teile) + r")(?!\w)")


def deckblatt_zeilen(text):
    """The heading's count and the rows (name, test column) of the cover's file list."""
    treffer = re.search(r"Dateien dieser Person \((\d+)\)", text)
    if not treffer:
        return None, []
    zeilen = []
    kopf = False
    for zeile in text[treffer.end():].splitlines():
        zeile = zeile.strip()
        if zeile.startswith(("Nicht lesbare Dateien", "Was eine Ergebnisdatei enthält")):
            break
        if not zeile:
            continue
        if not kopf:
            kopf = zeile.startswith("Datei") and "Test vom" in zeile
            continue
        # A row: the name, then a test date or why the file cannot be read (a line of a row's last
        # cells alone, where the layout broke a long row, is none).
        felder = re.split(r"\s{2,}", zeile)
        if len(felder) > 1 and (re.fullmatch(r"\d\d\.\d\d\.\d{4}", felder[1]) or felder[1].startswith("nicht lesbar")):
            zeilen.append((felder[0], felder[1]))
    return int(treffer.group(1)), zeilen


def auskunft_pruefen(praxis, programm, schluessel, datei, ausgabe):
    person = praxis.personen[schluessel]
    wer = f"{person['vorname']} {person['nachname']} ({schluessel[2] or 'ohne Geburtstag'}, from „{datei}“)"
    lauf = ausfuehren(programm, ["--auskunft", ausgabe, datei], praxis.ordner)
    if lauf.returncode != 0:
        return [f"report of {wer}: ended with {lauf.returncode}: {lauf.stderr.decode(errors='replace').strip()}"]
    text = subprocess.run(["pdftotext", "-layout", ausgabe, "-"], capture_output=True, text=True, check=True,
                          timeout=60).stdout
    fehler = []
    geburtstag = schluessel[2] or "keiner gespeichert"
    for erwartet in (f"Name: {person['vorname']} {person['nachname']}", f"Geburtstag: {geburtstag}"):
        if erwartet not in text:
            fehler.append(f"report of {wer}: the cover lacks „{erwartet}“")

    anzahl, zeilen = deckblatt_zeilen(text)
    soll = person["anzahl"] + len(person["unlesbar"])
    if anzahl != soll:
        fehler.append(f"report of {wer}: the cover counts {anzahl} files, expected {soll}")
    offen_tests = list(person["tests"].values())
    offen_unlesbar = list(person["unlesbar"])
    for name, spalte in zeilen:
        if name in offen_unlesbar and spalte.startswith("nicht lesbar"):
            offen_unlesbar.remove(name)
            continue
        passend = [t for t in offen_tests if t["datum"] == spalte and (
            name in t["zeigbar"] or name in t["ziele"]
            or ("/" in name and os.path.basename(name) in {os.path.basename(z) for z in t["ziele"]}))]
        if passend:
            offen_tests.remove(passend[0])
        else:
            fehler.append(f"report of {wer}: the cover lists „{name}“ ({spalte}), "
                          "none of her files or a test twice")
    for test in offen_tests:
        fehler.append(f"report of {wer}: the cover lacks her test of {test['datum']} (entries "
                      f"{sorted(test['eintraege'])}; shown as one of {sorted(test['zeigbar'] | test['ziele'])})")
    for name in offen_unlesbar:
        fehler.append(f"report of {wer}: the cover lacks the unreadable „{name}“")

    inhalt = text.casefold()
    fremde = namensmuster([n for n in praxis.fremde_namen(schluessel) if "." in n])
    for fund in sorted(set(fremde.findall(inhalt))) if fremde else []:
        fehler.append(f"report of {wer}: another's file name „{fund}“ stands in it")
    eigen = (schluessel[0], schluessel[1])
    andere = {f"{t['vorname']} {t['nachname']}" for s, p in praxis.personen.items() if (s[0], s[1]) != eigen
              for t in p["tests"].values()}
    fremde = namensmuster(andere)
    for fund in sorted(set(fremde.findall(inhalt))) if fremde else []:
        fehler.append(f"report of {wer}: another client's name „{fund}“ stands in it")
    return fehler


def sichern(praxis, namen):
    """Keeps the list and the failed reports in the artefact directory, where one is given."""
    ziel = os.environ.get("VENTREL_E2E_ARTEFAKTE")
    if not ziel:
        return
    ziel = os.path.join(ziel, "praxis")
    os.makedirs(ziel, exist_ok=True)
    for pfad in namen:
        if os.path.exists(pfad):
            shutil.copy(pfad, ziel)
    print(f"artefacts in {ziel}")


def main():
    if len(sys.argv) != 2:
        sys.exit("Aufruf: lauf_praxis.py PFAD/ZU/ventrel")
    if shutil.which("pdftotext") is None:
        print("SKIPPED: pdftotext is not installed (poppler-utils; scripts/setup installs it)", flush=True)
        sys.exit(SKIP)
    programm = os.path.abspath(sys.argv[1])
    if not os.access(programm, os.X_OK):
        raise AssertionError(f"no program at {programm}")
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="ventrel-praxis-") as basis:
        praxis = praxisordner.erzeugen(basis, SEED)
        berichte = os.path.join(basis, "berichte")
        os.mkdir(berichte)
        fehler = []
        liste = liste_schreiben(praxis, programm, fehler)
        if liste is not None:
            liste_pruefen(praxis, liste, fehler)
            verweigert_pruefen(praxis, programm, fehler)
        stichprobe = praxis.stichprobe()
        ausgaben = []
        for nummer, (schluessel, _) in enumerate(stichprobe):
            person = praxis.personen[schluessel]
            ausgaben.append(os.path.join(berichte, f"Auskunft {nummer:02d} {person['vorname']}{person['nachname']}.pdf"))
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as arbeiter:
            ergebnisse = list(arbeiter.map(lambda a: auskunft_pruefen(praxis, programm, *a[0], a[1]),
                                           zip(stichprobe, ausgaben)))
        gescheitert = [a for a, e in zip(ausgaben, ergebnisse) if e]
        for ergebnis in ergebnisse:
            fehler += ergebnis
        if fehler:
            sichern(praxis, [os.path.join(praxis.ordner, "liste.csv"), *gescheitert])
            print(f"FAILED on the practice folder of seed {SEED} (praxisordner.py ZIEL {SEED} writes it again): "
                  f"{len(fehler)} failures", flush=True)
            for zeile in fehler[:HOECHSTENS]:
                print("  " + zeile)
            if len(fehler) > HOECHSTENS:
                print(f"  … and {len(fehler) - HOECHSTENS} more")
            sys.exit(1)
    print(f"PASSED in {time.monotonic() - start:.0f} s: seed {SEED}, {len(praxis.personen)} persons, "
          f"{len(praxis.eintraege)} entries, {len(stichprobe)} reports")


if __name__ == "__main__":
    main()
