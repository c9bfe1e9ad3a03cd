#include "numbers/ArialMetrics.h"

#include <array>
#include <cstddef>

namespace arial {
namespace {

constexpr double unitsPerEm = 2048;
constexpr double digitUnits = 1139;
// Ascent, descent and line gap of the font, in font units.
constexpr double lineUnits = 1854 + 434 + 67;

struct Advance {
    char32_t character;
    int units;
};

constexpr std::array<Advance, 40> advances = {{
    {U' ', 569},  {U',', 569},  {U'.', 569},  {U'-', 682},  {U'(', 682},  {U')', 682},
    {U'0', 1139}, {U'1', 1139}, {U'2', 1139}, {U'3', 1139}, {U'4', 1139}, {U'5', 1139},
    {U'6', 1139}, {U'7', 1139}, {U'8', 1139}, {U'9', 1139}, {U'a', 1139}, {U'b', 1139},
    {U'c', 1024}, {U'd', 1139}, {U'e', 1139}, {U'f', 569},  {U'i', 455},  {U'k', 1024},
    {U'l', 455},  {U'm', 1706}, {U'n', 1139}, {U'o', 1139}, {U'r', 682},  {U's', 1024},
    {U't', 569},  {U'u', 1139}, {U'y', 1024}, {U'z', 1024}, {U'ç', 1024}, {U'ğ', 1139},
    {U'ı', 569},  {U'ö', 1139}, {U'ş', 1024}, {U'ü', 1139},
}};

double unitsOf(char32_t character) {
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
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (; extra > 0 && i < text.size(); --extra) {
        point = (point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return point;
}

} // namespace

double textWidth(std::string_view utf8, double pixelSize) {
    double units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        units += unitsOf(next(utf8, i));
    }
    return units * pixelSize / unitsPerEm;
}

double lineSpacing(double pixelSize) {
    return lineUnits * pixelSize / unitsPerEm;
}

} // namespace arial
