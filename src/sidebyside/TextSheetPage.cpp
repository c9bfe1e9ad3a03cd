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

// The sheet's size, or the largest smaller one at which the line fits its room.
int fittingPixels(std::string_view line, double roomMm) {
    const double needed = widthMm(line, linePixels);
    if (needed <= roomMm) {
        return linePixels;
    }
    return std::max(1, static_cast<int>(std::floor(linePixels * roomMm / needed)));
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
        const int perPage = rowsPerColumn() * columns;
        bool fits = true;
        for (int i = 0; i < count && fits; ++i) {
            const int lastOnPage = std::min(count, (i / perPage + 1) * perPage) - 1;
            const double room = textRoomMm(columns, numberWidthMm(lastOnPage));
            fits = widthMm(lines[i], linePixels) + answerRoomMm(lines[i]) <= room;
        }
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
    const int rows = rowsPerColumn();
    const int perPage = rows * columns;
    const int count = static_cast<int>(lines.size());
    const double cellHeight = report::pixelsToMm(arial::lineSpacing(linePixels)) + 1;
    std::vector<report::Report> pages;
    for (int first = 0; first == 0 || first < count; first += perPage) {
        report::Report page = emptyPage(texts, role);
        const int last = std::min(count, first + perPage) - 1;
        const double numberWidth = numberWidthMm(std::max(last, 0));
        const double room = textRoomMm(columns, numberWidth);
        for (int i = first; i <= last; ++i) {
            const int onPage = i - first;
            const double left = columnWidth(columns) * (onPage / rows);
            const double top = firstRowTop + rowPitch * (onPage % rows);
            report::Cell number =
                textCell(numberCellName(onPage),
                         {.left = left, .top = top, .width = numberWidth, .height = cellHeight},
                         report::Align::Right, linePixels);
            number.setText(numberText(i));
            page.add(std::move(number));
            report::Cell text = textCell(lineCellName(onPage),
                                         {.left = left + numberWidth + numberGap,
                                          .top = top,
                                          .width = room,
                                          .height = cellHeight},
                                         report::Align::Left, fittingPixels(lines[i], room));
            text.setText(lines[i]);
            if (role == Role::Key) {
                text.color = report::keyInk;
            }
            page.add(std::move(text));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace text_sheet
