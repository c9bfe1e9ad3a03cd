#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of a PDF page of each kind, with and without its answer keys, against the floor:
# a bare Qt program (bare-pages) painting the same texts and rules in the plain way, one
# drawText or fillRect each (page-drawing writes them out from the same command), in the same
# run. A page's cost is the time that N sheets take over one sheet, for each page more, so
# that starting either program counts for neither. Also the PDF's bytes per page, the clips
# a page writes, and the texts and rules a page draws, and the floor's where they differ:
# they must be the same for the floor to be a fair one (ribbons and fraction shapes, whose
# bars count among the filled rectangles, are left out of the floor). The aims: column
# sheets with keys (1,000 sheets) at most 1.1x the floor; every kind at most 1.25x.
# PAGES_MEASURE=instructions counts instructions under callgrind in place of wall time: they
# do not drift with the machine's load, but take long, so the sheets default to 21 there.
set -euo pipefail
build=$1
runs=${PAGES_RUNS:-5}
measure_by=${PAGES_MEASURE:-time}
if [ "$measure_by" = instructions ]; then
    runs=1
    sheets=${PAGES_SHEETS:-21}
    column_sheets=${PAGES_COLUMN_SHEETS:-21}
    unit="M instructions"
else
    sheets=${PAGES_SHEETS:-200}
    column_sheets=${PAGES_COLUMN_SHEETS:-1000}
    unit=ms
fi
here=$(dirname "$0")
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$here/median.bash"

# cost PROGRAM ARGS...: the median wall time in ms, or the instructions in millions.
cost() {
    if [ "$measure_by" = instructions ]; then
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            awk '/Collected/ {printf "%.3f", $4 / 1e6}'
    else
        median_ms "$@"
    fi
}

kalemtas=$build/src/cli/kalemtas-sheet
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

# measure NAME SHEETS ARGS...: one line for the kind, with and without keys.
measure() {
    local name=$1 many=$2
    shift 2
    local keys
    for keys in "" --anahtar; do
        local args=("$@" --seed 1 --format pdf $keys)
        "$kalemtas" "${args[@]}" --sheets 1 --output "$out/warm.pdf" >/dev/null 2>&1
        local one_ms many_ms one_pages many_pages bytes
        one_ms=$(cost "$kalemtas" "${args[@]}" --sheets 1 --output "$out/one.pdf")
        many_ms=$(cost "$kalemtas" "${args[@]}" --sheets "$many" --output "$out/many.pdf")
        one_pages=$(pages "$out/one.pdf")
        many_pages=$(pages "$out/many.pdf")
        bytes=$(stat -c %s "$out/many.pdf")
        "$build/bench/page-drawing" "$out/one.txt" "${args[@]}" --sheets 1 --output x.pdf
        "$build/bench/page-drawing" "$out/many.txt" "${args[@]}" --sheets "$many" --output x.pdf
        local bare_one bare_many
        bare_one=$(cost "$build/bench/bare-pages" "$out/one.txt" "$out/bare.pdf")
        bare_many=$(cost "$build/bench/bare-pages" "$out/many.txt" "$out/bare.pdf")
        local drawn floor_drawn
        drawn=$(python3 "$here/pdf-ops.py" "$out/many.pdf")
        floor_drawn=$(python3 "$here/pdf-ops.py" "$out/bare.pdf")
        awk -v name="$name${keys:+ with keys}" -v n="$many" -v k1="$one_ms" -v kn="$many_ms" \
            -v p1="$one_pages" -v pn="$many_pages" -v b1="$bare_one" -v bn="$bare_many" \
            -v bytes="$bytes" -v unit="$unit" -v drawn="$drawn" -v floor_drawn="$floor_drawn" 'BEGIN {
            kalemtas = (kn - k1) / (pn - p1); floor = (bn - b1) / (pn - p1)
            split(drawn, d, " "); split(floor_drawn, f, " ")
            same = (d[1] == f[1] && d[2] == f[2]) ? "" : sprintf(" (the floor: %d and %d)", f[1], f[2])
            printf "%-34s %4d sheets, %5d pages: %.3f %s a page, floor %.3f, ratio %.2f; %d bytes a page; %d texts, %d rules, %.1f clips a page%s\n",
                name ":", n, pn, kalemtas, unit, floor, kalemtas / floor, bytes / pn, d[1], d[2], d[3], same
        }'
    done
}

measure "A4 columns" "$column_sheets" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" \
    --cevap 3 --ogretmen "Ayşe Öz"
measure "A5 columns" "$sheets" yarim-sayfa --islem Çıkarma --ozellik "Onluk bozarak çıkarma" \
    --cevap 4
measure "A4 long division" "$sheets" tam-sayfa --islem Bölme \
    --ozellik "İleri seviye bölme (3-4-5. sınıf)" --cevap 6 --cevap 4 --cevap evet
measure "side by side" "$sheets" yan-yana --tur 101 --sayi 60 --liste1 2
measure "fractions" "$sheets" kesirler --islem Toplama --tam-basit "Tam Sayılı Kesir" \
    --payda "Paydaları Farklı"
measure "fraction exercises" "$sheets" kesir-alistirmalari --islem "Karışık Alıştırmalar" \
    --tam-basit Karışık
measure "numbers" "$sheets" sayi-alistirmalari --islem "Sayı Okuma" --basamak 9
echo "(aims: column sheets with keys at most 1.1; every kind at most 1.25)"
