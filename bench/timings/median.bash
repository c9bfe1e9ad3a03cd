# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the timing scripts (not run by bench/run, which runs only *.sh).

# Median wall time in milliseconds of $runs runs of the given program.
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
