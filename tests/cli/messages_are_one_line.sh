#!/bin/sh
# kalemtas-sheet, run as a teacher's session may run it (no runtime folder, no display): a
# refused option gives exit status 2 and exactly one line on standard error, and a PDF sheet
# is written with nothing on standard error.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM "$sheet" kesirler --islem Yok \
    >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || [ -s "$work/out" ]; then
    echo "refused option: status $status, standard error:"; cat "$work/err"; exit 1
fi

env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM "$sheet" kesirler --islem Toplama \
    --tam-basit "Basit Kesir" --payda "Paydaları Eşit" --seed 1 --format pdf \
    --output "$work/sheet.pdf" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/err" ] || [ ! -s "$work/sheet.pdf" ]; then
    echo "pdf sheet: status $status, standard error:"; cat "$work/err"; exit 1
fi
