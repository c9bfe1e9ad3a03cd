#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet links no Qt at all; its PDF module needs Qt Gui to write a PDF, and nothing of
# the widgets or of printing.
set -u
program="$1"
module="$2"
needed=$(readelf -d "$program" | grep NEEDED) || { echo "readelf found no libraries in $program"; exit 1; }
if echo "$needed" | grep 'libQt6'; then
    echo "the program itself links Qt"; exit 1
fi
if ldd "$program" | grep 'libQt6'; then
    echo "the program loads Qt through another library"; exit 1
fi
needed=$(readelf -d "$module" | grep NEEDED) || { echo "readelf found no libraries in $module"; exit 1; }
if ! echo "$needed" | grep -q 'libQt6Gui'; then
    echo "no libQt6Gui among:"; echo "$needed"; exit 1
fi
if echo "$needed" | grep -E 'libQt6(Widgets|PrintSupport)'; then
    exit 1
fi
