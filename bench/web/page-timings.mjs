// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's timings in headless chromium (run by timings/web.sh): node page-timings.mjs
// WEB_FOLDER CLASS_SET_MS, the second the median time of kalemtas-sheet writing the class set
// below. Prints the first sheet on screen after opening the page, the heaviest sheet of each
// kind prepared and previewed, and the class set made into a PDF in the page, each the median
// of its runs, beside its aim.
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const tests = join(here, '..', '..', 'tests', 'web');
// The browser tests' harness and their playwright-core (scripts/install-web-deps).
createRequire(join(tests, 'package.json')).resolve('playwright-core');
const {serveFolder, startBrowser} = await import(join(tests, 'harness.mjs'));

const [webDir, classSetMsText] = process.argv.slice(2);
const runs = Number(process.env.WEB_RUNS ?? 7);
const date = ['--tarih', '01/02/2026', '--seed', '1'];

// The first sheet that a teacher would see, and per kind the heaviest preparation of one sheet
// and its key: long division, fraction division with whole parts, shapes to draw, the longest
// number words, the longest side-by-side lines filling a page.
const firstSheet = ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama', ...date];
const heaviest = [
    ['tam-sayfa', '--islem', 'Bölme', '--ozellik', 'İleri seviye bölme (3-4-5. sınıf)'],
    ['yarim-sayfa', '--islem', 'Bölme', '--ozellik', 'İleri seviye bölme (3-4-5. sınıf)'],
    ['yan-yana', '--tur', '105', '--sayi', '40', '--liste1', '9', '--liste2', '9'],
    ['kesirler', '--islem', 'Bölme', '--tam-basit', 'Tam Sayılı Kesir'],
    ['kesir-alistirmalari', '--islem', 'Şekil Çizme', '--tam-basit', 'Karışık'],
    ['sayi-alistirmalari', '--islem', 'Sayı Okuma', '--basamak', '9'],
].map((words) => [...words, '--anahtar', ...date]);
// Beyond one sheet: the side-by-side window's largest count, for the record.
const largest = ['yan-yana', '--tur', '105', '--sayi', '5000', '--liste1', '9', '--liste2', '9',
                 '--anahtar', ...date];
const classSet = ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama', '--cevap',
                  '3', '--ogretmen', 'Ayşe Öz', '--sheets', '30', '--anahtar', ...date];

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor((sorted.length - 1) / 2)];
}

const ms = (value) => value.toFixed(1);

const {server} = serveFolder(webDir);
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const problems = [];

// In the page: the pages of `words` drawn into a box of the document and painted, as a
// preview shows them; the milliseconds that took and the pages' count.
async function previewInPage(page, words) {
    return page.evaluate(async (list) => {
        const start = performance.now();
        const {pages} = window.kalemtas.drawings(list);
        const box = document.createElement('div');
        const parser = new DOMParser();
        for (const {svg} of pages) {
            box.append(document.importNode(
                parser.parseFromString(svg, 'image/svg+xml').documentElement, true));
        }
        document.getElementById('bench-preview')?.remove();
        box.id = 'bench-preview';
        document.body.append(box);
        box.getBoundingClientRect();
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return {ms: performance.now() - start, pages: pages.length};
    }, words);
}

// From the page's navigation to its first sheet painted: the module loaded and compiled, the
// sheet drawn and shown.
async function firstSheetOnScreen(page) {
    await page.goto(origin + '/');
    return page.evaluate(async (list) => {
        await window.kalemtasReady;
        const {pages} = window.kalemtas.drawings(list);
        const box = document.createElement('div');
        box.append(document.importNode(new DOMParser().parseFromString(
            pages[0].svg, 'image/svg+xml').documentElement, true));
        document.body.append(box);
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return performance.now();
    }, firstSheet);
}

try {
    const first = [];
    const again = [];
    for (let i = 0; i < runs; ++i) {
        // A new profile each time: the first visit, nothing cached; then the same page again,
        // from its worker's cache.
        const browser = await startBrowser(origin, problems);
        try {
            first.push(await firstSheetOnScreen(browser.page));
            await browser.page.evaluate(() => navigator.serviceWorker.ready);
            again.push(await firstSheetOnScreen(browser.page));
        } finally {
            await browser.close();
        }
    }
    console.log(`first sheet on screen, first visit:    ${ms(median(first))} ms ` +
                `(median of ${runs}; aim: at most 1500)`);
    console.log(`first sheet on screen, a later visit:  ${ms(median(again))} ms ` +
                `(median of ${runs}, from the worker's cache)`);

    const browser = await startBrowser(origin, problems);
    try {
        const {page} = browser;
        await page.goto(origin + '/');
        await page.evaluate(() => window.kalemtasReady);
        for (const words of heaviest) {
            await previewInPage(page, words); // warm
            const times = [];
            let pages = 0;
            for (let i = 0; i < runs; ++i) {
                const run = await previewInPage(page, words);
                times.push(run.ms);
                pages = run.pages;
            }
            console.log(`prepare and preview, ${words.slice(0, 5).join(' ')} …: ` +
                        `${ms(median(times))} ms (median of ${runs}; ${pages} pages; ` +
                        'aim: at most 100)');
        }
        const big = await previewInPage(page, largest);
        console.log(`prepare and preview, yan-yana --sayi 5000 (the largest count): ` +
                    `${ms(big.ms)} ms (once; ${big.pages} pages)`);

        const classSetTimes = [];
        let classSetPages = 0;
        for (let i = 0; i <= runs; ++i) {
            const run = await page.evaluate(async (list) => {
                const start = performance.now();
                const {pages} = window.kalemtas.drawings(list);
                const bytes = await window.kalemtasPdfBytes(pages);
                return {ms: performance.now() - start, pages: pages.length, bytes: bytes.length};
            }, classSet);
            // The first run loads the PDF libraries and the fonts.
            if (i > 0) {
                classSetTimes.push(run.ms);
            }
            classSetPages = run.pages;
        }
        const inPage = median(classSetTimes);
        console.log(`class set of 30 sheets + 30 keys to PDF in the page: ${ms(inPage)} ms ` +
                    `(median of ${runs}; ${classSetPages} pages)`);
        const program = Number(classSetMsText);
        console.log(`ratio to kalemtas-sheet's ${ms(program)} ms for the same PDF: ` +
                    `${(inPage / program).toFixed(2)} (aim: at most 3)`);
    } finally {
        await browser.close();
    }
    if (problems.length > 0) {
        console.log(`the page reported: ${problems.join('; ')}`);
    }
} finally {
    server.close();
}
