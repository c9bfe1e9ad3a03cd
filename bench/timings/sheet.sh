#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of kalemtas-sheet writing full-page (A4) column sheets to PDF: one
# sheet, and --sheets 100 (a different sheet for every pupil, one PDF), beside a bare Qt
# program that only starts and writes a one-page PDF, in the same run. Prints the median
# of several runs of each and the ratios to the baseline (the aims: one sheet within 2x
# the baseline and under 50 ms; 100 sheets under 0.4 s).
set -euo pipefail
build=$1
runs=${SHEET_RUNS:-21}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

sheet=("$build/src/cli/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama"
    --cevap 3 --ogretmen "Ayşe Öz" --format pdf)
"${sheet[@]}" --output "$out/warm.pdf" >/dev/null 2>&1 # warm the file and font caches
one=$(median_ms "${sheet[@]}" --output "$out/one.pdf")
hundred=$(median_ms "${sheet[@]}" --sheets 100 --output "$out/hundred.pdf")
bare=$(median_ms "$build/bench/bare-pdf" "$out/bare.pdf")
echo "kalemtas-sheet, one A4 sheet to PDF:      $one ms (median of $runs; aim: under 50 ms)"
echo "kalemtas-sheet, --sheets 100 to one PDF:  $hundred ms (median of $runs; aim: under 400 ms)"
echo "bare Qt program, one-page PDF:            $bare ms (median of $runs)"
awk -v o="$one" -v h="$hundred" -v b="$bare" 'BEGIN {
    printf "ratio, one sheet: %.2f (aim: at most 2)\n", o / b
    printf "ratio, 100 sheets: %.2f\n", h / b
}'
