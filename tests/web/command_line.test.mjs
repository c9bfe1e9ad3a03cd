// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's chromium, headless: kalemtas.run gives, for the same words, the
// same bytes on standard output and standard error and the same exit status as the program
// kalemtas-sheet, the page's own field and button show them, and the page loads nothing
// from anywhere but its own folder, with no breach of its Content-Security-Policy.
//
// KALEMTAS_WEB_DIR names the page's folder, KALEMTAS_SHEET the program; KALEMTAS_CHROMIUM may
// name the browser, found on PATH otherwise.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {after, before, test} from 'node:test';

import {serveFolder, startBrowser} from './harness.mjs';

const webDir = process.env.KALEMTAS_WEB_DIR;
const sheetProgram = process.env.KALEMTAS_SHEET;
assert.ok(webDir && sheetProgram, 'KALEMTAS_WEB_DIR and KALEMTAS_SHEET are required');

const date = ['--tarih', '01/02/2026'];
const fullPageAddition = ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama',
                          '--cevap', '3', '--seed', '7', ...date];

// Every window, JSON and text, keys, a class set, SVG pages, help, and refusals of each kind.
const cases = [
    {name: 'full page, with a teacher',
     words: [...fullPageAddition, '--ogretmen', 'Ayşe Öğretmen']},
    {name: 'half page division with its key',
     words: ['yarim-sayfa', '--islem', 'Bölme', '--ozellik', 'Temel bölme (2-3. sınıf)',
             '--cevap', '5', '--cevap', '6', '--cevap', 'evet', '--seed', '11', '--anahtar',
             ...date]},
    {name: 'side by side as a Windows-1254 text file',
     words: ['yan-yana', '--tur', '402', '--sayi', '20', '--liste1', '4', '--liste2', '2', '--kutu',
             '--format', 'text', '--seed', '3', ...date]},
    {name: 'side by side key lines in UTF-8',
     words: ['yan-yana', '--tur', '501', '--sayi', '5', '--liste1', '4', '--format', 'text',
             '--kodlama', 'utf-8', '--anahtar', '--seed', '4', ...date]},
    {name: 'side by side as JSON with its key',
     words: ['yan-yana', '--tur', '602', '--sayi', '6', '--liste1', 'Metre', '--anahtar', '--seed',
             '4', ...date]},
    {name: 'fraction operations',
     words: ['kesirler', '--islem', 'Toplama', '--tam-basit', 'Basit Kesir', '--payda',
             'Paydaları Eşit', '--seed', '5', '--anahtar', ...date]},
    {name: 'fraction exercises',
     words: ['kesir-alistirmalari', '--islem', 'Kesir Okuma', '--tam-basit', 'Basit Kesir',
             '--seed', '9', '--anahtar', ...date]},
    {name: 'number exercises, two sheets',
     words: ['sayi-alistirmalari', '--islem', 'Sayı Yazma', '--basamak', '7', '--seed', '2',
             '--anahtar', '--sheets', '2', ...date]},
    {name: 'fraction shapes and their keys as SVG pages',
     words: ['kesir-alistirmalari', '--islem', 'Şekil Çizme', '--tam-basit', 'Karışık', '--seed',
             '9', '--anahtar', '--sheets', '2', '--format', 'svg', ...date]},
    {name: 'an answer that no question took', words: [...fullPageAddition, '--cevap', '9']},
    {name: 'a bad answer',
     words: ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama', '--cevap', 'abc',
             '--seed', '7', ...date]},
    {name: 'a bad code', words: ['--kod', 'AAAA-AAAA-AAAA-AAAA-AAAA-AAAA', ...date]},
    {name: 'an unknown window', words: ['ucgen']},
    {name: 'help', words: ['--help']},
];

// The page knows no teacher's key, so the program runs without one too.
const programEnvironment = {...process.env};
delete programEnvironment.KALEMTAS_OGRETMEN_ANAHTARI;

function runProgram(words) {
    const run = spawnSync(sheetProgram, words, {timeout: 30000, env: programEnvironment});
    assert.equal(run.error, undefined, `kalemtas-sheet ${words.join(' ')}: ${run.error}`);
    return {exitStatus: run.status, stdout: run.stdout, stderr: run.stderr};
}

let server;
let origin;
let browser;
let page;
const problems = [];
// No case takes more than a few seconds; a hung page fails its test rather than the run.
const bounded = {timeout: 60000};

before(async () => {
    ({server} = serveFolder(webDir));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await startBrowser(origin, problems);
    page = browser.page;
    await page.goto(origin + '/');
    // The module itself stays in the page: only its readiness comes back.
    await page.evaluate(async () => {
        await window.kalemtasReady;
    });
}, {timeout: 120000});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => server ? server.close(resolve) : resolve());
});

async function runInPage(words) {
    const result = await page.evaluate((list) => {
        const run = window.kalemtas.run(list);
        return {exitStatus: run.exitStatus, stdout: Array.from(run.stdout),
                stderr: Array.from(run.stderr)};
    }, words);
    return {exitStatus: result.exitStatus, stdout: Buffer.from(result.stdout),
            stderr: Buffer.from(result.stderr)};
}

async function assertSameAsProgram(words) {
    const expected = runProgram(words);
    const actual = await runInPage(words);
    assert.equal(actual.exitStatus, expected.exitStatus, 'exit status');
    assert.equal(actual.stderr.toString('latin1'), expected.stderr.toString('latin1'),
                 'standard error');
    assert.ok(actual.stdout.equals(expected.stdout),
              `standard output differs: ${actual.stdout.length} bytes in the page, ` +
                  `${expected.stdout.length} from the program`);
    return expected;
}

for (const {name, words} of cases) {
    test(`kalemtas.run as kalemtas-sheet: ${name}`, bounded, async () => {
        await assertSameAsProgram(words);
    });
}

test('kalemtas.run as kalemtas-sheet: a key code opens the same sheet and key', bounded, async () => {
    const {keyCode} = JSON.parse(
        runProgram([...fullPageAddition, '--anahtar']).stdout.toString('utf8'));
    assert.match(keyCode, /^[0-9A-Z]{4}(-[0-9A-Z]{4}){5}$/);
    const sheet = await assertSameAsProgram(['--kod', keyCode, '--anahtar', ...date]);
    assert.equal(sheet.exitStatus, 0);
});

test('kalemtas.run as kalemtas-sheet: a pupil\'s code opens the sheet, not its key', bounded,
    async () => {
        const {code} = JSON.parse(runProgram(fullPageAddition).stdout.toString('utf8'));
        assert.equal((await assertSameAsProgram(['--kod', code, ...date])).exitStatus, 0);
        assert.equal(
            (await assertSameAsProgram(['--kod', code, '--anahtar', ...date])).exitStatus, 2);
    });

test('the window list is the program\'s', bounded, async () => {
    const names = await page.evaluate(() => window.kalemtas.windows().map((w) => w.name));
    const message = runProgram(['ucgen']).stderr.toString('utf8');
    const listed = [...message.matchAll(/"([^"]+)"/g)].map((match) => match[1]);
    assert.deepEqual(names, listed);
});

test('the page refuses PDF, which it cannot write, as a bad command line', bounded, async () => {
    const result = await runInPage([...fullPageAddition, '--format', 'pdf', '--output', 'a.pdf']);
    assert.equal(result.exitStatus, 2);
    assert.equal(result.stdout.length, 0);
    assert.match(result.stderr.toString('utf8'), /^kalemtas-sheet: --format pdf: .*\n$/);
});

test('kalemtas.run refuses what is not an array of strings', bounded, async () => {
    const errors = await page.evaluate(() => [['tam-sayfa', 3], 'tam-sayfa'].map((words) => {
        try {
            window.kalemtas.run(words);
            return 'none';
        } catch (error) {
            return error.constructor.name;
        }
    }));
    assert.deepEqual(errors, ['TypeError', 'TypeError']);
});

test('the field and "Çalıştır" show the output and the exit status', bounded, async () => {
    const line = 'yan-yana --tur 501 --sayi 5 --liste1 4 --format text --kodlama utf-8 ' +
                 '--seed 4 --tarih 01/02/2026';
    await page.fill('#words', line);
    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('status').textContent !== 'Hazır.');
    assert.equal(await page.textContent('#status'), 'Çıkış durumu: 0');
    const expected = runProgram(line.split(' ')).stdout.toString('utf8');
    assert.equal(await page.textContent('#stdout'), expected);

    await page.fill('#words', 'tam-sayfa --islem "Eldesiz Toplama');
    await page.click('#run');
    assert.equal(await page.textContent('#status'), 'Kapanmamış tırnak: "');

    await page.fill('#words', 'tam-sayfa --islem Toplama --ozellik "Eldesiz Toplama" ' +
                              '--cevap abc --seed 7');
    await page.click('#run');
    assert.equal(await page.textContent('#status'), 'Çıkış durumu: 1');
    assert.equal(await page.textContent('#stderr'),
                 "kalemtas-sheet: 'abc' is not a valid integer value\n");
});

test('the page loaded nothing from elsewhere and broke none of its rules', bounded, () => {
    assert.deepEqual(problems, []);
});
