// SPDX-License-Identifier: GPL-3.0-or-later
// The faces' table that the drawing is laid out with, checked against the installed fonts as
// the renderer resolves them: every line metric and every character's advance (and each
// ligature's) at every pixel size the sheets use, so that a font update that moves a letter
// fails here rather than on a page.
#include "common/Text.h"
#include "drawing/FontMetrics.h"
#include "drawing/FontMetricsTable.h"
#include "drawing/PageDrawing.h"
#include "render/ReportFonts.h"

#include <QFontInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// The families of the page model, one for each face of the table.
const report::Font fonts[] = {
    {.family = "Arial", .pixelSize = 13, .bold = false, .underline = false},
    {.family = "Arial", .pixelSize = 13, .bold = true, .underline = false},
    {.family = "Comic Sans MS", .pixelSize = 13, .bold = false, .underline = false},
    {.family = "Comic Sans MS", .pixelSize = 13, .bold = true, .underline = false},
};

// Both ends are included in the loops below, so each font is checked at 36 sizes, 5 to 40 pixels.
constexpr int smallestSize = 5;
constexpr int largestSize = 40;

// Reads characters up to the terminating zero, which is not appended itself. A sequence that
// starts with zero gives an empty string.
std::string utf8(const char32_t* characters) {
    std::string text;
    for (; *characters != 0; ++characters) {
        appendUtf8(text, *characters);
    }
    return text;
}

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Two choices must agree for the table to mean anything: faceOf picks the column of stored
// metrics, resolveFont picks the font Qt draws with. QFontInfo reports the font that was really
// matched, not the one asked for, so a substitute for a font that is not installed shows here by
// its name.
TEST(FontTable, EveryFaceIsTheOneTheRendererResolves) {
    for (const report::Font& font : fonts) {
        const report::Face face = report::faceOf(font);
        const QFontInfo info(report::resolveFont(font).font);
        const bool andika = face == report::Face::Andika || face == report::Face::AndikaBold;
        const bool bold = face == report::Face::SansBold || face == report::Face::AndikaBold;
        EXPECT_EQ(info.family().toStdString(), andika ? "Andika" : "Liberation Sans")
            << font.family;
        EXPECT_EQ(info.bold(), bold) << font.family;
    }
    // This family is checked on the table's side only: it shares the plain sans face instead of
    // having one of its own.
    EXPECT_EQ(report::faceOf({.family = "MS Sans Serif"}), report::Face::Sans);
}

TEST(FontTable, LinesAreTheRenderersAtEverySize) {
    // The font is taken by copy because the inner loop counts in its own pixelSize; the shared
    // array keeps its values for the other tests.
    for (report::Font font : fonts) {
        for (font.pixelSize = smallestSize; font.pixelSize <= largestSize; ++font.pixelSize) {
            SCOPED_TRACE(font.family + (font.bold ? " bold " : " ") +
                         std::to_string(font.pixelSize));
            const report::ResolvedFont& resolved = report::resolveFont(font);
            const report::LineMetrics line =
                report::lineMetrics(report::faceOf(font), font.pixelSize);
            EXPECT_DOUBLE_EQ(line.ascent, resolved.ascent);
            EXPECT_DOUBLE_EQ(line.descent, resolved.descent);
            EXPECT_DOUBLE_EQ(line.lineSpacing, resolved.lineSpacing);
        }
    }
}

TEST(FontTable, EveryCharacterAndLigatureIsAsWideAsQtShapesIt) {
    for (report::Font font : fonts) {
        const report::Face face = report::faceOf(font);
        // The face's enum value is the index, so the order of the table's faces has to follow the
        // order of the enumerators.
        const report::font_table::FaceTable& table = report::font_table::faces[int(face)];
        // With no glyphs there would be nothing to compare and the test would pass without having
        // checked a letter.
        ASSERT_FALSE(table.glyphs.empty());
        std::vector<std::string> texts;
        for (const report::font_table::Glyph& glyph : table.glyphs) {
            std::string text;
            appendUtf8(text, glyph.character);
            texts.push_back(text);
        }
        for (const report::font_table::Ligature& ligature : table.ligatures) {
            // A ligature is measured as its whole run of characters, since its joined width may
            // differ from the sum of the single letters measured above.
            texts.push_back(utf8(ligature.characters));
        }
        for (font.pixelSize = smallestSize; font.pixelSize <= largestSize; ++font.pixelSize) {
            const report::ResolvedFont& resolved = report::resolveFont(font);
            for (const std::string& text : texts) {
                // The comparison is exact, without a tolerance: a stored advance that differs from
                // Qt's by the least amount fails.
                EXPECT_EQ(report::measureText(face, font.pixelSize, text).width,
                          resolved.metrics.horizontalAdvance(qtText(text)))
                    << font.family << (font.bold ? " bold " : " ") << font.pixelSize << " \""
                    << text << "\"";
            }
        }
    }
}

// A line adds up from its letters: the renderer shapes without kerning.
TEST(FontTable, LinesAddUpFromTheirLetters) {
    // The lines mix Turkish letters, signs, digits and runs of spaces. "AVATAR" has pairs that
    // kerning would pull together, and "offline" has letters that a font may join into a ligature,
    // so either would change the sum.
    const std::string lines[] = {
        "Hazırlayan: Şefika Gülşen Işıkoğlu",
        "Kâğıt kodu: K7QX-2222-B55F",
        "12 × 4 = 48   96 ÷ 8 = …",
        "AVATAR Tıfıl offline “Yavuz” – 7½",
    };
    for (report::Font font : fonts) {
        // Steps through 9, 13 and 17 pixels; single characters are already compared at every size.
        for (font.pixelSize = 9; font.pixelSize <= 17; font.pixelSize += 4) {
            const report::ResolvedFont& resolved = report::resolveFont(font);
            for (const std::string& line : lines) {
                EXPECT_EQ(report::measureText(report::faceOf(font), font.pixelSize, line).width,
                          resolved.metrics.horizontalAdvance(qtText(line)))
                    << font.family << (font.bold ? " bold " : " ") << font.pixelSize << " \""
                    << line << "\"";
            }
        }
    }
}
