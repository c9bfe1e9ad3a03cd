#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet needs Qt Gui to write a PDF, and nothing of the widgets or of printing.
set -u
needed=$(readelf -d "$1" | grep NEEDED) || { echo "readelf found no libraries in $1"; exit 1; }
if ! echo "$needed" | grep -q 'libQt6Gui'; then
    echo "no libQt6Gui among:"; echo "$needed"; exit 1
fi
if echo "$needed" | grep -E 'libQt6(Widgets|PrintSupport)'; then
    exit 1
fi
