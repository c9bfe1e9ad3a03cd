#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sheet written twice, each time by a process of its own, gives the same bytes when
# SOURCE_DATE_EPOCH is set: the embedded fonts come in the same order at every run, and the
# creation date is that time, not the clock's, whatever the local time zone.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000

write() {
    TZ="$1" "$sheet" kesirler --islem Toplama --tam-basit "Tam Sayılı Kesir" \
        --payda "Paydaları Farklı" --seed 9 --tarih 01/01/2025 --anahtar --format pdf \
        --output "$work/$2" || { echo "kalemtas-sheet failed"; exit 1; }
}

write UTC first.pdf
write UTC second.pdf
if ! cmp "$work/first.pdf" "$work/second.pdf"; then
    echo "two runs wrote different bytes"; exit 1
fi
if ! grep -aq '/CreationDate (D:20231114221320Z)' "$work/first.pdf"; then
    echo "the creation date is not SOURCE_DATE_EPOCH's:"; grep -a CreationDate "$work/first.pdf"
    exit 1
fi
write Europe/Istanbul zoned.pdf
if ! grep -aq '/CreationDate (D:20231114221320Z00'"'"'00'"'"')' "$work/zoned.pdf"; then
    echo "with a local offset, the creation date is not SOURCE_DATE_EPOCH's in UTC:"
    grep -a CreationDate "$work/zoned.pdf"; exit 1
fi
