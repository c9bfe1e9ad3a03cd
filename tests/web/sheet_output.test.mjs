// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sheets as paper, in Debian's chromium, headless: kalemtas.drawings gives the
// pages of kalemtas-sheet's PDF of the same words; "PDF indir" (kalemtasPdf) makes a PDF of
// them with every page on its paper, every text where the drawing puts it and the fonts
// embedded as subsets; "Yazdır" (kalemtasPrint) prints one sheet a page on its paper; after
// the first visit the page works without a network, from its worker's cache; and nothing is
// requested from anywhere but the page's own origin.
//
// KALEMTAS_WEB_DIR names the page's folder, KALEMTAS_SHEET the program; KALEMTAS_CHROMIUM may
// name the browser, found on PATH otherwise.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, relative} from 'node:path';
import {after, before, test} from 'node:test';

import {serveFolder, startBrowser} from './harness.mjs';

const webDir = process.env.KALEMTAS_WEB_DIR;
const sheetProgram = process.env.KALEMTAS_SHEET;
assert.ok(webDir && sheetProgram, 'KALEMTAS_WEB_DIR and KALEMTAS_SHEET are required');

const pointsPerMm = 72 / 25.4;
const papers = {A4: [210, 297], A5: [148, 210]};

const date = ['--tarih', '01/02/2026'];
const addition = ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama', '--cevap',
                  '3', '--seed', '7', ...date];
const halfPageDivision = ['yarim-sayfa', '--islem', 'Bölme', '--ozellik',
                          'Temel bölme (2-3. sınıf)', '--cevap', '5', '--cevap', '6', '--cevap',
                          'evet', '--seed', '11', '--anahtar', ...date];
const fractions = ['kesirler', '--islem', 'Toplama', '--tam-basit', 'Basit Kesir', '--payda',
                   'Paydaları Eşit', '--seed', '5', '--anahtar', ...date];
const fractionReading = ['kesir-alistirmalari', '--islem', 'Kesir Okuma', '--tam-basit',
                         'Basit Kesir', '--seed', '9', '--anahtar', ...date];
const numberCopies = ['sayi-alistirmalari', '--islem', 'Sayı Yazma', '--basamak', '7',
                      '--kopya', '2', '--seed', '2', '--anahtar', ...date];
const sideBySide = ['yan-yana', '--tur', '402', '--sayi', '20', '--liste1', '4', '--liste2', '2',
                    '--kutu', '--seed', '3', '--anahtar', ...date];
const classSet = [...addition, '--ogretmen', 'Ayşe Öz', '--sheets', '3', '--anahtar'];

const workFolder = mkdtempSync(join(tmpdir(), 'kalemtas-sheet-output-'));
let fileNumber = 0;
function workFile(name) {
    return join(workFolder, `${++fileNumber}-${name}`);
}

// The page knows no teacher's key, so the program runs without one too.
const programEnvironment = {...process.env};
delete programEnvironment.KALEMTAS_OGRETMEN_ANAHTARI;

function runProgram(words) {
    const run = spawnSync(sheetProgram, words, {timeout: 60000, env: programEnvironment});
    assert.equal(run.error, undefined, `kalemtas-sheet ${words.join(' ')}: ${run.error}`);
    return {exitStatus: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8')};
}

function programPdf(words) {
    const file = workFile('program.pdf');
    const run = runProgram([...words, '--format', 'pdf', '--output', file]);
    assert.equal(run.exitStatus, 0, run.stderr);
    return file;
}

// [{width, height}] of each page, in points.
function pageSizes(file) {
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '100000', file]).toString();
    return [...info.matchAll(/^Page +\d+ size: +([\d.]+) x ([\d.]+) pts/gm)].map(
        (match) => ({width: Number(match[1]), height: Number(match[2])}));
}

// The paper within a point, as the program's PDF (which rounds its sizes) gives it.
function paperOf({width, height}) {
    for (const [name, [w, h]] of Object.entries(papers)) {
        if (Math.abs(width - w * pointsPerMm) < 1 && Math.abs(height - h * pointsPerMm) < 1) {
            return name;
        }
    }
    return `${width}x${height}pt`;
}

// The words of each page, with their boxes in points from the page's top-left corner.
function pdfWords(file) {
    const xml = execFileSync('pdftotext', ['-bbox', file, '-']).toString();
    const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>')
                                   .replace(/&quot;/g, '"').replace(/&apos;/g, "'")
                                   .replace(/&amp;/g, '&');
    return xml.split('<page ').slice(1).map((page) => [...page.matchAll(
        /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
        .map((m) => ({left: +m[1], top: +m[2], right: +m[3], bottom: +m[4],
                      text: unescape(m[5])})));
}

// The fonts that pdffonts lists: [{name, embedded, subset}].
function pdfFonts(file) {
    const lines = execFileSync('pdffonts', [file]).toString().trim().split('\n').slice(2);
    return lines.map((line) => {
        const fields = line.trim().split(/\s+/);
        const [emb, sub] = fields.slice(-5, -3);
        return {name: fields[0], embedded: emb === 'yes', subset: sub === 'yes'};
    });
}

// A TrueType font's descent below the baseline, as a share of its em (its hhea table): the
// distance that poppler puts between a word's baseline and the bottom of its box.
function fontDescent(file) {
    const font = readFileSync(file);
    const tables = new Map();
    for (let i = 0; i < font.readUInt16BE(4); ++i) {
        const entry = 12 + 16 * i;
        tables.set(font.toString('latin1', entry, entry + 4), font.readUInt32BE(entry + 8));
    }
    const unitsPerEm = font.readUInt16BE(tables.get('head') + 18);
    return -font.readInt16BE(tables.get('hhea') + 6) / unitsPerEm;
}

const faceFiles = {'LiberationSans': 'LiberationSans-Regular.ttf',
                   'LiberationSans-Bold': 'LiberationSans-Bold.ttf',
                   'Andika': 'Andika-Regular.ttf', 'Andika-Bold': 'Andika-Bold.ttf'};

// A page rendered by pdftoppm, `perMm` pixels a millimetre: rgb(xMm, yMm) reads its colour.
function rendered(file, perMm) {
    const out = workFile('page');
    execFileSync('pdftoppm', ['-r', String(perMm * 25.4), '-f', '1', '-l', '1', '-singlefile',
                              file, out]);
    const image = readFileSync(`${out}.ppm`);
    const [, width, height, header] = /^P6\s(\d+)\s(\d+)\s255\s/.exec(image.toString('latin1', 0, 40))
        .map((value, i) => (i === 0 ? value : Number(value)));
    const start = /^P6\s\d+\s\d+\s255\s/.exec(image.toString('latin1', 0, 40))[0].length;
    void header;
    return {
        width, height,
        rgb(xMm, yMm) {
            const offset = start + 3 * (Math.round(yMm * perMm) * width + Math.round(xMm * perMm));
            return [image[offset], image[offset + 1], image[offset + 2]];
        },
    };
}

let server;
let origin;
let browser;
let page;
const problems = [];
// What the server gives for a file in place of its bytes (a newer build's worker).
const rewrites = new Map();
const bounded = {timeout: 120000};

before(async () => {
    ({server} = serveFolder(webDir, (name, body) => rewrites.get(name)?.(body) ?? body));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await startBrowser(origin, problems);
    page = browser.page;
    await page.goto(origin + '/');
    await page.evaluate(async () => {
        await window.kalemtasReady;
    });
}, {timeout: 120000});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => server ? server.close(resolve) : resolve());
    rmSync(workFolder, {recursive: true, force: true});
});

async function drawingsInPage(words) {
    return page.evaluate((list) => window.kalemtas.drawings(list), words);
}

// kalemtasPdfBytes of the pages of `words` (or of the pages given), written to a file.
async function pagePdf(words, pages = null) {
    const bytes = await page.evaluate(async ({list, given}) => {
        const pdfPages = given ?? window.kalemtas.drawings(list).pages;
        return Array.from(await window.kalemtasPdfBytes(pdfPages));
    }, {list: words, given: pages});
    const file = workFile('page.pdf');
    writeFileSync(file, Buffer.from(bytes));
    return file;
}

const pageCases = [
    {name: 'a full-page sheet', words: addition},
    {name: 'a half-page sheet and its key', words: halfPageDivision},
    {name: 'a class set of three with their keys', words: classSet},
    {name: 'two copies of a number sheet and their keys', words: numberCopies},
    {name: 'a side-by-side sheet and its key', words: sideBySide},
];

for (const {name, words} of pageCases) {
    test(`kalemtas.drawings gives the pages of kalemtas-sheet's PDF: ${name}`, bounded, async () => {
        const expected = pageSizes(programPdf(words)).map(paperOf);
        const result = await drawingsInPage(words);
        assert.equal(result.exitStatus, 0, result.stderr);
        assert.equal(result.stderr, '');
        assert.deepEqual(result.pages.map((p) => p.paper), expected);
        for (const {svg, drawing, paper} of result.pages) {
            assert.deepEqual([drawing.width, drawing.height], papers[paper]);
            assert.match(svg, new RegExp(`^<svg [^>]*width="${papers[paper][0]}mm" ` +
                                         `height="${papers[paper][1]}mm"`));
            assert.ok(drawing.items.some((item) => item.text === 'Adı Soyadı:' ||
                                                   item.text === 'CEVAP ANAHTARI'),
                      'each page has its pupil line or its key line');
        }
    });
}

test('kalemtas.drawings opens a key code as kalemtas-sheet does', bounded, async () => {
    const {keyCode} = JSON.parse(runProgram([...addition, '--anahtar']).stdout.toString('utf8'));
    const words = ['--kod', keyCode, '--anahtar', ...date];
    const expected = pageSizes(programPdf(words)).map(paperOf);
    const result = await drawingsInPage(words);
    assert.equal(result.exitStatus, 0, result.stderr);
    assert.deepEqual(result.pages.map((p) => p.paper), expected);
    assert.deepEqual(expected, ['A4', 'A4']);
});

test('kalemtas.drawings gives a refused run\'s message and no pages', bounded, async () => {
    const refused = [
        [...addition.slice(0, 6), 'abc', '--seed', '7'],
        ['ucgen'],
        [...addition, '--seed', 'yedi'],
    ];
    for (const words of refused) {
        const expected = runProgram([...words, '--format', 'pdf', '--output', workFile('no.pdf')]);
        const result = await drawingsInPage(words);
        assert.equal(result.exitStatus, expected.exitStatus, words.join(' '));
        assert.notEqual(result.exitStatus, 0);
        assert.equal(result.stderr, expected.stderr);
        assert.deepEqual(result.pages, []);
    }
    const errors = await page.evaluate(() => [['tam-sayfa', 3], 'tam-sayfa'].map((words) => {
        try {
            window.kalemtas.drawings(words);
            return 'none';
        } catch (error) {
            return error.constructor.name;
        }
    }));
    assert.deepEqual(errors, ['TypeError', 'TypeError']);
});

test('"PDF indir" puts each page on its paper and embeds subsets of the fonts', bounded,
    async () => {
        for (const words of [classSet, halfPageDivision, fractionReading]) {
            const program = programPdf(words);
            const file = await pagePdf(words);
            const sizes = pageSizes(file);
            assert.deepEqual(sizes.map(paperOf), pageSizes(program).map(paperOf));
            for (const size of sizes) {
                const [w, h] = papers[paperOf(size)];
                assert.ok(Math.abs(size.width - w * pointsPerMm) < 0.01 &&
                          Math.abs(size.height - h * pointsPerMm) < 0.01, JSON.stringify(size));
            }
            const {pages} = await drawingsInPage(words);
            const faces = new Set(pages.flatMap((p) => p.drawing.items)
                                      .filter((item) => 'text' in item).map((item) => item.face));
            const fonts = pdfFonts(file);
            assert.deepEqual(new Set(fonts.map((font) => font.name.replace(/^[A-Z]{6}\+/, ''))),
                             faces);
            for (const font of fonts) {
                assert.match(font.name, /^[A-Z]{6}\+/);
                assert.ok(font.embedded && font.subset, JSON.stringify(font));
            }
            // Whole, the smallest of the fonts is larger than the PDF that embeds them all.
            assert.ok(readFileSync(file).length < 400000, `${readFileSync(file).length} bytes`);
        }
    });

test('"PDF indir" sets every text at its drawing\'s left end and baseline', bounded, async () => {
    const descents = Object.fromEntries(Object.entries(faceFiles).map(
        ([face, name]) => [face, fontDescent(join(webDir, 'fonts', name))]));
    for (const words of [addition, halfPageDivision, fractionReading, numberCopies]) {
        const {pages} = await drawingsInPage(words);
        const placed = pdfWords(await pagePdf(words, pages));
        pages.forEach(({drawing}, p) => {
            for (const item of drawing.items.filter((i) => 'text' in i && /^\S/.test(i.text))) {
                const first = item.text.split(/\s/)[0];
                const left = item.left * pointsPerMm;
                const bottom = (item.baseline + descents[item.face] * item.size) * pointsPerMm;
                // A text that touches the one before it reads as part of that one's word.
                const found = placed[p].some((w) => Math.abs(w.bottom - bottom) < 0.1 &&
                                                    (w.text.startsWith(first) &&
                                                         Math.abs(w.left - left) < 0.1 ||
                                                     w.text.includes(first) && w.left < left &&
                                                         left < w.right));
                assert.ok(found, `page ${p + 1}: "${item.text}" at ${item.left}, ${item.baseline}`);
            }
        });
    }
});

test('"PDF indir" narrows about the left end, clips, and draws rects and paths', bounded,
    async () => {
        const text = (more) => ({face: 'LiberationSans', size: 10, narrowing: 1, color: '#000000',
                                 underline: false, clip: null, ...more});
        const drawing = {width: 210, height: 297, items: [
            {rect: [10, 10, 20, 20], color: '#ff0000'},
            {path: 'M 40 10 H 60 V 30 H 40 Z', fill: '#0000ff', stroke: null, strokeWidth: 0},
            {path: 'M 70 20 H 100', fill: null, stroke: '#00ff00', strokeWidth: 2},
            text({text: 'MMMM', left: 20, baseline: 60, narrowing: 0.5}),
            text({text: 'MMMM', left: 20, baseline: 80}),
            text({text: 'WWWWWWWW', left: 20, baseline: 110, clip: [20, 100, 15, 15]}),
            text({text: 'AAAA', left: 20, baseline: 140, underline: true}),
            text({text: 'AAAA', left: 60, baseline: 140}),
        ]};
        const file = await pagePdf(null, [{svg: '', drawing, paper: 'A4'}]);
        const [narrowed, whole] = pdfWords(file)[0].filter((w) => w.text === 'MMMM');
        assert.ok(Math.abs(narrowed.left - 20 * pointsPerMm) < 0.1);
        assert.ok(Math.abs(whole.left - 20 * pointsPerMm) < 0.1);
        const ratio = (narrowed.right - narrowed.left) / (whole.right - whole.left);
        assert.ok(Math.abs(ratio - 0.5) < 0.01, `narrowed to ${ratio}`);

        const image = rendered(file, 4);
        assert.deepEqual(image.rgb(20, 20), [255, 0, 0]);
        assert.deepEqual(image.rgb(50, 20), [0, 0, 255]);
        assert.deepEqual(image.rgb(85, 20), [0, 255, 0]);
        assert.deepEqual(image.rgb(85, 22), [255, 255, 255], 'the stroke is 2 mm wide');
        const dark = (xFrom, xTo, yFrom, yTo) => {
            let count = 0;
            for (let x = xFrom; x < xTo; x += 0.25) {
                for (let y = yFrom; y < yTo; y += 0.25) {
                    count += image.rgb(x, y)[0] < 128;
                }
            }
            return count;
        };
        assert.ok(dark(20, 35, 100, 115) > 50, 'the clipped text is drawn inside its clip');
        assert.equal(dark(35.5, 90, 100, 115), 0, 'and nothing of it outside');
        assert.ok(dark(20, 30, 140.5, 142.5) > 5, 'the underline is under the baseline');
        assert.equal(dark(60, 70, 140.5, 142.5), 0, 'and only under the underlined text');
    });

test('"PDF indir" downloads the PDF as Kalemtas.pdf', bounded, async () => {
    const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.evaluate(async (words) => {
            await window.kalemtasPdf(window.kalemtas.drawings(words).pages);
        }, halfPageDivision),
    ]);
    assert.equal(download.suggestedFilename(), 'Kalemtas.pdf');
    const file = workFile('download.pdf');
    await download.saveAs(file);
    assert.deepEqual(pageSizes(file).map(paperOf), ['A5', 'A4']);
});

// Sheets whose texts are centred, set right, drawn figure by figure and narrowed.
const programPlaceCases = [
    {name: 'a full-page column sheet', words: addition},
    {name: 'fraction operations and their key', words: fractions},
    {name: 'number words and their key', words: numberCopies},
    {name: 'a half-page division and its key', words: halfPageDivision},
];

// Each word of the page's PDF within 0.5 mm of the same word in the program's PDF, or of the
// words it is split into there (a number drawn figure by figure).
function offByMm(word, words) {
    let best = Infinity;
    for (let i = 0; i < words.length; ++i) {
        let text = '';
        for (let j = i; j < words.length && text.length < word.text.length; ++j) {
            text += words[j].text;
            if (text === word.text) {
                const off = Math.max(Math.abs(words[i].left - word.left),
                                     Math.abs(words[j].right - word.right),
                                     Math.abs(words[i].bottom - word.bottom));
                best = Math.min(best, off / pointsPerMm);
            }
        }
    }
    return best;
}

for (const {name, words} of programPlaceCases) {
    test(`"PDF indir" sets its texts within 0.5 mm of kalemtas-sheet's PDF: ${name}`, bounded,
         async () => {
             const expected = pdfWords(programPdf(words));
             const actual = pdfWords(await pagePdf(words));
             assert.equal(actual.length, expected.length);
             const off = [];
             actual.forEach((list, p) => {
                 for (const word of list) {
                     const mm = offByMm(word, expected[p]);
                     if (!(mm <= 0.5)) {
                         off.push(`page ${p + 1} "${word.text}": ${mm.toFixed(2)} mm`);
                     }
                 }
             });
             assert.deepEqual(off, []);
         });
}

async function printed(words) {
    const loaded = await page.evaluate(async (list) => {
        window.print = () => {};
        await window.kalemtasPrint(window.kalemtas.drawings(list).pages);
        return [...document.fonts].filter((face) => face.status === 'loaded')
            .map((face) => `${face.family.replace(/"/g, '')} ${face.weight}`).sort();
    }, words);
    assert.deepEqual(loaded, ['Andika 400', 'Andika 700', 'Liberation Sans 400',
                              'Liberation Sans 700'],
                     'the pages print in the page\'s own fonts, loaded before the print');
    const file = workFile('print.pdf');
    writeFileSync(file, await page.pdf({preferCSSPageSize: true, printBackground: true}));
    return file;
}

test('"Yazdır" prints one sheet a page, each on its paper, and nothing else', bounded,
    async () => {
        for (const words of [halfPageDivision, classSet]) {
            const file = await printed(words);
            const expected = pageSizes(programPdf(words));
            const sizes = pageSizes(file);
            assert.deepEqual(sizes.map(paperOf), expected.map(paperOf));
            const texts = pdfWords(file).map((list) => list.map((w) => w.text).join(' '));
            for (const text of texts) {
                assert.match(text, /Adı Soyadı:|CEVAP ANAHTARI/);
                assert.doesNotMatch(text, /Komut satırı|Çalıştır/, 'the page itself is not printed');
            }
        }
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        assert.equal(await page.evaluate(() => document.getElementById('kalemtas-print')), null,
                     'the pages go once printed');
    });

test('the manifest names the page and its icons', bounded, async () => {
    const manifest = JSON.parse(readFileSync(join(webDir, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Kalemtas');
    assert.equal(manifest.lang, 'tr');
    assert.equal(manifest.display, 'standalone');
    for (const icon of manifest.icons) {
        const png = readFileSync(join(webDir, icon.src));
        assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes);
    }
    assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]').href),
                 `${origin}/manifest.webmanifest`);
});

function filesUnder(folder) {
    return readdirSync(folder, {recursive: true, withFileTypes: true})
        .filter((entry) => entry.isFile())
        .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)));
}

function workerVersion(source) {
    return /const pageVersion = '([0-9a-f]+)';/.exec(source)[1];
}

test('after the first visit the page works without the network', bounded, async () => {
    const source = readFileSync(join(webDir, 'sw.js'), 'utf8');
    const listed = eval(`(${/const pageFiles = (\[[^\]]*\]);/.exec(source)[1]})`);
    assert.deepEqual(listed.slice().sort(),
                     ['./', ...filesUnder(webDir).filter((name) => name !== 'sw.js')].sort());
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    assert.deepEqual(await page.evaluate(() => caches.keys()),
                     [`kalemtas-${workerVersion(source)}`]);

    await browser.context.setOffline(true);
    try {
        await page.reload();
        const result = await page.evaluate(async (words) => {
            const kalemtas = await window.kalemtasReady;
            const {pages} = kalemtas.drawings(words);
            const bytes = await window.kalemtasPdfBytes(pages);
            return {pages: pages.length, pdf: bytes.length,
                    controlled: navigator.serviceWorker.controller !== null};
        }, addition);
        assert.equal(result.controlled, true);
        assert.equal(result.pages, 1);
        assert.ok(result.pdf > 1000);
    } finally {
        await browser.context.setOffline(false);
    }
});

test('a new build\'s worker replaces the cache of the old one', bounded, async () => {
    const source = readFileSync(join(webDir, 'sw.js'), 'utf8');
    const newer = 'ffffffffffffffff' === workerVersion(source) ? '0000000000000000'
                                                                : 'ffffffffffffffff';
    rewrites.set('sw.js', (body) => body.toString('utf8').replace(
        /const pageVersion = '[0-9a-f]+';/, `const pageVersion = '${newer}';`));
    try {
        const names = await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            await registration.update();
            const worker = registration.installing ?? registration.waiting;
            if (worker && worker.state !== 'activated') {
                await new Promise((resolve) => worker.addEventListener('statechange', () => {
                    if (worker.state === 'activated') {
                        resolve();
                    }
                }));
            }
            // The old cache is removed as the new worker activates.
            for (let i = 0; i < 100 && (await caches.keys()).length !== 1; ++i) {
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            return caches.keys();
        });
        assert.deepEqual(names, [`kalemtas-${newer}`]);
    } finally {
        rewrites.delete('sw.js');
    }
});

test('the page asked nothing of any other origin and broke none of its rules', bounded, () => {
    assert.deepEqual(problems, []);
});
