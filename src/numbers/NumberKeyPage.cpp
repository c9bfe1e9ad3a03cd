// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberKeyPage.h"

#include "numbers/ArialMetrics.h"
#include "report/SheetFrame.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace number_key_cells {
std::string answer(bool leftColumn, int row) {
    return std::string(leftColumn ? "KeyLeft" : "KeyRight").append(std::to_string(row));
}
std::string continuation(bool leftColumn, int row) {
    return answer(leftColumn, row).append("b");
}
} // namespace number_key_cells

namespace {

using namespace number_template;

// Report pixels kept free at the room's right edge and above the next row.
constexpr double insetPx = 2;
// How far the letters of the answers (the dots of ü and ö, the breve of ğ) reach above
// their baseline, as a share of the size.
constexpr double letterHeight = 0.76;
// The dots that stand between the two numbers of a comparison.
constexpr std::string_view comparisonGap = ".....";

double px(double mm) {
    return mm / report::mmPerPixel;
}
double mm(double pixels) {
    return pixels * report::mmPerPixel;
}

// One item cell of the printed page and the room its row leaves around it, in pixels.
struct ItemRoom {
    const report::Cell* item;
    double right;  // where the row's room ends on the right
    double bottom; // where the next row begins
};

double baselineOf(const report::Cell& item, std::size_t line) {
    const int size = item.font.pixelSize;
    return px(item.box.top) + arial::ascent(size) + double(line) * arial::lineSpacing(size);
}

report::Cell answerCell(std::string name, std::vector<std::string> lines, int size,
                        report::Align align, double left, double right, double baseline) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.font = {"Arial", size, false, false};
    cell.align = align;
    cell.color = report::keyInk;
    const double height =
        arial::ascent(size) + arial::descent(size) +
        double(lines.size() > 0 ? lines.size() - 1 : 0) * arial::lineSpacing(size);
    cell.box = {mm(left), mm(baseline - arial::ascent(size)), mm(right - left), mm(height)};
    cell.lines = std::move(lines);
    return cell;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

// The words that fill a line of the width, taken from `next` on; nothing when even the first
// word does not fit.
std::string takeLine(const std::vector<std::string>& words, std::size_t& next, double width,
                     int size) {
    std::string line;
    while (next < words.size()) {
        std::string longer = line;
        if (!longer.empty()) {
            longer += ' ';
        }
        longer += words[next];
        if (arial::textWidth(longer, size) > width) {
            break;
        }
        line = std::move(longer);
        ++next;
    }
    return line;
}

// The answer's cells after the item's line `line` at this size, on that line only; nothing
// when it does not fit.
std::optional<std::vector<report::Cell>> afterLine(const ItemRoom& room, std::size_t line,
                                                   const std::string& answer, int size,
                                                   const std::string& name) {
    const report::Cell& item = *room.item;
    const int itemSize = item.font.pixelSize;
    const double left = px(item.box.left) + arial::textWidth(item.lines[line], itemSize) +
                        arial::textWidth("  ", itemSize);
    const double baseline = baselineOf(item, line);
    if (left + arial::textWidth(answer, size) > room.right ||
        baseline + arial::descent(size) > room.bottom) {
        return std::nullopt;
    }
    return std::vector<report::Cell>{
        answerCell(name, {answer}, size, report::Align::Left, left, room.right, baseline)};
}

// The answer's first words after a one-line item and the rest on lines under the item's text
// (past its number), down to the next row; nothing when it does not fit at this size.
std::optional<std::vector<report::Cell>> wrappedUnder(const ItemRoom& room,
                                                      const std::string& answer, int size,
                                                      const std::string& name,
                                                      const std::string& continuationName) {
    const report::Cell& item = *room.item;
    const int itemSize = item.font.pixelSize;
    const std::string& text = item.lines.front();
    const double firstLeft =
        px(item.box.left) + arial::textWidth(text, itemSize) + arial::textWidth("  ", itemSize);
    const std::size_t numberEnd = text.find("-) ");
    const double underLeft =
        px(item.box.left) + (numberEnd == std::string::npos
                                 ? 0
                                 : arial::textWidth(text.substr(0, numberEnd + 3), itemSize));
    const std::vector<std::string> words = wordsOf(answer);
    std::size_t next = 0;
    const std::string first = takeLine(words, next, room.right - firstLeft, size);
    std::vector<std::string> rest;
    while (next < words.size()) {
        const std::size_t before = next;
        rest.push_back(takeLine(words, next, room.right - underLeft, size));
        if (next == before) {
            return std::nullopt; // a word wider than the whole line
        }
    }
    const double itemBaseline = baselineOf(item, 0);
    // The letters of the line under the item stay clear of the item's descenders.
    const double underBaseline =
        itemBaseline +
        std::max(arial::lineSpacing(size), arial::descent(itemSize) + 1 + letterHeight * size);
    const double lastBaseline =
        underBaseline + double(rest.empty() ? 0 : rest.size() - 1) * arial::lineSpacing(size);
    if (rest.empty() || lastBaseline + arial::descent(size) > room.bottom) {
        return std::nullopt;
    }
    std::vector<report::Cell> cells;
    if (!first.empty()) {
        cells.push_back(answerCell(name, {first}, size, report::Align::Left, firstLeft, room.right,
                                   itemBaseline));
    }
    cells.push_back(answerCell(first.empty() ? name : continuationName, std::move(rest), size,
                               report::Align::Left, underLeft, room.right, underBaseline));
    return cells;
}

// The largest size up to the item's at which the answer fits: after the item's last line,
// after another of its lines, or wrapped under a one-line item; at equal sizes in that order.
std::vector<report::Cell> placedAnswer(const ItemRoom& room, const std::string& answer,
                                       const std::string& name,
                                       const std::string& continuationName) {
    const report::Cell& item = *room.item;
    for (int size = item.font.pixelSize; size > 1; --size) {
        for (std::size_t line = item.lines.size(); line-- > 0;) {
            if (auto cells = afterLine(room, line, answer, size, name)) {
                return *cells;
            }
        }
        if (item.lines.size() == 1) {
            if (auto cells = wrappedUnder(room, answer, size, name, continuationName)) {
                return *cells;
            }
        }
    }
    return {};
}

// The sign over the middle of the dots, raised so that it clears them.
std::vector<report::Cell> comparisonSign(const ItemRoom& room, const std::string& sign,
                                         const std::string& name) {
    const report::Cell& item = *room.item;
    const int size = item.font.pixelSize;
    for (std::size_t line = 0; line < item.lines.size(); ++line) {
        const std::size_t at = item.lines[line].find(comparisonGap);
        if (at == std::string::npos) {
            continue;
        }
        const double left =
            px(item.box.left) + arial::textWidth(item.lines[line].substr(0, at), size);
        const double right = left + arial::textWidth(comparisonGap, size);
        const double dotHeight = arial::textWidth(".", size) * 0.4;
        const double baseline = baselineOf(item, line) - dotHeight - 1;
        return {answerCell(name, {sign}, size, report::Align::Center, left, right, baseline)};
    }
    return {};
}

ItemRoom roomOf(const report::Report& page, bool leftColumn, int row) {
    const report::Cell& item = page.cell(leftColumn ? leftCellName(row) : rightCellName(row));
    double right = px(page.page.bandWidth) - insetPx;
    const report::Cell& rightItem = page.cell(rightCellName(row));
    if (leftColumn && !rightItem.text().empty()) {
        right = std::min(right, px(rightItem.box.left) -
                                    px(rightColumnLeft - leftColumnLeft - cellWidth) - insetPx);
    }
    const double nextTop =
        row < rowCount ? rowTop(row + 1) : page.cell(frame_cells::FooterRibbon).box.top;
    return {&item, right, px(nextTop) - 1};
}

} // namespace

report::Report numberKeyPage(report::Report printedPage, std::string_view kind,
                             const NumberColumnAnswers& left, const NumberColumnAnswers& right) {
    markAsAnswerKey(printedPage);
    const report::Report sheet = printedPage;
    for (const bool leftColumn : {true, false}) {
        const NumberColumnAnswers& answers = leftColumn ? left : right;
        for (int row = 1; row <= rowCount; ++row) {
            const std::string& answer = answers[static_cast<std::size_t>(row)];
            const ItemRoom room = roomOf(sheet, leftColumn, row);
            if (answer.empty() || room.item->lines.empty()) {
                continue;
            }
            const std::string name = number_key_cells::answer(leftColumn, row);
            const std::vector<report::Cell> cells =
                kind == "Karşılaştırma"
                    ? comparisonSign(room, answer, name)
                    : placedAnswer(room, answer, name,
                                   number_key_cells::continuation(leftColumn, row));
            for (const report::Cell& cell : cells) {
                printedPage.add(cell);
            }
        }
    }
    return printedPage;
}
