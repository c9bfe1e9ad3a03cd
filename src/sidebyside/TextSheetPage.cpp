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

// The line cut after each sign and blank, where a long line may be broken.
std::vector<std::string> breakablePieces(std::string_view line) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        pieces.back() += line[i];
        const bool division = line.substr(i + 1, 2) == "÷";
        if (division) {
            pieces.back() += line.substr(i + 1, 2);
            i += 2;
        }
        if (division || std::string_view("+-X ").find(line[i]) != std::string_view::npos) {
            pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

// A line that fits is set at the sheet's size and one a little too long slightly smaller;
// a longer one is broken after its signs or blanks into pieces that fit, and only a piece
// with nowhere to break is set smaller.
SetLine setLine(const std::string& line, double roomMm) {
    if (fittingPixels(line, roomMm) >= smallestPixels) {
        return {.pieces = {line}, .pixelSize = fittingPixels(line, roomMm)};
    }
    SetLine set;
    set.pieces.emplace_back();
    for (const std::string& piece : breakablePieces(line)) {
        if (!set.pieces.back().empty() && widthMm(set.pieces.back() + piece, linePixels) > roomMm) {
            set.pieces.emplace_back();
        }
        set.pieces.back() += piece;
    }
    for (const std::string& piece : set.pieces) {
        set.pixelSize = std::min(set.pixelSize, fittingPixels(piece, roomMm));
    }
    return set;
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
    columns = std::clamp(columns, fewestColumns, mostColumns);
    const int count = static_cast<int>(lines.size());
    const double numberWidth = numberWidthMm(std::max(count - 1, 0));
    const double room = textRoomMm(columns, numberWidth);
    const double linePitch = report::pixelsToMm(arial::lineSpacing(linePixels));
    std::vector<report::Report> pages = {emptyPage(texts, role)};
    int column = 0;
    int onPage = 0;
    double top = firstRowTop;
    for (int i = 0; i < count; ++i) {
        const SetLine set = setLine(lines[i], room);
        const double height = rowPitch + linePitch * static_cast<double>(set.pieces.size() - 1);
        if (top > firstRowTop && top + height > lastRowBottom + 1e-9) {
            top = firstRowTop;
            if (++column == columns) {
                column = 0;
                onPage = 0;
                pages.push_back(emptyPage(texts, role));
            }
        }
        const double left = columnWidth(columns) * column;
        const double cellHeight = linePitch * static_cast<double>(set.pieces.size()) + 1;
        report::Cell number =
            textCell(numberCellName(onPage),
                     {.left = left, .top = top, .width = numberWidth, .height = linePitch + 1},
                     report::Align::Right, linePixels);
        number.setText(numberText(i));
        pages.back().add(std::move(number));
        report::Cell text = textCell(lineCellName(onPage),
                                     {.left = left + numberWidth + numberGap,
                                      .top = top,
                                      .width = room,
                                      .height = cellHeight},
                                     report::Align::Left, set.pixelSize);
        text.lines = set.pieces;
        if (role == Role::Key) {
            text.color = report::keyInk;
        }
        pages.back().add(std::move(text));
        top += height;
        ++onPage;
    }
    return pages;
}

} // namespace text_sheet
