#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check stops the configuration of a target that includes a header of a target it
# does not link, naming the file, the include and the missing link; with the link it passes,
# unless the two folders are to include nothing of each other.
set -u
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$source_dir/tests/cmake/arrows"

if cmake -S "$project" -B "$work/unlinked" -DKALEMTAS_SOURCE_DIR="$source_dir" \
    >"$work/out" 2>&1; then
    echo "an include of a target that is not linked passed the check"; exit 1
fi
if ! grep -q 'src/a/A.cpp: a includes "b/B.h" of b but does not link b' "$work/out"; then
    echo "the message does not name the file, the include and the link:"; cat "$work/out"; exit 1
fi
if ! cmake -S "$project" -B "$work/linked" -DKALEMTAS_SOURCE_DIR="$source_dir" -DLINK_B=ON \
    >"$work/out" 2>&1; then
    echo "a linked include was refused:"; cat "$work/out"; exit 1
fi
if cmake -S "$project" -B "$work/separate" -DKALEMTAS_SOURCE_DIR="$source_dir" -DLINK_B=ON \
    -DSEPARATE=ON >"$work/out" 2>&1; then
    echo "an include between separate folders passed the check"; exit 1
fi
if ! grep -q 'src/a/A.cpp: "b/B.h": a and b include nothing of each other' "$work/out"; then
    echo "the message does not name the file, the include and the folders:"; cat "$work/out"
    exit 1
fi
