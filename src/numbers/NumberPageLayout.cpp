// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberPageLayout.h"

#include "numbers/ArialMetrics.h"
#include "numbers/NumberTemplate.h"
#include "report/SheetFrame.h"

#include <algorithm>
#include <optional>

namespace {

using namespace number_template;

constexpr int smallestPixelSize = 9;
// Kept free between a cell's last line and the next row.
constexpr double rowGapMm = 0.5;
constexpr double columnGapMm = rightColumnLeft - leftColumnLeft - cellWidth;
// Kept free at the right end of a cell, so that no line touches the edge it is clipped at.
constexpr double insetPx = 2;

double toPixels(double mm) {
    return mm / report::mmPerPixel;
}

// Blanks as wide as the item number ("  9-) ", "10-) "), so that a second line starts under
// the text and the number stands alone at the left.
std::string continuationIndent(const std::string& text) {
    const std::size_t numberEnd = text.find("-) ");
    if (numberEnd == std::string::npos || numberEnd > 4) {
        return {};
    }
    const double width = arial::textWidth(text.substr(0, numberEnd + 3), 1);
    return std::string(static_cast<std::size_t>(width / arial::textWidth(" ", 1) + 0.5), ' ');
}

// Blanks where a line may break: single blanks after the first word, so that the blanks of
// the text itself (a doubled blank, a trailing one) all stay on the page.
std::vector<std::size_t> breakPoints(const std::string& text) {
    std::vector<std::size_t> points;
    const std::size_t firstWord = text.find_first_not_of(' ');
    for (std::size_t at = text.find(' ', firstWord); at != std::string::npos;
         at = text.find(' ', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] != ' ' && text[at - 1] != ' ') {
            points.push_back(at);
        }
    }
    return points;
}

// A break after a group name or a comma keeps whole numbers together on one line.
bool breaksAtBoundary(const std::string& firstLine) {
    for (const char* ending : {"milyon", "bin", ","}) {
        const std::string_view end(ending);
        if (firstLine.size() >= end.size() &&
            firstLine.compare(firstLine.size() - end.size(), end.size(), end) == 0) {
            return true;
        }
    }
    return false;
}

// The two lines that fit the width at this size, breaking at a boundary where one fits,
// and with the shorter longest line among equals.
std::optional<std::vector<std::string>> splitInTwo(const std::string& text, double widthPx,
                                                   double pixelSize) {
    const std::string indent = continuationIndent(text);
    std::optional<std::vector<std::string>> best;
    bool bestAtBoundary = false;
    double bestWidth = 0;
    for (const std::size_t at : breakPoints(text)) {
        std::vector<std::string> lines = {text.substr(0, at), indent + text.substr(at + 1)};
        const double width =
            std::max(arial::textWidth(lines[0], pixelSize), arial::textWidth(lines[1], pixelSize));
        const bool atBoundary = breaksAtBoundary(lines[0]);
        if (width > widthPx) {
            continue;
        }
        if (!best || (atBoundary && !bestAtBoundary) ||
            (atBoundary == bestAtBoundary && width < bestWidth)) {
            best = std::move(lines);
            bestAtBoundary = atBoundary;
            bestWidth = width;
        }
    }
    return best;
}

// The last resort at the smallest size: each line takes as many words as fit.
std::vector<std::string> wrapGreedily(const std::string& text, double widthPx, double pixelSize) {
    const std::string indent = continuationIndent(text);
    std::vector<std::string> lines;
    std::string rest = text;
    while (arial::textWidth(rest, pixelSize) > widthPx) {
        std::optional<std::size_t> cut;
        for (const std::size_t at : breakPoints(rest)) {
            if (cut && arial::textWidth(rest.substr(0, at), pixelSize) > widthPx) {
                break;
            }
            cut = at;
        }
        if (!cut) {
            break;
        }
        lines.push_back(rest.substr(0, *cut));
        rest = indent + rest.substr(*cut + 1);
    }
    lines.push_back(std::move(rest));
    return lines;
}

// The room a cell of the row has: up to the page's right edge, or before the right column
// when that carries text; down to the next row, or to the footer ribbon for the last row.
struct Room {
    double rightEdgeMm;
    double belowMm;
};

Room roomOf(const report::Report& page, const report::Cell& cell, int row) {
    const double footerTop = page.cell(frame_cells::FooterRibbon).box.top;
    const double below = (row < rowCount ? rowTop(row + 1) : footerTop) - rowTop(row) - rowGapMm;
    double rightEdge = page.page.bandWidth;
    const report::Cell& right = page.cell(rightCellName(row));
    if (&cell != &right && !right.text().empty()) {
        rightEdge = std::min(rightEdge, right.box.left - columnGapMm);
    }
    return {rightEdge, below};
}

FittedText fitInRoom(const report::Cell& cell, const Room& room, int largestSize) {
    const double width = std::min(cell.box.right(), room.rightEdgeMm) - cell.box.left;
    return fitItemText(cell.text(), toPixels(width), toPixels(room.belowMm), largestSize);
}

void applyFit(report::Cell& cell, const Room& room, const FittedText& fitted) {
    cell.box.width = std::min(cell.box.right(), room.rightEdgeMm) - cell.box.left;
    if (cell.text().empty()) {
        return;
    }
    cell.lines = fitted.lines;
    cell.font.pixelSize = fitted.pixelSize;
    // One line keeps the template's height, as every other cell of the sheet does.
    if (fitted.lines.size() > 1) {
        cell.box.height = std::max(cell.box.height, report::pixelsToMm(fitted.height));
    }
}

template <typename Visit> void forEachItemCell(report::Report& page, Visit visit) {
    for (int row = 1; row <= rowCount; ++row) {
        visit(page.cell(leftCellName(row)), row);
        visit(page.cell(rightCellName(row)), row);
    }
}

} // namespace

FittedText fitItemText(const std::string& text, double widthPx, double heightPx, int largestSize) {
    const double room = widthPx - insetPx;
    for (int size = largestSize; size >= smallestPixelSize; --size) {
        const double spacing = arial::lineSpacing(size);
        if (arial::textWidth(text, size) <= room) {
            return {{text}, size, spacing};
        }
        if (2 * spacing > heightPx) {
            continue;
        }
        if (auto lines = splitInTwo(text, room, size)) {
            return {std::move(*lines), size, 2 * spacing};
        }
    }
    std::vector<std::string> lines = wrapGreedily(text, room, smallestPixelSize);
    const double height = arial::lineSpacing(smallestPixelSize) * static_cast<double>(lines.size());
    return {std::move(lines), smallestPixelSize, height};
}

report::Report printableNumberPage(const report::Report& sheet) {
    report::Report page = sheet;
    // One size for the whole sheet: the largest at which every item above the last row
    // fits; the last row, above the footer ribbon, may need a smaller one.
    int sheetSize = itemFontPixels;
    forEachItemCell(page, [&](const report::Cell& cell, int row) {
        if (row < rowCount && !cell.text().empty()) {
            sheetSize =
                std::min(sheetSize, fitInRoom(cell, roomOf(page, cell, row), sheetSize).pixelSize);
        }
    });
    const report::Report filled = page;
    forEachItemCell(page, [&](report::Cell& cell, int row) {
        const Room room = roomOf(filled, filled.cell(cell.name), row);
        applyFit(cell, room, fitInRoom(cell, room, sheetSize));
    });
    return page;
}
