#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by pages.sh (bench/run runs only the *.sh): the texts (BT), rules (filled rectangles)
# and clips that a PDF's pages draw, on average, read from their content streams.
import re
import sys
import zlib

data = open(sys.argv[1], "rb").read()
pages = texts = rules = clips = 0
for stream in re.finditer(rb"stream\r?\n(.*?)endstream", data, re.S):
    try:
        content = zlib.decompress(stream.group(1))
    except zlib.error:
        continue
    # A page's content starts by placing the page; fonts and images do not.
    if b" cm" not in content[:300]:
        continue
    pages += 1
    texts += len(re.findall(rb"\bBT\b", content))
    rules += len(re.findall(rb" re\s+f\b", content))
    clips += len(re.findall(rb"\bW\*? n\b", content))
pages = max(pages, 1)
print(f"{texts / pages:.0f} {rules / pages:.0f} {clips / pages:.1f}")
