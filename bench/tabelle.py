#!/usr/bin/env python3
"""Runs the Google Benchmark programs and prints each figure beside its reference from the same run.

Every program measures BM_Referenz_Ereignisrunde (one event-loop round trip); some figures have a
closer reference of their own (REFERENZ below). Repetitions of all benchmarks of a program are
interleaved at random, so load from elsewhere on the machine falls on figure and reference alike.
Medians of the repetitions; the ratio is figure / reference (wall time).

    bench/tabelle.py --build build [--wiederholungen 15] [programs...]
"""

import argparse
import json
import os
import subprocess
import sys

PROGRAMME = ["bench_fragebogen", "bench_ausgabe", "bench_ergebnisdatei", "bench_bewertung", "bench_rangliste", "bench_verlauf",
             "bench_klienten"]

# A figure's own reference where one fits better than the event-loop round trip.
REFERENZ = {
    "BM_AntwortNaechsteSeite/1": "BM_Referenz_TextboxNaechsteSeite",
    "BM_AktivierungMitAuswertung": "BM_Referenz_FensterAktivieren",
    "BM_ErgebnisdateiSpeichern": "BM_Referenz_DateiSchreiben",
    "BM_ErgebnisdateiLaden": "BM_Referenz_DateiLesen",
    "BM_VerlaufAusVerzeichnis": "BM_Referenz_VerzeichnisLesen",
    "BM_KlientenAusVerzeichnis": "BM_Referenz_VerzeichnisLesen",
}
ALLGEMEIN = "BM_Referenz_Ereignisrunde"

FAKTOR = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def zeit(wert, einheit):
    return wert * FAKTOR[einheit]


def text(us):
    if us < 1:
        return f"{us * 1000:.0f} ns"
    if us < 1000:
        return f"{us:.3g} µs"
    return f"{us / 1000:.3g} ms"


def messen(pfad, wiederholungen):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    ergebnis = subprocess.run(
        [pfad, f"--benchmark_repetitions={wiederholungen}", "--benchmark_enable_random_interleaving=true",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        env=env, capture_output=True, text=True, check=True)
    daten = json.loads(ergebnis.stdout)
    mediane = {}
    for b in daten["benchmarks"]:
        if b.get("aggregate_name") == "median":
            mediane[b["run_name"]] = (zeit(b["real_time"], b["time_unit"]), zeit(b["cpu_time"], b["time_unit"]))
    return mediane


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--wiederholungen", type=int, default=15)
    parser.add_argument("programme", nargs="*", default=PROGRAMME)
    args = parser.parse_args()
    print("| program | benchmark | median wall | median CPU | reference | reference wall | ratio (wall) |")
    print("|---|---|---|---|---|---|---|")
    for name in args.programme:
        pfad = os.path.join(args.build, "bench", name)
        if not os.access(pfad, os.X_OK):
            sys.exit(f"{pfad} is missing: cmake --build {args.build} --target {name}")
        mediane = messen(pfad, args.wiederholungen)
        for lauf, (wand, cpu) in mediane.items():
            if lauf.startswith("BM_Referenz_"):
                continue
            referenz = REFERENZ.get(lauf, ALLGEMEIN)
            ref_wand = mediane[referenz][0]
            print(f"| {name} | `{lauf}` | {text(wand)} | {text(cpu)} | `{referenz}` | {text(ref_wand)} | "
                  f"{wand / ref_wand:.3g} |", flush=True)


if __name__ == "__main__":
    main()
