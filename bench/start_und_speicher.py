#!/usr/bin/env python3
"""Start-up time and peak memory of the real ventrel binary against the bare Qt program `nackt`.

Start: both programs are started in turn on one Xvfb server (black root window, no window manager)
by the watcher `fensterzeit`, which times each from just before its start to its window ("LOGO
Start", "Nackt") being mapped and painted. The two alternate, so load from elsewhere on the machine
falls on both alike; the first runs of each only warm the caches and are not counted.

Memory: each program runs under Xvfb and openbox through the end-to-end session helper. ventrel is
driven through a whole test with the keyboard (person entry, group dialog with every group, every
page of the questionnaire answered with mixed answers, the results window, S to save, then a new
test, the file browser and the history window of the person, who has an earlier result file in the
directory); its peak resident size (VmHWM of /proc/<pid>/status) is read at each stage and last
with the history window shown. nackt's is read once its window is shown.

Start with a file: the time from the start with a result file named on the command line until the
results window is painted, beside the normal start until the person entry is painted and beside
nackt, in the same runs. Both ventrel figures include the splash's fixed 4.5 s.

History: the time from "&Verlauf" in the file browser until the history window is painted, for a
directory holding 12 tests of the person, one of 2000 files (the 12 among 1988 of other people)
and one of 20,000, beside the start of nackt until its window is painted in the same runs. Each
run starts ventrel afresh in its own Xvfb (black root) with openbox, so the module's first load is
part of every figure, as for a user's first "&Verlauf".

    bench/start_und_speicher.py --build build [--runden 40] [--speicher-runden 3]
                                [--nur start|speicher|datei|verlauf] [--datei-runden 10]
                                [--verlauf-runden 5] [--vergleich <another ventrel binary>]

With --vergleich the other binary (with libventrel_verlauf.so beside it) is timed in the same start
runs and driven through the same whole tests, for a before/after.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "tests", "e2e"))

from sitzung import Sitzung  # noqa: E402
from lauf_verlauf import VERLAUF, ergebnisdatei  # noqa: E402

FRAGEBOGEN = "Ventrel Blütentest,  zur Auswahl der richtigen Ventrel Blütenesenzen für eine Therapie"
TESTENDE = "Hinweis Ende der Fragen Eingabe"
AUSGABE = "Ausgabe der Daten / Ergebnisse"
PERSON = "Presonen Daten Eingabe"
BROWSER = "Ventreldiagnose Datei öffnen"
PROGRAMM = "Ventrel-Blütentest"
# An earlier test of the person the whole test enters, for the history window at the end.
FRUEHERE_DATEI = ("AnnaBerger 05.01.2026.vtr", ergebnisdatei("Anna", "Berger", "05.01.2026", {1: 80, 2: 60, 6: 35}))
# Answer keys in turn: Ja (O), Manchmal, Nein, Weiß nicht, Akut, Nein. Enough high answers that
# many statements of groups 3 and 4 are asked, enough low ones that some are skipped.
ANTWORTEN = ["o", "m", "n", "w", "a", "n"]


def quartile(werte):
    q = statistics.quantiles(werte, n=4)
    return q[0], statistics.median(werte), q[2]


def x_starten():
    lesen, schreiben = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-br"],
        pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    nummer = b""
    while not nummer.endswith(b"\n"):
        stueck = os.read(lesen, 16)
        if not stueck:
            break
        nummer += stueck
    os.close(lesen)
    if not nummer.strip():
        xvfb.kill()
        sys.exit("no X server could be started (Xvfb failed)")
    return xvfb, ":" + nummer.decode().strip()


def start_messen(build, runden, aufwaermen, vergleich=None, programme=None, titel_der_messung=None):
    watcher = os.path.join(build, "bench", "fensterzeit")
    if programme is None:
        programme = {
            "nackt": ("Nackt", os.path.join(build, "bench", "nackt")),
            "ventrel": ("LOGO Start", os.path.join(build, "ventrel")),
        }
        if vergleich:
            programme["vergleich"] = ("LOGO Start", os.path.abspath(vergleich))
    for pfad in [watcher] + [p[1] for p in programme.values()]:
        if not os.access(pfad, os.X_OK):
            sys.exit(f"{pfad} is missing: cmake --build {build} --target ventrel nackt fensterzeit")
    xvfb, display = x_starten()
    verzeichnis = tempfile.mkdtemp(prefix="ventrel-bench-")
    # C.UTF-8 as in the end-to-end runs: the program falls back to German settings.
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    werte = {name: {"gemappt": [], "gemalt": []} for name in programme}
    try:
        for runde in range(aufwaermen + runden):
            reihe = list(programme) if runde % 2 == 0 else list(reversed(programme))
            for name in reihe:
                titel, programm, *argumente = programme[name]
                ergebnis = subprocess.run([watcher, titel, programm, *argumente], env=env, cwd=verzeichnis,
                                          capture_output=True, text=True, timeout=120)
                if ergebnis.returncode != 0:
                    sys.exit(f"{name}: {ergebnis.stderr.strip()}")
                gemappt, gemalt = (float(x) for x in ergebnis.stdout.split())
                if runde >= aufwaermen:
                    werte[name]["gemappt"].append(gemappt)
                    werte[name]["gemalt"].append(gemalt)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(verzeichnis, ignore_errors=True)

    print(f"\n{titel_der_messung or 'Start to window on screen'}, {runden} runs each, alternating "
          f"({aufwaermen} warm-up runs not counted)")
    print(f"{'program':<10}{'event':<10}{'q1 ms':>10}{'median ms':>12}{'q3 ms':>10}")
    for name in programme:
        for art in ("gemappt", "gemalt"):
            q1, median, q3 = quartile(werte[name][art])
            print(f"{name:<10}{art:<10}{q1:>10.1f}{median:>12.1f}{q3:>10.1f}")
    for name in programme:
        if name == "nackt":
            continue
        for art in ("gemappt", "gemalt"):
            verhaeltnis = statistics.median(werte[name][art]) / statistics.median(werte["nackt"][art])
            paare = [v / n for v, n in zip(werte[name][art], werte["nackt"][art])]
            print(f"ratio {name}/nackt ({art}): {verhaeltnis:.2f} (of medians), {statistics.median(paare):.2f} "
                  "(median of the paired runs)")


def status(prozess, feld):
    with open(f"/proc/{prozess.pid}/status") as datei:
        for zeile in datei:
            if zeile.startswith(feld + ":"):
                return int(zeile.split()[1])
    raise AssertionError(f"{feld} missing")


def zusammensetzung(prozess):
    """What the resident memory is made of now: private heap and images, library and font files
    mapped from disk (shared with every other program using them), shared memory with the X server."""
    return ", ".join(f"{feld} {status(prozess, feld)} KiB" for feld in ("VmRSS", "RssAnon", "RssFile", "RssShmem"))


def datei_messen(build, runden, aufwaermen, vergleich=None):
    """Start with a result file on the command line until the results window is painted, beside the
    normal start until the person entry is painted and beside nackt."""
    verzeichnis = tempfile.mkdtemp(prefix="ventrel-bench-datei-")
    try:
        datei = os.path.join(verzeichnis, FRUEHERE_DATEI[0])
        with open(datei, "wb") as ausgabe:
            ausgabe.write(FRUEHERE_DATEI[1])
        ventrel = os.path.join(build, "ventrel")
        programme = {
            "nackt": ("Nackt", os.path.join(build, "bench", "nackt")),
            "ventrel": (PERSON, ventrel),
            "datei": (AUSGABE, ventrel, datei),
        }
        if vergleich:
            programme["v-datei"] = (AUSGABE, os.path.abspath(vergleich), datei)
        start_messen(build, runden, aufwaermen, programme=programme,
                     titel_der_messung="Start to the first screen after the splash (ventrel: person entry, "
                     "datei: results window of the file named)")
    finally:
        shutil.rmtree(verzeichnis, ignore_errors=True)


def programm_starten(sitzung, programm):
    """Starts a program in the session's working directory with the session's settings; unlike the
    session's own start it waits for no window, so the splash and the bare window can be read."""
    sitzung.ventrel = sitzung._starten([programm], env=sitzung.programm_env, cwd=sitzung.verzeichnis,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stufe(sitzung, stufen, name):
    stufen[name] = status(sitzung.ventrel, "VmHWM")
    print(f"    {name:<14} VmHWM {stufen[name]} KiB; now " + zusammensetzung(sitzung.ventrel), flush=True)


def ganzer_test(sitzung):
    """A whole test through the keyboard, then the history window; returns VmHWM in KiB at each
    stage, and the pages answered."""
    stufen = {}
    with open(sitzung.datei(FRUEHERE_DATEI[0]), "wb") as datei:
        datei.write(FRUEHERE_DATEI[1])
    programm_starten(sitzung, sitzung.programm)
    sitzung.fenster("LOGO Start")
    stufe(sitzung, stufen, "splash")
    sitzung.fenster(PERSON, zeit=40)
    stufe(sitzung, stufen, "person entry")
    sitzung.tippe("Anna")
    sitzung.taste("Tab")
    sitzung.tippe("Berger")
    sitzung.taste("Tab")
    sitzung.tippe("20.01.1988")
    sitzung.taste("Tab", "alt+o", "alt+w")
    sitzung.fenster("Sternzeichenzuordnung")
    sitzung.taste("alt+o")
    sitzung.fenster(FRAGEBOGEN)
    stufe(sitzung, stufen, "questionnaire")
    seiten = 0
    while not sitzung.sichtbare(TESTENDE):
        sitzung.pruefe_laeuft()
        if seiten > 250:
            raise AssertionError("the questionnaire did not end")
        sitzung.antwort(ANTWORTEN[seiten % len(ANTWORTEN)])
        seiten += 1
    sitzung.meldung_bestaetigen(TESTENDE)
    stufe(sitzung, stufen, "last page")
    sitzung.fenster(AUSGABE)
    time.sleep(1.2)  # the evaluation runs 250 ms after activation; the buttons' lock runs out
    sitzung.taste("s")
    ende = time.time() + 10
    while len([n for n in sitzung.dateien() if n.endswith(".vtr")]) < 2:
        if time.time() > ende:
            raise AssertionError("S did not save a result file")
        time.sleep(0.2)
    time.sleep(0.5)
    sitzung.pruefe_laeuft()
    stufe(sitzung, stufen, "saved")
    # A new test, the file browser, a file of the person chosen, the history window.
    sitzung.meldung_bestaetigen(PROGRAMM)
    sitzung.fenster(AUSGABE)
    sitzung.taste("u")
    sitzung.fenster(PERSON)
    sitzung.taste("alt+d")
    sitzung.fenster(BROWSER)
    sitzung.taste("Tab", "Tab")  # drive list, directory list, file list
    sitzung.taste("space")
    sitzung.taste("alt+v")
    sitzung.fenster(VERLAUF)
    time.sleep(1.0)  # the table and the chart are drawn
    sitzung.pruefe_laeuft()
    stufe(sitzung, stufen, "history")
    stufen["end"] = stufen["history"]
    return stufen, seiten


def speicher_messen(build, runden, vergleich=None):
    nackt_werte, anfang_werte, ende_werte, vergleich_werte = [], [], [], []
    for runde in range(runden):
        with Sitzung(os.path.join(build, "bench", "nackt"), "speicher-nackt") as sitzung:
            programm_starten(sitzung, sitzung.programm)
            sitzung.fenster("Nackt")
            time.sleep(1.0)
            nackt_werte.append(status(sitzung.ventrel, "VmHWM"))
            print("  nackt: " + zusammensetzung(sitzung.ventrel))
        with Sitzung(os.path.join(build, "ventrel"), "speicher-ventrel") as sitzung:
            stufen, seiten = ganzer_test(sitzung)
            anfang_werte.append(stufen["splash"])
            ende_werte.append(stufen["end"])
        print(f"run {runde + 1}: nackt {nackt_werte[-1]} KiB; ventrel ({seiten} pages) "
              + ", ".join(f"{k} {v} KiB" for k, v in stufen.items()), flush=True)
        if vergleich:
            with Sitzung(os.path.abspath(vergleich), "speicher-vergleich") as sitzung:
                stufen, seiten = ganzer_test(sitzung)
                vergleich_werte.append(stufen["end"])
            print(f"run {runde + 1}: vergleich ({seiten} pages) "
                  + ", ".join(f"{k} {v} KiB" for k, v in stufen.items()), flush=True)
    n = statistics.median(nackt_werte)
    a = statistics.median(anfang_werte)
    e = statistics.median(ende_werte)
    print(f"\nPeak resident memory (VmHWM), median of {runden} runs each")
    print(f"nackt                          {n / 1024:7.1f} MiB")
    print(f"ventrel at the splash          {a / 1024:7.1f} MiB  ratio {a / n:.2f}")
    print(f"ventrel after a whole test     {e / 1024:7.1f} MiB  ratio {e / n:.2f}")
    if vergleich_werte:
        v = statistics.median(vergleich_werte)
        print(f"vergleich after a whole test   {v / 1024:7.1f} MiB  ratio {v / n:.2f}")


def verlauf_verzeichnis(fremde):
    """A directory with 12 whole tests of Anna Berger (many essences each) and `fremde` files of other people."""
    verzeichnis = tempfile.mkdtemp(prefix="ventrel-bench-verlauf-")
    for i in range(12):
        datum = f"{5 + 2 * i:02d}.{1 + i % 12:02d}.2026"
        summen = {k: (k * 7 + i * 11) % 60 + 5 for k in range(1, 39)}
        with open(os.path.join(verzeichnis, f"AnnaBerger {datum}.vtr"), "wb") as datei:
            datei.write(ergebnisdatei("Anna", "Berger", datum, summen))
    fremd = ergebnisdatei("Otto", "Meier", "01.02.2026", {k: k for k in range(1, 39)})
    for i in range(fremde):
        with open(os.path.join(verzeichnis, f"Person{i:05d}Meier 01.02.2026.vtr"), "wb") as datei:
            datei.write(fremd)
    return verzeichnis


def xdo(env, *argumente):
    return subprocess.run(["xdotool", *argumente], env=env, capture_output=True, text=True, timeout=60).stdout


def verlauf_einmal(build, programm, verzeichnis):
    """One run: ventrel started in the directory, the file browser opened and the first file chosen;
    then the time from the key Alt+V to the history window mapped and painted, and nackt's start in
    the same X server."""
    xvfb, display = x_starten()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watcher = os.path.join(build, "bench", "fensterzeit")
    ventrel = None
    try:
        time.sleep(1.0)
        nackt = subprocess.run([watcher, "Nackt", os.path.join(build, "bench", "nackt")], env=env, cwd=verzeichnis,
                               capture_output=True, text=True, timeout=120)
        ventrel = subprocess.Popen([programm], env=env, cwd=verzeichnis, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        xdo(env, "search", "--sync", "--onlyvisible", "--name", "Presonen Daten Eingabe")
        time.sleep(0.5)
        xdo(env, "key", "alt+d")
        browser = xdo(env, "search", "--sync", "--onlyvisible", "--name", "Ventreldiagnose Datei").split()
        xdo(env, "windowactivate", "--sync", browser[-1])
        time.sleep(1.0)
        xdo(env, "key", "Tab", "Tab", "space")
        time.sleep(1.0)
        ergebnis = subprocess.run([watcher, "--ausloeser", VERLAUF, "xdotool", "key", "alt+v"], env=env,
                                  capture_output=True, text=True, timeout=120)
        if ergebnis.returncode != 0 or nackt.returncode != 0:
            sys.exit(f"history timing failed: {ergebnis.stderr.strip()} {nackt.stderr.strip()}")
        return [float(x) for x in ergebnis.stdout.split()], [float(x) for x in nackt.stdout.split()]
    finally:
        if ventrel is not None:
            ventrel.kill()
            ventrel.wait()
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()


def verlauf_messen(build, runden, vergleich=None):
    programme = {"ventrel": os.path.join(build, "ventrel")}
    if vergleich:
        programme["vergleich"] = os.path.abspath(vergleich)
    for name_der_mappe, fremde in (("12 tests", 0), ("2000 files", 1988), ("20000 files", 19988)):
        verzeichnis = verlauf_verzeichnis(fremde)
        try:
            werte = {name: [] for name in programme}
            nackt = []
            for runde in range(runden):
                reihe = list(programme) if runde % 2 == 0 else list(reversed(programme))
                for name in reihe:
                    (gemappt, gemalt), (_, nackt_gemalt) = verlauf_einmal(build, programme[name], verzeichnis)
                    werte[name].append(gemalt)
                    nackt.append(nackt_gemalt)
                    print(f"  {name_der_mappe}, {name}: mapped {gemappt:.0f} ms, painted {gemalt:.0f} ms; "
                          f"nackt painted {nackt_gemalt:.0f} ms", flush=True)
            n = statistics.median(nackt)
            print(f"\nHistory, {name_der_mappe}: Alt+V to the window painted, median of {runden} runs; "
                  f"nackt's start to painted {n:.0f} ms in the same runs")
            for name, liste in werte.items():
                m = statistics.median(liste)
                print(f"  {name:<10} {m:8.0f} ms   ratio to nackt {m / n:.2f}")
        finally:
            shutil.rmtree(verzeichnis, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the build directory (default: build)")
    parser.add_argument("--runden", type=int, default=40, help="timed start runs per program (default 40)")
    parser.add_argument("--aufwaermen", type=int, default=4, help="uncounted warm-up runs (default 4)")
    parser.add_argument("--speicher-runden", type=int, default=3, help="whole tests for memory (default 3)")
    parser.add_argument("--nur", choices=["start", "speicher", "datei", "verlauf"], help="only one of the measurements")
    parser.add_argument("--verlauf-runden", type=int, default=5, help="history openings per directory (default 5)")
    parser.add_argument("--datei-runden", type=int, default=10, help="timed starts with a file (default 10)")
    parser.add_argument("--vergleich", help="another ventrel binary timed in the same start runs (before/after)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if args.nur in (None, "start"):
        start_messen(build, args.runden, args.aufwaermen, args.vergleich)
    if args.nur in (None, "datei"):
        datei_messen(build, args.datei_runden, 2, args.vergleich)
    if args.nur in (None, "speicher"):
        speicher_messen(build, args.speicher_runden, args.vergleich)
    if args.nur in (None, "verlauf"):
        verlauf_messen(build, args.verlauf_runden, args.vergleich)


if __name__ == "__main__":
    main()
