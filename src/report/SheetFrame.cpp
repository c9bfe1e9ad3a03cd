// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SheetFrame.h"

#include "BuildInfo.h"

#include <algorithm>
#include <utility>

namespace {

struct Ribbon {
    report::RectMm box;
    int pictureWidth;
    int pictureHeight;
};

// One row of the frame table: where each frame cell of a template stands.
struct FrameLayout {
    const char* reportName;
    report::PageSetup page;
    double pupilNameLeft, pupilClassLeft, pupilNumberLeft;
    Ribbon header, footer;
    double footerTop;
    double teacherLeft, dateLeft, publisherLeft;
    HeaderCellNames names;
};

constexpr double labelHeight = 5.29;
constexpr const char* answerKeyTitle = "CEVAP ANAHTARI";
constexpr const char* pupilNameCaption = "Adı Soyadı:";
constexpr HeaderCellNames mainNames{
    .teacher = "QRLabel53", .date = "QRLabel54", .publisher = "QRLabel52"};

const report::PageSetup a4{.paperWidth = 210,
                           .paperHeight = 297,
                           .marginTop = 5,
                           .marginBottom = 5,
                           .marginLeft = 10,
                           .marginRight = 10,
                           .bandWidth = 189.97,
                           .bandHeight = 289.45};
const report::PageSetup a4Division{.paperWidth = 210,
                                   .paperHeight = 297,
                                   .marginTop = 5,
                                   .marginBottom = 5,
                                   .marginLeft = 10,
                                   .marginRight = 10,
                                   .bandWidth = 189.97,
                                   .bandHeight = 287.34};
const report::PageSetup a5{.paperWidth = 148,
                           .paperHeight = 210,
                           .marginTop = 5,
                           .marginBottom = 5,
                           .marginLeft = 10,
                           .marginRight = 10,
                           .bandWidth = 127.79,
                           .bandHeight = 202.67};
const report::PageSetup a5Division{.paperWidth = 148,
                                   .paperHeight = 210,
                                   .marginTop = 5,
                                   .marginBottom = 5,
                                   .marginLeft = 10,
                                   .marginRight = 10,
                                   .bandWidth = 127.79,
                                   .bandHeight = 200.55};
const report::PageSetup fraction{.paperWidth = 210,
                                 .paperHeight = 297,
                                 .marginTop = 5,
                                 .marginBottom = 5,
                                 .marginLeft = 2,
                                 .marginRight = 5,
                                 .bandWidth = 203.20,
                                 .bandHeight = 287.34};

const FrameLayout& layoutOf(TemplateKind kind) {
    static const FrameLayout a4Column{
        .reportName = "QuickRep1",
        .page = a4,
        .pupilNameLeft = 10.58,
        .pupilClassLeft = 112.18,
        .pupilNumberLeft = 150.28,
        .header = {.box = {.left = 2.12, .top = 5.82, .width = 188.65, .height = 6.61},
                   .pictureWidth = 704,
                   .pictureHeight = 30},
        .footer = {.box = {.left = 0, .top = 273.05, .width = 188.65, .height = 8.73},
                   .pictureWidth = 700,
                   .pictureHeight = 31},
        .footerTop = 281.52,
        .teacherLeft = 14.82,
        .dateLeft = 107.95,
        .publisherLeft = 156.63,
        .names = mainNames,
    };
    static const FrameLayout a4Div{
        .reportName = "QuickRep2",
        .page = a4Division,
        .pupilNameLeft = 10.58,
        .pupilClassLeft = 112.18,
        .pupilNumberLeft = 150.28,
        .header = {.box = {.left = 0, .top = 5.29, .width = 190.76, .height = 6.61},
                   .pictureWidth = 704,
                   .pictureHeight = 30},
        .footer = {.box = {.left = 0, .top = 273.05, .width = 188.65, .height = 8.73},
                   .pictureWidth = 700,
                   .pictureHeight = 31},
        .footerTop = 281.52,
        .teacherLeft = 14.82,
        .dateLeft = 107.95,
        .publisherLeft = 156.63,
        .names = {.teacher = "QRLabel51", .date = "QRLabel61", .publisher = "QRLabel62"},
    };
    static const FrameLayout a5Column{
        .reportName = "QuickRep1",
        .page = a5,
        .pupilNameLeft = 6.35,
        .pupilClassLeft = 76.20,
        .pupilNumberLeft = 105.83,
        .header = {.box = {.left = 0, .top = 4.76, .width = 127.26, .height = 6.88},
                   .pictureWidth = 408,
                   .pictureHeight = 30},
        .footer = {.box = {.left = 0, .top = 190.50, .width = 127.26, .height = 6.61},
                   .pictureWidth = 406,
                   .pictureHeight = 25},
        .footerTop = 197.11,
        .teacherLeft = 4.23,
        .dateLeft = 65.62,
        .publisherLeft = 91.02,
        .names = mainNames,
    };
    static const FrameLayout a5Div{
        .reportName = "QuickRep2",
        .page = a5Division,
        .pupilNameLeft = 6.35,
        .pupilClassLeft = 76.20,
        .pupilNumberLeft = 105.83,
        .header = {.box = {.left = 6.88, .top = 4.76, .width = 107.95, .height = 7.94},
                   .pictureWidth = 408,
                   .pictureHeight = 30},
        .footer = {.box = {.left = 0, .top = 184.15, .width = 127.26, .height = 6.61},
                   .pictureWidth = 406,
                   .pictureHeight = 25},
        .footerTop = 190.76,
        .teacherLeft = 4.23,
        .dateLeft = 65.62,
        .publisherLeft = 91.02,
        .names = {.teacher = "QRLabel61", .date = "QRLabel62", .publisher = "QRLabel51"},
    };
    static const FrameLayout fractions{
        .reportName = "QuickRep1",
        .page = fraction,
        .pupilNameLeft = 13.23,
        .pupilClassLeft = 114.83,
        .pupilNumberLeft = 152.93,
        .header = {.box = {.left = 7.94, .top = 5.82, .width = 190.76, .height = 6.61},
                   .pictureWidth = 704,
                   .pictureHeight = 30},
        .footer = {.box = {.left = 6.35, .top = 273.05, .width = 188.65, .height = 8.73},
                   .pictureWidth = 700,
                   .pictureHeight = 31},
        .footerTop = 281.52,
        .teacherLeft = 21.17,
        .dateLeft = 114.30,
        .publisherLeft = 162.98,
        .names = mainNames,
    };
    static const FrameLayout number = [] {
        FrameLayout copy = a4Column;
        copy.reportName = "QuickRepSayilar";
        return copy;
    }();
    switch (kind) {
    case TemplateKind::A4Column:
        return a4Column;
    case TemplateKind::A4Division:
        return a4Div;
    case TemplateKind::A5Column:
        return a5Column;
    case TemplateKind::A5Division:
        return a5Div;
    case TemplateKind::Fraction:
        return fractions;
    case TemplateKind::Number:
        return number;
    }
    return a4Column;
}

report::Cell frameLabel(const char* name, double left, double top, std::string caption) {
    report::Cell cell;
    cell.name = name;
    cell.kind = report::CellKind::Label;
    cell.box = {left, top, 0, labelHeight};
    cell.font = {"Comic Sans MS", 13, true, false};
    cell.autoSize = true;
    cell.setText(std::move(caption));
    return cell;
}

report::Cell ribbon(const char* name, const Ribbon& r) {
    report::Cell cell;
    cell.name = name;
    cell.kind = report::CellKind::Ribbon;
    cell.box = r.box;
    cell.pictureWidth = r.pictureWidth;
    cell.pictureHeight = r.pictureHeight;
    return cell;
}

} // namespace

HeaderCellNames headerCellNames(TemplateKind kind) {
    return layoutOf(kind).names;
}

report::Report makeFrameTemplate(TemplateKind kind) {
    const FrameLayout& f = layoutOf(kind);
    report::Report page;
    page.name = f.reportName;
    page.page = f.page;
    page.add(frameLabel(frame_cells::PupilName, f.pupilNameLeft, 0, pupilNameCaption));
    page.add(frameLabel(frame_cells::PupilClass, f.pupilClassLeft, 0, "Sınıfı:"));
    page.add(frameLabel(frame_cells::PupilNumber, f.pupilNumberLeft, 0, "Nu.:"));
    page.add(ribbon(frame_cells::HeaderRibbon, f.header));
    page.add(ribbon(frame_cells::FooterRibbon, f.footer));
    // The teacher's name and the date are the teacher's own texts: a long one is drawn
    // narrower rather than over the cell beside it.
    constexpr double gap = 2;
    report::Cell teacher =
        frameLabel(f.names.teacher, f.teacherLeft, f.footerTop, "...............");
    teacher.room = f.dateLeft - f.teacherLeft - gap;
    page.add(std::move(teacher));
    report::Cell date = frameLabel(f.names.date, f.dateLeft, f.footerTop, "...............");
    date.room = f.publisherLeft - f.dateLeft - gap;
    page.add(std::move(date));
    page.add(frameLabel(f.names.publisher, f.publisherLeft, f.footerTop, build::PublisherLabel));
    return page;
}

void applySheetHeader(report::Report& page, TemplateKind kind, const std::string& teacherName,
                      const std::string& dateText) {
    const HeaderCellNames names = headerCellNames(kind);
    report::Cell& teacher = page.cell(names.teacher);
    teacher.setText("");
    if (!teacherName.empty()) {
        teacher.setText("Hazırlayan: " + teacherName);
    }
    page.cell(names.date).setText(dateText);
}

void markAsAnswerKey(report::Report& page) {
    report::Cell& title = page.cell(frame_cells::PupilName);
    title.setText(answerKeyTitle);
    title.color = report::keyInk;
    page.cell(frame_cells::PupilClass).enabled = false;
    page.cell(frame_cells::PupilNumber).enabled = false;
}

// The key's page has no class and number cells: its line reaches to where the number's began.
void setPupilName(report::Report& page, const std::string& name) {
    constexpr double gap = 2;
    if (!page.has(frame_cells::PupilName)) {
        return;
    }
    report::Cell& line = page.cell(frame_cells::PupilName);
    const bool key = line.text().starts_with(answerKeyTitle);
    const report::Cell& next = page.cell(key ? frame_cells::PupilNumber : frame_cells::PupilClass);
    line.setText((key ? std::string(answerKeyTitle) + " · " : std::string(pupilNameCaption) + " ") +
                 name);
    line.room = next.box.left - line.box.left - gap;
}

namespace {

// The code's box: in the footer ribbon's white strip, level with its middle, from the footer
// line's left edge or a little inside the strip where that is further right. Below the footer
// line it would lie in the strip of the paper's edge that printers leave blank (on A5 column
// sheets the paper ends 0.2 mm below it).
report::RectMm codeBoxIn(const report::Cell& footerRibbon, double footerLeft) {
    // 8 px Liberation Sans needs 8.94 px from the top of its accents to its descenders.
    constexpr double codeHeight = 9 * report::mmPerPixel;
    constexpr double inset = 1.5;
    const report::RectMm strip = report::ribbonStrip(footerRibbon);
    return {.left = std::max(footerLeft, strip.left + inset),
            .top = strip.top + (strip.height - codeHeight) / 2,
            .width = 0,
            .height = codeHeight};
}

// The code's cell with its text: small and grey, so that it reads as a note of the program's
// rather than as part of the sheet.
void putCodeCell(report::Report& page, const report::RectMm& box, std::string text) {
    if (page.has(frame_cells::SheetCode)) {
        page.cell(frame_cells::SheetCode).setText(std::move(text));
        return;
    }
    report::Cell cell;
    cell.name = frame_cells::SheetCode;
    cell.kind = report::CellKind::Label;
    cell.box = box;
    cell.font = {"Arial", 8, false, false};
    cell.autoSize = true;
    cell.color = {.red = 110, .green = 110, .blue = 110};
    cell.setText(std::move(text));
    page.add(std::move(cell));
}

// The code's box read from a page: in its footer ribbon, from the left edge of the footer
// line's first label, the teacher cell; the same box as sheetCodeBox gives for its template.
report::RectMm codeBoxOnPage(const report::Report& page) {
    double footerTop = 0;
    for (const report::Cell& cell : page.cells) {
        if (cell.kind == report::CellKind::Label && cell.name != frame_cells::SheetCode &&
            cell.name != frame_cells::ClassSetPlace && cell.name != frame_cells::ClassSetNumber) {
            footerTop = std::max(footerTop, cell.box.top);
        }
    }
    double left = page.page.bandWidth;
    for (const report::Cell& cell : page.cells) {
        if (cell.kind == report::CellKind::Label && cell.box.top == footerTop) {
            left = std::min(left, cell.box.left);
        }
    }
    return codeBoxIn(page.cell(frame_cells::FooterRibbon), left);
}

} // namespace

report::RectMm sheetCodeBox(TemplateKind kind) {
    const FrameLayout& f = layoutOf(kind);
    return codeBoxIn(ribbon(frame_cells::FooterRibbon, f.footer), f.teacherLeft);
}

void setFooterNote(report::Report& page, std::string_view text) {
    if (!text.empty()) {
        putCodeCell(page, codeBoxOnPage(page), std::string(text));
    }
}

std::string footerNoteOf(const report::Report& page) {
    return page.has(frame_cells::SheetCode) ? page.cell(frame_cells::SheetCode).text()
                                            : std::string();
}

namespace {

// Liberation Sans Bold (Arial's metrics), in parts of the pixel size below the top of the
// line: where the ink of a word with accents and descenders lies ("Kâğıt": the circumflex to
// the descender of ğ), where the ink of digits and the slash lies, and their advances.
constexpr double wordInkTop = 0.14;
constexpr double wordInkBottom = 1.12;
constexpr double digitInkTop = 0.19;
constexpr double digitInkBottom = 0.905;
constexpr double digitAdvance = 0.556;
constexpr double slashAdvance = 0.278;
constexpr double spaceAdvance = 0.278;
// Dots at 200 per inch kept clear between the ink and the strip's outline, above and below,
// beside the outline's own width.
constexpr double clearance = 5 * 96.0 / 200;
// The largest size of the number, at which it reads as the sheet's own large text does.
constexpr int largestNumberSize = 16;

report::Cell placePart(const char* name, const report::RectMm& strip, double right, int size,
                       double inkTop, double inkBottom) {
    const double mm = size * report::mmPerPixel;
    report::Cell cell;
    cell.name = name;
    cell.kind = report::CellKind::Label;
    cell.box = {.left = right - 6 * mm,
                .top = strip.top + strip.height / 2 - (inkTop + inkBottom) / 2 * mm,
                .width = 6 * mm,
                .height = wordInkBottom * mm};
    cell.font = {"Arial", size, true, false};
    cell.align = report::Align::Right;
    return cell;
}

// The largest pixel size whose ink, from `inkTop` to `inkBottom` of it, stands clear of the
// strip's outline.
int largestSize(const report::RectMm& strip, double inkTop, double inkBottom, int largest) {
    const double room = strip.height / report::mmPerPixel - 2 * clearance;
    return std::min(largest, static_cast<int>(room / (inkBottom - inkTop)));
}

// The place's two cells at the right end of the strip, each one's ink in the strip's middle:
// the number ("3/30") as large as the strip holds digits, the word before it as large as the
// strip holds its accents.
void putPlaceCells(report::Report& page, std::string_view number) {
    constexpr double inset = 1.5;
    const report::RectMm strip = report::ribbonStrip(page.cell(frame_cells::FooterRibbon));
    const int numberSize = largestSize(strip, digitInkTop, digitInkBottom, largestNumberSize);
    const int wordSize = largestSize(strip, wordInkTop, wordInkBottom, numberSize);
    const double numberRight = strip.right() - inset;
    double advance = 0;
    for (const char c : number) {
        advance += c == '/' ? slashAdvance : digitAdvance;
    }
    const double wordRight =
        numberRight - (advance + spaceAdvance) * numberSize * report::mmPerPixel;
    page.add(placePart(frame_cells::ClassSetNumber, strip, numberRight, numberSize, digitInkTop,
                       digitInkBottom));
    page.add(placePart(frame_cells::ClassSetPlace, strip, wordRight, wordSize, wordInkTop,
                       wordInkBottom));
}

} // namespace

// "Kâğıt 3/30": the word and the number, each in its cell.
void setClassSetPlace(report::Report& page, std::string_view text) {
    if (text.empty()) {
        return;
    }
    std::erase_if(page.cells, [](const report::Cell& cell) {
        return cell.name == frame_cells::ClassSetPlace || cell.name == frame_cells::ClassSetNumber;
    });
    const std::size_t space = text.rfind(' ');
    const std::string_view word = space == std::string_view::npos ? "" : text.substr(0, space);
    const std::string_view number = text.substr(space == std::string_view::npos ? 0 : space + 1);
    putPlaceCells(page, number);
    page.cell(frame_cells::ClassSetNumber).setText(std::string(number));
    page.cell(frame_cells::ClassSetPlace).setText(std::string(word));
}

std::string classSetPlaceOf(const report::Report& page) {
    if (!page.has(frame_cells::ClassSetNumber)) {
        return {};
    }
    const std::string word = page.cell(frame_cells::ClassSetPlace).text();
    return (word.empty() ? "" : word + " ") + page.cell(frame_cells::ClassSetNumber).text();
}
