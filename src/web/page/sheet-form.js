// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of sheet and its choices, as the windows offer them: the windows' lists follow the
// list rules the module applies (openingWalk, chooseInWalk), the side-by-side window's inputs its kinds table
// (sideBySideMenu). The form only shows them and reads back what is chosen.
import {remembered} from './remembered.js';

function element(tag, attributes = {}, text = '') {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        node.setAttribute(name, value);
    }
    node.textContent = text;
    return node;
}

// The select's items, with an empty first item while nothing is chosen.
function fillSelect(select, items, chosen) {
    select.replaceChildren();
    if (chosen === '') {
        select.append(element('option', {value: ''}, ''));
    }
    for (const item of items) {
        select.append(element('option', {value: item}, item));
    }
    select.value = chosen;
}

export class SheetForm {
    constructor(kalemtas, onChange) {
        this.kalemtas = kalemtas;
        this.onChange = onChange;
        this.windows = kalemtas.pageWindows();
        this.menu = kalemtas.sideBySideMenu();
        this.windowSelect = document.getElementById('window');
        for (const window of this.windows) {
            this.windowSelect.append(element('option', {value: window.name}, window.title));
        }
        // Another kind opens with its own last choices, as its window opens with them.
        this.windowSelect.addEventListener('change', () => {
            const name = this.windowSelect.value;
            this.selectWindow(name, remembered().choices[name] ?? {});
            this.onChange(true);
        });
        this.buildSideBySide();
    }

    get window() {
        return this.windowSelect.value;
    }

    get ready() {
        if (this.lists) {
            return this.walk.prepareEnabled;
        }
        return this.kindSelect.value !== '';
    }

    // Shows the window's inputs with the remembered { values, flags } chosen in them as the
    // teacher would choose them, one after the other.
    selectWindow(name, choices) {
        const entry = this.windows.find((window) => window.name === name) ?? this.windows[0];
        this.windowSelect.value = entry.name;
        const values = choices.values ?? {};
        document.getElementById('side-by-side').hidden = entry.lists;
        document.getElementById('lists').hidden = !entry.lists;
        if (entry.lists) {
            this.lists = this.kalemtas.windowLists(entry.name);
            this.walk = this.kalemtas.openingWalk(entry.name);
            this.lists.forEach((list, i) => {
                const value = values[list.option];
                if (typeof value === 'string') {
                    this.walk = this.kalemtas.chooseInWalk(entry.name, this.walk, i, value);
                }
            });
            this.showLists();
        } else {
            this.lists = null;
            this.chooseKind(String(values['--tur'] ?? ''), values, choices.flags ?? []);
        }
    }

    showLists() {
        const holder = document.getElementById('lists');
        holder.replaceChildren();
        this.lists.forEach((list, i) => {
            const state = this.walk.lists[i];
            const id = 'list-' + list.control;
            const field = element('div', {class: 'field'});
            field.append(element('label', {for: id}, list.caption));
            const select = element('select', {id, name: list.option});
            fillSelect(select, state.items, state.chosen);
            select.disabled = !state.enabled;
            select.addEventListener('change', () => this.chooseInList(i, select.value));
            field.append(select);
            holder.append(field);
        });
    }

    chooseInList(index, value) {
        this.walk = this.kalemtas.chooseInWalk(this.window, this.walk, index, value);
        this.showLists();
        this.onChange(this.walk.disablesLookAndPrint);
    }

    buildSideBySide() {
        this.kindSelect = document.getElementById('kind');
        this.kindSelect.append(element('option', {value: ''}, ''));
        for (const group of this.menu.groups) {
            const optgroup = element('optgroup', {label: group});
            for (const kind of this.menu.kinds.filter((each) => each.group === group)) {
                optgroup.append(element('option', {value: String(kind.code)},
                                        `${kind.code} ${kind.item}`));
            }
            this.kindSelect.append(optgroup);
        }
        this.kindSelect.addEventListener('change', () => {
            this.chooseKind(this.kindSelect.value, {}, []);
            this.onChange(true);
        });
        document.getElementById('count').maxLength = this.menu.countLength;
        for (const id of ['count', 'list1', 'list2', 'check']) {
            document.getElementById(id).addEventListener('change', () => this.onChange(false));
        }
    }

    // The kind's inputs as its menu item sets them up: the count box empty, the lists with
    // nothing chosen, the check box clear; then what was remembered for it.
    chooseKind(code, values, flags) {
        const kind = this.menu.kinds.find((each) => String(each.code) === code);
        this.kindSelect.value = kind ? code : '';
        document.getElementById('explanation').textContent = kind ? kind.explanation : '';
        const count = document.getElementById('count');
        count.value = kind && typeof values['--sayi'] === 'string' ? values['--sayi'] : '';
        count.disabled = !kind;
        for (const [name, input] of [['list1', kind?.list1], ['list2', kind?.list2]]) {
            const shown = Boolean(input?.shown);
            document.getElementById(name + '-field').hidden = !shown;
            document.getElementById(name + '-caption').textContent = shown ? input.caption : '';
            const value = values['--' + name.replace('list', 'liste')];
            const chosen = shown && input.items.includes(value) ? value : '';
            fillSelect(document.getElementById(name), shown ? input.items : [], chosen);
        }
        const checkShown = Boolean(kind?.check.shown);
        document.getElementById('check-field').hidden = !checkShown;
        document.getElementById('check-caption').textContent = checkShown ? kind.check.caption : '';
        document.getElementById('check').checked = checkShown && flags.includes('--kutu');
    }

    // { window, values, flags }: the choices as kalemtas-sheet's options name them.
    choices() {
        const values = {};
        const flags = [];
        if (this.lists) {
            // The items the teacher chose, as kalemtas-sheet would be given them.
            this.lists.forEach((list, i) => {
                if (this.walk.given[i] !== null) {
                    values[list.option] = this.walk.given[i];
                }
            });
        } else if (this.kindSelect.value !== '') {
            values['--tur'] = this.kindSelect.value;
            values['--sayi'] = document.getElementById('count').value;
            for (const [name, option] of [['list1', '--liste1'], ['list2', '--liste2']]) {
                const select = document.getElementById(name);
                if (!document.getElementById(name + '-field').hidden && select.value !== '') {
                    values[option] = select.value;
                }
            }
            if (!document.getElementById('check-field').hidden &&
                document.getElementById('check').checked) {
                flags.push('--kutu');
            }
        }
        return {window: this.window, values, flags};
    }
}
