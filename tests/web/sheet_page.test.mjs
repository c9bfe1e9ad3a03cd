// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's sheets in Debian's chromium, headless: every kind prepares and shows its
// pages from the page's own form; the page's sheet, key and codes for a fixed seed are the
// JSON that kalemtas-sheet writes for the same choices and answers; codes go both ways
// between the page and the program; class sets, the side-by-side text file, the teacher's key
// and #kod= in the address; bad answers and bad codes get the program's one-line messages;
// a phone and a tablet show every kind within their width; nothing is loaded from elsewhere.
//
// KALEMTAS_WEB_DIR names the page's folder, KALEMTAS_SHEET the program; KALEMTAS_CHROMIUM may
// name the browser, found on PATH otherwise.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {serveFolder, startBrowser} from './harness.mjs';

const webDir = process.env.KALEMTAS_WEB_DIR;
const sheetProgram = process.env.KALEMTAS_SHEET;
assert.ok(webDir && sheetProgram, 'KALEMTAS_WEB_DIR and KALEMTAS_SHEET are required');

const date = '01/02/2026';
const teacher = 'Ayşe Öğretmen';

// kalemtas-sheet, without a teacher's key unless one is given.
function runProgram(words, teacherKey = null) {
    const env = {...process.env};
    delete env.KALEMTAS_OGRETMEN_ANAHTARI;
    if (teacherKey) {
        env.KALEMTAS_OGRETMEN_ANAHTARI = teacherKey;
    }
    const run = spawnSync(sheetProgram, words, {timeout: 30000, env});
    assert.equal(run.error, undefined, `kalemtas-sheet ${words.join(' ')}: ${run.error}`);
    return {exitStatus: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8')};
}

function programJson(words, teacherKey = null) {
    const run = runProgram(words, teacherKey);
    assert.equal(run.exitStatus, 0, run.stderr);
    return run.stdout.toString('utf8');
}

// The program's words for a request of the page's session, written here apart from the page.
function wordsOf(request, withKey) {
    const words = [request.window];
    for (const [option, value] of Object.entries(request.values)) {
        words.push(option, value);
    }
    words.push(...(request.flags ?? []));
    for (const answer of request.answers ?? []) {
        words.push('--cevap', answer);
    }
    words.push('--seed', String(request.seed), '--ogretmen', request.teacher, '--tarih',
               request.date);
    return withKey ? [...words, '--anahtar'] : words;
}

function request(window, values, answers, seed, flags = []) {
    return {window, values, flags, answers, seed, teacher, date};
}

// Every window, the side-by-side kinds of each menu group, questions answered, defaulted, out
// of range, and Yes/No.
const cases = [
    request('tam-sayfa', {'--islem': 'Toplama', '--ozellik': 'Eldesiz Toplama'}, ['3'], 7),
    request('tam-sayfa', {'--islem': 'Çıkarma', '--ozellik': 'Onluk bozmadan çıkarma'}, [], 8),
    request('tam-sayfa', {'--islem': 'Çarpma', '--ozellik': 'Çarpım tablosu'}, ['99'], 9),
    request('tam-sayfa', {'--islem': 'Bölme', '--ozellik': 'Temel bölme (2-3. sınıf)'},
            ['5', '6', 'evet'], 10),
    request('yarim-sayfa', {'--islem': 'Bölme', '--ozellik': 'Temel bölme (2-3. sınıf)'},
            ['5', '6', 'hayır'], 11),
    request('yarim-sayfa', {'--islem': 'Toplama', '--ozellik': 'Eldeli Toplama (Basit)'}, ['2'],
            12),
    request('yan-yana', {'--tur': '101', '--sayi': '12', '--liste1': '5'}, [], 13, ['--kutu']),
    request('yan-yana', {'--tur': '402', '--sayi': '20', '--liste1': '4', '--liste2': '2'}, [], 3,
            ['--kutu']),
    request('yan-yana', {'--tur': '501', '--sayi': '5', '--liste1': '4'}, [], 4),
    request('yan-yana', {'--tur': '602', '--sayi': '6', '--liste1': 'Metre'}, [], 4),
    request('yan-yana', {'--tur': '603', '--sayi': '8'}, [], 14),
    request('kesirler', {'--islem': 'Toplama', '--tam-basit': 'Basit Kesir',
                         '--payda': 'Paydaları Eşit'}, [], 5),
    request('kesirler', {'--islem': 'Çarpma', '--tam-basit': 'Tam Sayılı Kesir'}, [], 15),
    request('kesir-alistirmalari', {'--islem': 'Kesir Okuma', '--tam-basit': 'Basit Kesir'}, [],
            9),
    request('kesir-alistirmalari', {'--islem': 'Şekil Çizme', '--tam-basit': 'Basit Kesir',
                                    '--sutun': 'Tek Sütun'}, [], 16),
    request('kesir-alistirmalari', {'--islem': 'Karışık Alıştırmalar', '--tam-basit': 'Karışık'},
            [], 17),
    request('sayi-alistirmalari', {'--islem': 'Sayı Yazma', '--basamak': '7'}, [], 2),
    request('sayi-alistirmalari', {'--islem': 'Karşılaştırma', '--basamak': '4'}, [], 18),
    request('sayi-alistirmalari', {'--islem': 'Sayı Yuvarlama', '--basamak': '5',
                                   '--sutun': 'Tek Sütun'}, [], 19),
    request('sayi-alistirmalari', {'--islem': 'Sıralama', '--basamak': '3', '--kopya': '2'}, [],
            4294967295),
];

let server;
let origin;
let browser;
let page;
const problems = [];
const bounded = {timeout: 60000};

async function openPage(address = '/') {
    await page.goto(origin + address);
    await page.evaluate(async () => {
        await window.kalemtasReady;
    });
}

before(async () => {
    ({server} = serveFolder(webDir));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await startBrowser(origin, problems, {viewport: {width: 1280, height: 900}});
    page = browser.page;
    await openPage();
}, {timeout: 120000});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => server ? server.close(resolve) : resolve());
});

// A session of the page's module, prepared from the request: its summary, its JSON with the
// key, and how many pages and key pages it shows.
async function sessionInPage(request) {
    return page.evaluate((asked) => {
        const session = new window.kalemtas.Session();
        try {
            const summary = session.prepare(asked);
            if (!summary.ok) {
                return {summary};
            }
            return {summary, json: session.json(true).json, pages: session.pages().length,
                    keyPages: session.keyPages().length, svg: session.pages()[0].svg};
        } finally {
            session.delete();
        }
    }, request);
}

for (const asked of cases) {
    const name = wordsOf(asked, false).slice(0, 7).join(' ');
    test(`the page's sheet and key are kalemtas-sheet's: ${name}`, bounded, async () => {
        const result = await sessionInPage(asked);
        assert.equal(result.summary.ok, true, result.summary.message);
        const expected = programJson(wordsOf(asked, true));
        assert.equal(result.json, expected);
        const {code, keyCode} = JSON.parse(expected);
        assert.equal(result.summary.code, code);
        assert.equal(result.summary.keyCode, keyCode);
        assert.ok(result.pages >= 1 && result.keyPages >= 1, 'pages and key pages');
        assert.ok(result.svg.includes(code), 'the code on the page');
    });
}

// Chooses, in every list of the window that waits for a choice, its first item, as a teacher
// would one after the other.
async function chooseFirstItems() {
    for (let i = 0; i < 6; ++i) {
        const select = await page.$('#lists select:not([disabled]):has(option[value=""]:checked)');
        if (!select) {
            return;
        }
        const items = await select.$$eval('option', (options) =>
            options.map((option) => option.value).filter((value) => value !== ''));
        if (items.length === 0) {
            return;
        }
        await select.selectOption(items[0]);
    }
}

// The window chosen in the form with items that prepare it: a side-by-side kind with its
// count and lists, or each list's first item.
async function chooseWindow(window) {
    await page.selectOption('#window', window);
    if (window === 'yan-yana') {
        await page.selectOption('#kind', '402');
        await page.fill('#count', '20');
        await page.selectOption('#list1', '4');
        await page.selectOption('#list2', '2');
    } else {
        await chooseFirstItems();
    }
}

async function previewedPages() {
    return page.$$eval('#preview .page svg', (pages) => pages.length);
}

test('every kind prepares from the form and shows its pages and its key', bounded, async () => {
    const windows = await page.$$eval('#window option', (options) =>
        options.map((option) => option.value));
    assert.deepEqual(windows, ['tam-sayfa', 'yarim-sayfa', 'yan-yana', 'kesirler',
                               'kesir-alistirmalari', 'sayi-alistirmalari']);
    for (const window of windows) {
        await chooseWindow(window);
        await page.click('#prepare');
        assert.equal(await page.textContent('#message'), '', window);
        assert.ok(await previewedPages() >= 1, window);
        assert.match(await page.textContent('#code-line'), /^Kâğıt kodu: [0-9A-Z-]{29}$/);
        await page.check('#show-key');
        assert.ok(await previewedPages() >= 1, `${window} key`);
        await page.check('#show-sheet');
    }
});

test('the form asks the preparation\'s questions with their texts and defaults', bounded,
    async () => {
        await page.selectOption('#window', 'yarim-sayfa');
        await page.selectOption('#list-ComboBox1', 'Bölme');
        await page.selectOption('#list-ComboBox2', 'Temel bölme (2-3. sınıf)');
        const fields = await page.$$eval('#question-fields .field', (all) => all.map((field) => ({
            label: field.querySelector('label').textContent,
            value: field.querySelector('input, select').value,
            yesNo: field.querySelector('select') !== null,
        })));
        assert.equal(fields.length, 3);
        assert.deepEqual(fields.map((field) => field.yesNo), [false, false, true]);
        // Answered as typed, they give the program's sheet for the same answers.
        await page.fill('#question-0', '5');
        await page.fill('#question-1', '6');
        await page.selectOption('#question-2', 'evet');
        await page.fill('#teacher', teacher);
        await page.fill('#date', date);
        const seed = 21;
        await page.evaluate((s) => window.kalemtasPage.prepare(s), seed);
        const json = await page.evaluate(() => window.kalemtasPage.json(true).json);
        assert.equal(json, programJson(['yarim-sayfa', '--islem', 'Bölme', '--ozellik',
                                        'Temel bölme (2-3. sınıf)', '--cevap', '5', '--cevap',
                                        '6', '--cevap', 'evet', '--seed', String(seed),
                                        '--ogretmen', teacher, '--tarih', date, '--anahtar']));
    });

test('the questions follow the answers given so far, keeping what was typed', bounded,
    async () => {
        await page.selectOption('#window', 'yarim-sayfa');
        await page.selectOption('#list-ComboBox1', 'Bölme');
        await page.selectOption('#list-ComboBox2', 'Temel bölme (2-3. sınıf)');
        const fields = () => page.$$eval('#question-fields input, #question-fields select',
                                          (all) => all.map((input) => [input.dataset.prompt,
                                                                       input.value]));
        // The module's questions with one more that only a Yes asks, as a preparation whose
        // question follows an answer asks it.
        await page.evaluate(() => {
            const questions = window.kalemtasPage.questions;
            const module = questions.kalemtas;
            questions.kalemtas = {
                questions(request) {
                    const asked = module.questions(request);
                    if (asked.ok && request.answers[2] === 'evet') {
                        asked.questions.push({caption: '', prompt: 'En büyük kalan kaç olsun?',
                                              defaultText: '3', yesNo: false});
                    }
                    return asked;
                },
            };
            window.restoreQuestions = () => {
                questions.kalemtas = module;
            };
        });
        try {
            await page.fill('#question-0', '5');
            await page.selectOption('#question-2', 'evet');
            const opened = await fields();
            assert.equal(opened.length, 4);
            assert.deepEqual(opened[0][1], '5');
            assert.deepEqual(opened[3], ['En büyük kalan kaç olsun?', '3']);
            await page.fill('#question-3', '2');
            await page.selectOption('#question-2', 'hayır');
            assert.equal((await fields()).length, 3);
            // Its answer comes back with the question.
            await page.selectOption('#question-2', 'evet');
            assert.deepEqual((await fields())[3], ['En büyük kalan kaç olsun?', '2']);
        } finally {
            await page.evaluate(() => window.restoreQuestions());
        }
        // An answer the preparation does not take yet keeps the questions after it, and the
        // teacher's text stays through a failed preparation.
        await page.selectOption('#question-2', 'hayır');
        await page.fill('#question-0', 'beş');
        await page.fill('#question-1', '6');
        assert.deepEqual((await fields()).map(([, value]) => value), ['beş', '6', 'hayır']);
        await page.click('#prepare');
        assert.notEqual(await page.textContent('#message'), '');
        assert.deepEqual((await fields()).map(([, value]) => value), ['beş', '6', 'hayır']);
        // The answer refused is marked and has the teacher's attention.
        const marked = () => page.$$eval('#question-fields [aria-invalid="true"]',
                                         (all) => all.map((input) => input.id));
        assert.deepEqual(await marked(), ['question-0']);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'question-0');
        await page.fill('#question-0', '5');
        await page.click('#prepare');
        assert.equal(await page.textContent('#message'), '');
        assert.deepEqual(await marked(), []);
    });

test('choosing an earlier list refills the later ones and waits for a choice', bounded,
    async () => {
        await page.selectOption('#window', 'tam-sayfa');
        await page.selectOption('#list-ComboBox1', 'Toplama');
        await page.selectOption('#list-ComboBox2', 'Eldesiz Toplama');
        assert.equal(await page.isEnabled('#prepare'), true);
        await page.selectOption('#list-ComboBox1', 'Çarpma');
        assert.equal(await page.inputValue('#list-ComboBox2'), '');
        const items = await page.$$eval('#list-ComboBox2 option', (options) =>
            options.map((option) => option.value).filter((value) => value !== ''));
        assert.ok(items.includes('Çarpım tablosu') && !items.includes('Eldesiz Toplama'));
        assert.equal(await page.isEnabled('#prepare'), false);
        assert.equal(await previewedPages(), 0, 'the old sheet is no longer shown');

        // As the window opens, "Yeni Hazırla" waits for a choice, even where every list but
        // the first has its default.
        await page.evaluate(() => localStorage.clear());
        await page.selectOption('#window', 'sayi-alistirmalari');
        assert.equal(await page.isEnabled('#prepare'), false);
        await page.selectOption('#list-ComboBox1', 'Sayı Okuma');
        assert.equal(await page.isEnabled('#prepare'), true);
    });

test('a bad answer gets the program\'s one-line message and no sheet', bounded, async () => {
    await page.selectOption('#window', 'tam-sayfa');
    await page.selectOption('#list-ComboBox1', 'Toplama');
    await page.selectOption('#list-ComboBox2', 'Eldesiz Toplama');
    await page.fill('#question-0', '3');
    await page.click('#prepare');
    assert.ok(await previewedPages() >= 1);
    await page.fill('#question-0', 'abc');
    await page.click('#prepare');
    const program = runProgram(['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama',
                                '--cevap', 'abc', '--seed', '7']);
    assert.equal(program.exitStatus, 1);
    assert.equal(await page.textContent('#message'),
                 program.stderr.replace(/^kalemtas-sheet: /, '').trimEnd());
    assert.equal(await previewedPages(), 0);

    await page.selectOption('#window', 'yan-yana');
    await page.selectOption('#kind', '402');
    await page.click('#prepare');
    const empty = runProgram(['yan-yana', '--tur', '402', '--sayi', '', '--seed', '7']);
    assert.equal(await page.textContent('#message'),
                 empty.stderr.replace(/^kalemtas-sheet: /, '').trimEnd());
});

async function openTyped(code) {
    await page.fill('#open-code', code);
    await page.click('#open-code-button');
}

test('a bad code gets the program\'s one-line message', bounded, async () => {
    for (const code of ['AAAA-AAAA-AAAA-AAAA-AAAA-AAAA', 'kısa', '2'.repeat(200)]) {
        await openTyped(code);
        const program = runProgram(['--kod', code]);
        assert.equal(program.exitStatus, 2);
        assert.equal(await page.textContent('#code-description'),
                     program.stderr.replace(/^kalemtas-sheet: --kod: /, '').trimEnd());
    }
});

const fullPageWords = ['tam-sayfa', '--islem', 'Toplama', '--ozellik', 'Eldesiz Toplama',
                       '--cevap', '3', '--seed', '7', '--tarih', date];

test('a code from the program opens the same sheet in the page, and its key', bounded,
    async () => {
        const {keyCode} = JSON.parse(programJson([...fullPageWords, '--anahtar']));
        await openTyped(keyCode);
        assert.match(await page.textContent('#code-description'), /Bu kâğıt hazırlansın mı\?/);
        await page.click('#code-description button:text("Evet")');
        assert.equal(await page.textContent('#message'), '');
        const json = await page.evaluate(() => window.kalemtasPage.json(true).json);
        assert.equal(json, programJson(['--kod', keyCode, '--anahtar', '--tarih', date,
                                        '--ogretmen', await page.inputValue('#teacher')]));
        assert.equal(await page.isEnabled('#show-key'), true);
        // The form shows the code's choices and answers, as the window would.
        assert.equal(await page.inputValue('#window'), 'tam-sayfa');
        assert.equal(await page.inputValue('#list-ComboBox1'), 'Toplama');
        assert.equal(await page.inputValue('#list-ComboBox2'), 'Eldesiz Toplama');
        assert.equal(await page.inputValue('#question-0'), '3');

        await openTyped(keyCode);
        await page.click('#code-description button:text("Hayır")');
        assert.equal(await page.textContent('#code-description'), '');
    });

test('every window\'s codes from the program open the same sheet and key in the page', bounded,
    async () => {
        for (const asked of cases.filter((_, i) => [3, 5, 7, 9, 12, 14, 17].includes(i))) {
            const {code, keyCode} = JSON.parse(programJson(wordsOf(asked, true)));
            const opened = await page.evaluate(([pupil, key, day]) => {
                const session = new window.kalemtas.Session();
                try {
                    const asPupil = session.openCode(pupil, '', day);
                    const pupilJson = session.json(false).json;
                    const keyClosed = session.keyPages().length === 0 && !asPupil.keyOpen;
                    const asKey = session.openCode(key, '', day);
                    return {pupilJson, keyClosed, keyOpen: asKey.keyOpen,
                            keyJson: session.json(true).json, text: asKey.window === 'yan-yana'
                                ? Array.from(session.text(false, 'windows-1254').bytes) : null};
                } finally {
                    session.delete();
                }
            }, [code, keyCode, date]);
            assert.equal(opened.pupilJson, programJson(['--kod', code, '--tarih', date]));
            assert.ok(opened.keyClosed, 'a pupil\'s code opens no key without the teacher\'s key');
            assert.ok(opened.keyOpen);
            assert.equal(opened.keyJson,
                         programJson(['--kod', keyCode, '--anahtar', '--tarih', date]));
            if (opened.text) {
                assert.ok(Buffer.from(opened.text).equals(
                    runProgram(['--kod', keyCode, '--tarih', date, '--format', 'text']).stdout));
            }
        }
    });

test('a pupil\'s code opens the sheet but not its key, which the teacher\'s key opens', bounded,
    async () => {
        const {code} = JSON.parse(programJson(fullPageWords));
        await openTyped(code);
        assert.match(await page.textContent('#code-description'), /cevap anahtarı açılmaz/);
        await page.click('#code-description button:text("Evet")');
        const sheet = await page.evaluate(() => window.kalemtasPage.json(false).json);
        assert.equal(sheet, programJson(['--kod', code, '--tarih', date, '--ogretmen',
                                         await page.inputValue('#teacher')]));
        assert.equal(await page.isEnabled('#show-key'), false);
        const key = await page.evaluate(() => window.kalemtasPage.json(true));
        assert.equal(key.ok, false);
        assert.equal(await page.evaluate(() => window.kalemtasPage.session.keyPages().length), 0);
        assert.equal(await page.textContent('#code-line'), 'Kâğıt kodu: ' + code);

        try {
            // A code the page tags under a teacher's key opens its key where that key is given.
            await page.click('#new-teacher-key');
            const teacherKey = (await page.textContent('#teacher-key-state'))
                                   .match(/[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}/)[0];
            const stored = await page.evaluate(() => JSON.stringify(localStorage));
            assert.ok(!stored.includes(teacherKey), 'the key is kept out of the storage');
            const asked = request('kesirler', {'--islem': 'Toplama', '--tam-basit': 'Basit Kesir',
                                               '--payda': 'Paydaları Eşit'}, [], 5);
            const result = await sessionInPage(asked);
            assert.equal(result.json, programJson(wordsOf(asked, true), teacherKey));
            const pupil = result.summary.code;
            assert.equal(runProgram(['--kod', pupil, '--anahtar'], null).exitStatus, 2);
            // The pupil's code prints as typed; the sheet and the key are the key code's.
            const withoutCode = (json) => ({...JSON.parse(json), code: null});
            assert.deepEqual(
                withoutCode(programJson(['--kod', pupil, '--anahtar', '--tarih', date], teacherKey)),
                withoutCode(programJson(['--kod', result.summary.keyCode, '--anahtar', '--tarih',
                                         date])));
            await openTyped(pupil);
            await page.click('#code-description button:text("Evet")');
            assert.equal(await page.isEnabled('#show-key'), true);

            await page.fill('#teacher-key', 'ABCD');
            await page.click('#use-teacher-key');
            assert.notEqual(await page.textContent('#teacher-key-state'), '');
            assert.doesNotMatch(await page.textContent('#teacher-key-state'), /kullanılıyor/);
        } finally {
            await page.evaluate(() => window.kalemtas.forgetTeacherKey());
        }
    });

test('a teacher\'s key remembered on the device is kept encrypted and used again', bounded,
    async () => {
        await page.check('#remember-teacher-key');
        await page.click('#new-teacher-key');
        await page.evaluate(() => window.kalemtasPage.codes.keyReady);
        const teacherKey = (await page.textContent('#teacher-key-state'))
                               .match(/[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}/)[0];
        try {
            const asked = request('kesirler', {'--islem': 'Toplama', '--tam-basit': 'Basit Kesir',
                                               '--payda': 'Paydaları Eşit'}, [], 6);
            const {summary} = await sessionInPage(asked);
            // What the device keeps: a wrapping key that no script can read, and ciphertext.
            const kept = await page.evaluate(() => new Promise((resolve) => {
                const open = indexedDB.open('kalemtas');
                open.onsuccess = () => {
                    const get = open.result.transaction('teacherKey').objectStore('teacherKey')
                                    .get('remembered');
                    get.onsuccess = () => {
                        const record = get.result;
                        open.result.close();
                        resolve({extractable: record.wrapping.extractable,
                                 data: new TextDecoder().decode(record.data),
                                 storage: JSON.stringify(localStorage)});
                    };
                };
            }));
            assert.equal(kept.extractable, false);
            assert.ok(!kept.data.includes(teacherKey.slice(0, 4) + '-' + teacherKey.slice(5, 9)));
            assert.ok(!kept.storage.includes(teacherKey));

            await page.evaluate(() => window.kalemtas.forgetTeacherKey());
            await openPage();
            assert.match(await page.textContent('#teacher-key-state'), /hatırlanıyor/);
            await openTyped(summary.code);
            await page.click('#code-description button:text("Evet")');
            assert.equal(await page.isEnabled('#show-key'), true);

            await page.click('#forget-teacher-key');
            await page.evaluate(() => window.kalemtasPage.codes.keyReady);
            await openPage();
            assert.equal(await page.textContent('#teacher-key-state'), '');
            await openTyped(summary.code);
            await page.click('#code-description button:text("Evet")');
            assert.equal(await page.isEnabled('#show-key'), false);
        } finally {
            await page.evaluate(() => window.kalemtas.forgetTeacherKey());
        }
    });

test('a code made in the page opens the same sheet in the program', bounded, async () => {
    await page.selectOption('#window', 'kesir-alistirmalari');
    await page.selectOption('#list-ComboBox1', 'Genişletme');
    await chooseFirstItems();
    await page.fill('#date', date);
    await page.click('#prepare');
    const code = (await page.textContent('#code-line')).replace('Kâğıt kodu: ', '');
    const json = await page.evaluate(() => window.kalemtasPage.json(false).json);
    assert.equal(programJson(['--kod', code, '--tarih', date, '--ogretmen',
                              await page.inputValue('#teacher')]), json);
});

test('#kod= in the address opens its sheet; any other fragment is ignored', bounded, async () => {
    const {keyCode} = JSON.parse(programJson([...fullPageWords, '--anahtar']));
    await openPage('/#kod=' + encodeURIComponent(keyCode));
    assert.equal(await page.inputValue('#open-code'), keyCode);
    await page.click('#code-description button:text("Evet")');
    assert.ok(await previewedPages() >= 1);
    await page.check('#show-key');
    assert.equal(await page.textContent('#code-line'), 'Kâğıt kodu: ' + keyCode);

    await openPage('/#kod=' + keyCode + '&x=1');
    assert.equal(await page.textContent('#code-description'), '');
    await openPage('/#ogretmen=' + keyCode);
    assert.equal(await page.textContent('#code-description'), '');
});

test('a class set: the next sheets in draw order, numbered, then their keys', bounded,
    async () => {
        const asked = request('sayi-alistirmalari', {'--islem': 'Sayı Okuma', '--basamak': '4'},
                              [], 31);
        const set = await page.evaluate((a) => {
            const session = new window.kalemtas.Session();
            session.prepare(a);
            const result = session.classSet(3);
            const texts = (pages) => pages.map((p) => p.drawing.items.filter((i) => i.text)
                                                          .map((i) => i.text).join('\n'));
            const refused = [0, 61].map((count) => session.classSet(count).message);
            session.delete();
            return {pages: texts(result.pages), keys: texts(result.keyPages), refused};
        }, asked);
        // The program's --sheets draws the same sheets after the first from the same seed.
        const lines = programJson([...wordsOf(asked, false), '--sheets', '4'])
                          .trimEnd().split('\n').map((line) => JSON.parse(line));
        assert.equal(set.pages.length, 3);
        assert.equal(set.keys.length, 3);
        set.pages.forEach((text, i) => {
            assert.ok(text.includes(lines[i + 1].code), `sheet ${i + 1}'s code`);
            assert.ok(text.includes(`${i + 1}/3`), `sheet ${i + 1}'s place`);
        });
        assert.deepEqual(set.refused, ['Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.',
                                       'Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.']);

        await page.evaluate(() => localStorage.clear());
        await page.selectOption('#window', 'tam-sayfa');
        await chooseFirstItems();
        await page.click('#prepare');
        const perSheet = await previewedPages();
        await page.fill('#class-count', '2');
        await page.click('#class-set');
        assert.equal(await previewedPages(), 2 * perSheet);
        assert.equal(await page.textContent('#code-line'), 'Sınıf takımı: 2 kâğıt');

        // With a class list, from a Windows-1254 table file: a sheet for each pupil, by name.
        await page.click('#class-list-box summary');
        await page.setInputFiles('#class-list-file', {
            name: 'sinif.csv', mimeType: 'text/csv',
            buffer: Buffer.from('Adı Soyadı;Nu\r\n\xc7a\xf0la \xd6zt\xfcrk;1\r\nAli Veli;2\r\n',
                                'latin1'),
        });
        await page.waitForFunction(() => document.getElementById('class-list').value !== '');
        assert.equal(await page.inputValue('#class-list'), 'Çağla Öztürk\nAli Veli');
        await page.click('#class-set');
        assert.equal(await previewedPages(), 2 * perSheet);
        assert.equal(await page.textContent('#code-line'), 'Sınıf takımı: 2 kâğıt');
        const names = await page.$$eval('#preview .page', (pages) => pages.map((p) =>
            p.textContent.includes('Çağla Öztürk') ? 'Çağla' : p.textContent.includes('Ali Veli')
                ? 'Ali' : ''));
        assert.deepEqual(names, [...Array(perSheet).fill('Çağla'), ...Array(perSheet).fill('Ali')]);
        await page.fill('#class-list', Array.from({length: 61}, (_, i) => `Öğrenci ${i}`).join('\n'));
        await page.click('#class-set');
        // The refusal stands beside the class set's form, and the set shown stays.
        assert.equal(await page.textContent('#paper-message'),
                     'Sınıf listesinde 61 ad var; bir sınıf için en çok 60 kâğıt hazırlanır.');
        assert.equal(await previewedPages(), 2 * perSheet);
        await page.fill('#class-list', '');
        // A count out of range gets the same sentence, not the browser's own.
        await page.fill('#class-count', '99');
        await page.click('#class-set');
        assert.equal(await page.textContent('#paper-message'),
                     'Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.');
        assert.equal(await page.inputValue('#class-count'), '99');
        await page.fill('#class-count', '30');
    });

test('Yazdır and PDF indir hand the pages on as { svg, drawing, paper }', bounded, async () => {
    await page.evaluate(() => {
        window.handedOn = [];
        window.kalemtasPrint = (pages) => window.handedOn.push(['print', pages]);
        window.kalemtasPdf = (pages) => window.handedOn.push(['pdf', pages]);
    });
    await page.selectOption('#window', 'yarim-sayfa');
    await chooseFirstItems();
    await page.click('#prepare');
    await page.click('#print');
    await page.check('#show-key');
    await page.click('#pdf');
    const handed = await page.evaluate(() => window.handedOn.map(([what, pages]) => [
        what, pages.map((p) => [typeof p.svg, Array.isArray(p.drawing.items), p.paper])]));
    const sheetPages = await page.evaluate(() => window.kalemtasPage.session.pages().length);
    assert.equal(handed[0][0], 'print');
    assert.equal(handed[0][1].length, sheetPages);
    assert.deepEqual(handed[0][1][0], ['string', true, 'A5']);
    assert.equal(handed[1][0], 'pdf');
    await page.evaluate(() => {
        delete window.kalemtasPrint;
        delete window.kalemtasPdf;
    });
});

test('Kalemtas.txt is the program\'s text file, Windows-1254 or UTF-8', bounded, async () => {
    await page.selectOption('#window', 'yan-yana');
    await page.selectOption('#kind', '402');
    await page.fill('#count', '20');
    await page.selectOption('#list1', '4');
    await page.selectOption('#list2', '2');
    await page.check('#check');
    await page.fill('#teacher', teacher);
    await page.fill('#date', date);
    await page.evaluate(() => window.kalemtasPage.prepare(3));
    const words = ['yan-yana', '--tur', '402', '--sayi', '20', '--liste1', '4', '--liste2', '2',
                   '--kutu', '--seed', '3', '--ogretmen', teacher, '--tarih', date, '--format',
                   'text'];
    for (const encoding of ['windows-1254', 'utf-8', 'utf-8-crlf']) {
        await page.selectOption('#encoding', encoding);
        const [download] = await Promise.all([page.waitForEvent('download'),
                                              page.click('#download-text')]);
        assert.equal(download.suggestedFilename(), 'Kalemtas.txt');
        const bytes = readFileSync(await download.path());
        const expected = runProgram([...words, '--kodlama', encoding]).stdout;
        assert.ok(bytes.equals(expected), `${encoding}: ${bytes.length} / ${expected.length}`);
    }
    // The encoding chosen last is the one offered on the next visit, as the desktop keeps it.
    await openPage();
    assert.equal(await page.inputValue('#encoding'), 'utf-8-crlf');
    await page.selectOption('#encoding', 'windows-1254');
    await page.evaluate(() => window.kalemtasPage.prepare(3));
    // The columns lay out the paper: the same lines, the same code.
    const before = await page.textContent('#code-line');
    for (const columns of ['3', '5']) {
        await page.selectOption('#columns', columns);
        assert.equal(await page.textContent('#code-line'), before);
        assert.ok(await previewedPages() >= 1);
    }
});

test('the name and the last choices are remembered; a sheet is shown on opening', bounded,
    async () => {
        await page.selectOption('#window', 'kesirler');
        await page.selectOption('#list-ComboBox1', 'Bölme');
        await chooseFirstItems();
        await page.fill('#teacher', 'Elif Hoca');
        await page.click('#prepare');
        await openPage();
        assert.equal(await page.inputValue('#teacher'), 'Elif Hoca');
        assert.equal(await page.inputValue('#window'), 'kesirler');
        assert.equal(await page.inputValue('#list-ComboBox1'), 'Bölme');
        assert.ok(await previewedPages() >= 1);
        // Each kind opens again with its own last choices.
        await page.selectOption('#window', 'tam-sayfa');
        await page.selectOption('#window', 'kesirler');
        assert.equal(await page.inputValue('#list-ComboBox1'), 'Bölme');
    });

// What a phone or tablet shows that it should not: a page wider than the screen, a sheet
// wider than its place, a control smaller than the form's text, a field without a label, a
// button without a name.
async function layoutFaults() {
    return page.evaluate(() => {
        const faults = [];
        const width = document.documentElement.clientWidth;
        if (document.documentElement.scrollWidth !== width) {
            faults.push(`scrolls sideways: ${document.documentElement.scrollWidth}`);
        }
        for (const sheet of document.querySelectorAll('#preview .page')) {
            if (sheet.getBoundingClientRect().right > width) {
                faults.push('a page wider than the screen');
            }
        }
        for (const control of document.querySelectorAll('input, select, button, textarea')) {
            if (control.offsetParent === null) {
                continue;
            }
            const size = parseFloat(getComputedStyle(control).fontSize);
            if (control.type !== 'checkbox' && control.type !== 'radio' && size < 16) {
                faults.push(`${control.id} in ${size}px`);
            }
            if (control.tagName !== 'BUTTON' && control.labels.length === 0) {
                faults.push(`${control.id} without a label`);
            }
            if (control.tagName === 'BUTTON' && control.textContent.trim() === ''
                && !control.getAttribute('aria-label')) {
                faults.push(`${control.id} without a name`);
            }
        }
        return faults;
    });
}

// The paper's heading in sight, below the sticky toolbar.
async function paperInSight() {
    return page.evaluate(() => {
        const toolbar = document.querySelector('.toolbar').getBoundingClientRect().bottom;
        const paper = document.getElementById('paper-title').getBoundingClientRect();
        return paper.top >= toolbar && paper.bottom <= window.innerHeight;
    });
}

test('a phone and a tablet show every kind\'s form and pages within their width', bounded,
    async () => {
        try {
            for (const [width, height] of [[360, 740], [800, 1280]]) {
                await page.setViewportSize({width, height});
                await openPage();
                const windows = await page.$$eval('#window option', (options) =>
                    options.map((option) => option.value));
                for (const window of windows) {
                    await chooseWindow(window);
                    assert.deepEqual(await layoutFaults(), [], `${window}'s form at ${width}`);
                    await page.click('#prepare');
                    assert.ok(await previewedPages() >= 1, window);
                    assert.ok(await paperInSight(), `${window}'s paper at ${width}`);
                    assert.deepEqual(await layoutFaults(), [], `${window}'s pages at ${width}`);
                    await page.check('#show-key');
                    assert.deepEqual(await layoutFaults(), [], `${window}'s key at ${width}`);
                    await page.check('#show-sheet');
                    if (window === 'yan-yana') {
                        await page.selectOption('#columns', '5');
                        assert.deepEqual(await layoutFaults(), [], `5 columns at ${width}`);
                    }
                }
                // A code opened at the foot of the page is shown where the teacher is taken.
                const code = await page.evaluate(() => window.kalemtasPage.sheet.summary.code);
                await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
                await openTyped(code);
                await page.click('#code-description button:text("Evet")');
                assert.ok(await paperInSight(), `a code's sheet at ${width}`);
                await page.fill('#class-count', '2');
                await page.click('#class-set');
                await openTyped('AAAA-AAAA-AAAA-AAAA-AAAA-AAAA');
                assert.deepEqual(await layoutFaults(), [], `a class set and a code at ${width}`);
            }
        } finally {
            await page.setViewportSize({width: 1280, height: 900});
        }
    });

test('the page loaded nothing from elsewhere and broke none of its rules', bounded, () => {
    assert.deepEqual(problems, []);
});
