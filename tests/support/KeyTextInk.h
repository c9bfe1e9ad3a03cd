// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's texts (in the key's ink) as the renderer paints them: which of them it cuts at
// their box or lets run off the paper, and the smallest size they are set in. Each key text is
// drawn alone, once as it is and once with its box opened on every side but the one its text is
// placed from; any pixel that differs was cut.
#pragma once

#include "render/Renderer.h"
#include "report/Report.h"
#include "support/PageInk.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace key_ink {

inline bool isKeyText(const report::Cell& cell) {
    return cell.name.rfind("Key", 0) == 0 && cell.kind == report::CellKind::RichText &&
           cell.color == report::keyInk && cell.enabled && !cell.text().empty();
}

// The cell's text alone: its frame lines (a fraction's bar) are drawn along its box and would
// move with it.
inline report::Cell textOnly(report::Cell cell) {
    cell.frame = {};
    return cell;
}

// A page of its own around one cell: the cell keeps its place on the band, the paper is the
// cell's surroundings (wide enough for anything it could paint), so drawing it is cheap.
inline report::Report pageAround(const report::Cell& cell, const report::Report& page) {
    constexpr double room = 35;
    report::Report alone;
    alone.page = page.page;
    alone.page.marginLeft = room - cell.box.left;
    alone.page.marginTop = room - cell.box.top;
    alone.page.paperWidth = cell.box.width + 2 * room;
    alone.page.paperHeight = cell.box.height + 2 * room;
    alone.cells = {cell};
    return alone;
}

inline report::Cell opened(report::Cell cell) {
    constexpr double wide = 30;
    if (cell.align != report::Align::Left) {
        cell.box.left -= wide;
        cell.box.width += wide;
    }
    if (cell.align != report::Align::Right) {
        cell.box.width += wide;
    }
    cell.box.height += wide;
    return cell;
}

// The key texts whose ink the renderer cuts.
inline std::vector<std::string> cutKeyTexts(const report::Report& page, double dotsPerInch = 200) {
    std::vector<std::string> cut;
    for (const report::Cell& cell : page.cells) {
        if (!isKeyText(cell)) {
            continue;
        }
        report::Report alone = pageAround(textOnly(cell), page);
        const QImage asIs = report::renderPage(alone, dotsPerInch);
        alone.cells = {opened(textOnly(cell))};
        if (report::renderPage(alone, dotsPerInch) != asIs) {
            cut.push_back(cell.name);
        }
    }
    return cut;
}

// The key texts whose ink lies off the paper or less than the printer's rim from its edge.
inline std::vector<std::string> keyTextsOffPaper(const report::Report& page, double rimMm = 3) {
    std::vector<std::string> off;
    for (const report::Cell& cell : page.cells) {
        if (!isKeyText(cell)) {
            continue;
        }
        report::Report alone = pageAround(cell, page);
        alone.cells = {opened(textOnly(cell))};
        const QImage image = report::renderPage(alone, 100);
        const auto ink = inkIn(image, alone,
                               {-alone.page.marginLeft, -alone.page.marginTop,
                                alone.page.paperWidth, alone.page.paperHeight});
        if (!ink) {
            continue;
        }
        const double paperLeft = -page.page.marginLeft + rimMm;
        const double paperRight = page.page.paperWidth - page.page.marginLeft - rimMm;
        const double paperBottom = page.page.paperHeight - page.page.marginTop - rimMm;
        if (ink->left < paperLeft || ink->right() > paperRight || ink->bottom() > paperBottom) {
            off.push_back(cell.name);
        }
    }
    return off;
}

// The smallest pixel size of the key texts whose names start with the prefix (all key texts
// for an empty prefix); 0 for a page without them.
inline int smallestKeyText(const report::Report& page, const std::string& prefix = "Key") {
    int smallest = 0;
    for (const report::Cell& cell : page.cells) {
        if (isKeyText(cell) && cell.name.rfind(prefix, 0) == 0) {
            smallest =
                smallest == 0 ? cell.font.pixelSize : std::min(smallest, cell.font.pixelSize);
        }
    }
    return smallest;
}

// Where one cell of the page puts its ink, drawn alone, in band millimetres.
inline std::optional<report::RectMm> inkOfCell(const report::Cell& cell,
                                               const report::Report& page) {
    const report::Report alone = pageAround(cell, page);
    return inkIn(report::renderPage(alone, 300), alone,
                 {-alone.page.marginLeft, -alone.page.marginTop, alone.page.paperWidth,
                  alone.page.paperHeight});
}

// 8 pt and 7 pt in report pixels (1/96 inch), rounded up to whole pixels.
inline constexpr int eightPoint = 11;
inline constexpr int sevenPoint = 10;

} // namespace key_ink
