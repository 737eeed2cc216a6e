#!/usr/bin/env bash
# Every program of the build that loads the program's library (libventrel.so) has the core's code
# from there alone: none defines the test record TestDaten itself. A program with a copy of its
# own would read and write another record than the screens it shows.
# Usage: eine_kopie.sh <build directory>
set -euo pipefail
geprueft=0
fehler=0
while IFS= read -r -d '' datei; do
    [ "$(head -c 4 "$datei" | od -An -c | tr -d ' \n')" = '177ELF' ] || continue
    readelf -d "$datei" | grep -q '(NEEDED).*\[libventrel\.so\]' || continue
    geprueft=$((geprueft + 1))
    if nm --defined-only "$datei" | awk '$3 == "TestDaten" {f = 1} END {exit !f}'; then
        echo "$datei: has a copy of the core of its own beside libventrel.so"
        fehler=1
    fi
done < <(find "$1" -name CMakeFiles -prune -o -type f -perm -u+x -print0)
[ "$geprueft" -gt 0 ] || { echo "no program that loads libventrel.so found in $1"; exit 1; }
[ "$fehler" -eq 0 ] || exit 1
echo "$geprueft programs take the core from libventrel.so alone"
