// SPDX-License-Identifier: GPL-3.0-or-later
// "Yazdır": window.kalemtasPrint(pages) prints exactly the pages of kalemtas.drawings, one
// sheet a page on its own paper (A4 or A5, print.css), with no margin and so no header or
// footer of the browser's. The pages stand in a container that only print shows, which goes
// once the print is done; their fonts are the page's own (page.css).
'use strict';

(() => {
    const papers = new Set(['A4', 'A5']);
    const containerId = 'kalemtas-print';

    function pageElement(parser, page) {
        if (!papers.has(page?.paper) || typeof page.svg !== 'string') {
            throw new TypeError('kalemtasPrint: her sayfa bir SVG ve A4 ya da A5 kâğıt ister');
        }
        const svg = parser.parseFromString(page.svg, 'image/svg+xml');
        if (svg.documentElement.nodeName !== 'svg') {
            throw new TypeError('kalemtasPrint: sayfanın SVG\'si okunamadı');
        }
        const sheet = document.createElement('div');
        sheet.className = `kalemtas-print-page kalemtas-print-${page.paper.toLowerCase()}`;
        sheet.append(document.importNode(svg.documentElement, true));
        return sheet;
    }

    // The container of the pages, in place of an earlier one; shown only in print.
    function preparePrint(pages) {
        if (!Array.isArray(pages) || pages.length === 0) {
            throw new TypeError('kalemtasPrint: kalemtas.drawings sayfaları beklenir');
        }
        const parser = new DOMParser();
        const container = document.createElement('div');
        container.id = containerId;
        container.append(...pages.map((page) => pageElement(parser, page)));
        document.getElementById(containerId)?.remove();
        document.body.append(container);
        return container;
    }

    // The faces that print.css gives the pages, loaded before the print begins, which would
    // take whatever font is there meanwhile.
    const faces = ['normal 12px "Liberation Sans"', 'bold 12px "Liberation Sans"',
                   'normal 12px "Andika"', 'bold 12px "Andika"'];

    // Resolves once the browser's print is done (or cancelled).
    window.kalemtasPrint = async (pages) => {
        const container = preparePrint(pages);
        await Promise.all(faces.map((face) => document.fonts.load(face)));
        window.addEventListener('afterprint', () => container.remove(), {once: true});
        window.print();
    };
})();
