// SPDX-License-Identifier: GPL-3.0-or-later
// "Kodla aç" and the teacher's key. A typed code, or one given in the address as #kod=CODE
// (any other fragment is ignored), is read by the module's decoder, which tells what it opens
// before anything is prepared. The teacher's key is a secret: it lives in the module's memory
// for the visit and is never written to the browser's storage.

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
        document.getElementById('teacher-key-form').addEventListener('submit', (event) => {
            event.preventDefault();
            const result = this.kalemtas.setTeacherKey(input.value);
            input.value = '';
            state.textContent = result.ok
                ? 'Öğretmen anahtarı bu ziyaret boyunca kullanılıyor.'
                : result.message;
        });
        document.getElementById('new-teacher-key').addEventListener('click', () => {
            const result = this.kalemtas.newTeacherKey();
            state.textContent = result.ok
                ? `Yeni öğretmen anahtarınız: ${result.key}. Bunu bir yere yazın: başka bir ` +
                      'cihazda girildiğinde öğrenci kodlarının cevap anahtarlarını açar.'
                : result.message;
        });
        document.getElementById('use-teacher-key').disabled = false;
        document.getElementById('new-teacher-key').disabled = false;
    }
}
