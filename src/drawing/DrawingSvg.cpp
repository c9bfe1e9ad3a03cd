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
std::string xmlText(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            result += "&amp;";
        } else if (c == '<') {
            result += "&lt;";
        } else if (c == '>') {
            result += "&gt;";
        } else if (c == '"') {
            result += "&quot;";
        } else if (c == '\t' || c == '\n' || c == '\r') {
            result += "&#" + std::to_string(byte) + ";";
        } else if (byte < 0x20) {
            result += "\xEF\xBF\xBD";
        } else if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size() &&
                   (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
            result += "\xEF\xBF\xBD";
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

// Writes a page's items, each clip once as a clipPath of its own, its id unique in the
// document through the page's prefix.
class SvgItems {
public:
    explicit SvgItems(std::string idPrefix) : prefix_(std::move(idPrefix)) {}

    std::string operator()(const DrawnRect& rect) {
        return "<rect x=\"" + drawingNumber(rect.box.left) + "\" y=\"" +
               drawingNumber(rect.box.top) + "\" width=\"" + drawingNumber(rect.box.width) +
               "\" height=\"" + drawingNumber(rect.box.height) + "\" fill=\"" +
               drawingColor(rect.color) + "\"/>\n";
    }

    std::string operator()(const DrawnPath& path) {
        std::string clip;
        std::string result = clipped(path.clip, clip) + "<path d=\"" + xmlText(path.path) +
                             "\" fill=\"" + (path.fill ? drawingColor(*path.fill) : "none") + "\"";
        if (path.stroke) {
            result += " stroke=\"" + drawingColor(*path.stroke) + "\" stroke-width=\"" +
                      drawingNumber(path.strokeWidth) + "\"";
            if (path.join == LineJoin::Bevel) {
                result += " stroke-linejoin=\"bevel\"";
            }
        }
        return result + clip + "/>\n";
    }

    std::string operator()(const DrawnText& text) {
        const bool bold = text.face == Face::SansBold || text.face == Face::AndikaBold;
        const bool andika = text.face == Face::Andika || text.face == Face::AndikaBold;
        std::string clip;
        std::string result = clipped(text.clip, clip);
        // The clip stays on the page: on the text, a narrowing would narrow it too.
        if (!clip.empty()) {
            result += "<g" + clip + ">";
        }
        result += "<text x=\"" + drawingNumber(text.left) + "\" y=\"" +
                  drawingNumber(text.baseline) + "\" font-family=\"" +
                  (andika ? "Andika" : "Liberation Sans") + "\" font-size=\"" +
                  drawingNumber(text.size) + "\"";
        if (bold) {
            result += " font-weight=\"bold\"";
        }
        if (text.underline) {
            result += " text-decoration=\"underline\"";
        }
        // The width as laid out, which a viewer that kerns would otherwise change.
        if (text.width > 0) {
            result += " textLength=\"" + drawingNumber(text.width) + "\" lengthAdjust=\"spacing\"";
        }
        if (text.narrowing != 1) {
            result += " transform=\"translate(" + drawingNumber(text.left) + " 0) scale(" +
                      drawingNumber(text.narrowing) + " 1) translate(" + drawingNumber(-text.left) +
                      " 0)\"";
        }
        result += " fill=\"" + drawingColor(text.color) + "\" xml:space=\"preserve\">" +
                  xmlText(text.text) + "</text>";
        return result + (clip.empty() ? "\n" : "</g>\n");
    }

private:
    // The clipPath to write before the item, and the attribute that refers to it.
    std::string clipped(const std::optional<RectMm>& box, std::string& attribute) {
        if (!box) {
            return {};
        }
        const std::string id = prefix_ + "c" + std::to_string(++clips_);
        attribute = " clip-path=\"url(#" + id + ")\"";
        return "<clipPath id=\"" + id + "\"><rect x=\"" + drawingNumber(box->left) + "\" y=\"" +
               drawingNumber(box->top) + "\" width=\"" + drawingNumber(box->width) +
               "\" height=\"" + drawingNumber(box->height) + "\"/></clipPath>\n";
    }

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
    SvgItems items(idPrefix);
    for (const DrawnItem& item : drawing.items) {
        svg += std::visit(items, item);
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
