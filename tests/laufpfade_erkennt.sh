#!/usr/bin/env bash
# The check of library search paths finds what it is there for: a library whose RUNPATH holds an
# empty entry, and one with a relative entry, fail it with that entry named; a library with $ORIGIN
# and an absolute path passes. Usage: laufpfade_erkennt.sh <scripts/laufpfade> <C++ compiler>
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

bauen gut '$ORIGIN:$ORIGIN/../lib:/usr/lib'
"$pruefung" "$ort/gut" >/dev/null || { echo "a sound search path failed the check"; exit 1; }

for fall in 'leer|$ORIGIN:::|""' 'relativ|$ORIGIN:lib|"lib"' 'punkt|.|"."'; do
    IFS='|' read -r name pfad eintrag <<<"$fall"
    bauen "$name" "$pfad"
    if ausgabe=$("$pruefung" "$ort/$name"); then
        echo "the search path [$pfad] passed the check"
        exit 1
    fi
    grep -qF "has the entry $eintrag" <<<"$ausgabe" || { echo "no entry $eintrag named: $ausgabe"; exit 1; }
done
echo "the check finds empty and relative entries"
