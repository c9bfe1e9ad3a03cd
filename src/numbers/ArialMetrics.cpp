// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/ArialMetrics.h"

#include <array>
#include <cstddef>

namespace arial {
namespace {

// Font units in one em: a digit's 1139 units at 16 px come to 1139 * 16 / 2048, about 8.9 px.
constexpr double unitsPerEm = 2048;
constexpr double digitUnits = 1139;
// Ascent, descent and line gap of the font, in font units.
constexpr double ascentUnits = 1854;
constexpr double descentUnits = 434;
constexpr double lineUnits = ascentUnits + descentUnits + 67;
// The height of the figures, with a little to spare for the round ones' overshoot.
constexpr double figureHeightUnits = 1490;

struct Advance {
    char32_t character;
    int units;
};

// The count must match the entries: a larger one would leave blank entries at the end, whose
// character 0 and 0 units would go into asciiUnits, and a smaller one does not compile.
constexpr std::array<Advance, 40> advances = {{
    {.character = U' ', .units = 569},  {.character = U',', .units = 569},
    {.character = U'.', .units = 569},  {.character = U'-', .units = 682},
    {.character = U'(', .units = 682},  {.character = U')', .units = 682},
    {.character = U'0', .units = 1139}, {.character = U'1', .units = 1139},
    {.character = U'2', .units = 1139}, {.character = U'3', .units = 1139},
    {.character = U'4', .units = 1139}, {.character = U'5', .units = 1139},
    {.character = U'6', .units = 1139}, {.character = U'7', .units = 1139},
    {.character = U'8', .units = 1139}, {.character = U'9', .units = 1139},
    {.character = U'a', .units = 1139}, {.character = U'b', .units = 1139},
    {.character = U'c', .units = 1024}, {.character = U'd', .units = 1139},
    {.character = U'e', .units = 1139}, {.character = U'f', .units = 569},
    {.character = U'i', .units = 455},  {.character = U'k', .units = 1024},
    {.character = U'l', .units = 455},  {.character = U'm', .units = 1706},
    {.character = U'n', .units = 1139}, {.character = U'o', .units = 1139},
    {.character = U'r', .units = 682},  {.character = U's', .units = 1024},
    {.character = U't', .units = 569},  {.character = U'u', .units = 1139},
    {.character = U'y', .units = 1024}, {.character = U'z', .units = 1024},
    {.character = U'ç', .units = 1024}, {.character = U'ğ', .units = 1139},
    {.character = U'ı', .units = 569},  {.character = U'ö', .units = 1139},
    {.character = U'ş', .units = 1024}, {.character = U'ü', .units = 1139},
}};

// The ASCII part of the table by code, looked up at once: the keys measure their answers' words
// letter by letter many times over.
constexpr std::array<int, 128> asciiUnits = [] {
    std::array<int, 128> units{};
    // Filled first with the digit's width, so that an ASCII character without an entry, such as x,
    // gets the same fallback that unitsOf gives beyond ASCII.
    units.fill(int(digitUnits));
    for (const Advance& advance : advances) {
        // Leaves out ç, ğ, ı and the like, whose codes lie past the array's end.
        if (advance.character < units.size()) {
            units[advance.character] = advance.units;
        }
    }
    return units;
}();

double unitsOf(char32_t character) {
    if (character < asciiUnits.size()) {
        return asciiUnits[character];
    }
    // Only codes from 128 up get here, so just the non-ASCII entries at the end of the table can
    // match.
    for (const Advance& advance : advances) {
        if (advance.character == character) {
            return advance.units;
        }
    }
    return digitUnits;
}

// Decodes the UTF-8 sequence at text[i] and moves i past it.
char32_t next(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte tells how many bytes follow and which of its low bits count: ğ is C4 9F, so
    // one byte follows, C4 keeps 04, and 04 shifted by six bits joined with 1F from 9F gives 11F.
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? lead : lead & (0x3Fu >> extra);
    // Stops at the end of the text too, so a sequence cut short yields the bits read so far.
    for (; extra > 0 && i < text.size(); --extra) {
        point = (point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return point;
}

} // namespace

double textUnits(std::string_view utf8) {
    double units = 0;
    // The loop head has no step because next moves i on by at least one byte, which also ends the
    // loop.
    for (std::size_t i = 0; i < utf8.size();) {
        units += unitsOf(next(utf8, i));
    }
    return units;
}

double widthOfUnits(double units, double pixelSize) {
    return units * pixelSize / unitsPerEm;
}

double textWidth(std::string_view utf8, double pixelSize) {
    return widthOfUnits(textUnits(utf8), pixelSize);
}

// With 1854 + 434 + 67 = 2355 units to a line, lines at 16 px stand about 18.4 px apart.
double lineSpacing(double pixelSize) {
    return lineUnits * pixelSize / unitsPerEm;
}

double ascent(double pixelSize) {
    return ascentUnits * pixelSize / unitsPerEm;
}

double descent(double pixelSize) {
    return descentUnits * pixelSize / unitsPerEm;
}

double digitHeight(double pixelSize) {
    return figureHeightUnits * pixelSize / unitsPerEm;
}

} // namespace arial
