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

    function colour(PDFLib, hex) {
        const value = /^#([0-9a-f]{6})$/i.exec(hex ?? '');
        if (!value) {
            throw new Error(`Geçersiz renk: ${hex}`);
        }
        const number = parseInt(value[1], 16);
        return PDFLib.rgb((number >> 16) / 255, ((number >> 8) & 0xff) / 255, (number & 0xff) / 255);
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
            fonts.set(face, await pdf.embedFont(await fontFile(face),
                                                {subset: true, customName: tag + face}));
        }
        return fonts;
    }

    // A box [left, top, width, height] in mm as PDF points on a page `height` points high.
    function box(rect, height) {
        const [left, top, width, tall] = rect;
        return {x: left * pointsPerMm, y: height - (top + tall) * pointsPerMm,
                width: width * pointsPerMm, height: tall * pointsPerMm};
    }

    function drawRect(PDFLib, page, item) {
        page.drawRectangle({...box(item.rect, page.getHeight()), color: colour(PDFLib, item.color),
                            borderWidth: 0});
    }

    function drawPath(PDFLib, page, item) {
        if (!item.fill && !item.stroke) {
            return;
        }
        // The path's own units are millimetres downwards: pdf-lib scales and flips them.
        const options = {x: 0, y: page.getHeight(), scale: pointsPerMm};
        if (item.fill) {
            options.color = colour(PDFLib, item.fill);
        }
        if (item.stroke) {
            options.borderColor = colour(PDFLib, item.stroke);
            // A zero width is the thinnest line the device draws, as in SVG's hairline.
            options.borderWidth = item.strokeWidth > 0 ? item.strokeWidth : 0.01;
        }
        page.drawSvgPath(item.path, options);
    }

    function drawText(PDFLib, page, item, font) {
        const height = page.getHeight();
        const x = item.left * pointsPerMm;
        const y = height - item.baseline * pointsPerMm;
        const size = item.size * pointsPerMm;
        const narrowing = item.narrowing ?? 1;
        const color = colour(PDFLib, item.color);
        page.pushOperators(PDFLib.pushGraphicsState());
        if (item.clip) {
            const clip = box(item.clip, height);
            page.pushOperators(PDFLib.rectangle(clip.x, clip.y, clip.width, clip.height),
                               PDFLib.clip(), PDFLib.endPath());
        }
        if (narrowing !== 1) {
            // Narrowed about the text's left end, which stays where the drawing puts it.
            page.pushOperators(
                PDFLib.concatTransformationMatrix(narrowing, 0, 0, 1, x * (1 - narrowing), 0));
        }
        page.drawText(item.text, {x, y, size, font, color});
        if (item.underline) {
            // Where and how thick the font itself sets its underline.
            const metrics = font.embedder.font;
            const scale = size / metrics.unitsPerEm;
            const thickness = metrics.underlineThickness * scale;
            page.drawRectangle({x, y: y + metrics.underlinePosition * scale - thickness / 2,
                                width: font.widthOfTextAtSize(item.text, size),
                                height: thickness, color, borderWidth: 0});
        }
        page.pushOperators(PDFLib.popGraphicsState());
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
            for (const item of drawing.items) {
                if ('rect' in item) {
                    drawRect(PDFLib, page, item);
                } else if ('path' in item) {
                    drawPath(PDFLib, page, item);
                } else if ('text' in item) {
                    drawText(PDFLib, page, item, fonts.get(item.face));
                }
            }
        }
        return pdf.save();
    }

    function download(bytes, name) {
        const url = URL.createObjectURL(new Blob([bytes], {type: 'application/pdf'}));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        // The download reads the Blob after this turn; a minute later it is long done.
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    window.kalemtasPdfBytes = pdfBytes;
    window.kalemtasPdf = async (pages, name = 'Kalemtas.pdf') => {
        const bytes = await pdfBytes(pages);
        download(bytes, name);
        return bytes;
    };
})();
