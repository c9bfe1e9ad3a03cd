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

std::string rectList(const RectMm& box) {
    return "[" + drawingNumber(box.left) + "," + drawingNumber(box.top) + "," +
           drawingNumber(box.width) + "," + drawingNumber(box.height) + "]";
}

std::string optionalColor(const std::optional<Color>& color) {
    return color ? jsonString(drawingColor(*color)) : "null";
}

std::string jsonOf(const DrawnRect& rect) {
    return "{\"rect\":" + rectList(rect.box) +
           ",\"color\":" + jsonString(drawingColor(rect.color)) + "}";
}

std::string clipList(const std::optional<RectMm>& clip) {
    return clip ? rectList(*clip) : "null";
}

std::string jsonOf(const DrawnPath& path) {
    return "{\"path\":" + jsonString(path.path) + ",\"fill\":" + optionalColor(path.fill) +
           ",\"stroke\":" + optionalColor(path.stroke) +
           ",\"strokeWidth\":" + drawingNumber(path.strokeWidth) +
           ",\"join\":" + (path.join == LineJoin::Bevel ? "\"bevel\"" : "\"miter\"") +
           ",\"clip\":" + clipList(path.clip) + "}";
}

std::string jsonOf(const DrawnText& text) {
    return "{\"text\":" + jsonString(text.text) + ",\"left\":" + drawingNumber(text.left) +
           ",\"baseline\":" + drawingNumber(text.baseline) +
           ",\"width\":" + drawingNumber(text.width) +
           ",\"face\":" + jsonString(faceName(text.face)) +
           ",\"size\":" + drawingNumber(text.size) +
           ",\"narrowing\":" + drawingNumber(text.narrowing) +
           ",\"color\":" + jsonString(drawingColor(text.color)) +
           ",\"underline\":" + (text.underline ? "true" : "false") +
           ",\"clip\":" + clipList(text.clip) + "}";
}

} // namespace

std::string jsonOfDrawing(const PageDrawing& drawing) {
    std::string json = "{\"width\":" + drawingNumber(drawing.width) +
                       ",\"height\":" + drawingNumber(drawing.height) + ",\"items\":[";
    bool first = true;
    for (const DrawnItem& item : drawing.items) {
        json += first ? "" : ",";
        first = false;
        json += std::visit([](const auto& drawn) { return jsonOf(drawn); }, item);
    }
    return json + "]}";
}

} // namespace report
