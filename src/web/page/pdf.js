// SPDX-License-Identifier: GPL-3.0-or-later
// "PDF indir": the pages of kalemtas.drawings made into one PDF in the page, with pdf-lib and
// fontkit (loaded from the page's own folder when first asked for), each page on its paper,
// every item where its drawing puts it, the fonts embedded as subsets of the glyphs used.
//
// window.kalemtasPdfBytes(pages) gives the PDF's bytes; window.kalemtasPdf(pages, name)
// makes them and downloads them as the file `name` (the desktop's "Kalemtas.pdf" if none).
'use strict';

(() => {
    // The drawing is in millimetres from the paper's top-left corner; a PDF page in points
    // from its bottom-left corner.
    const pointsPerMm = 72 / 25.4;

    const fontFiles = {
        'LiberationSans': 'fonts/LiberationSans-Regular.ttf',
        'LiberationSans-Bold': 'fonts/LiberationSans-Bold.ttf',
        'Andika': 'fonts/Andika-Regular.ttf',
        'Andika-Bold': 'fonts/Andika-Bold.ttf',
    };

    function loadScript(source) {
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = source;
            script.onload = resolve;
            script.onerror = () => reject(new Error(`${source} yüklenemedi`));
            document.head.append(script);
        });
    }

    // The two libraries are half the page's code: they come only with the first PDF.
    let libraries = null;
    function loadLibraries() {
        libraries ??= Promise.all([loadScript('pdf-lib.min.js'), loadScript('fontkit.umd.min.js')])
            .then(() => ({PDFLib: window.PDFLib, fontkit: window.fontkit}))
            .catch((error) => {
                libraries = null;
                throw error;
            });
        return libraries;
    }

    const fontBytes = new Map();
    function fontFile(face) {
        const file = fontFiles[face];
        if (!file) {
            return Promise.reject(new Error(`Bilinmeyen yazı tipi: ${face}`));
        }
        if (!fontBytes.has(face)) {
            const bytes = fetch(file).then((response) => {
                if (!response.ok) {
                    throw new Error(`${file} yüklenemedi (${response.status})`);
                }
                return response.arrayBuffer();
            });
            bytes.catch(() => fontBytes.delete(face));
            fontBytes.set(face, bytes);
        }
        return fontBytes.get(face);
    }

    // A number of the page's content, in points: three decimals, never an exponent.
    function n(value) {
        return String(Math.round(value * 1000) / 1000);
    }

    const colours = new Map();
    // "#rrggbb" as the operands of rg (and RG).
    function colour(hex) {
        let operands = colours.get(hex);
        if (operands === undefined) {
            const value = /^#([0-9a-f]{6})$/i.exec(hex ?? '');
            if (!value) {
                throw new Error(`Geçersiz renk: ${hex}`);
            }
            const number = parseInt(value[1], 16);
            operands = [number >> 16, (number >> 8) & 0xff, number & 0xff]
                           .map((part) => n(part / 255)).join(' ');
            colours.set(hex, operands);
        }
        return operands;
    }

    // Texts whose glyphs are their characters' one after another. Liberation Sans joins and
    // swaps no letters of the pages' texts (the program's renderer draws them so too), unless
    // a combining mark is to be put together with its letter; Andika joins fi, fl and ff, but
    // no figures or signs.
    const figuresOnly = /^[0-9 .,:;+\-=×÷()/<>]+$/;
    const combining = /\p{M}/u;
    function composedOfCharacters(face, text) {
        return face.startsWith('LiberationSans') ? !combining.test(text) : figuresOnly.test(text);
    }

    // A font that shapes each text once: a sheet repeats its texts (figures, signs, its
    // footer on every page), and shaping is most of the PDF's time. A text whose glyphs are
    // its characters' is put together from them, so that a class set's thousands of numbers
    // and codes are shaped as the few dozen characters they are made of. The glyphs of a
    // text join the font's subset the first time it is shaped.
    function rememberEncodings(font, face) {
        const encodings = new Map();
        const encode = font.encodeText.bind(font);
        const encodeOnce = (text) => {
            let encoded = encodings.get(text);
            if (encoded === undefined) {
                const characters = Array.from(text);
                if (characters.length > 1 && composedOfCharacters(face, text)) {
                    const glyphs = characters.map((character) => encodeOnce(character));
                    encoded = `<${glyphs.map((hex) => hex.slice(1, -1)).join('')}>`;
                } else {
                    encoded = String(encode(text));
                }
                encodings.set(text, encoded);
            }
            return encoded;
        };
        font.encodeText = encodeOnce;
        return font;
    }

    // One font each face that the pages draw in, embedded once for the whole document.
    async function embedFaces(pdf, pages) {
        const faces = new Set();
        for (const {drawing} of pages) {
            for (const item of drawing.items) {
                if ('text' in item) {
                    faces.add(item.face);
                }
            }
        }
        const fonts = new Map();
        for (const face of faces) {
            // A subset's name begins with six capitals and '+', which readers show as such.
            const tag = `KALEM${String.fromCharCode(65 + fonts.size)}+`;
            const font = await pdf.embedFont(await fontFile(face),
                                             {subset: true, customName: tag + face});
            fonts.set(face, rememberEncodings(font, face));
        }
        return fonts;
    }

    // A box [left, top, width, height] in mm as the operands of re on a page `height` points
    // high.
    function box(rect, height) {
        const [left, top, width, tall] = rect;
        return `${n(left * pointsPerMm)} ${n(height - (top + tall) * pointsPerMm)} ` +
               `${n(width * pointsPerMm)} ${n(tall * pointsPerMm)}`;
    }

    // The page's content is written as PDF operators straight away: a sheet has thousands of
    // items, and pdf-lib's objects for each operator would take most of the time.
    function rectContent(item, height) {
        return `${colour(item.color)} rg ${box(item.rect, height)} re f`;
    }

    function pathContent(PDFLib, item, height) {
        if (!item.fill && !item.stroke) {
            return '';
        }
        // The path's own units are millimetres downwards: pdf-lib scales and flips them.
        const options = {x: 0, y: height, scale: pointsPerMm};
        const rgb = (hex) => PDFLib.rgb(...colour(hex).split(' ').map(Number));
        if (item.fill) {
            options.color = rgb(item.fill);
        }
        if (item.stroke) {
            options.borderColor = rgb(item.stroke);
            // A zero width is the thinnest line the device draws, as in SVG's hairline.
            options.borderWidth = item.strokeWidth > 0 ? item.strokeWidth : 0.01;
        }
        return PDFLib.drawSvgPath(item.path, options).map(String).join('\n');
    }

    function textContent(item, font, height) {
        const x = item.left * pointsPerMm;
        const y = height - item.baseline * pointsPerMm;
        const size = item.size * pointsPerMm;
        const rgb = colour(item.color);
        let content = 'q ';
        if (item.clip) {
            content += `${box(item.clip, height)} re W n `;
        }
        // The text matrix narrows the glyphs and their advances about the text's left end.
        content += `BT ${font.key} ${n(size)} Tf ${rgb} rg ${n(item.narrowing ?? 1)} 0 0 1 ` +
                   `${n(x)} ${n(y)} Tm ${font.pdf.encodeText(item.text)} Tj ET`;
        if (item.underline) {
            // Where and how thick the font itself sets its underline.
            const metrics = font.pdf.embedder.font;
            const scale = size / metrics.unitsPerEm;
            const thickness = metrics.underlineThickness * scale;
            const width = font.pdf.widthOfTextAtSize(item.text, size) * (item.narrowing ?? 1);
            content += ` ${rgb} rg ${n(x)} ` +
                       `${n(y + metrics.underlinePosition * scale - thickness / 2)} ` +
                       `${n(width)} ${n(thickness)} re f`;
        }
        return content + ' Q';
    }

    function pageContent(PDFLib, page, drawing, fonts) {
        const height = page.getHeight();
        // The page's name of each face, the first time the page draws in it.
        const keys = new Map();
        const fontOf = (face) => {
            if (!keys.has(face)) {
                const font = fonts.get(face);
                keys.set(face, {pdf: font, key: page.node.newFontDictionary(font.name, font.ref)
                                                     .toString()});
            }
            return keys.get(face);
        };
        const parts = [];
        for (const item of drawing.items) {
            if ('rect' in item) {
                parts.push(rectContent(item, height));
            } else if ('path' in item) {
                parts.push(pathContent(PDFLib, item, height));
            } else if ('text' in item) {
                parts.push(textContent(item, fontOf(item.face), height));
            }
        }
        return parts.join('\n');
    }

    function checkPages(pages) {
        if (!Array.isArray(pages) || pages.length === 0) {
            throw new TypeError('kalemtasPdf: kalemtas.drawings sayfaları beklenir');
        }
        for (const page of pages) {
            if (!page?.drawing || !Array.isArray(page.drawing.items)) {
                throw new TypeError('kalemtasPdf: her sayfanın bir çizimi (drawing) olmalıdır');
            }
        }
    }

    async function pdfBytes(pages) {
        checkPages(pages);
        const {PDFLib, fontkit} = await loadLibraries();
        const pdf = await PDFLib.PDFDocument.create();
        pdf.registerFontkit(fontkit);
        pdf.setTitle('Kalemtas');
        pdf.setCreator('Kalemtas');
        pdf.setProducer('Kalemtas');
        pdf.setLanguage('tr-TR');
        const fonts = await embedFaces(pdf, pages);
        for (const {drawing} of pages) {
            const page = pdf.addPage([drawing.width * pointsPerMm,
                                           drawing.height * pointsPerMm]);
            const content = pdf.context.flateStream(pageContent(PDFLib, page, drawing, fonts));
            page.node.addContentStream(pdf.context.register(content));
        }
        return pdf.save();
    }

    window.kalemtasPdfBytes = pdfBytes;
    window.kalemtasPdf = async (pages, name = 'Kalemtas.pdf') => {
        const bytes = await pdfBytes(pages);
        window.kalemtasDownload(bytes, name, 'application/pdf');
        return bytes;
    };
})();
