#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A PDF run that meets an address-space limit anywhere (starting Qt, painting a page, ending
# the document) stops with exit status 1 and one line, leaving the earlier file as it was and
# no temporary file; under a limit high enough it writes the whole PDF. Never an abort.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
short=0

# check LIMIT ARGS...: one run under the limit (KiB), judged as above.
check() {
    limit=$1
    shift
    echo earlier >"$work/out/sheet"
    (
        ulimit -v "$limit"
        exec "$sheet" "$@" --format pdf --output "$work/out/sheet" 2>"$work/err"
    )
    status=$?
    if [ "$status" -eq 127 ] && grep -q "error while loading shared libraries" "$work/err"; then
        return # the system's loader, before the program runs
    fi
    if [ "$status" -eq 0 ] && [ -s "$work/err" ]; then
        status=-1
    fi
    if [ "$status" -eq 0 ]; then
        if [ "$(head -c 5 "$work/out/sheet")" != "%PDF-" ]; then
            echo "$limit KiB, $*: exit 0 without a PDF"; exit 1
        fi
    elif [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -q "^kalemtas-sheet: " "$work/err" || [ "$(cat "$work/out/sheet")" != "earlier" ]; then
        echo "$limit KiB, $*: status $status, standard error:"; cat "$work/err"; exit 1
    elif grep -q "bellek yetmedi\.$" "$work/err"; then
        short=$((short + 1))
    fi
    if [ "$(ls "$work/out")" != "sheet" ]; then
        echo "$limit KiB, $*: left behind:"; ls -l "$work/out"; exit 1
    fi
}

limit=20000
while [ "$limit" -le 140000 ]; do
    check "$limit" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 --seed 1 \
        --sheets 2 --anahtar
    check "$limit" sayi-alistirmalari --islem "Sayı Okuma" --seed 1
    limit=$((limit + ${STEP:-2000}))
done
if [ "$short" -eq 0 ]; then
    echo "no limit ran out of memory: the range no longer covers the PDF path"; exit 1
fi
