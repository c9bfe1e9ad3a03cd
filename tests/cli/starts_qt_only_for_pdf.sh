#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet starts Qt only to write a PDF: with a Qt platform that does not exist, JSON
# and text sheets are still written, and only the PDF fails.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=no-such-platform

for format in json text; do
    if ! "$sheet" yan-yana --tur 101 --sayi 3 --liste1 2 --seed 1 --format "$format" \
        >"$work/out" 2>"$work/err" || [ ! -s "$work/out" ] || [ -s "$work/err" ]; then
        echo "$format sheet without Qt failed:"; cat "$work/err"; exit 1
    fi
done

if "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed 1 --format pdf \
    --output "$work/sheet.pdf" >/dev/null 2>&1; then
    echo "a PDF was written without starting Qt's platform"; exit 1
fi
