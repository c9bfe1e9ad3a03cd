// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that every answer key page must pass: the sheet's cells are all there unchanged
// (but for the pupil line, which becomes "CEVAP ANAHTARI"), everything added is a key cell in
// the key's ink, and no key cell's ink meets any other ink of the page or leaves the paper.
// Ink is measured from the cells and the sheet font's widths, without drawing.
#pragma once

#include "numbers/ArialMetrics.h"
#include "report/Report.h"
#include "report/SheetFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace key_check {

struct Ink {
    std::string name;
    report::RectMm box;
};

inline bool isKeyCell(const report::Cell& cell) {
    return cell.name.rfind("Key", 0) == 0;
}

// Figures and signs stand on the baseline; dots are only as high as a dot.
inline bool onlyFigures(const std::string& word) {
    return word.find_first_not_of("0123456789+-x<>=.") == std::string::npos;
}
inline bool onlyDots(const std::string& word) {
    return word.find_first_not_of('.') == std::string::npos;
}

inline report::RectMm pixelRect(double left, double top, double width, double height) {
    const double k = report::mmPerPixel;
    return {left * k, top * k, width * k, height * k};
}

// Where the words of a text cell put their ink: figures stand on the baseline, letters (and
// commas and brackets) reach a little higher and below it. Frame texts (not Arial) count as
// their box.
inline void addTextInk(const report::Cell& cell, std::vector<Ink>& inks) {
    const report::RectMm box = cell.box;
    if (cell.font.family != "Arial") {
        inks.push_back({cell.name, box});
        return;
    }
    const double s = cell.font.pixelSize;
    const double left = box.left / report::mmPerPixel + cell.textMargin;
    const double right =
        box.right() / report::mmPerPixel - cell.textMargin - (cell.frame.right ? cell.penWidth : 0);
    double baseline = box.top / report::mmPerPixel + arial::ascent(s);
    for (const std::string& line : cell.lines) {
        const double width = arial::textWidth(line, s);
        double x = left;
        if (cell.align == report::Align::Right) {
            x = right - width;
        } else if (cell.align == report::Align::Center) {
            x = (left + right - width) / 2;
        }
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            const std::string word = line.substr(start, end - start);
            if (!word.empty()) {
                const double wordLeft = x + arial::textWidth(line.substr(0, start), s);
                const double height = onlyDots(word)      ? 0.11 * s
                                      : onlyFigures(word) ? arial::digitHeight(s)
                                                          : 0.76 * s;
                const double below = onlyFigures(word) ? 0 : arial::descent(s);
                inks.push_back({cell.name, pixelRect(wordLeft, baseline - height,
                                                     arial::textWidth(word, s), height + below)});
            }
            start = end + 1;
        }
        baseline += arial::lineSpacing(s);
    }
}

inline std::vector<Ink> inkOf(const report::Report& page) {
    std::vector<Ink> inks;
    for (const report::Cell& cell : page.cells) {
        if (!cell.enabled) {
            continue;
        }
        const double pen = cell.penWidth * report::mmPerPixel;
        switch (cell.kind) {
        case report::CellKind::RichText:
        case report::CellKind::Label:
            addTextInk(cell, inks);
            if (cell.frame.right) {
                inks.push_back(
                    {cell.name, {cell.box.right() - pen, cell.box.top, pen, cell.box.height}});
            }
            if (cell.frame.bottom) {
                inks.push_back(
                    {cell.name, {cell.box.left, cell.box.bottom() - pen, cell.box.width, pen}});
            }
            break;
        case report::CellKind::HorizontalLine:
            inks.push_back({cell.name,
                            {cell.box.left, cell.box.top + cell.box.height / 2 - pen / 2,
                             cell.box.width, pen}});
            break;
        case report::CellKind::VerticalLine:
            inks.push_back({cell.name,
                            {cell.box.left + cell.box.width / 2 - pen / 2, cell.box.top, pen,
                             cell.box.height}});
            break;
        case report::CellKind::FractionShape:
            inks.push_back({cell.name, cell.box});
            break;
        case report::CellKind::Ribbon: {
            // The strip lies two pixels below the top of its box.
            report::RectMm strip = cell.box;
            strip.top += 2 * report::mmPerPixel;
            strip.height -= 2 * report::mmPerPixel;
            inks.push_back({cell.name, strip});
            break;
        }
        }
    }
    return inks;
}

inline bool overlap(const report::RectMm& a, const report::RectMm& b) {
    constexpr double touch = 0.02; // millimetres that edges may share
    return a.left < b.right() - touch && b.left < a.right() - touch && a.top < b.bottom() - touch &&
           b.top < a.bottom() - touch;
}

// No ink of a key cell meets ink of another cell, and all of it lies on the paper.
inline void expectKeyInkApart(const report::Report& key) {
    const std::vector<Ink> inks = inkOf(key);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        if (inks[i].name.rfind("Key", 0) != 0) {
            continue;
        }
        const report::RectMm& a = inks[i].box;
        EXPECT_GE(a.left, -key.page.marginLeft) << inks[i].name;
        EXPECT_LE(a.right(), key.page.bandWidth + key.page.marginRight) << inks[i].name;
        EXPECT_GE(a.top, -key.page.marginTop) << inks[i].name;
        EXPECT_LE(a.bottom(), key.page.bandHeight) << inks[i].name;
        for (std::size_t j = 0; j < inks.size(); ++j) {
            if (j != i && inks[j].name != inks[i].name) {
                EXPECT_FALSE(overlap(a, inks[j].box)) << inks[i].name << " meets " << inks[j].name;
            }
        }
    }
}

// The sheet's cells are on the key page as they are, the pupil line aside; what the key adds
// are key cells in the key's ink.
inline void expectSheetUnderKey(const report::Report& sheet, const report::Report& key) {
    ASSERT_GE(key.cells.size(), sheet.cells.size());
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const report::Cell& a = sheet.cells[i];
        const report::Cell& b = key.cells[i];
        ASSERT_EQ(a.name, b.name);
        if (a.name == frame_cells::PupilName || a.name == frame_cells::PupilClass ||
            a.name == frame_cells::PupilNumber) {
            continue;
        }
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.lines, b.lines);
        EXPECT_EQ(a.kind, b.kind);
        // A sign (a label beside a number) may stand further left, clear of its number.
        if (a.kind == report::CellKind::Label && a.autoSize) {
            EXPECT_LE(b.box.left, a.box.left);
        } else {
            EXPECT_DOUBLE_EQ(a.box.left, b.box.left);
        }
        EXPECT_DOUBLE_EQ(a.box.top, b.box.top);
        EXPECT_DOUBLE_EQ(a.box.width, b.box.width);
        EXPECT_DOUBLE_EQ(a.box.height, b.box.height);
        EXPECT_EQ(a.font.family, b.font.family);
        EXPECT_EQ(a.font.pixelSize, b.font.pixelSize);
        EXPECT_EQ(a.align, b.align);
        EXPECT_EQ(a.frame.right, b.frame.right);
        EXPECT_EQ(a.frame.bottom, b.frame.bottom);
        EXPECT_EQ(a.enabled, b.enabled);
        EXPECT_EQ(a.penWidth, b.penWidth);
        EXPECT_EQ(a.color, b.color);
    }
    EXPECT_EQ(key.cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI");
    for (std::size_t i = sheet.cells.size(); i < key.cells.size(); ++i) {
        EXPECT_TRUE(isKeyCell(key.cells[i])) << key.cells[i].name;
        EXPECT_EQ(key.cells[i].color, report::keyInk) << key.cells[i].name;
    }
}

// The cells the key added, by name.
inline std::vector<const report::Cell*> keyCells(const report::Report& key) {
    std::vector<const report::Cell*> cells;
    for (const report::Cell& cell : key.cells) {
        if (isKeyCell(cell)) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

} // namespace key_check
