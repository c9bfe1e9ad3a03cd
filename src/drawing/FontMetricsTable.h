// SPDX-License-Identifier: GPL-3.0-or-later
// The table that scripts/font-metrics writes from the font files: for each face its units per
// em, the line the renderer gives it, and the advance and ink box of every character a sheet
// can print, in font units (y up from the baseline), sorted by character.
#pragma once

#include <span>

namespace report::font_table {

struct Glyph {
    char32_t character;
    int advance;
    int xMin, yMin, xMax, yMax; // all 0 for a glyph with no ink (a space)
};

// Letters that shaping draws as one glyph (f and i as fi).
struct Ligature {
    const char32_t* characters;
    int advance;
    int xMin, yMin, xMax, yMax;
};

struct FaceTable {
    int unitsPerEm;
    int ascent; // from the top of the line to the baseline
    int descent;
    int lineGap; // further room down to the next line
    // The renderer's own line for the face, used as it is; else the font's, which Qt rounds
    // to 1/64 pixel.
    bool ownLine;
    std::span<const Glyph> glyphs;
    std::span<const Ligature> ligatures;
};

// In the order of report::Face.
extern const FaceTable faces[4];

} // namespace report::font_table
