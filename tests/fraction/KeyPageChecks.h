// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that both fraction key pages share: the sheet's own cells come through untouched
// (but for the pupil line, which the key replaces), and boxes that must not meet.
#pragma once

#include "report/Report.h"
#include "report/SheetFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace keycheck {

inline bool sameCell(const report::Cell& a, const report::Cell& b) {
    return a.name == b.name && a.kind == b.kind && a.box.left == b.box.left &&
           a.box.top == b.box.top && a.box.width == b.box.width && a.box.height == b.box.height &&
           a.font.family == b.font.family && a.font.pixelSize == b.font.pixelSize &&
           a.font.bold == b.font.bold && a.font.underline == b.font.underline &&
           a.align == b.align && a.frame.right == b.frame.right &&
           a.frame.bottom == b.frame.bottom && a.enabled == b.enabled && a.autoSize == b.autoSize &&
           a.growsDown == b.growsDown && a.overflows == b.overflows &&
           a.textMargin == b.textMargin && a.lines == b.lines && a.penWidth == b.penWidth &&
           a.color == b.color && a.pictureWidth == b.pictureWidth &&
           a.pictureHeight == b.pictureHeight;
}

inline bool isKeyCell(const report::Cell& cell) {
    return std::string_view(cell.name).starts_with("Key");
}

inline bool isPupilLine(const report::Cell& cell) {
    return cell.name == frame_cells::PupilName || cell.name == frame_cells::PupilClass ||
           cell.name == frame_cells::PupilNumber;
}

// The key page holds the sheet's cells first, in order and unchanged but for the pupil line,
// and after them only answer cells in the key's ink.
inline void expectSheetUnderneath(const report::Report& sheet, const report::Report& key) {
    ASSERT_GE(key.cells.size(), sheet.cells.size());
    EXPECT_EQ(key.name, sheet.name);
    EXPECT_EQ(key.page.bandWidth, sheet.page.bandWidth);
    EXPECT_EQ(key.page.marginLeft, sheet.page.marginLeft);
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const report::Cell& before = sheet.cells[i];
        if (!isPupilLine(before)) {
            EXPECT_TRUE(sameCell(before, key.cells[i])) << before.name;
        }
    }
    EXPECT_EQ(key.cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI");
    for (std::size_t i = sheet.cells.size(); i < key.cells.size(); ++i) {
        EXPECT_TRUE(isKeyCell(key.cells[i])) << key.cells[i].name;
        EXPECT_EQ(key.cells[i].color, report::keyInk) << key.cells[i].name;
        EXPECT_TRUE(key.cells[i].enabled) << key.cells[i].name;
    }
}

// Boxes that share more than a hair of area.
inline bool overlap(const report::RectMm& a, const report::RectMm& b) {
    constexpr double hair = 0.01;
    return a.left < b.right() - hair && b.left < a.right() - hair && a.top < b.bottom() - hair &&
           b.top < a.bottom() - hair;
}

inline bool inside(const report::RectMm& inner, const report::RectMm& outer) {
    constexpr double hair = 0.001;
    return inner.left >= outer.left - hair && inner.right() <= outer.right() + hair &&
           inner.top >= outer.top - hair && inner.bottom() <= outer.bottom() + hair;
}

// "Key12Numerator" → 12.
inline int problemOf(const report::Cell& keyCell) {
    return std::stoi(keyCell.name.substr(3));
}

} // namespace keycheck
