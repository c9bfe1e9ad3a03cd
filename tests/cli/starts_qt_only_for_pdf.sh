#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalemtas-sheet loads Qt only to write a PDF: JSON and text sheets are written with no Qt
# library in the process (the dynamic loader lists every object it loads), and with a Qt
# platform that does not exist only the PDF fails. A PDF module that is missing, broken or
# of another program is one line and exit status 1, leaving nothing behind.
set -u
sheet="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=no-such-platform

for format in json text; do
    if ! LD_DEBUG=files "$sheet" yan-yana --tur 101 --sayi 3 --liste1 2 --seed 1 \
        --format "$format" >"$work/out" 2>"$work/err" || [ ! -s "$work/out" ]; then
        echo "$format sheet without Qt failed:"; cat "$work/err"; exit 1
    fi
    if grep -v "^ *[0-9]*:" "$work/err"; then
        echo "$format sheet wrote messages"; exit 1
    fi
    if grep "file=.*libQt6" "$work/err"; then
        echo "$format sheet loaded Qt"; exit 1
    fi
done

if "$sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed 1 --format pdf \
    --output "$work/sheet.pdf" >/dev/null 2>&1; then
    echo "a PDF was written without starting Qt's platform"; exit 1
fi
unset QT_QPA_PLATFORM

# pdf_fails WHAT TEXT: a copy of the program beside the module as WHAT leaves it fails one PDF
# with one line holding TEXT, and writes nothing.
pdf_fails() {
    status=0
    "$work/copy/kalemtas-sheet" tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" --seed 1 \
        --format pdf --output "$work/copy/sheet.pdf" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -q "^kalemtas-sheet: \"$work/copy/sheet.pdf\" dosyası yazılamadı: PDF bölümü yüklenemedi: .*$2" "$work/err"; then
        echo "$1: status $status, standard error:"; cat "$work/err"; exit 1
    fi
    if [ -s "$work/out" ] || [ -e "$work/copy/sheet.pdf" ] || [ "$(ls "$work/copy" | wc -l)" -gt 2 ]; then
        echo "$1: left behind:"; ls -l "$work/copy"; exit 1
    fi
}

mkdir "$work/copy"
cp "$sheet" "$work/copy/kalemtas-sheet"
pdf_fails "no module" "kalemtas-sheet-pdf.so yok"
echo "not a shared object" >"$work/copy/kalemtas-sheet-pdf.so"
pdf_fails "a broken module" "kalemtas-sheet-pdf.so"
for library in /lib/x86_64-linux-gnu/libz.so.1 /usr/lib/x86_64-linux-gnu/libz.so.1 /lib64/libz.so.1; do
    [ -e "$library" ] && cp "$library" "$work/copy/kalemtas-sheet-pdf.so" && break
done
pdf_fails "another library" "Kalemtas'ın PDF bölümü değil"
