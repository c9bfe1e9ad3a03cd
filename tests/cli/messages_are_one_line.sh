#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet, run as a teacher's session may run it (no runtime folder, no display): a
# refused option, a missing window and a failed preparation each give exactly one line on
# standard error, after the command's name, and a PDF sheet is written with nothing on
# standard error.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_one_line STATUS ARGS...: the run exits with STATUS and writes nothing to standard
# output and one "kalemtas-sheet: " line to standard error.
expect_one_line() {
    expected=$1
    shift
    env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM "$sheet" "$@" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" -ne "$expected" ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        [ -s "$work/out" ] || ! grep -q '^kalemtas-sheet: ' "$work/err"; then
        echo "$*: status $status, standard error:"; cat "$work/err"; exit 1
    fi
}

expect_one_line 2 kesirler --islem Yok
expect_one_line 2
expect_one_line 1 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap abc
expect_one_line 1 sayi-alistirmalari --islem "Sayı Yuvarlama" --basamak 1 --format pdf \
    --output "$work/none.pdf"
# Texts from outside: a line feed or a long answer is shown escaped and cut, on one line; a
# name or date that is not UTF-8 is refused before anything is prepared.
expect_one_line 1 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap "$(printf '3\nx')"
expect_one_line 1 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" \
    --cevap "$(head -c 100000 /dev/zero | tr '\0' 7)x"
expect_one_line 2 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed "$(printf '1\n2')"
expect_one_line 2 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" \
    --ogretmen "$(printf 'Ay\376e')"
expect_one_line 2 tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --tarih "$(printf '\300\200')"
if [ "$(wc -c <"$work/err")" -gt 200 ]; then
    echo "a refused text is echoed whole:"; cat "$work/err"; exit 1
fi

env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM "$sheet" kesirler --islem Toplama \
    --tam-basit "Basit Kesir" --payda "Paydaları Eşit" --seed 1 --format pdf \
    --output "$work/sheet.pdf" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/err" ] || [ ! -s "$work/sheet.pdf" ]; then
    echo "pdf sheet: status $status, standard error:"; cat "$work/err"; exit 1
fi
