#!/usr/bin/env bash
# Start-up time of kalemtas until the launcher is shown (offscreen), beside a bare Qt window
# shown the same way, in the same run. Prints the median of several starts of each and their
# ratio (the aim: within 2x the bare window).
set -euo pipefail
build=$1
runs=${STARTUP_RUNS:-21}
export QT_QPA_PLATFORM=offscreen KALEMTAS_QUIT_AFTER_SHOW=1

# Median wall time in milliseconds of $runs starts of the given program.
median_ms() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}

"$build/src/app/kalemtas" >/dev/null 2>&1 # warm the file cache for both
kalemtas=$(median_ms "$build/src/app/kalemtas")
bare=$(median_ms "$build/bench/bare-window")
echo "kalemtas, start to launcher shown: $kalemtas ms (median of $runs)"
echo "bare Qt window, start to shown:    $bare ms (median of $runs)"
awk -v k="$kalemtas" -v b="$bare" 'BEGIN {printf "ratio: %.2f (aim: at most 2)\n", k / b}'
