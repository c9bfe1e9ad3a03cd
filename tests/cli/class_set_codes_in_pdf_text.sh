#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A class set written by kalemtas-sheet: N sheets, then their N keys, and pdftotext finds on
# page k and on page N + k the code that sheet k's JSON object carries; --kod with a junk
# code writes no file; --kodsuz leaves no code in the PDF's text.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

set -- sayi-alistirmalari --islem "Sayı Okuma" --basamak 6 --seed 12 --sheets 3
"$sheet" "$@" >"$work/sheets.json" || fail "the JSON run failed"
"$sheet" "$@" --anahtar --format pdf --output "$work/set.pdf" || fail "the PDF run failed"
pages=$(pdfinfo "$work/set.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 6 ] || fail "the class set has $pages pages, not 6"
# Sheet k shows its pupil's code; key k the key code of the same sheet, which --kod opens
# with its key, printing the sheet with the same pupil's code.
k=1
for code in $(sed 's/.*"code":"\([^"]*\)".*/\1/' "$work/sheets.json"); do
    pdftotext -f $k -l $k "$work/set.pdf" - | grep -q "Kâğıt kodu: $code" ||
        fail "page $k does not show sheet $k's code $code"
    key=$(pdftotext -f $((k + 3)) -l $((k + 3)) "$work/set.pdf" - |
        sed -n 's/.*Kâğıt kodu: \([2-9A-Z]\{4\}\(-[2-9A-Z]\{4\}\)\{5\}\).*/\1/p' | head -n 1)
    [ -n "$key" ] || fail "page $((k + 3)) shows no code"
    [ "$key" != "$code" ] || fail "page $((k + 3)) shows the pupil's code"
    "$sheet" --kod "$key" --anahtar | grep -q "\"code\":\"$code\"" ||
        fail "the key code of page $((k + 3)) does not open sheet $k"
    k=$((k + 1))
done
[ $k = 4 ] || fail "the JSON has $((k - 1)) codes, not 3"

"$sheet" --kod "$code" --format pdf --output "$work/again.pdf" || fail "--kod failed"
pdftotext "$work/again.pdf" - | grep -q "Kâğıt kodu: $code" || fail "--kod lost the code"

"$sheet" --kod "${code%?}" --format pdf --output "$work/junk.pdf" 2>/dev/null
[ $? = 2 ] || fail "a junk code did not exit with status 2"
[ ! -e "$work/junk.pdf" ] || fail "a junk code wrote a file"

"$sheet" "$@" --kodsuz --anahtar --format pdf --output "$work/bare.pdf" || fail "--kodsuz failed"
! pdftotext "$work/bare.pdf" - | grep -q "Kâğıt kodu" || fail "--kodsuz printed a code"
exit 0
