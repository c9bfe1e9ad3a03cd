// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Report.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace report {

// The line breaks stand only between lines: "a" and "b" give "a\nb", while no lines and one empty
// line both give an empty text.
std::string Cell::text() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        joined += lines[i];
    }
    return joined;
}

// Centres the picture at its own pixel size, so one larger than the box sticks out equally on both
// sides. For 704 by 30 pixels the folded end is min(36, 176) = 36, the inset 21.6, and the strip
// 660.8 by 15.6 pixels, about 174.8 by 4.1 mm.
RectMm ribbonStrip(const Cell& ribbon) {
    const double w = ribbon.pictureWidth;
    const double h = ribbon.pictureHeight;
    const double left = ribbon.box.left + (ribbon.box.width - pixelsToMm(w)) / 2;
    const double top = ribbon.box.top + (ribbon.box.height - pixelsToMm(h)) / 2;
    const double inset = ribbonEndLength(w, h) * ribbonStripInset;
    return {.left = left + pixelsToMm(inset),
            .top = top + pixelsToMm(h * ribbonStripTop),
            .width = pixelsToMm(w - 2 * inset),
            .height = pixelsToMm(h * (ribbonStripBottom - ribbonStripTop))};
}

// The reference points into the vector: a later add may move the cells and leave it dangling.
Cell& Report::add(Cell cell) {
    cells.push_back(std::move(cell));
    return cells.back();
}

namespace {
// Serves const and mutable cells alike. Names are not checked for duplicates on adding; the first
// match wins.
template <typename Cells> auto* findCell(Cells& cells, std::string_view name) {
    auto it =
        std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.name == name; });
    return it == cells.end() ? nullptr : &*it;
}
} // namespace

Cell& Report::cell(std::string_view cellName) {
    if (auto* found = findCell(cells, cellName)) {
        return *found;
    }
    throw std::out_of_range("no cell " + std::string(cellName) + " in " + name);
}

const Cell& Report::cell(std::string_view cellName) const {
    if (const auto* found = findCell(cells, cellName)) {
        return *found;
    }
    throw std::out_of_range("no cell " + std::string(cellName) + " in " + name);
}

bool Report::has(std::string_view cellName) const {
    return findCell(cells, cellName) != nullptr;
}

std::string Report::documentTitle() const {
    return title.empty() ? std::string("Kalemtas") : title;
}

// Empty parts bring no separator: "Tam Sayfa" with the kind "Toplama", "", "Eldesiz" and no date
// gives "Tam Sayfa - Toplama, Eldesiz".
std::string sheetTitle(std::string_view caption, const std::vector<std::string>& kind,
                       std::string_view date) {
    std::string kindText;
    for (const std::string& part : kind) {
        if (!part.empty()) {
            kindText += (kindText.empty() ? "" : ", ") + part;
        }
    }
    std::string title;
    for (std::string_view part : {caption, std::string_view(kindText), date}) {
        if (!part.empty()) {
            if (!title.empty()) {
                title += " - ";
            }
            title += part;
        }
    }
    return title;
}

} // namespace report
