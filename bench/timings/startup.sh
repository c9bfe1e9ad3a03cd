#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of kalemtas until the launcher is shown (offscreen), beside a bare Qt window
# shown the same way, in the same run: the two start in turn, so that the machine's load
# falls on both alike. Prints the median of several starts of each and their ratio (the aim:
# within 1.25x the bare window).
set -euo pipefail
build=$1
runs=${STARTUP_RUNS:-21}
export QT_QPA_PLATFORM=offscreen KALEMTAS_QUIT_AFTER_SHOW=1

source "$(dirname "$0")/median.bash"

launcher=("$build/src/app/kalemtas")
bare_window=("$build/bench/bare-window")
"${launcher[@]}" >/dev/null 2>&1 # warm the file cache for both
"${bare_window[@]}" >/dev/null 2>&1
read -r kalemtas bare < <(paired_median_ms launcher bare_window)
echo "kalemtas, start to launcher shown: $kalemtas ms (median of $runs)"
echo "bare Qt window, start to shown:    $bare ms (median of $runs)"
awk -v k="$kalemtas" -v b="$bare" 'BEGIN {printf "ratio, launcher start to a bare window: %.2f (aim: at most 1.25)\n", k / b}'
