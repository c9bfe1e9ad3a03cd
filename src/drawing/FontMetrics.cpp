// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/FontMetrics.h"

#include "common/Text.h"
#include "drawing/FontMetricsTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace report {

namespace {

// The face's number is the index, so the tables must stand in the order of the enum, from Sans at
// 0 to AndikaBold at 3.
const font_table::FaceTable& tableOf(Face face) {
    return font_table::faces[static_cast<int>(face)];
}

// Font units at the pixel size as Qt's font engine gives a glyph's advance: scaled with
// rounding to 1/65536 pixel, then cut to 1/64.
double advancePixels(const font_table::FaceTable& table, int units, int pixelSize) {
    // The product needs 64 bits: 1139 units at 32 pixels times 65536 is already over 2^31. At 16
    // pixels and 2048 units per em, 1139 units scale to 583168, the shift cuts 569.5 to 569, and
    // the result is 8.890625 pixels where the exact value is 8.8984375.
    const std::int64_t em = table.unitsPerEm;
    const std::int64_t scaled = (std::int64_t(units) * pixelSize * 65536 + em / 2) / em;
    return double(scaled >> 10) / 64;
}

// Rounded to Qt's 1/64 pixel, as its fonts' line metrics are.
double roundedPixels(const font_table::FaceTable& table, int units, int pixelSize) {
    // Rounds to the nearest 1/64 where advancePixels cuts: 1139 units at 16 pixels and 2048 per em
    // give 570/64 here, not 569/64.
    return std::round(double(units) * pixelSize * 64 / table.unitsPerEm) / 64;
}

// What one step of measuring adds, in font units with y growing upwards from the baseline. A piece
// that is not inked, such as a glyph with an empty box, moves the pen but leaves the ink alone.
struct Piece {
    int advance;
    int xMin, yMin, xMax, yMax;
    bool inked;
};

// The binary search needs the table's glyphs sorted by character. A character the face lacks gives
// null.
const font_table::Glyph* glyphOf(const font_table::FaceTable& table, char32_t character) {
    const auto found = std::lower_bound(
        table.glyphs.begin(), table.glyphs.end(), character,
        [](const font_table::Glyph& glyph, char32_t wanted) { return glyph.character < wanted; });
    return found != table.glyphs.end() && found->character == character ? &*found : nullptr;
}

// The longest ligature that starts at `at`, and how many characters it takes.
const font_table::Ligature* ligatureAt(const font_table::FaceTable& table,
                                       const std::vector<char32_t>& text, std::size_t at,
                                       std::size_t& taken) {
    const font_table::Ligature* best = nullptr;
    // Starting at 1 means a ligature must cover at least two characters to win, and leaves the
    // right count for a single glyph when none matches.
    taken = 1;
    for (const font_table::Ligature& ligature : table.ligatures) {
        std::size_t n = 0;
        while (ligature.characters[n] != 0 && at + n < text.size() &&
               text[at + n] == ligature.characters[n]) {
            ++n;
        }
        // Only reaching the closing zero is a full match: "ffi" against a text that ends in "ff"
        // stops at its i and is passed over. With both "ff" and "ffi" matching, the longer wins in
        // whatever order they are listed.
        if (ligature.characters[n] == 0 && n > taken) {
            best = &ligature;
            taken = n;
        }
    }
    return best;
}

Piece pieceAt(const font_table::FaceTable& table, const std::vector<char32_t>& text, std::size_t at,
              std::size_t& taken) {
    if (const font_table::Ligature* ligature = ligatureAt(table, text, at, taken)) {
        return {ligature->advance, ligature->xMin, ligature->yMin,
                ligature->xMax,    ligature->yMax, true};
    }
    if (const font_table::Glyph* glyph = glyphOf(table, text[at])) {
        const bool inked = glyph->xMin != glyph->xMax || glyph->yMin != glyph->yMax;
        return {glyph->advance, glyph->xMin, glyph->yMin, glyph->xMax, glyph->yMax, inked};
    }
    // A character the face lacks is measured as a full box as wide as the figure 0, from descent
    // to ascent, so each face's table must hold that figure.
    const int figure = glyphOf(table, U'0')->advance;
    return {figure, 0, -table.descent, figure, table.ascent, true};
}

// Here y grows downwards, so the upper edge is the smaller number.
void unite(std::optional<InkBox>& ink, const InkBox& box) {
    if (!ink) {
        ink = box;
        return;
    }
    ink->left = std::min(ink->left, box.left);
    ink->top = std::min(ink->top, box.top);
    ink->right = std::max(ink->right, box.right);
    ink->bottom = std::max(ink->bottom, box.bottom);
}

std::vector<char32_t> characters(std::string_view utf8) {
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const std::optional<char32_t> character = decodeUtf8(utf8, i);
        result.push_back(character.value_or(U'\uFFFD'));
        // Moves on by at least one byte even if decoding did not, so malformed text cannot hold
        // the loop in place.
        i = std::max(i, at + 1);
    }
    return result;
}

} // namespace

LineMetrics lineMetrics(Face face, int pixelSize) {
    const font_table::FaceTable& table = tableOf(face);
    // Such a face keeps its exact ascent and descent and gets no line gap. For the others each
    // part is rounded on its own before the sum, and the gap counts only in the line's height.
    if (table.ownLine) {
        const double ascent = double(table.ascent) * pixelSize / table.unitsPerEm;
        const double descent = double(table.descent) * pixelSize / table.unitsPerEm;
        return {ascent, descent, ascent + descent};
    }
    const double ascent = roundedPixels(table, table.ascent, pixelSize);
    const double descent = roundedPixels(table, table.descent, pixelSize);
    const double gap = roundedPixels(table, table.lineGap, pixelSize);
    return {ascent, descent, ascent + descent + gap};
}

// Walks the text piece by piece, with the width so far as the pen position. Text without an inked
// piece has a width but no ink box.
MeasuredText measureText(Face face, int pixelSize, std::string_view utf8) {
    const font_table::FaceTable& table = tableOf(face);
    const double scale = double(pixelSize) / table.unitsPerEm;
    const std::vector<char32_t> text = characters(utf8);
    MeasuredText measured;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t taken = 1;
        const Piece piece = pieceAt(table, text, at, taken);
        if (piece.inked) {
            const double x = measured.width;
            // The signs turn because the font's y grows upwards: at 16 pixels and 2048 units per
            // em, a yMax of 1024 gives a top of -8, above the baseline. The box is scaled without
            // the cut to 1/64 that the advances get.
            unite(measured.ink, {.left = x + piece.xMin * scale,
                                 .top = -piece.yMax * scale,
                                 .right = x + piece.xMax * scale,
                                 .bottom = -piece.yMin * scale});
        }
        // Added after the ink is placed, since the piece starts at the old width. Each advance is
        // cut to 1/64 before it is summed, so scaling the summed units once would give another
        // width.
        measured.width += advancePixels(table, piece.advance, pixelSize);
        at += taken;
    }
    return measured;
}

} // namespace report
