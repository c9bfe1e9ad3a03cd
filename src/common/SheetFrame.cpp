/*
 * Lays out the frame of a worksheet page: the pupil's labels at the top, a ribbon above and one
 * below, and a footer row for teacher, date and publisher. Each template kind picks one constant
 * row of measurements, in millimetres, and makeFrameTemplate turns that row into report cells.
 * applySheetHeader later replaces the dotted teacher and date texts on such a page. It finds those
 * cells by names that differ between kinds, so it must be given the kind the page was made with.
 */
#include "common/SheetFrame.h"

#include "BuildInfo.h"

#include <utility>

namespace {

// The box is the place on the page, the picture size a separate pair whose proportions may differ:
// the A4 column header is 188.65 by 6.61 mm, about 28.5 to 1, and its picture 704 by 30, about
// 23.5 to 1.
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
    // Shared by the three footer cells, so that they stand on one line.
    double footerTop;
    // These must grow from left to right: makeFrameTemplate takes the room for the teacher and the
    // date from their differences.
    double teacherLeft, dateLeft, publisherLeft;
    // The same label name can have another role in another kind: "QRLabel61" stands second in the
    // A4 division row and first in the A5 one. Code outside should ask headerCellNames rather than
    // keep a name of its own.
    HeaderCellNames names;
};

constexpr double labelHeight = 5.29;
constexpr HeaderCellNames mainNames{"QRLabel53", "QRLabel54", "QRLabel52"};

const report::PageSetup a4{210, 297, 5, 5, 10, 10, 189.97, 289.45};
// Differs from a4 only in its last value, 287.34 for 289.45.
const report::PageSetup a4Division{210, 297, 5, 5, 10, 10, 189.97, 287.34};
const report::PageSetup a5{148, 210, 5, 5, 10, 10, 127.79, 202.67};
const report::PageSetup a5Division{148, 210, 5, 5, 10, 10, 127.79, 200.55};
const report::PageSetup fraction{210, 297, 5, 5, 2, 5, 203.20, 287.34};

// The rows are built once, on the first call, and live until the program ends, so callers may keep
// the reference. They are filled by position: a value added or moved in FrameLayout has to be
// moved in every row.
const FrameLayout& layoutOf(TemplateKind kind) {
    static const FrameLayout a4Column{"QuickRep1",
                                      a4,
                                      10.58,
                                      112.18,
                                      150.28,
                                      {{2.12, 5.82, 188.65, 6.61}, 704, 30},
                                      {{0, 273.05, 188.65, 8.73}, 700, 31},
                                      281.52,
                                      14.82,
                                      107.95,
                                      156.63,
                                      mainNames};
    // As the A4 column row but for the page setup, the header ribbon's box and the cell names.
    static const FrameLayout a4Div{"QuickRep2",
                                   a4Division,
                                   10.58,
                                   112.18,
                                   150.28,
                                   {{0, 5.29, 190.76, 6.61}, 704, 30},
                                   {{0, 273.05, 188.65, 8.73}, 700, 31},
                                   281.52,
                                   14.82,
                                   107.95,
                                   156.63,
                                   {"QRLabel51", "QRLabel61", "QRLabel62"}};
    static const FrameLayout a5Column{"QuickRep1",
                                      a5,
                                      6.35,
                                      76.20,
                                      105.83,
                                      {{0, 4.76, 127.26, 6.88}, 408, 30},
                                      {{0, 190.50, 127.26, 6.61}, 406, 25},
                                      197.11,
                                      4.23,
                                      65.62,
                                      91.02,
                                      mainNames};
    // Footer ribbon and footer row both stand 6.35 mm higher than in the A5 column row (184.15 for
    // 190.50, 190.76 for 197.11), so the distance between them stays the same.
    static const FrameLayout a5Div{"QuickRep2",
                                   a5Division,
                                   6.35,
                                   76.20,
                                   105.83,
                                   {{6.88, 4.76, 107.95, 7.94}, 408, 30},
                                   {{0, 184.15, 127.26, 6.61}, 406, 25},
                                   190.76,
                                   4.23,
                                   65.62,
                                   91.02,
                                   {"QRLabel61", "QRLabel62", "QRLabel51"}};
    // Against the A4 column row the pupil's labels move right by 2.65 mm, the footer ribbon and
    // the three footer cells by 6.35 mm. The footer cells keep their distances, and so their room.
    static const FrameLayout fractions{"QuickRep1",
                                       fraction,
                                       13.23,
                                       114.83,
                                       152.93,
                                       {{7.94, 5.82, 190.76, 6.61}, 704, 30},
                                       {{6.35, 273.05, 188.65, 8.73}, 700, 31},
                                       281.52,
                                       21.17,
                                       114.30,
                                       162.98,
                                       mainNames};
    // A copy of the A4 column row under another report name, so a change to that row reaches this
    // one too. It has to stay below a4Column, which it copies.
    static const FrameLayout number = [] {
        FrameLayout copy = a4Column;
        copy.reportName = "QuickRepSayilar";
        return copy;
    }();
    // No default case, so that a compiler can warn when a new kind has no row; the return after
    // the switch only serves a value outside the enumeration.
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
    // The width is left at 0 because autoSize is set below.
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
    page.add(frameLabel(frame_cells::PupilName, f.pupilNameLeft, 0, "Adı Soyadı:"));
    page.add(frameLabel(frame_cells::PupilClass, f.pupilClassLeft, 0, "Sınıfı:"));
    page.add(frameLabel(frame_cells::PupilNumber, f.pupilNumberLeft, 0, "Nu.:"));
    page.add(ribbon(frame_cells::HeaderRibbon, f.header));
    page.add(ribbon(frame_cells::FooterRibbon, f.footer));
    // The teacher's name and the date are the teacher's own texts: a long one is drawn
    // narrower rather than over the cell beside it.
    constexpr double gap = 2;
    report::Cell teacher =
        frameLabel(f.names.teacher, f.teacherLeft, f.footerTop, "...............");
    // The room ends 2 mm before the next cell. On an A4 column page the teacher gets 107.95 -
    // 14.82 - 2 = 91.13 mm and the date 156.63 - 107.95 - 2 = 46.68 mm; on an A5 one 59.39 and
    // 23.40 mm.
    teacher.room = f.dateLeft - f.teacherLeft - gap;
    page.add(std::move(teacher));
    report::Cell date = frameLabel(f.names.date, f.dateLeft, f.footerTop, "...............");
    date.room = f.publisherLeft - f.dateLeft - gap;
    page.add(std::move(date));
    // No room is set here: the text is the program's own and has no cell to its right.
    page.add(frameLabel(f.names.publisher, f.publisherLeft, f.footerTop, build::PublisherLabel));
    return page;
}

void applySheetHeader(report::Report& page, TemplateKind kind, const std::string& teacherName,
                      const std::string& dateText) {
    const HeaderCellNames names = headerCellNames(kind);
    report::Cell& teacher = page.cell(names.teacher);
    // Cleared first, so that without a name the cell is blank instead of keeping the template's
    // dots.
    teacher.setText("");
    if (!teacherName.empty()) {
        teacher.setText("Hazırlayan: " + teacherName);
    }
    // Set even when empty, which removes the dots as well.
    page.cell(names.date).setText(dateText);
}
