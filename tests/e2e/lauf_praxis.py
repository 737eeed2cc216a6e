"""End-to-end run without a window: a practice's folder (praxisordner.py: several hundred clients,
namesakes, ß/ss and case spellings, names that begin with another's, links, hard links, hidden, cut
and empty files) and the real program on it.

- `ventrel --klientenliste liste.csv` in the folder: the list is checked row by row against the
  generator's answer (persons, tests counted once, first and last test, unreadable files of the exact
  name), and its form: byte-order mark, ";" and CR LF, the header, the order of the rows.
- `ventrel --auskunft` for the persons of every tricky case: the cover lists exactly her tests (each
  once, a link named otherwise never by its own name) and the unreadable files of her exact name, and
  nowhere in the report stands another client's name or file name.
- For the same persons, the core's history and erasure plan (asked through praxis_abfrage): the history
  holds exactly her tests, each once and by a name it may show, and skips exactly the unreadable files
  of her exact name and the files of her name holding another's record; the plan lists every name of
  her files, every link reaching them or named as hers (with where it leads and whether that is
  outside the folder), her leftover temporary files and the PDFs named as her prints, nothing of
  anybody else, and her unreadable files of her exact name apart.
- The erasure carried out for a namesake, a person of ß/ss spellings and persons with links, each on
  a copy of the folder: exactly the planned entries go, every other file of the folder and of
  its sibling is byte for byte as before, and the client list afterwards agrees with the answer for
  the folder without them, the person gone.

The folder comes from a seed (VENTREL_PRAXIS_SEED, else 36); every failure names it, and
`praxisordner.py ZIEL SEED` writes the same folder again.
"""

import concurrent.futures
import csv
import hashlib
import io
import json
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
    allein = None  # the line before, where it held one cell alone

    def spalte_test(feld):
        return re.fullmatch(r"\d\d\.\d\d\.\d{4}", feld) or feld.startswith("nicht lesbar")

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
        # cells alone, where the layout broke a long row, is none). Where the text extraction put the
        # second cell on a line of its own, the name stands alone on the line before.
        felder = re.split(r"\s{2,}", zeile)
        if len(felder) > 1 and spalte_test(felder[1]):
            zeilen.append((felder[0], felder[1]))
        elif len(felder) == 1 and spalte_test(felder[0]) and allein and allein.endswith(".vtr"):
            zeilen.append((allein, felder[0]))
        allein = felder[0] if len(felder) == 1 else None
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


# The history and the erasure, as the core gives them.

def abfrage(werkzeug, praxis, schluessel, *schalter):
    person = praxis.personen[schluessel]
    lauf = subprocess.run([werkzeug, *schalter, praxis.ordner, person["vorname"], person["nachname"],
                           schluessel[2] or "-"], env=umgebung(), capture_output=True, timeout=120)
    if lauf.returncode != 0:
        raise AssertionError(f"praxis_abfrage for {schluessel} ended with {lauf.returncode}: "
                             f"{lauf.stderr.decode(errors='replace').strip()}")
    return json.loads(lauf.stdout)


def wer_text(praxis, schluessel):
    person = praxis.personen[schluessel]
    return f"{person['vorname']} {person['nachname']} ({schluessel[2] or 'ohne Geburtstag'})"


def zeigbar(test, name):
    """Whether a test may be shown by `name`: a name of hers, or a link as what it leads to."""
    if name in test["zeigbar"]:
        return True
    ziel = name.removeprefix("Verknüpfung auf ")
    return ziel != name and ziel in test["ziele"]


def verlauf_pruefen(praxis, schluessel, verlauf):
    person = praxis.personen[schluessel]
    wer = f"history of {wer_text(praxis, schluessel)}"
    stamm = schluessel[0] + schluessel[1]
    fehler = []
    if (verlauf["vorname"], verlauf["nachname"]) != (person["vorname"], person["nachname"]):
        fehler.append(f"{wer}: names the person {verlauf['vorname']} {verlauf['nachname']}")
    offen = list(person["tests"].values())
    for spalte in verlauf["spalten"]:
        passend = [t for t in offen if t["datum"] == spalte["datum"] and spalte["datei"] in t["eintraege"]]
        if not passend:
            fehler.append(f"{wer}: the column „{spalte['datei']}“ ({spalte['datum']}) is none of her tests "
                          "or a test twice")
            continue
        test = passend[0]
        offen.remove(test)
        if not zeigbar(test, spalte["anzeige"]):
            fehler.append(f"{wer}: the column of „{spalte['datei']}“ is shown as „{spalte['anzeige']}“, expected "
                          f"one of {sorted(test['zeigbar'] | test['ziele'])}")
        # The name a test goes by is one of her scheme where it has one, a file's before a link's.
        eigene = [n for n in test["eintraege"] if praxisordner.schema_stamm(n) == stamm]
        dateien = [n for n in eigene if not os.path.islink(os.path.join(praxis.ordner, n))]
        if (dateien or eigene) and spalte["datei"] not in (dateien or eigene):
            fehler.append(f"{wer}: the column of her test of {test['datum']} goes by „{spalte['datei']}“, "
                          f"expected one of {sorted(dateien or eigene)}")
    for test in offen:
        fehler.append(f"{wer}: lacks her test of {test['datum']} (entries {sorted(test['eintraege'])})")
    unlesbar, fremde = praxis.verlauf_uebersprungen(schluessel)
    gelistet = [u["datei"] for u in verlauf["uebersprungen"]]
    for name in gelistet:
        if name in unlesbar:
            unlesbar.discard(name)
        elif any(name in f for f in fremde):
            fremde = [f for f in fremde if name not in f]
        else:
            fehler.append(f"{wer}: skips „{name}“, which is no unreadable file of her name nor one of her "
                          "name holding another's record (or it is skipped twice)")
    for name in sorted(unlesbar):
        fehler.append(f"{wer}: does not list the unreadable „{name}“ as skipped")
    for namen in fremde:
        fehler.append(f"{wer}: does not list one of {sorted(namen)} (her name, another's record) as skipped")
    return fehler


def plan_pruefen(praxis, schluessel, plan):
    wer = f"erasure plan of {wer_text(praxis, schluessel)}"
    soll, soll_unlesbar = praxis.loeschplan(schluessel)
    fehler = []
    ist = {}
    for posten in plan["eintraege"]:
        if posten["datei"] in ist:
            fehler.append(f"{wer}: lists „{posten['datei']}“ twice")
        ist[posten["datei"]] = (posten["typ"], posten["ziel"], posten["ausserhalb"])
    for name in sorted(set(ist) - set(soll)):
        eintrag = praxis.eintraege.get(name)
        fehler.append(f"{wer}: lists „{name}“ as {ist[name][0]}, which is not hers "
                      f"({eintrag.art if eintrag else 'unknown entry'})")
    for name in sorted(set(soll) - set(ist)):
        fehler.append(f"{wer}: lacks „{name}“ ({soll[name][0]})")
    for name in sorted(set(soll) & set(ist)):
        if ist[name] != soll[name]:
            fehler.append(f"{wer}: lists „{name}“ as {ist[name]}, expected {soll[name]} (kind, target, outside)")
    unlesbare = [u["datei"] for u in plan["unlesbare"]]
    if sorted(unlesbare) != sorted(soll_unlesbar):
        fehler.append(f"{wer}: the unreadable files apart are {sorted(unlesbare)}, expected {sorted(soll_unlesbar)}")
    return fehler


def abfrage_pruefen(praxis, werkzeug, schluessel):
    antwort = abfrage(werkzeug, praxis, schluessel)
    return verlauf_pruefen(praxis, schluessel, antwort["verlauf"]) + plan_pruefen(praxis, schluessel, antwort["plan"])


def stand(praxis):
    """Every entry of the folder and its sibling: a file by its bytes, a link by where it points."""
    eintraege = {}
    for wurzel in (praxis.ordner, praxis.nebenan):
        for ordner, unterordner, dateien in os.walk(wurzel):
            for name in unterordner + dateien:
                pfad = os.path.join(ordner, name)
                if os.path.islink(pfad):
                    eintraege[pfad] = ("Verknüpfung", os.readlink(pfad))
                elif os.path.isdir(pfad):
                    eintraege[pfad] = ("Ordner",)
                else:
                    with open(pfad, "rb") as datei:
                        eintraege[pfad] = ("Datei", hashlib.sha256(datei.read()).hexdigest())
    return eintraege


# Erased on a copy of the folder: (first name, last name, birthday or None), with her unreadable files.
LOESCHEN = [
    (("Anna", "Berger", "12.11.1985"), True),  # namesakes with and without birthdays, prints, temporary files
    (("Jürgen", "Weiß", "03.04.1961"), False),  # ß/ss and case spellings, a temporary file in capitals
    (("Otto", "Meier", "08.08.1958"), False),  # links out of the folder, one named otherwise
    (("Paula", "Teilmann", "21.03.1979"), True),  # a link named after another client leading to her file
]


def loeschen_pruefen(programm, werkzeug, praxis, person, mit_unlesbaren):
    """Erases the person from a copy of the folder, then compares the folder and the client list with
    the answer for the folder without the entries that were to go."""
    basis = praxis.basis
    schluessel = (person[0].casefold(), person[1].casefold(), person[2] or "")
    wer = f"erasure of {wer_text(praxis, schluessel)}"
    soll, soll_unlesbar = praxis.loeschplan(schluessel)
    weg = set(soll) | (soll_unlesbar if mit_unlesbaren else set())
    vorher = stand(praxis)
    bericht = abfrage(werkzeug, praxis, schluessel, "--loeschen", *(["--mit-unlesbaren"] if mit_unlesbaren else []))
    bericht = bericht["bericht"]
    fehler = []
    if sorted(bericht["geloescht"]) != sorted(weg):
        fehler.append(f"{wer}: erased {sorted(set(bericht['geloescht']) - weg)} beyond hers and left "
                      f"{sorted(weg - set(bericht['geloescht']))} of hers")
    for fehlschlag in bericht["nicht_geloescht"]:
        fehler.append(f"{wer}: „{fehlschlag['datei']}“ not erased: {fehlschlag['grund']}")
    if bericht["ordnerfehler"]:
        fehler.append(f"{wer}: the folder was not flushed: {bericht['ordnerfehler']}")
    nachher = stand(praxis)
    erwartet = {pfad: wert for pfad, wert in vorher.items()
                if not (os.path.dirname(pfad) == praxis.ordner and os.path.basename(pfad) in weg)}
    for pfad in sorted(set(erwartet) | set(nachher)):
        if erwartet.get(pfad) != nachher.get(pfad):
            fehler.append(f"{wer}: „{os.path.relpath(pfad, basis)}“ was {erwartet.get(pfad, 'erased')}, "
                          f"is {nachher.get(pfad, 'gone')}")
    rest = praxis.ohne(weg)
    if schluessel in rest.personen:
        fehler.append(f"{wer}: the answer still has her after the erasure (generator fault)")
    liste = liste_schreiben(praxis, programm, fehler)
    if liste is not None:
        vor_der_liste = len(fehler)
        liste_pruefen(rest, liste, fehler)
        fehler[vor_der_liste:] = [f"{wer}, then the client list: {f}" for f in fehler[vor_der_liste:]]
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
    if len(sys.argv) != 3:
        sys.exit("Aufruf: lauf_praxis.py PFAD/ZU/ventrel PFAD/ZU/praxis_abfrage")
    if shutil.which("pdftotext") is None:
        print("SKIPPED: pdftotext is not installed (poppler-utils; scripts/setup installs it)", flush=True)
        sys.exit(SKIP)
    programm, werkzeug = (os.path.abspath(a) for a in sys.argv[1:3])
    for pfad in (programm, werkzeug):
        if not os.access(pfad, os.X_OK):
            raise AssertionError(f"no program at {pfad}")
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="ventrel-praxis-") as basis:
        praxis = praxisordner.erzeugen(basis, SEED)
        kopien = [praxis.kopie(os.path.join(basis, f"loeschen-{nummer}")) for nummer in range(len(LOESCHEN))]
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
            auskuenfte = arbeiter.map(lambda a: auskunft_pruefen(praxis, programm, *a[0], a[1]),
                                      zip(stichprobe, ausgaben))
            abfragen = arbeiter.map(lambda a: abfrage_pruefen(praxis, werkzeug, a[0]), stichprobe)
            loeschungen = arbeiter.map(lambda a: loeschen_pruefen(programm, werkzeug, a[0], *a[1]),
                                       zip(kopien, LOESCHEN))
            ergebnisse = list(auskuenfte)
            for ergebnis in [*abfragen, *loeschungen]:
                fehler += ergebnis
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
          f"{len(praxis.eintraege)} entries, {len(stichprobe)} reports, histories and erasure plans, "
          f"{len(LOESCHEN)} erasures")


if __name__ == "__main__":
    try:
        main()
    except Exception:
        print(f"FAILED on the practice folder of seed {SEED} (praxisordner.py ZIEL {SEED} writes it again)",
              flush=True)
        raise
