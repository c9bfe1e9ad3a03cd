#include "numbers/NumberPageLayout.h"

#include "common/SheetFrame.h"
#include "numbers/ArialMetrics.h"
#include "numbers/NumberTemplate.h"

#include <algorithm>

namespace {

using namespace number_template;

constexpr int smallestPixelSize = 9;
// Kept free between a cell's last line and the next row, and before the right column.
constexpr double rowGapMm = 0.5;
constexpr double columnGapMm = rightColumnLeft - leftColumnLeft - cellWidth;
// The renderer's own inset inside a cell, with a little to spare.
constexpr double insetPx = 2;

double toPixels(double mm) {
    return mm / report::mmPerPixel;
}

// The split at a blank that makes the longer of the two lines shortest; the blank itself
// becomes the line break, every other blank stays.
std::vector<std::string> splitInTwo(const std::string& text, double pixelSize) {
    const std::size_t firstWord = text.find_first_not_of(' ');
    std::vector<std::string> best;
    double bestWidth = 0;
    for (std::size_t at = text.find(' ', firstWord); at != std::string::npos;
         at = text.find(' ', at + 1)) {
        std::string first = text.substr(0, at);
        std::string second = text.substr(at + 1);
        if (second.empty()) {
            continue;
        }
        const double width =
            std::max(arial::textWidth(first, pixelSize), arial::textWidth(second, pixelSize));
        if (best.empty() || width < bestWidth) {
            best = {std::move(first), std::move(second)};
            bestWidth = width;
        }
    }
    return best;
}

// The last resort at the smallest size: each line takes as many words as fit.
std::vector<std::string> wrapGreedily(std::string text, double widthPx, double pixelSize) {
    std::vector<std::string> lines;
    while (arial::textWidth(text, pixelSize) > widthPx) {
        std::size_t cut = std::string::npos;
        for (std::size_t at = text.find(' ', text.find_first_not_of(' ')); at != std::string::npos;
             at = text.find(' ', at + 1)) {
            if (cut != std::string::npos &&
                arial::textWidth(text.substr(0, at), pixelSize) > widthPx) {
                break;
            }
            cut = at;
        }
        if (cut == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(0, cut));
        text = text.substr(cut + 1);
    }
    lines.push_back(std::move(text));
    return lines;
}

void fitCell(report::Cell& cell, double rightEdgeMm, double roomBelowMm) {
    cell.box.width = std::min(cell.box.width, rightEdgeMm - cell.box.left);
    if (cell.text().empty()) {
        return;
    }
    const FittedText fitted =
        fitItemText(cell.text(), toPixels(cell.box.width), toPixels(roomBelowMm - rowGapMm));
    cell.lines = fitted.lines;
    cell.font.pixelSize = fitted.pixelSize;
    cell.box.height = std::max(cell.box.height, report::pixelsToMm(fitted.height));
}

} // namespace

FittedText fitItemText(const std::string& text, double widthPx, double heightPx) {
    const double room = widthPx - insetPx;
    for (int size = itemFontPixels; size >= smallestPixelSize; --size) {
        const double spacing = arial::lineSpacing(size);
        if (arial::textWidth(text, size) <= room) {
            return {{text}, size, spacing};
        }
        if (2 * spacing > heightPx) {
            continue;
        }
        std::vector<std::string> lines = splitInTwo(text, size);
        if (!lines.empty() && arial::textWidth(lines[0], size) <= room &&
            arial::textWidth(lines[1], size) <= room) {
            return {std::move(lines), size, 2 * spacing};
        }
    }
    std::vector<std::string> lines = wrapGreedily(text, room, smallestPixelSize);
    const double height = arial::lineSpacing(smallestPixelSize) * static_cast<double>(lines.size());
    return {std::move(lines), smallestPixelSize, height};
}

report::Report printableNumberPage(const report::Report& sheet) {
    report::Report page = sheet;
    const double bandRight = page.page.bandWidth;
    const double footerTop = page.cell(frame_cells::FooterRibbon).box.top;
    for (int row = 1; row <= rowCount; ++row) {
        const double below = (row < rowCount ? rowTop(row + 1) : footerTop) - rowTop(row);
        report::Cell& right = page.cell(rightCellName(row));
        double leftEdge = bandRight;
        if (!right.text().empty()) {
            leftEdge = std::min(leftEdge, right.box.left - columnGapMm);
        }
        fitCell(page.cell(leftCellName(row)), leftEdge, below);
        fitCell(right, bandRight, below);
    }
    return page;
}
