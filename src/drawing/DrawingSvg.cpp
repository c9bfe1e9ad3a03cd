// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as SVG: one page standalone, or pages nested in one document.
#include "drawing/PageDrawing.h"

#include "drawing/DrawingText.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace report {

namespace {

// Text for XML content and attributes in double quotes. XML 1.0 has no way to write most
// control characters, not even as references: they become U+FFFD, as do U+FFFE and U+FFFF.
void appendXmlText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\t' || c == '\n' || c == '\r') {
            out += "&#" + std::to_string(byte) + ";";
        } else if (byte < 0x20) {
            out += "\xEF\xBF\xBD";
        } else if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size() &&
                   (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
            out += "\xEF\xBF\xBD";
            i += 2;
        } else {
            out += c;
        }
    }
}

// Writes a page's items into one text, each clip once as a clipPath of its own, its id
// unique in the document through the page's prefix. A page has thousands of items: each is
// appended in place, without texts of its own.
class SvgItems {
public:
    SvgItems(std::string& out, std::string idPrefix) : out_(out), prefix_(std::move(idPrefix)) {}

    void operator()(const DrawnRect& rect) {
        out_ += "<rect";
        rectAttributes(rect.box);
        out_ += " fill=\"";
        appendDrawingColor(out_, rect.color);
        out_ += "\"/>\n";
    }

    void operator()(const DrawnPath& path) {
        const int clip = clipped(path.clip);
        out_ += "<path d=\"";
        appendXmlText(out_, path.path);
        out_ += "\" fill=\"";
        if (path.fill) {
            appendDrawingColor(out_, *path.fill);
        } else {
            out_ += "none";
        }
        out_ += '"';
        if (path.stroke) {
            out_ += " stroke=\"";
            appendDrawingColor(out_, *path.stroke);
            number("\" stroke-width=\"", path.strokeWidth);
            out_ += '"';
            if (path.join == LineJoin::Bevel) {
                out_ += " stroke-linejoin=\"bevel\"";
            }
        }
        clipAttribute(clip);
        out_ += "/>\n";
    }

    void operator()(const DrawnText& text) {
        const bool bold = text.face == Face::SansBold || text.face == Face::AndikaBold;
        const bool andika = text.face == Face::Andika || text.face == Face::AndikaBold;
        const int clip = clipped(text.clip);
        // The clip stays on the page: on the text, a narrowing would narrow it too.
        if (clip != 0) {
            out_ += "<g";
            clipAttribute(clip);
            out_ += '>';
        }
        number("<text x=\"", text.left);
        number("\" y=\"", text.baseline);
        out_ += "\" font-family=\"";
        out_ += andika ? "Andika" : "Liberation Sans";
        number("\" font-size=\"", text.size);
        out_ += '"';
        if (bold) {
            out_ += " font-weight=\"bold\"";
        }
        if (text.underline) {
            out_ += " text-decoration=\"underline\"";
        }
        // The width as laid out, which a viewer that kerns would otherwise change.
        if (text.width > 0) {
            number(" textLength=\"", text.width);
            out_ += "\" lengthAdjust=\"spacing\"";
        }
        if (text.narrowing != 1) {
            number(" transform=\"translate(", text.left);
            number(" 0) scale(", text.narrowing);
            number(" 1) translate(", -text.left);
            out_ += " 0)\"";
        }
        out_ += " fill=\"";
        appendDrawingColor(out_, text.color);
        out_ += "\" xml:space=\"preserve\">";
        appendXmlText(out_, text.text);
        out_ += "</text>";
        out_ += clip == 0 ? "\n" : "</g>\n";
    }

private:
    void number(const char* before, double value) {
        out_ += before;
        appendDrawingNumber(out_, value);
    }

    void rectAttributes(const RectMm& box) {
        number(" x=\"", box.left);
        number("\" y=\"", box.top);
        number("\" width=\"", box.width);
        number("\" height=\"", box.height);
        out_ += '"';
    }

    // Writes the clipPath of the item before it; its number, or 0 for none.
    int clipped(const std::optional<RectMm>& box) {
        if (!box) {
            return 0;
        }
        ++clips_;
        out_ += "<clipPath id=\"";
        id(clips_);
        out_ += "\"><rect";
        rectAttributes(*box);
        out_ += "/></clipPath>\n";
        return clips_;
    }

    // The attribute that refers to the item's clipPath.
    void clipAttribute(int clip) {
        if (clip != 0) {
            out_ += " clip-path=\"url(#";
            id(clip);
            out_ += ")\"";
        }
    }

    void id(int clip) {
        out_ += prefix_;
        out_ += 'c';
        out_ += std::to_string(clip);
    }

    std::string& out_;
    std::string prefix_;
    int clips_ = 0;
};

// The page's <svg>, its size in `unit`: millimetres for a document of its own, none for a
// page nested in a document, whose user unit is the millimetre already.
std::string svgElement(const PageDrawing& drawing, const std::string& attributes,
                       const std::string& unit, const std::string& idPrefix) {
    std::string svg = "<svg" + attributes + " width=\"" + drawingNumber(drawing.width) + unit +
                      "\" height=\"" + drawingNumber(drawing.height) + unit + "\" viewBox=\"0 0 " +
                      drawingNumber(drawing.width) + " " + drawingNumber(drawing.height) +
                      "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // About a hundred bytes an item.
    svg.reserve(svg.size() + 128 * drawing.items.size());
    SvgItems items(svg, idPrefix);
    for (const DrawnItem& item : drawing.items) {
        std::visit(items, item);
    }
    return svg + "</svg>\n";
}

constexpr const char* svgNamespace = " xmlns=\"http://www.w3.org/2000/svg\"";

} // namespace

std::string svgOfPage(const PageDrawing& drawing) {
    return svgElement(drawing, svgNamespace, "mm", "");
}

std::string svgDocumentStart(double width, double height) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg") + svgNamespace +
           " width=\"" + drawingNumber(width) + "mm\" height=\"" + drawingNumber(height) +
           "mm\" viewBox=\"0 0 " + drawingNumber(width) + " " + drawingNumber(height) + "\">\n";
}

std::string svgPageInDocument(const PageDrawing& drawing, double top, int pageNumber) {
    return svgElement(drawing, " x=\"0\" y=\"" + drawingNumber(top) + "\"", "",
                      "p" + std::to_string(pageNumber));
}

std::string svgDocumentEnd() {
    return "</svg>\n";
}

} // namespace report
