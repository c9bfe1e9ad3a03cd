// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PageDrawing.h"

#include "common/Json.h"

#include <cstdio>
#include <string_view>

namespace report {

namespace {

// Report pixels to millimetres.
double mm(double pixels) {
    return pixels * mmPerPixel;
}

// A first layout with an even advance for every letter; the fonts' own metrics replace it.
double estimatedWidth(const std::string& text, double em) {
    int letters = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter of several
        // bytes counts once: "é" is two bytes but adds 1.
        letters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return letters * 0.55 * em;
}

// Stacks the cell's lines downwards from the box's top, each aligned by its own estimated width.
// The first baseline lies 0.905 em down and each further one 1.15 em lower: at 16 pixels the em is
// about 4.23 mm, so the baselines fall near 3.83 and 8.70 mm below the top. An empty line still
// takes its height.
void addText(PageDrawing& drawing, const Cell& cell, const RectMm& box) {
    const double em = mm(cell.font.pixelSize);
    double baseline = box.top + 0.905 * em;
    for (const std::string& line : cell.lines) {
        const double width = estimatedWidth(line, em);
        double left = box.left;
        if (cell.align == Align::Right) {
            // A line wider than the box gives a left end before box.left, so right-aligned text
            // overflows to the left; centred text overflows equally on both sides.
            left = box.right() - width;
        } else if (cell.align == Align::Center) {
            left = box.left + (box.width - width) / 2;
        }
        drawing.items.push_back(DrawnText{.left = left,
                                          .baseline = baseline,
                                          .text = line,
                                          .face = faceOf(cell.font),
                                          .size = em,
                                          .color = cell.color,
                                          .underline = cell.font.underline,
                                          .clip = {}});
        baseline += 1.15 * em;
    }
}

// Adds the cell's own content first and its frame lines after it, so the frame is painted on top.
// The frame tests stand outside the switch and apply to every kind of cell.
void addCell(PageDrawing& drawing, const Cell& cell, const RectMm& box) {
    const double pen = mm(cell.penWidth);
    switch (cell.kind) {
    case CellKind::RichText:
    case CellKind::Label:
        addText(drawing, cell, box);
        break;
    case CellKind::HorizontalLine:
        // Half of the height left over by the pen goes above the rule: a box 4 mm high with a 0.26
        // mm pen puts the rule's top 1.87 mm down.
        drawing.items.push_back(
            DrawnRect{{box.left, box.top + (box.height - pen) / 2, box.width, pen}, cell.color});
        break;
    case CellKind::VerticalLine:
        drawing.items.push_back(
            DrawnRect{{box.left + (box.width - pen) / 2, box.top, pen, box.height}, cell.color});
        break;
    case CellKind::Ribbon:
    case CellKind::FractionShape:
        break;
    }
    // Both frame lines lie inside the box, their outer edges on its right and bottom edges, and
    // they overlap in the corner in the same colour.
    if (cell.frame.right) {
        drawing.items.push_back(
            DrawnRect{{box.right() - pen, box.top, pen, box.height}, cell.color});
    }
    if (cell.frame.bottom) {
        drawing.items.push_back(
            DrawnRect{{box.left, box.bottom() - pen, box.width, pen}, cell.color});
    }
}

// Writes three decimals and then drops what is not needed: 12.500 becomes 12.5 and 210.000 becomes
// 210. Relies on a C locale whose decimal sign is a point.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string result = text;
    // The point stops this strip, so the zeros of a whole number survive: 100.000 is cut to "100."
    // and not to "1".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    // A tiny negative such as -0.0004 prints as -0.000 and is stripped to "-0".
    return result == "-0" ? "0" : result;
}

std::string colorText(const Color& color) {
    // Exactly "#rrggbb" and the closing null; the masks below keep each channel to two hex digits
    // so that it fits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red & 0xFF, color.green & 0xFF,
                  color.blue & 0xFF);
    return text;
}

std::string rectList(const RectMm& box) {
    return "[" + number(box.left) + "," + number(box.top) + "," + number(box.width) + "," +
           number(box.height) + "]";
}

std::string optionalColor(const std::optional<Color>& color) {
    return color ? jsonString(colorText(*color)) : "null";
}

std::string jsonOf(const DrawnRect& rect) {
    return "{\"rect\":" + rectList(rect.box) + ",\"color\":" + jsonString(colorText(rect.color)) +
           "}";
}

std::string jsonOf(const DrawnPath& path) {
    return "{\"path\":" + jsonString(path.path) + ",\"fill\":" + optionalColor(path.fill) +
           ",\"stroke\":" + optionalColor(path.stroke) +
           ",\"strokeWidth\":" + number(path.strokeWidth) + "}";
}

std::string jsonOf(const DrawnText& text) {
    return "{\"text\":" + jsonString(text.text) + ",\"left\":" + number(text.left) +
           ",\"baseline\":" + number(text.baseline) +
           ",\"face\":" + jsonString(faceName(text.face)) + ",\"size\":" + number(text.size) +
           ",\"narrowing\":" + number(text.narrowing) +
           ",\"color\":" + jsonString(colorText(text.color)) +
           ",\"underline\":" + (text.underline ? "true" : "false") +
           ",\"clip\":" + (text.clip ? rectList(*text.clip) : "null") + "}";
}

// Serves both element text and attributes in double quotes, which is why the quote is escaped too.
// Each input byte is looked at once, so the & of an entity just written is not escaped again, and
// UTF-8 bytes pass unchanged.
std::string xmlText(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string svgOf(const DrawnRect& rect) {
    return "<rect x=\"" + number(rect.box.left) + "\" y=\"" + number(rect.box.top) + "\" width=\"" +
           number(rect.box.width) + "\" height=\"" + number(rect.box.height) + "\" fill=\"" +
           colorText(rect.color) + "\"/>\n";
}

std::string svgOf(const DrawnPath& path) {
    // The "none" has to be written out, since SVG fills a path with black when no fill is given; a
    // missing stroke can simply be left off.
    std::string result = "<path d=\"" + xmlText(path.path) + "\" fill=\"" +
                         (path.fill ? colorText(*path.fill) : "none") + "\"";
    if (path.stroke) {
        result += " stroke=\"" + colorText(*path.stroke) + "\" stroke-width=\"" +
                  number(path.strokeWidth) + "\"";
    }
    return result + "/>\n";
}

// SVG names family and weight separately, so the one face value is split into the two here.
std::string svgOf(const DrawnText& text) {
    const bool bold = text.face == Face::SansBold || text.face == Face::AndikaBold;
    const bool andika = text.face == Face::Andika || text.face == Face::AndikaBold;
    std::string result = "<text x=\"" + number(text.left) + "\" y=\"" + number(text.baseline) +
                         "\" font-family=\"" + (andika ? "Andika" : "Liberation Sans") +
                         "\" font-size=\"" + number(text.size) + "\"";
    if (bold) {
        result += " font-weight=\"bold\"";
    }
    if (text.underline) {
        result += " text-decoration=\"underline\"";
    }
    // The transforms apply from right to left: the text's left end moves to 0, x is scaled, and
    // the end moves back. With left 20 and narrowing 0.5, x 30 lands on 25 while 20 stays put.
    if (text.narrowing != 1) {
        result += " transform=\"translate(" + number(text.left) + " 0) scale(" +
                  number(text.narrowing) + " 1) translate(" + number(-text.left) + " 0)\"";
    }
    // Without xml:space a viewer would collapse runs of spaces and drop those at the ends.
    return result + " fill=\"" + colorText(text.color) + "\" xml:space=\"preserve\">" +
           xmlText(text.text) + "</text>\n";
}

} // namespace

const char* faceName(Face face) {
    switch (face) {
    case Face::Sans:
        return "LiberationSans";
    case Face::SansBold:
        return "LiberationSans-Bold";
    case Face::Andika:
        return "Andika";
    case Face::AndikaBold:
        return "Andika-Bold";
    }
    // Reached only by a value outside the enumerators.
    return "LiberationSans";
}

Face faceOf(const Font& font) {
    // The match is exact, including case; any other family falls through to the sans faces.
    if (font.family == "Comic Sans MS") {
        return font.bold ? Face::AndikaBold : Face::Andika;
    }
    return font.bold ? Face::SansBold : Face::Sans;
}

PageDrawing drawPage(const Report& page) {
    PageDrawing drawing;
    drawing.width = page.page.paperWidth;
    drawing.height = page.page.paperHeight;
    for (const Cell& cell : page.cells) {
        if (!cell.enabled) {
            continue;
        }
        // A copy, because the page is const and cell boxes are measured from the margins while the
        // drawing counts from the paper's corner.
        RectMm box = cell.box;
        box.left += page.page.marginLeft;
        box.top += page.page.marginTop;
        addCell(drawing, cell, box);
    }
    return drawing;
}

std::string svgOfPage(const PageDrawing& drawing) {
    // The same numbers as size in mm and as viewBox make one user unit a millimetre, so the items'
    // coordinates go in unconverted. The white rectangle comes first to lie under everything.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(drawing.width) +
                      "mm\" height=\"" + number(drawing.height) + "mm\" viewBox=\"0 0 " +
                      number(drawing.width) + " " + number(drawing.height) +
                      "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const DrawnItem& item : drawing.items) {
        // The overload is chosen by the item's type; a new alternative in DrawnItem needs its own
        // svgOf and jsonOf before this compiles.
        svg += std::visit([](const auto& drawn) { return svgOf(drawn); }, item);
    }
    return svg + "</svg>\n";
}

std::string jsonOfDrawing(const PageDrawing& drawing) {
    std::string json = "{\"width\":" + number(drawing.width) +
                       ",\"height\":" + number(drawing.height) + ",\"items\":[";
    bool first = true;
    for (const DrawnItem& item : drawing.items) {
        // The comma goes before each item but the first, as JSON allows none after the last; a
        // page without items gives an empty array.
        json += first ? "" : ",";
        first = false;
        json += std::visit([](const auto& drawn) { return jsonOf(drawn); }, item);
    }
    return json + "]}";
}

} // namespace report
