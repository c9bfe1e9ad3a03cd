#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of kalemtas-sheet writing 100 full-page (A4) column sheets and their 100
# answer key pages (--anahtar) to one PDF, beside the bare Qt program writing 200 pages, in
# the same run. Prints the median of several runs of each, the pages each PDF holds (while a
# sheet gives no key pages yet, its key part is empty, and the line says so) and the ratio
# (the aim: at most 1.5).
set -euo pipefail
build=$1
runs=${KEY_RUNS:-11}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

sheet=("$build/src/cli/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama"
    --cevap 3 --ogretmen "Ayşe Öz" --sheets 100 --anahtar --format pdf)
"${sheet[@]}" --output "$out/warm.pdf" >/dev/null 2>&1 # warm the file and font caches
keyed=$(median_ms "${sheet[@]}" --output "$out/keyed.pdf")
bare=$(median_ms "$build/bench/bare-pdf" "$out/bare.pdf" 200)
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
echo "kalemtas-sheet, 100 sheets + keys to one PDF: $keyed ms (median of $runs; $(pages "$out/keyed.pdf") pages)"
echo "bare Qt program, 200-page PDF:                $bare ms (median of $runs; $(pages "$out/bare.pdf") pages)"
awk -v k="$keyed" -v b="$bare" 'BEGIN {printf "ratio, 100 sheets and their keys: %.2f (aim: at most 1.5)\n", k / b}'
