// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/TextSheetPage.h"

#include "common/Text.h"
#include "numbers/ArialMetrics.h"
#include "report/SheetFrame.h"

#include <algorithm>
#include <cmath>

namespace text_sheet {
namespace {

constexpr TemplateKind frameKind = TemplateKind::A4Column;
constexpr double unitsPerEm = 2048;
constexpr double digitUnits = 1139;
// A child's handwritten digit is wider than a printed one.
constexpr double handwrittenDigitMm = 3.5;
// Room for the words of a number to be read, written beside it.
constexpr double readingRoomMm = 35;

// Arial's advances of the signs that the metrics table counts as wide as a digit.
struct SignAdvance {
    char32_t sign;
    int units;
};
constexpr SignAdvance signAdvances[] = {
    {.sign = U'+', .units = 1196},
    {.sign = U'=', .units = 1196},
    {.sign = U'X', .units = 1366},
};

double bandWidth() {
    static const double width = makeFrameTemplate(frameKind).page.bandWidth;
    return width;
}

double columnWidth(int columns) {
    return bandWidth() / columns;
}

double widthMm(std::string_view text, double pixelSize) {
    return report::pixelsToMm(lineWidthPx(text, pixelSize));
}

std::string numberText(int index) {
    std::string text = decimal(index + 1);
    text += ')';
    return text;
}

// Digits of the longest number in the line, and of all its numbers together.
struct DigitRuns {
    int longest = 0;
    int total = 0;
};
DigitRuns digitRuns(std::string_view line) {
    DigitRuns runs;
    int run = 0;
    for (char c : line) {
        if (c >= '0' && c <= '9') {
            ++run;
            ++runs.total;
            runs.longest = std::max(runs.longest, run);
        } else {
            run = 0;
        }
    }
    return runs;
}

// The room a pupil needs after the line: the answer's digits after "=" (a sum may have one
// more than its longest term, a product as many as its factors together), the words of a
// number to be read; a line with a row of dots carries its room inside.
double answerRoomMm(std::string_view line) {
    if (line.find("..") != std::string_view::npos) {
        return 0;
    }
    if (line.empty() || line.back() != '=') {
        return readingRoomMm;
    }
    const DigitRuns runs = digitRuns(line);
    int digits = runs.longest;
    if (line.find('X') != std::string_view::npos) {
        digits = runs.total;
    } else if (line.find('+') != std::string_view::npos) {
        ++digits;
    }
    if (line.find(',') != std::string_view::npos) {
        ++digits;
    }
    return std::max(digits, 2) * handwrittenDigitMm;
}

double numberWidthMm(int lastIndex) {
    return widthMm(numberText(lastIndex), linePixels);
}

// The text cell's width in a column whose numbers end at `numberWidth`.
double textRoomMm(int columns, double numberWidth) {
    return columnWidth(columns) - numberWidth - numberGap - columnGap;
}

// The sheet's size, or the largest smaller one at which the text fits its room.
int fittingPixels(std::string_view text, double roomMm) {
    const double needed = widthMm(text, linePixels);
    if (needed <= roomMm) {
        return linePixels;
    }
    return std::max(1, static_cast<int>(std::floor(linePixels * roomMm / needed)));
}

// A line as it stands on the page: the pieces it is broken into, one under the other, and
// their size. Put together again the pieces give the line.
struct SetLine {
    std::vector<std::string> pieces;
    int pixelSize = linePixels;
};

// The line cut after each sign and blank, where a long line may be broken, and inside a row
// of dots, which the pupil writes on wherever it is cut.
std::vector<std::string> breakablePieces(std::string_view line) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        pieces.back() += line[i];
        const bool division = line.substr(i + 1, 2) == "÷";
        if (division) {
            pieces.back() += line.substr(i + 1, 2);
            i += 2;
        }
        const bool inDots =
            line[i] == '.' && line.substr(i + 1, 1) == "." && line.substr(i + 2, 1) == ".";
        if (division || inDots ||
            std::string_view("+-X ").find(line[i]) != std::string_view::npos) {
            pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

// The line's pieces packed greedily into lines of the room at the size.
std::vector<std::string> packed(const std::string& line, double roomMm, int pixelSize) {
    std::vector<std::string> lines(1);
    for (const std::string& piece : breakablePieces(line)) {
        if (!lines.back().empty() && widthMm(lines.back() + piece, pixelSize) > roomMm) {
            lines.emplace_back();
        }
        lines.back() += piece;
    }
    return lines;
}

// The size at which every piece fits its room: the sheet's, or that of the widest piece with
// nowhere to break (a long number), which alone may be set below the readable size.
int piecesPixels(const std::vector<std::string>& pieces, double roomMm) {
    int size = linePixels;
    for (const std::string& piece : pieces) {
        size = std::min(size, fittingPixels(piece, roomMm));
    }
    return size;
}

// A line that fits is set at the sheet's size and one a little too long slightly smaller;
// a longer one is broken after its signs or blanks (or inside its dots) into pieces that
// fit, and only a piece with nowhere to break is set smaller.
SetLine setLine(const std::string& line, double roomMm) {
    if (fittingPixels(line, roomMm) >= smallestPixels) {
        return {.pieces = {line}, .pixelSize = fittingPixels(line, roomMm)};
    }
    SetLine set{.pieces = packed(line, roomMm, linePixels), .pixelSize = linePixels};
    set.pixelSize = piecesPixels(set.pieces, roomMm);
    return set;
}

// A key line in the rows of its problem line: at the sheet's size if it fits them, else in
// the largest size down to the readable one whose pieces the rows hold.
SetLine setKeyLine(const std::string& line, double roomMm, std::size_t rows) {
    const double height = static_cast<double>(rows) * arial::lineSpacing(linePixels);
    for (int size = linePixels; size >= readablePixels; --size) {
        SetLine set{.pieces = fittingPixels(line, roomMm) >= size ? std::vector<std::string>{line}
                                                                  : packed(line, roomMm, size),
                    .pixelSize = size};
        if (static_cast<double>(set.pieces.size()) * arial::lineSpacing(size) <= height + 1e-9 &&
            piecesPixels(set.pieces, roomMm) >= size) {
            return set;
        }
    }
    std::vector<std::string> pieces = packed(line, roomMm, readablePixels);
    const int size = piecesPixels(pieces, roomMm);
    return {.pieces = std::move(pieces), .pixelSize = std::min(size, int(readablePixels))};
}

report::Cell textCell(std::string name, const report::RectMm& box, report::Align align,
                      int pixelSize) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.box = box;
    cell.font = {"Arial", pixelSize, false, false};
    cell.align = align;
    return cell;
}

report::Report emptyPage(const PageTexts& texts, Role role) {
    report::Report page = makeFrameTemplate(frameKind);
    page.title = texts.documentTitle;
    report::Cell title =
        textCell(TitleCell, {.left = 0, .top = 14.5, .width = bandWidth(), .height = 7},
                 report::Align::Center, linePixels + 2);
    title.font.bold = true;
    title.setText(texts.title);
    page.add(std::move(title));
    applySheetHeader(page, frameKind, texts.teacher, texts.date);
    if (role == Role::Key) {
        markAsAnswerKey(page);
    }
    return page;
}

} // namespace

int rowsPerColumn() {
    return static_cast<int>((lastRowBottom - firstRowTop) / rowPitch);
}

double lineWidthPx(std::string_view line, double pixelSize) {
    double width = arial::textWidth(line, pixelSize);
    for (std::size_t i = 0; i < line.size();) {
        const std::optional<char32_t> point = decodeUtf8(line, i);
        for (const SignAdvance& sign : signAdvances) {
            if (point == sign.sign) {
                width += (sign.units - digitUnits) * pixelSize / unitsPerEm;
            }
        }
    }
    return width;
}

int defaultColumns(const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    for (int columns = mostColumns; columns > fewestColumns; --columns) {
        const double room = textRoomMm(columns, numberWidthMm(std::max(count - 1, 0)));
        const bool fits = std::all_of(lines.begin(), lines.end(), [room](const std::string& line) {
            return widthMm(line, linePixels) + answerRoomMm(line) <= room;
        });
        if (fits) {
            return columns;
        }
    }
    return fewestColumns;
}

std::string numberCellName(int index) {
    return "LineNumber" + decimal(index + 1);
}

std::string lineCellName(int index) {
    return "LineText" + decimal(index + 1);
}

std::vector<report::Report> layOutPages(const std::vector<std::string>& lines, int columns,
                                        const PageTexts& texts, Role role) {
    return layOutPages(lines, LayoutChoice{.columns = columns}, texts, role);
}

namespace {

// Where a line stands: its page, column and top.
struct Place {
    std::size_t page;
    int column;
    double top;
};

// Lines of these heights filled column by column, each column down to `bottom`, onto a new
// page after the last column.
std::vector<Place> fillColumns(const std::vector<double>& heights, int columns, double bottom,
                               std::size_t firstPage = 0) {
    std::vector<Place> places;
    Place next{firstPage, 0, firstRowTop};
    for (const double height : heights) {
        if (next.top > firstRowTop && next.top + height > bottom + 1e-9) {
            next.top = firstRowTop;
            if (++next.column == columns) {
                next = {next.page + 1, 0, firstRowTop};
            }
        }
        places.push_back(next);
        next.top += height;
    }
    return places;
}

// The lines of a page that is not full shared out over all its columns: the shortest columns
// in which they still fit in that many.
void spreadOverColumns(std::vector<Place>& places, const std::vector<double>& heights,
                       int columns) {
    std::size_t first = 0;
    while (first < places.size()) {
        std::size_t end = first;
        while (end < places.size() && places[end].page == places[first].page) {
            ++end;
        }
        const std::vector<double> page(heights.begin() + std::ptrdiff_t(first),
                                       heights.begin() + std::ptrdiff_t(end));
        double total = 0;
        for (const double height : page) {
            total += height;
        }
        for (double bottom = firstRowTop + total / columns; bottom < lastRowBottom;
             bottom += rowPitch / 4) {
            const std::vector<Place> spread =
                fillColumns(page, columns, bottom, places[first].page);
            if (spread.back().page == places[first].page) {
                std::copy(spread.begin(), spread.end(), places.begin() + std::ptrdiff_t(first));
                break;
            }
        }
        first = end;
    }
}

} // namespace

std::vector<report::Report> layOutPages(const std::vector<std::string>& lines,
                                        const LayoutChoice& choice, const PageTexts& texts,
                                        Role role) {
    const int columns = std::clamp(choice.columns, fewestColumns, mostColumns);
    const int count = static_cast<int>(lines.size());
    const double numberWidth = numberWidthMm(std::max(count - 1, 0));
    const double room = textRoomMm(columns, numberWidth);
    const double linePitch = report::pixelsToMm(arial::lineSpacing(linePixels));
    // Every line takes the rows of its problem line, so that on the key answer k stands
    // where problem k stands on the sheet.
    const std::vector<std::string>& problems = choice.problemLines ? *choice.problemLines : lines;
    std::vector<SetLine> sets;
    std::vector<double> heights;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const SetLine problem = setLine(problems[at], room);
        sets.push_back(choice.problemLines ? setKeyLine(lines[at], room, problem.pieces.size())
                                           : problem);
        heights.push_back(rowPitch + linePitch * static_cast<double>(problem.pieces.size() - 1));
    }
    std::vector<Place> places = fillColumns(heights, columns, lastRowBottom);
    if (choice.everyColumn) {
        spreadOverColumns(places, heights, columns);
    }
    std::vector<report::Report> pages(places.empty() ? 1 : places.back().page + 1,
                                      emptyPage(texts, role));
    std::vector<int> onPage(pages.size(), 0);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Place& place = places[at];
        const SetLine& set = sets[at];
        report::Report& page = pages[place.page];
        const int index = onPage[place.page]++;
        const double left = columnWidth(columns) * place.column;
        const double cellHeight = std::max(linePitch * static_cast<double>(set.pieces.size()),
                                           report::pixelsToMm(arial::lineSpacing(set.pixelSize)) *
                                               static_cast<double>(set.pieces.size())) +
                                  1;
        report::Cell number = textCell(
            numberCellName(index),
            {.left = left, .top = place.top, .width = numberWidth, .height = linePitch + 1},
            report::Align::Right, linePixels);
        number.setText(numberText(i));
        page.add(std::move(number));
        report::Cell text = textCell(lineCellName(index),
                                     {.left = left + numberWidth + numberGap,
                                      .top = place.top,
                                      .width = room,
                                      .height = cellHeight},
                                     report::Align::Left, set.pixelSize);
        text.lines = set.pieces;
        if (role == Role::Key) {
            text.color = report::keyInk;
        }
        page.add(std::move(text));
    }
    return pages;
}

} // namespace text_sheet
