#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time and peak memory of kalemtas-sheet writing one full-page (A4) column
# sheet as JSON and one side-by-side sheet as text, which load no part of Qt, beside a plain
# C++ program that writes one line (their floor), in the same run: each starts in turn with
# the floor, so that the machine's load falls on both alike. Also the same column sheet as
# PDF. Prints the medians, the peaks and the ratios to the floor (the aim: peaks under 12 MB).
set -euo pipefail
build=$1
runs=${JSON_RUNS:-101}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

plain=("$build/bench/bare-program")
kalemtas=$build/src/cli/kalemtas-sheet
json=("$kalemtas" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed 1 --format json)
text=("$kalemtas" yan-yana --tur 101 --sayi 60 --liste1 2 --seed 1 --format text --output -)
pdf=("$kalemtas" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed 1 --format pdf
    --output "$out/sheet.pdf")
"${json[@]}" >/dev/null 2>&1 # warm the file cache
"${plain[@]}" >/dev/null 2>&1
read -r json_ms plain_ms < <(paired_median_ms json plain)
read -r text_ms plain_text_ms < <(paired_median_ms text plain)
pdf_ms=$(median_ms "${pdf[@]}")
plain_kib=$(peak_kib "$build" "${plain[@]}")
json_kib=$(peak_kib "$build" "${json[@]}")
text_kib=$(peak_kib "$build" "${text[@]}")
pdf_kib=$(peak_kib "$build" "${pdf[@]}")
echo "kalemtas-sheet, one A4 sheet as JSON:      $json_ms ms (median of $runs), peak $json_kib KiB"
echo "plain C++ program, one line:               $plain_ms ms (median of $runs), peak $plain_kib KiB"
echo "kalemtas-sheet, one side-by-side as text:  $text_ms ms (median of $runs; its plain program: $plain_text_ms ms), peak $text_kib KiB"
echo "kalemtas-sheet, the A4 sheet as PDF:       $pdf_ms ms (median of $runs), peak $pdf_kib KiB"
awk -v j="$json_ms" -v p="$plain_ms" -v t="$text_ms" -v pt="$plain_text_ms" \
    -v jk="$json_kib" -v tk="$text_kib" -v pk="$plain_kib" 'BEGIN {
    printf "ratio, JSON start to a plain program: %.2f in time, %.2f in peak memory (%.1f MB; aim: under 12 MB)\n", j / p, jk / pk, jk / 1024
    printf "ratio, text start to a plain program: %.2f in time, %.2f in peak memory (%.1f MB; aim: under 12 MB)\n", t / pt, tk / pk, tk / 1024
}'
