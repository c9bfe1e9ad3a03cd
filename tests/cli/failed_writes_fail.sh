#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet never reports as written what was not: standard output that is full, closed,
# or past a size limit gives exit status 1 and one "kalemtas-sheet: " line naming standard
# output and the reason; when part of the output got out before the failure, the line says
# that it cannot be taken back.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_failure WHAT TEXT: the last run exited 1 with one line on standard error that holds
# TEXT.
expect_failure() {
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -q "^kalemtas-sheet: .*$2" "$work/err"; then
        echo "$1: status $status, standard error:"; cat "$work/err"; exit 1
    fi
}

# to_full ARGS...: the run with its standard output on a full device.
to_full() {
    "$sheet" "$@" >/dev/full 2>"$work/err"
    status=$?
    expect_failure "$* > /dev/full" "standart çıktıya yazılamadı: diskte yeterli boş yer yok\.$"
}

to_full tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 --sheets 3
to_full yan-yana --tur 101 --sayi 5 --liste1 2 --format text
to_full kesirler --islem Toplama --tam-basit "Basit Kesir" --payda "Paydaları Eşit" \
    --format pdf --output -
to_full sayi-alistirmalari --islem Sıralama --format json --output /dev/stdout
to_full --help

# A closed standard output.
"$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 >&- 2>"$work/err"
status=$?
expect_failure "closed standard output" "standart çıktıya yazılamadı: çıktı kapalı\.$"

# A redirection to a file that fills up part-way (a file size limit stands for a full disk):
# what got out stays, and the message says so.
(
    ulimit -f 64
    trap '' XFSZ
    exec "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 \
        --sheets 100 >"$work/part.json" 2>"$work/err"
)
status=$?
expect_failure "a redirection that fills up" "aşıyor\. Yazılmış olan kısım geri alınamaz\.$"
