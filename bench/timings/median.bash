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

# paired_median_ms FIRST SECOND: runs the commands held in the arrays named FIRST and SECOND
# in turn, $runs times each, so that a change in the machine's load falls on both alike, and
# prints the median wall time of each in milliseconds, "first second". The shell reads the
# clock itself ($EPOCHREALTIME, digits only whatever the locale's decimal mark), so no
# process started for the clock counts in either time.
paired_median_ms() {
    local -n first_command=$1 second_command=$2
    local first=() second=() start end
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME//[!0-9]/}
        "${first_command[@]}" >/dev/null 2>&1
        end=${EPOCHREALTIME//[!0-9]/}
        first+=($((end - start)))
        start=${EPOCHREALTIME//[!0-9]/}
        "${second_command[@]}" >/dev/null 2>&1
        end=${EPOCHREALTIME//[!0-9]/}
        second+=($((end - start)))
    done
    echo "$(median_us_as_ms "${first[@]}") $(median_us_as_ms "${second[@]}")"
}

# The median of the given microseconds, in milliseconds with one decimal.
median_us_as_ms() {
    printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}

# peak_kib BUILD COMMAND...: the largest resident set of one run of the command, in KiB,
# measured by the build's peak-memory, which is smaller than any program it measures.
peak_kib() {
    local build=$1
    shift
    "$build/bench/peak-memory" "$@"
}
