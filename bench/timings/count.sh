#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of kalemtas-sheet writing one side-by-side sheet of ever more lines, as text and
# as JSON with its key lines, beside the same for ten lines. The lines are written as they are
# drawn, so the peak stays flat in --sayi (the aim: within 2 MB of the ten-line run). The
# peak is measured by bench/peak-memory: Python's own 14 MB, which a child started from it
# counts as its peak, would hide any growth below it.
set -euo pipefail
build=$1
counts=${COUNT_SIZES:-"10 100000 1000000 10000000"}

source "$(dirname "$0")/median.bash"

sheet=("$build/src/cli/kalemtas-sheet" yan-yana --tur 402 --liste1 3 --liste2 2 --seed 5
    --output /dev/null)
for format in text json; do
    base=""
    for count in $counts; do
        peak=$(peak_kib "$build" "${sheet[@]}" --sayi "$count" --format "$format" --anahtar)
        base=${base:-$peak}
        printf 'yan-yana --sayi %-9s --format %-4s --anahtar: peak %6d KiB (%+d KiB)\n' \
            "$count" "$format" "$peak" $((peak - base))
    done
done
