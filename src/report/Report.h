// SPDX-License-Identifier: GPL-3.0-or-later
// The page model of our report layer: one page, one band, cells by name with boxes in
// millimetres from the band's top-left corner. It knows nothing of arithmetic and nothing
// of Qt; the renderer draws it to the preview, the printer and PDF.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

// The report pack's pixel: 1/96 inch.
inline constexpr double mmPerPixel = 25.4 / 96.0;
inline double pixelsToMm(double pixels) {
    return pixels * mmPerPixel;
}

struct RectMm {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

enum class CellKind {
    RichText,       // lines of text inside the box, clipped to it unless it overflows (a
                    // line whose baseline is in the box keeps its descenders)
    Label,          // one caption; auto-sized labels grow to the right of their left edge
    HorizontalLine, // a line across the box, pen width in report pixels
    VerticalLine,   // a line down the box
    Ribbon,         // the decorative banner strip, a picture centred in the box
    FractionShape,  // a bar filling the box, or a circle centred in it, cut into equal parts
};

enum class Align { Left, Right, Center };

// A colour as red, green and blue, 0 … 255.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color black{};
// The answer key's ink: a blue that a black-and-white printer prints as a mid grey, so that
// the answers stand apart from the sheet's own black text on paper of either kind.
inline constexpr Color keyInk{.red = 0, .green = 90, .blue = 200};

// A fraction drawn as a shape: the answer key's picture of a "Şekil Çizme" fraction.
enum class ShapeKind { Bar, Circle };
struct ShapeParts {
    ShapeKind kind = ShapeKind::Bar;
    int parts = 1;  // the denominator
    int shaded = 0; // parts filled, from the left of a bar or clockwise from the top of a circle
};

struct Font {
    std::string family = "Arial";
    int pixelSize = 13; // at 96 per inch
    bool bold = false;
    bool underline = false;
};

struct Frame {
    bool right = false;  // the division bar
    bool bottom = false; // the line under a divisor, the fraction bar
};

struct Cell {
    std::string name;
    CellKind kind = CellKind::RichText;
    RectMm box;
    Font font;
    Align align = Align::Left;
    Frame frame;
    bool enabled = true;    // a disabled cell is not drawn
    bool autoSize = false;  // labels: the width follows the caption
    bool growsDown = false; // rich text: grows downwards when its lines need more room
    // Text wider than the box runs out on the side away from its alignment (a right-aligned
    // number to the left, a left-aligned one to the right) instead of being cut.
    bool overflows = false;
    // Auto-sized labels: the millimetres that the caption may take before the cell beside it
    // begins; a longer caption (a long teacher's name) is drawn narrower. 0: no limit.
    double room = 0;
    // Rich text: report pixels kept free between the text and the box's left and right
    // sides (and the right frame line), so that digits never touch a line beside them.
    int textMargin = 0;
    std::vector<std::string> lines;
    int penWidth = 1;     // lines and frame lines, report pixels
    Color color = black;  // text, lines and frame lines
    int pictureWidth = 0; // ribbons: the picture's size in pixels
    int pictureHeight = 0;
    ShapeParts shape; // fraction shapes

    // A label's caption, or a rich text's lines replaced by one text.
    void setText(std::string text) { lines = {std::move(text)}; }
    std::string text() const;
};

// The ribbon's picture, drawn centred in its cell: a white strip outlined in black between two
// folded ends, from these parts of the picture's height.
inline constexpr double ribbonStripTop = 0.12;
inline constexpr double ribbonStripBottom = 0.64;
inline constexpr double ribbonEndTop = 0.36;
inline constexpr double ribbonEndBottom = 0.88;
// The length of a folded end in picture pixels; the strip begins 0.6 of it from the edge.
inline double ribbonEndLength(double pictureWidth, double pictureHeight) {
    return pictureHeight * 1.2 < pictureWidth / 4 ? pictureHeight * 1.2 : pictureWidth / 4;
}
inline constexpr double ribbonStripInset = 0.6;

// The white strip of a ribbon cell, in band millimetres.
RectMm ribbonStrip(const Cell& ribbon);

struct PageSetup {
    double paperWidth = 210;
    double paperHeight = 297;
    double marginTop = 5;
    double marginBottom = 5;
    double marginLeft = 10;
    double marginRight = 10;
    double bandWidth = 0;
    double bandHeight = 0;
};

class Report {
public:
    std::string name; // "QuickRep1"
    // What the sheet is, for the print job and the PDF: the window's caption, the kind and
    // the date ("Tam Sayfa - Eldesiz Toplama - 05/03/2008"); empty before a preparation.
    std::string title;
    PageSetup page;
    std::vector<Cell> cells;

    Cell& add(Cell cell);
    // Throws std::out_of_range when the template has no cell of that name.
    Cell& cell(std::string_view name);
    const Cell& cell(std::string_view name) const;
    bool has(std::string_view name) const;
    // The title, or the program's name for a page that has none; never the template's name,
    // which tells the teacher nothing.
    std::string documentTitle() const;
};

// Joins the caption, the non-empty parts of the kind and the date into a page's title.
std::string sheetTitle(std::string_view caption, const std::vector<std::string>& kind,
                       std::string_view date);

} // namespace report
