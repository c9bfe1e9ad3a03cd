// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet part of the page: the form, "Yeni Hazırla" with a seed from the browser's
// cryptographic source, the preview and its switch, the printed codes, class sets, the
// side-by-side sheet's columns and text file, "Kodla aç", and "Yazdır" and "PDF indir", which
// hand the pages on as { svg, drawing, paper } to window.kalemtasPrint and window.kalemtasPdf.
import {Codes, codeOfAddress} from './codes.js';
import {Preview} from './preview.js';
import {Questions} from './questions.js';
import {hasRemembered, rememberChoices, remembered, rememberEncoding, rememberTeacher}
    from './remembered.js';
import {SheetForm} from './sheet-form.js';

const byId = (id) => document.getElementById(id);

function randomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

// Today as the windows write it: gg/aa/yyyy.
function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${two(now.getDate())}/${two(now.getMonth() + 1)}/${now.getFullYear()}`;
}

// On a phone or a tablet the paper stands below the form and above "Kodla aç": the teacher is
// taken to the sheet just made or opened.
function showPaper() {
    if (matchMedia('(max-width: 60rem)').matches) {
        byId('paper').scrollIntoView();
    }
}

class SheetPage {
    constructor(kalemtas) {
        this.kalemtas = kalemtas;
        this.session = new kalemtas.Session();
        // The shown sheet: { summary, request, classSet }, request null for a code's sheet,
        // classSet the size of the class set shown in its place; null: none.
        this.sheet = null;
        this.preview = new Preview(() => this.showCodes());
        this.questions = new Questions(kalemtas, () => this.remember());
        this.form = new SheetForm(kalemtas, (disablesLook) => this.choicesChanged(disablesLook));
        const memory = remembered();
        byId('teacher').value = memory.teacher;
        byId('date').value = today();
        byId('teacher').addEventListener('change', () => rememberTeacher(byId('teacher').value));
        const encoding = byId('encoding');
        if ([...encoding.options].some((option) => option.value === memory.encoding)) {
            encoding.value = memory.encoding;
        }
        encoding.addEventListener('change', () => rememberEncoding(encoding.value));
        const choices = memory.choices[memory.window] ?? {};
        this.form.selectWindow(memory.window, choices);
        this.refreshQuestions(choices.answers ?? []);
        this.connect();
        this.codes = new Codes(kalemtas, (typed) => this.openCode(typed));
        window.addEventListener('hashchange', () => this.openAddressCode());
        // The first sheet waits for a remembered teacher's key, which tags its code.
        this.ready = this.codes.keyReady.then(() => {
            if (!this.openAddressCode() && hasRemembered() && this.form.ready) {
                this.prepare(randomSeed());
            }
        });
    }

    connect() {
        byId('sheet-form').addEventListener('submit', (event) => {
            event.preventDefault();
            if (this.prepare(randomSeed()).ok) {
                showPaper();
            }
        });
        byId('class-set-form').addEventListener('submit', (event) => {
            event.preventDefault();
            this.prepareClassSet(Number(byId('class-count').value), byId('class-list').value);
        });
        byId('class-list-file').addEventListener('change', () => this.readClassListFile());
        byId('columns').addEventListener('change', () => {
            if (this.sheet?.request) {
                this.prepareRequest({...this.sheet.request, columns: byId('columns').value});
            }
        });
        byId('download-text').addEventListener('click', () => this.downloadText());
        byId('print').addEventListener('click', () => this.handOn('kalemtasPrint'));
        byId('pdf').addEventListener('click', () => this.handOn('kalemtasPdf'));
    }

    say(text) {
        byId('message').textContent = text;
    }

    // A message of the paper's own tools (class sets, Kalemtas.txt, Yazdır, PDF indir), shown
    // beside them: on a phone the form's message is a screen or more away.
    sayOnPaper(text) {
        byId('paper-message').textContent = text;
    }

    choicesChanged(disablesLook) {
        this.refreshQuestions(remembered().choices[this.form.window]?.answers ?? []);
        this.remember();
        if (disablesLook) {
            this.showSheet(null);
        }
    }

    refreshQuestions(rememberedAnswers = []) {
        const refusal = this.form.ready
            ? this.questions.show(this.form.choices(), rememberedAnswers)
            : this.questions.show({window: this.form.window, values: {}, flags: []});
        byId('prepare').disabled = !this.form.ready;
        this.say(this.form.ready ? refusal : '');
    }

    remember() {
        const {window, values, flags} = this.form.choices();
        rememberChoices(window, {values, flags, answers: this.questions.answers()});
    }

    request(seed) {
        return {
            ...this.form.choices(),
            answers: this.questions.answers(),
            teacher: byId('teacher').value,
            date: byId('date').value,
            seed,
            // The side-by-side paper's columns; the other sheets have their own layout.
            columns: this.form.window === 'yan-yana' ? byId('columns').value : '',
        };
    }

    // "Yeni Hazırla": the form's choices and answers, drawn from the seed.
    prepare(seed) {
        this.remember();
        rememberTeacher(byId('teacher').value);
        return this.prepareRequest(this.request(seed));
    }

    prepareRequest(request) {
        this.questions.clearMarks();
        const summary = this.session.prepare(request);
        if (!summary.ok) {
            // The session has no sheet after a failed preparation: neither has the page.
            this.showSheet(null);
            this.say(summary.message);
            this.questions.markNotTaken(request);
            return summary;
        }
        this.say('');
        this.showSheet({summary, request});
        return summary;
    }

    openCode(typed) {
        const summary = this.session.openCode(typed, byId('teacher').value, byId('date').value);
        if (!summary.ok) {
            // Told where the code was typed.
            this.showSheet(null);
            byId('code-description').textContent = summary.message;
            return summary;
        }
        this.say('');
        byId('columns').value = '';
        // The form shows the code's choices and answers, as the window chooses them, and
        // remembers them as the teacher's last.
        this.form.selectWindow(summary.window, summary.choices);
        this.refreshQuestions(summary.choices.answers);
        this.questions.take(summary.choices.answers);
        this.remember();
        this.showSheet({summary, request: null});
        showPaper();
        return summary;
    }

    // A code in the address opens its sheet once "Evet" is chosen; any other fragment is not
    // read at all.
    openAddressCode() {
        const typed = codeOfAddress(location.hash);
        if (typed === null) {
            return false;
        }
        byId('open-code').value = typed;
        this.codes.offer(typed);
        byId('codes').scrollIntoView?.();
        return true;
    }

    // "Sınıf için hazırla": a sheet for each pupil of the class list when one is given, else
    // the count.
    prepareClassSet(count, list) {
        if (!this.sheet) {
            return;
        }
        const byList = list.trim() !== '';
        const set = byList ? this.session.classSetOfList(list)
                           : this.session.classSet(Number.isInteger(count) ? count : 0);
        if (!set.ok) {
            this.sayOnPaper(set.message);
            return;
        }
        this.sayOnPaper('');
        const size = byList ? this.kalemtas.classList(list).names.length : count;
        this.sheet = {...this.sheet, classSet: size};
        this.preview.show(set.pages, set.keyPages);
        this.showCodes();
    }

    // "Dosyadan…": the file's names in the list box, read as a pasted list is.
    async readClassListFile() {
        const file = byId('class-list-file').files[0];
        if (!file) {
            return;
        }
        const read = this.kalemtas.classList(new Uint8Array(await file.arrayBuffer()));
        byId('class-list-file').value = '';
        if (!read.ok) {
            this.sayOnPaper(read.message);
            return;
        }
        this.sayOnPaper('');
        byId('class-list').value = read.names.join('\n');
    }

    showSheet(sheet) {
        this.sheet = sheet;
        this.sayOnPaper('');
        if (sheet) {
            this.preview.show(this.session.pages(), this.session.keyPages());
        } else {
            this.preview.clear();
        }
        const sideBySide = sheet?.summary.window === 'yan-yana';
        byId('text-tools').hidden = !sideBySide;
        byId('columns').disabled = !sheet?.request;
        byId('class-set').disabled = !sheet;
        this.showCodes();
    }

    // The code that the shown pages carry: the pupil's on the sheet, the key code on the key.
    showCodes() {
        const summary = this.sheet?.summary;
        let line = '';
        if (this.sheet?.classSet) {
            line = `Sınıf takımı: ${this.sheet.classSet} kâğıt`;
        } else if (summary) {
            const code = this.preview.showsKey ? summary.keyCode : summary.code;
            line = code ? 'Kâğıt kodu: ' + code : '';
        }
        byId('code-line').textContent = line;
        const hasPages = this.preview.shown().length > 0;
        byId('print').disabled = !hasPages;
        byId('pdf').disabled = !hasPages;
    }

    // A class set prints and saves whole, its sheets then their keys; a sheet as shown.
    pagesToHandOn() {
        if (this.sheet?.classSet) {
            return [...this.preview.sets.pages, ...this.preview.sets.keyPages];
        }
        return this.preview.shown();
    }

    handOn(name) {
        if (typeof window[name] !== 'function') {
            this.sayOnPaper('Bu sayfa bunu henüz yapamıyor.');
            return;
        }
        window[name](this.pagesToHandOn());
    }

    downloadText() {
        const result = this.session.text(this.preview.showsKey, byId('encoding').value);
        if (!result.ok) {
            this.sayOnPaper(result.message);
            return;
        }
        window.kalemtasDownload(result.bytes, 'Kalemtas.txt', 'text/plain');
    }

    // The shown sheet as kalemtas-sheet writes it in JSON.
    json(withKey) {
        return this.session.json(withKey);
    }
}

// Resolves once the first sheet, if any, is shown.
export function startSheet(kalemtas) {
    try {
        window.kalemtasPage = new SheetPage(kalemtas);
        return window.kalemtasPage.ready;
    } catch (error) {
        document.getElementById('message').textContent = 'Sayfa açılamadı: ' + error.message;
        return Promise.resolve();
    }
}
