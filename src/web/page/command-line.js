// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in the page: splits the typed line into words and shows what kalemtas.run
// gives for them, the bytes kalemtas-sheet writes for the same words.

// Words as a shell splits them: blanks between words, '…' and "…" keep blanks in a word, a
// backslash outside '…' keeps the next character as it is. Throws for an open quote.
function splitWords(line) {
    const words = [];
    let word = null;
    let quote = null;
    for (let i = 0; i < line.length; ++i) {
        const c = line[i];
        if (quote === "'") {
            if (c === "'") {
                quote = null;
            } else {
                word += c;
            }
        } else if (c === '\\' && i + 1 < line.length) {
            word = (word ?? '') + line[++i];
        } else if (quote === '"') {
            if (c === '"') {
                quote = null;
            } else {
                word += c;
            }
        } else if (c === "'" || c === '"') {
            quote = c;
            word = word ?? '';
        } else if (c === ' ' || c === '\t') {
            if (word !== null) {
                words.push(word);
                word = null;
            }
        } else {
            word = (word ?? '') + c;
        }
    }
    if (quote !== null) {
        throw new Error('Kapanmamış tırnak: ' + quote);
    }
    if (word !== null) {
        words.push(word);
    }
    return words;
}

// Text and JSON are UTF-8; a text sheet file is Windows-1254 unless asked otherwise.
function shownText(bytes) {
    try {
        return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
    } catch {
        return new TextDecoder('windows-1254').decode(bytes);
    }
}

function show(status, out, err) {
    document.getElementById('status').textContent = status;
    document.getElementById('stdout').textContent = out;
    document.getElementById('stderr').textContent = err;
    document.getElementById('result').hidden = false;
}

function runTyped(kalemtas) {
    let words;
    try {
        words = splitWords(document.getElementById('words').value);
    } catch (error) {
        show(error.message, '', '');
        return;
    }
    const result = kalemtas.run(words);
    show('Çıkış durumu: ' + result.exitStatus, shownText(result.stdout),
         shownText(result.stderr));
}

export function startCommandLine(kalemtas) {
    document.getElementById('command').addEventListener('submit', (event) => {
        event.preventDefault();
        runTyped(kalemtas);
    });
    document.getElementById('run').disabled = false;
}
