#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of kalemtas-sheet writing one full-page (A4) column sheet as JSON, which
# loads no part of Qt, beside a plain C++ program that writes one line (its floor) and the
# same sheet as PDF, in the same run. Prints the median of several runs of each and the ratio
# of the JSON start to the floor.
set -euo pipefail
build=$1
runs=${JSON_RUNS:-101}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

sheet=("$build/src/cli/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama"
    --seed 1)
"${sheet[@]}" --format json >/dev/null 2>&1 # warm the file cache
json=$(median_ms "${sheet[@]}" --format json)
plain=$(median_ms "$build/bench/bare-program")
pdf=$(median_ms "${sheet[@]}" --format pdf --output "$out/sheet.pdf")
echo "kalemtas-sheet, one A4 sheet as JSON:  $json ms (median of $runs)"
echo "plain C++ program, one line:           $plain ms (median of $runs)"
echo "kalemtas-sheet, the same sheet as PDF: $pdf ms (median of $runs)"
awk -v j="$json" -v p="$plain" 'BEGIN {printf "ratio, JSON start to a plain program: %.2f\n", j / p}'
