#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first "Bak" of a run: the time from the click to the first page painted in the preview
# (fonts not yet resolved), for the heaviest sheet of each window, each in a fresh process,
# beside a bare Qt program that shows one window with one page-sized image, start to first
# paint, in the same run. Prints the medians and the ratios (the aims: under 100 ms and
# within 3x the bare window). bench_preview gives the same time for every later "Bak".
set -euo pipefail
build=$1
runs=${PREVIEW_RUNS:-11}
export QT_QPA_PLATFORM=offscreen

source "$(dirname "$0")/median.bash"

# The median of the times that $runs runs of the program print.
median_printed() {
    for ((i = 0; i < runs; i++)); do
        "$@" 2>/dev/null
    done | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)]}'
}

"$build/bench/bare-image-window" >/dev/null 2>&1 # warm the file cache for both
bare=$(median_ms "$build/bench/bare-image-window")
echo "bare Qt window with one image, start to first paint: $bare ms (median of $runs)"
for sheet in "A4 columns" "A5 columns" "A5 division" "fractions" "fraction exercises" "numbers"; do
    first=$(median_printed "$build/bench/preview-first-paint" "$sheet")
    awk -v s="$sheet" -v f="$first" -v b="$bare" 'BEGIN {
        printf "first Bak to page painted, %-18s %5.1f ms, ratio %.2f (aims: under 100 ms, at most 3)\n", s ":", f, f / b
    }'
done
