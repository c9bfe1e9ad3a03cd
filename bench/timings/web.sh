#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page (BUILD/web, written by scripts/build-web): its own code compressed (the wasm,
# the scripts, the page and its styles; gzip -9, fonts and icons apart), then in headless
# chromium (web/page-timings.mjs) the first sheet on screen, the heaviest sheet of each kind
# prepared and previewed, and a class set of 30 sheets with their keys made into a PDF in the
# page beside kalemtas-sheet writing the same PDF in the same run.
set -euo pipefail
build=$1
web="$build/web"
runs=${WEB_RUNS:-7}
export WEB_RUNS=$runs
if [ ! -f "$web/kalemtas.wasm" ] || [ ! -d "$(dirname "$0")/../../tests/web/node_modules" ]; then
    echo "the web page is not built (scripts/build-web $build, scripts/install-web-deps): skipped"
    exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

source "$(dirname "$0")/median.bash"

gzipped() {
    local total=0 file
    for file in "$@"; do
        total=$((total + $(gzip -9c "$file" | wc -c)))
    done
    echo "$total"
}
shopt -s nullglob
code=("$web"/*.wasm "$web"/*.js "$web"/*.html "$web"/*.css "$web"/*.webmanifest)
wasm=$(gzipped "$web"/*.wasm)
scripts=$(gzipped "$web"/*.js)
total=$(gzipped "${code[@]}")
fonts=$(gzipped "$web"/fonts/*.ttf)
echo "the page's own code, gzip -9: $total bytes (wasm $wasm, scripts $scripts; aim: at most 1000000; fonts apart: $fonts)"

set=("$build/src/cli/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama"
    --cevap 3 --ogretmen "Ayşe Öz" --sheets 30 --anahtar --tarih 01/02/2026 --seed 1
    --format pdf)
export QT_QPA_PLATFORM=offscreen
"${set[@]}" --output "$out/warm.pdf" >/dev/null 2>&1 # warm the file and font caches
program=$(median_ms "${set[@]}" --output "$out/set.pdf")
node "$(dirname "$0")/../web/page-timings.mjs" "$web" "$program"
