#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet streams its sheets into the output as they are made: under a memory limit far
# below what a million sheets would take whole, --sheets 999999 runs until its output meets a
# file size limit (standing for a full disk), then stops with exit status 1 and one line,
# leaving the earlier file byte for byte and no temporary file; a side-by-side count of a
# billion lines does the same.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
memory=400000 # KiB

# expect_one_line WHAT TEXT: the last run exited 1 with one line on standard error that holds
# TEXT, and the folder holds only the earlier file, as it was.
expect_one_line() {
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -q "^kalemtas-sheet: .*$2" "$work/err"; then
        echo "$1: status $status, standard error:"; cat "$work/err"; exit 1
    fi
    if [ "$(ls "$work/out")" != "sheet" ] || [ "$(cat "$work/out/sheet")" != "earlier" ]; then
        echo "$1: left behind:"; ls -l "$work/out"; exit 1
    fi
}

mkdir "$work/out"
echo earlier >"$work/out/sheet"

(
    ulimit -v $memory
    ulimit -f 8192
    trap '' XFSZ
    exec "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 --seed 1 \
        --sheets 999999 --output "$work/out/sheet" 2>"$work/err"
)
status=$?
expect_one_line "--sheets 999999 as JSON" "dosyası yazılamadı: dosya izin verilen en büyük boyu aşıyor\.$"

(
    ulimit -v $memory
    ulimit -f 1024
    trap '' XFSZ
    exec "$sheet" sayi-alistirmalari --islem "Sayı Okuma" --seed 1 --sheets 999999 \
        --format pdf --output "$work/out/sheet" 2>"$work/err"
)
status=$?
expect_one_line "--sheets 999999 as PDF" "dosyası yazılamadı: dosya izin verilen en büyük boyu aşıyor\.$"

# A side-by-side count of 999,999,999 lines (gigabytes of them) is streamed as it is drawn: it
# runs within the memory limit until the file size limit stops it.
for format in text json; do
    (
        ulimit -v $memory
        ulimit -f 8192
        trap '' XFSZ
        exec "$sheet" yan-yana --tur 101 --sayi 999999999 --liste1 2 --seed 1 --format $format \
            --anahtar --output "$work/out/sheet" 2>"$work/err"
    )
    status=$?
    expect_one_line "a count of 999999999 as $format" \
        "dosyası yazılamadı: dosya izin verilen en büyük boyu aşıyor\.$"
done
