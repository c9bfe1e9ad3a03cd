#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A run stopped part-way (Ctrl-C, SIGTERM, SIGHUP, kill -9) leaves the earlier file byte for
# byte and nothing beside it; one that meets the file size limit (SIGXFSZ) says so in one line
# with exit status 1 instead of being killed by it.
set -u
set -m # each run in a process group of its own, with Ctrl-C as a terminal would send it
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
echo earlier >"$work/out/sheet"

expect_nothing_left() {
    if [ "$(ls -A "$work/out")" != "sheet" ] || [ "$(cat "$work/out/sheet")" != "earlier" ]; then
        echo "$1: left behind:"; ls -lA "$work/out"; exit 1
    fi
}

for signal in INT TERM HUP KILL; do
    "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 --seed 1 \
        --sheets 999999 --output "$work/out/sheet" 2>/dev/null &
    pid=$!
    # Long enough to be writing: the bytes so far are well past the first buffer.
    sleep 0.5
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -lt 128 ]; then
        echo "SIG$signal: the run was not stopped (status $status)"; exit 1
    fi
    expect_nothing_left "SIG$signal"
done

(
    ulimit -f 1024
    exec "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --cevap 3 --seed 1 \
        --sheets 999999 --output "$work/out/sheet" 2>"$work/err"
)
status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
    ! grep -q "dosya izin verilen en büyük boyu aşıyor\.$" "$work/err"; then
    echo "file size limit: status $status, standard error:"; cat "$work/err"; exit 1
fi
expect_nothing_left "the file size limit"
