#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of kalemtas-sheet writing a class set to one PDF: 30 full-page (A4)
# column sheets and their 30 answer key pages, each page with its sheet code, beside the bare
# Qt program writing 60 pages, in the same run. Also the same set with --kodsuz, so that the
# code's own cost shows. Prints the medians, the pages each PDF holds and the ratios (the aim:
# at most 1.5).
set -euo pipefail
build=$1
runs=${CLASS_SET_RUNS:-11}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

set=("$build/src/cli/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama"
    --cevap 3 --ogretmen "Ayşe Öz" --sheets 30 --anahtar --format pdf)
"${set[@]}" --output "$out/warm.pdf" >/dev/null 2>&1 # warm the file and font caches
coded=$(median_ms "${set[@]}" --output "$out/coded.pdf")
bare_set=$(median_ms "${set[@]}" --kodsuz --output "$out/uncoded.pdf")
bare=$(median_ms "$build/bench/bare-pdf" "$out/bare.pdf" 60)
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
codes=$(pdftotext "$out/coded.pdf" - 2>/dev/null | grep -c "Kâğıt kodu:" || true)
echo "kalemtas-sheet, class set of 30 sheets + 30 keys: $coded ms (median of $runs; $(pages "$out/coded.pdf") pages, $codes with their code)"
echo "the same set with --kodsuz:                        $bare_set ms (median of $runs; $(pages "$out/uncoded.pdf") pages)"
echo "bare Qt program, 60-page PDF:                      $bare ms (median of $runs; $(pages "$out/bare.pdf") pages)"
awk -v k="$coded" -v b="$bare" 'BEGIN {printf "ratio, class set of 30 with codes: %.2f (aim: at most 1.5)\n", k / b}'
awk -v k="$coded" -v u="$bare_set" 'BEGIN {printf "the codes cost: %.2f of the set without them\n", k / u}'
