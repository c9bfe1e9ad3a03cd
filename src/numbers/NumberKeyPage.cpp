// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberKeyPage.h"

#include "numbers/ArialMetrics.h"
#include "numbers/KeyText.h"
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
// 8 pt in report pixels, rounded up: no answer is set smaller.
constexpr int smallestAnswerSize = 11;
// The dots that stand between the two numbers of a comparison.
constexpr std::string_view comparisonGap = ".....";

double px(double mm) {
    return mm / report::mmPerPixel;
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

report::Cell answerCell(std::string name, std::vector<std::string> lines, int size, double left,
                        double baseline) {
    return keyTextCell(std::move(name), std::move(lines), size, left, baseline);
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
    double units = 0;
    while (next < words.size()) {
        const double longer =
            units + (line.empty() ? 0 : arial::textUnits(" ")) + arial::textUnits(words[next]);
        if (arial::widthOfUnits(longer, size) > width) {
            break;
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += words[next];
        units = longer;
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
    return std::vector<report::Cell>{answerCell(name, {answer}, size, left, baseline)};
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
        cells.push_back(answerCell(name, {first}, size, firstLeft, itemBaseline));
    }
    cells.push_back(answerCell(first.empty() ? name : continuationName, std::move(rest), size,
                               underLeft, underBaseline));
    return cells;
}

// The largest size up to the item's, and no smaller than a teacher reads at arm's length, at
// which the answer fits: after the item's last line, after another of its lines, or wrapped
// under a one-line item; at equal sizes in that order. Nothing when it fits at none.
std::vector<report::Cell> placedAnswer(const ItemRoom& room, const std::string& answer,
                                       const std::string& name,
                                       const std::string& continuationName) {
    const report::Cell& item = *room.item;
    for (int size = item.font.pixelSize; size >= smallestAnswerSize; --size) {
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

// The sign over the middle of the dots, raised so that it reads apart from them: its baseline
// two fifths of the size above theirs, which leaves its lowest ink (the points of < and >, or
// the lower bar of =) about two millimetres over the dots' tops.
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
        const double middle = left + arial::textWidth(comparisonGap, size) / 2;
        const double baseline = baselineOf(item, line) - 0.4 * size;
        return {keyTextCellAt(name, sign, size, report::Align::Center, middle, baseline)};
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
    // The last row's answers keep clear of the footer ribbon as of the next row.
    const double nextTop =
        row < rowCount ? rowTop(row + 1) : page.cell(frame_cells::FooterRibbon).box.top;
    return {&item, right, px(nextTop) - (row < rowCount ? 1 : 3)};
}

} // namespace

namespace {

// The answers that have no room on the sheet's page, on pages of their own: one after the
// other under the instruction line, each after its item's number and wrapped to the band's
// width, in the items' size.
std::vector<report::Report> leftOverPages(report::Report page,
                                          const std::vector<std::string>& numberedAnswers) {
    for (int row = 1; row <= rowCount; ++row) {
        page.cell(leftCellName(row)).lines.clear();
        page.cell(rightCellName(row)).lines.clear();
    }
    const int size = itemFontPixels;
    const double width = px(page.page.bandWidth) - 2 * insetPx;
    const double firstBaseline = px(rowTop(1)) + arial::ascent(size);
    const double bottom = px(page.cell(frame_cells::FooterRibbon).box.top) - 3;
    std::vector<report::Report> pages{page};
    double baseline = firstBaseline;
    for (std::size_t i = 0; i < numberedAnswers.size(); i += 2) {
        const std::vector<std::string> words = wordsOf(numberedAnswers[i + 1]);
        std::vector<std::string> lines;
        for (std::size_t next = 0; next < words.size();) {
            const std::size_t before = next;
            lines.push_back(takeLine(words, next, width, size));
            if (next == before) {
                lines.back() = words[next++]; // a word wider than the line stands alone
            }
        }
        const double last = baseline + double(lines.size() - 1) * arial::lineSpacing(size);
        if (last + arial::descent(size) > bottom && baseline > firstBaseline) {
            pages.push_back(page);
            baseline = firstBaseline;
        }
        pages.back().add(
            keyTextCell(numberedAnswers[i], std::move(lines), size, px(leftColumnLeft), baseline));
        baseline = pages.back().cells.back().box.bottom() / report::mmPerPixel +
                   arial::ascent(size) + 0.3 * size;
    }
    return pages;
}

} // namespace

std::vector<report::Report> numberKeyPages(report::Report printedPage, std::string_view kind,
                                           const NumberColumnAnswers& left,
                                           const NumberColumnAnswers& right) {
    markAsAnswerKey(printedPage);
    const report::Report sheet = printedPage;
    std::vector<std::string> leftOver; // cell name, then the numbered answer, in turn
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
            if (cells.empty()) {
                leftOver.push_back(name);
                leftOver.push_back(std::to_string(leftColumn ? row : row + rowCount) + "-) " +
                                   answer);
            }
            for (const report::Cell& cell : cells) {
                printedPage.add(cell);
            }
        }
    }
    if (leftOver.empty()) {
        return {std::move(printedPage)};
    }
    std::vector<report::Report> pages = leftOverPages(sheet, leftOver);
    pages.insert(pages.begin(), std::move(printedPage));
    return pages;
}
