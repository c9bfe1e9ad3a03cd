// SPDX-License-Identifier: GPL-3.0-or-later
// "Kodla aç" and the teacher's key. A typed code, or one given in the address as #kod=CODE
// (any other fragment is ignored), is read by the module's decoder, which tells what it opens
// before anything is prepared. The teacher's key is a secret: it lives in the module's memory
// for the visit, and is stored only when the teacher asks, encrypted (teacher-key-store.js).

import {forgetRememberedTeacherKey, rememberedTeacherKey, rememberTeacherKey}
    from './teacher-key-store.js';

const codeFragment = /^#kod=([^#&]*)$/;

export function codeOfAddress(hash) {
    const match = codeFragment.exec(hash);
    if (!match) {
        return null;
    }
    try {
        return decodeURIComponent(match[1]);
    } catch {
        return match[1];
    }
}

function button(text, onClick) {
    const node = document.createElement('button');
    node.type = 'button';
    node.textContent = text;
    node.addEventListener('click', onClick);
    return node;
}

export class Codes {
    constructor(kalemtas, open) {
        this.kalemtas = kalemtas;
        this.open = open;
        this.description = document.getElementById('code-description');
        const form = document.getElementById('open-code-form');
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.offer(document.getElementById('open-code').value);
        });
        document.getElementById('open-code-button').disabled = false;
        this.startTeacherKey();
    }

    // What the code opens and "Bu kâğıt hazırlansın mı?"; "Evet" opens it, "Hayır" nothing.
    offer(typed) {
        const told = this.kalemtas.describeCode(typed);
        if (!told.ok) {
            this.description.replaceChildren(told.message);
            return;
        }
        const text = [told.text, told.keyNote, told.question].filter((part) => part).join('\n\n');
        const answers = document.createElement('div');
        answers.className = 'line';
        answers.append(button('Evet', () => {
            this.description.replaceChildren();
            this.open(typed);
        }), button('Hayır', () => this.description.replaceChildren()));
        const lines = document.createElement('p');
        lines.className = 'told';
        lines.textContent = text;
        this.description.replaceChildren(lines, answers);
    }

    startTeacherKey() {
        const state = document.getElementById('teacher-key-state');
        const input = document.getElementById('teacher-key');
        const remember = document.getElementById('remember-teacher-key');
        const use = async (result, told) => {
            state.textContent = result.ok ? told(result.key) : result.message;
            if (result.ok && remember.checked) {
                try {
                    await rememberTeacherKey(result.key);
                    state.textContent += ' Bu cihazda hatırlanıyor.';
                } catch {
                    state.textContent += ' Bu tarayıcı anahtarı saklayamadı.';
                }
            }
        };
        document.getElementById('teacher-key-form').addEventListener('submit', (event) => {
            event.preventDefault();
            const result = this.kalemtas.setTeacherKey(input.value);
            input.value = '';
            this.keyReady = use(result, () => 'Öğretmen anahtarı bu ziyaret boyunca kullanılıyor.');
        });
        document.getElementById('new-teacher-key').addEventListener('click', () => {
            this.keyReady = use(this.kalemtas.newTeacherKey(), (key) =>
                `Yeni öğretmen anahtarınız: ${key}. Bunu bir yere yazın: başka bir cihazda ` +
                    'girildiğinde öğrenci kodlarının cevap anahtarlarını açar.');
        });
        document.getElementById('forget-teacher-key').addEventListener('click', () => {
            this.kalemtas.forgetTeacherKey();
            remember.checked = false;
            this.keyReady = forgetRememberedTeacherKey().catch(() => {}).then(() => {
                state.textContent = 'Öğretmen anahtarı unutuldu.';
            });
        });
        for (const id of ['use-teacher-key', 'new-teacher-key', 'forget-teacher-key']) {
            document.getElementById(id).disabled = false;
        }
        // A key remembered on an earlier visit is used again before any sheet is prepared.
        this.keyReady = rememberedTeacherKey().then((text) => {
            if (text !== null && this.kalemtas.setTeacherKey(text).ok) {
                remember.checked = true;
                state.textContent = 'Öğretmen anahtarı bu cihazda hatırlanıyor.';
            }
        });
    }
}
