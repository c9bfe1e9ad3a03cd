// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as the JSON documented in PageDrawing.h.
#include "drawing/PageDrawing.h"

#include "common/Json.h"
#include "drawing/DrawingText.h"

#include <optional>
#include <string>
#include <variant>

namespace report {

namespace {

// Appends each item in place: a page has thousands of them.
class JsonItems {
public:
    // Only a reference is kept, so the string must outlive this object, and what it already holds
    // stays in front of the items.
    explicit JsonItems(std::string& out) : out_(out) {}

    // std::visit picks the overload by the item's type, so a new kind of item needs its own
    // overload here before this compiles. The first key, rect, path or text, tells a reader which
    // kind it is.
    void operator()(const DrawnRect& rect) {
        out_ += "{\"rect\":";
        rectList(rect.box);
        out_ += ",\"color\":";
        color(rect.color);
        out_ += '}';
    }

    void operator()(const DrawnPath& path) {
        out_ += "{\"path\":";
        out_ += jsonString(path.path);
        out_ += ",\"fill\":";
        optionalColor(path.fill);
        out_ += ",\"stroke\":";
        optionalColor(path.stroke);
        // Written even when the stroke is null, so a path has the same keys whatever it holds.
        number(",\"strokeWidth\":", path.strokeWidth);
        out_ += ",\"join\":";
        out_ += path.join == LineJoin::Bevel ? "\"bevel\"" : "\"miter\"";
        out_ += ",\"clip\":";
        clipList(path.clip);
        out_ += '}';
    }

    void operator()(const DrawnText& text) {
        out_ += "{\"text\":";
        out_ += jsonString(text.text);
        number(",\"left\":", text.left);
        number(",\"baseline\":", text.baseline);
        number(",\"width\":", text.width);
        out_ += ",\"face\":\"";
        out_ += faceName(text.face);
        // The quote that closes the face name is the first character of this prefix.
        number("\",\"size\":", text.size);
        number(",\"narrowing\":", text.narrowing);
        out_ += ",\"color\":";
        color(text.color);
        out_ += ",\"underline\":";
        out_ += text.underline ? "true" : "false";
        out_ += ",\"clip\":";
        clipList(text.clip);
        out_ += '}';
    }

private:
    // The prefix goes out as it stands, so it has to carry the comma, the quotes and the colon
    // itself.
    void number(const char* before, double value) {
        out_ += before;
        appendDrawingNumber(out_, value);
    }

    // Position and size, not two corners: a box at 10, 20 that is 30 wide and 5.5 high becomes
    // [10,20,30,5.5].
    void rectList(const RectMm& box) {
        number("[", box.left);
        number(",", box.top);
        number(",", box.width);
        number(",", box.height);
        out_ += ']';
    }

    void color(const Color& value) {
        out_ += '"';
        appendDrawingColor(out_, value);
        out_ += '"';
    }

    void optionalColor(const std::optional<Color>& value) {
        if (value) {
            color(*value);
        } else {
            out_ += "null";
        }
    }

    void clipList(const std::optional<RectMm>& clip) {
        if (clip) {
            rectList(*clip);
        } else {
            out_ += "null";
        }
    }

    std::string& out_;
};

} // namespace

std::string jsonOfDrawing(const PageDrawing& drawing) {
    std::string json = "{\"width\":" + drawingNumber(drawing.width) +
                       ",\"height\":" + drawingNumber(drawing.height) + ",\"items\":[";
    // About two hundred bytes an item.
    json.reserve(json.size() + 224 * drawing.items.size());
    JsonItems items(json);
    bool first = true;
    for (const DrawnItem& item : drawing.items) {
        // The comma goes before each item but the first, so a page without items ends as an empty
        // list.
        if (!first) {
            json += ',';
        }
        first = false;
        std::visit(items, item);
    }
    return json + "]}";
}

} // namespace report
