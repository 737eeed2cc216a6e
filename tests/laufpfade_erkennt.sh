#!/usr/bin/env bash
# The check of library search paths finds what it is there for: a library whose RUNPATH holds an
# empty entry, a relative one, or one from $ORIGIN reaching beside its folder (a build tree's
# ../lib/<architecture>/ventrel) fails it with that entry named; an absolute path fails unless it is
# allowed; $ORIGIN alone, and an entry allowed by name, pass.
# Usage: laufpfade_erkennt.sh <scripts/laufpfade> <C++ compiler>
set -euo pipefail
pruefung=$1
compiler=$2
ort=$(mktemp -d)
trap 'rm -rf "$ort"' EXIT
echo 'int f() { return 1; }' >"$ort/f.cpp"

bauen() { # name runpath
    mkdir -p "$ort/$1"
    "$compiler" -shared -fPIC -Wl,--enable-new-dtags "-Wl,-rpath,$2" -o "$ort/$1/lib$1.so" "$ort/f.cpp"
}

# name|runpath|entries allowed besides $ORIGIN (comma-separated)
for fall in 'allein|$ORIGIN|' 'paket|$ORIGIN:$ORIGIN/../lib/x/ventrel|$ORIGIN/../lib/x/ventrel' \
    'bauordner|$ORIGIN:/bau/ordner|/bau/ordner'; do
    IFS='|' read -r name pfad zusatz <<<"$fall"
    bauen "$name" "$pfad"
    argumente=()
    IFS=',' read -r -a liste <<<"$zusatz"
    for eintrag in "${liste[@]}"; do argumente+=(--erlaubt "$eintrag"); done
    "$pruefung" "${argumente[@]}" "$ort/$name" >/dev/null || { echo "the search path [$pfad] failed the check"; exit 1; }
done

# name|runpath|entry named|entries allowed besides $ORIGIN
for fall in 'leer|$ORIGIN:::|""|' 'relativ|$ORIGIN:lib|"lib"|' 'punkt|.|"."|' \
    'daneben|$ORIGIN:$ORIGIN/../lib/x/ventrel|"$ORIGIN/../lib/x/ventrel"|' \
    'anderes|$ORIGIN:$ORIGIN/../lib/x/ventrel|"$ORIGIN/../lib/x/ventrel"|$ORIGIN/../lib/y/ventrel' \
    'absolut|$ORIGIN:/tmp/bau|"/tmp/bau"|/bau/ordner' 'klammern|${ORIGIN}|"${ORIGIN}"|'; do
    IFS='|' read -r name pfad eintrag zusatz <<<"$fall"
    bauen "$name" "$pfad"
    argumente=()
    [ -z "$zusatz" ] || argumente=(--erlaubt "$zusatz")
    if ausgabe=$("$pruefung" "${argumente[@]}" "$ort/$name"); then
        echo "the search path [$pfad] passed the check"
        exit 1
    fi
    grep -qF "has the entry $eintrag" <<<"$ausgabe" || { echo "no entry $eintrag named: $ausgabe"; exit 1; }
done
echo "the check finds every entry not allowed"
