// SPDX-License-Identifier: GPL-3.0-or-later
// The pages as the paper shows them: each page's SVG, drawn by the module, set in the page at
// the width of its column, and the switch between the pupil's sheet and the answer key.

const parser = new DOMParser();

// The SVG document as an element of this page, scaled to its box by its viewBox.
function pageElement(page, number, count) {
    const svg = parser.parseFromString(page.svg, 'image/svg+xml').documentElement;
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', `Sayfa ${number}/${count}`);
    const holder = document.createElement('div');
    holder.className = 'page ' + page.paper.toLowerCase();
    holder.append(document.importNode(svg, true));
    return holder;
}

export class Preview {
    constructor(onSide) {
        this.holder = document.getElementById('preview');
        this.sheetSide = document.getElementById('show-sheet');
        this.keySide = document.getElementById('show-key');
        this.sets = {pages: [], keyPages: []};
        for (const radio of [this.sheetSide, this.keySide]) {
            radio.addEventListener('change', () => {
                this.draw();
                onSide();
            });
        }
    }

    get showsKey() {
        return this.keySide.checked;
    }

    // The pages and the key's pages; without key pages the switch offers the sheet alone.
    show(pages, keyPages) {
        this.sets = {pages, keyPages};
        this.keySide.disabled = keyPages.length === 0;
        if (keyPages.length === 0) {
            this.sheetSide.checked = true;
        }
        this.draw();
    }

    clear() {
        this.show([], []);
    }

    // The pages on screen now.
    shown() {
        return this.showsKey ? this.sets.keyPages : this.sets.pages;
    }

    draw() {
        const pages = this.shown();
        this.holder.replaceChildren(
            ...pages.map((page, i) => pageElement(page, i + 1, pages.length)));
    }
}
