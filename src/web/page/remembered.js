// SPDX-License-Identifier: GPL-3.0-or-later
// What the page remembers in the browser between visits: the teacher's name, the last kind
// of sheet and, for each kind, its last choices and answers, and Kalemtas.txt's encoding, as
// the desktop keeps it. Never the teacher's key.
const storageKey = 'kalemtas';

function read() {
    try {
        const value = JSON.parse(localStorage.getItem(storageKey) ?? '{}');
        return value && typeof value === 'object' && !Array.isArray(value) ? value : {};
    } catch {
        return {};
    }
}

function write(value) {
    try {
        localStorage.setItem(storageKey, JSON.stringify(value));
    } catch {
        // A browser that keeps nothing (private mode, full storage) still prepares sheets.
    }
}

export function remembered() {
    const value = read();
    return {
        teacher: typeof value.teacher === 'string' ? value.teacher : '',
        window: typeof value.window === 'string' ? value.window : '',
        choices: value.choices && typeof value.choices === 'object' ? value.choices : {},
        encoding: typeof value.encoding === 'string' ? value.encoding : '',
    };
}

export function hasRemembered() {
    return typeof read().window === 'string';
}

export function rememberTeacher(teacher) {
    write({...read(), teacher});
}

// The choices of one kind of sheet: { values, flags, answers }.
export function rememberChoices(window, choices) {
    const value = read();
    write({...value, window, choices: {...(value.choices ?? {}), [window]: choices}});
}

export function rememberEncoding(encoding) {
    write({...read(), encoding});
}
