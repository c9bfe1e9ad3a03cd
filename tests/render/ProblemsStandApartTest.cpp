// SPDX-License-Identifier: GPL-3.0-or-later
// The widest sheet of every kind, on both papers, as it is printed: no text, sign, rule or
// frame line of one problem touches one of another problem, and none leaves the paper. The
// room each takes is read from the page model with the fonts the pages are drawn in.
#include "render/ReportFonts.h"
#include "support/SheetRun.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using report::Cell;
using report::CellKind;
using report::RectMm;

// Which problem a cell belongs to, or nothing for the frame and the title.
using ProblemOf = std::function<std::optional<int>(const std::string& cellName)>;

// Gives the number behind a prefix, "QRRichText12" giving 12, or nothing if the name starts
// otherwise. A name that has the prefix must go on with a digit, since std::stoi throws when it
// finds no number.
std::optional<int> numberAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    return std::stoi(name.substr(prefix.size()));
}

// Column sheet: upper and lower number QRRichText 2k − 1 and 2k, sign QRLabel k, rule
// QRShape k; division sheet: QRRichText 100 + 2k − 1 and 100 + 2k.
std::optional<int> columnProblem(const std::string& name) {
    if (const auto n = numberAfter(name, "QRRichText")) {
        // Whole-number division pairs the cells: 1 and 2 give problem 1, 3 and 4 give 2; on
        // division sheets 101 and 102 give 1, 103 and 104 give 2.
        return *n > 100 ? (*n - 99) / 2 : (*n + 1) / 2;
    }
    for (const char* prefix : {"QRLabel", "QRShape"}) {
        // Labels and shapes numbered above 50 are not counted as part of a problem.
        if (const auto n = numberAfter(name, prefix); n && *n <= 50) {
            return *n;
        }
    }
    return std::nullopt;
}

// Fraction pages: problem k's cells are QRRichText 7k − 6 onwards, `cells` of them.
ProblemOf fractionProblem(int cells) {
    // The count is captured by value because the returned function outlives this call.
    return [cells](const std::string& name) -> std::optional<int> {
        const auto n = numberAfter(name, "QRRichText");
        // With 4 cells, numbers 1 to 4 belong to problem 1, 5 to 7 are passed over, and 8 opens
        // problem 2, as (8 + 6) / 7 = 2.
        if (!n || (*n - 1) % 7 >= cells) {
            return std::nullopt;
        }
        return (*n + 6) / 7;
    };
}

// Number sheet: every item is its own cell, QRRichText 1 to 24 and 26 to 49.
std::optional<int> numberItem(const std::string& name) {
    const auto n = numberAfter(name, "QRRichText");
    if (!n || *n == 25) {
        return std::nullopt;
    }
    // The cell's own number serves as its problem, so any two items on the sheet are compared with
    // each other.
    return *n;
}

// One inked rectangle and its owner. A cell can give several: one for each line of text and one
// for each frame line.
struct Mark {
    int problem;
    std::string cell;
    RectMm box; // band millimetres
};

// Boxes are stored in millimetres, while font metrics, margins and pen widths are in report
// pixels. marksOf therefore reckons in pixels and turns each finished rectangle back with mm().
double pixels(double mm) {
    return mm / report::mmPerPixel;
}

RectMm mm(double left, double top, double width, double height) {
    return {left * report::mmPerPixel, top * report::mmPerPixel, width * report::mmPerPixel,
            height * report::mmPerPixel};
}

// What a cell puts on paper, in band millimetres: its lines of text where the renderer sets
// them, its frame lines, its rule.
std::vector<RectMm> marksOf(const Cell& cell) {
    const RectMm& b = cell.box;
    if (cell.kind == CellKind::HorizontalLine) {
        const double middle = pixels(b.top + b.height / 2);
        // The rule lies on the middle of its box, half the pen's width above and half below; the
        // height of the box itself puts no ink on paper.
        return {mm(pixels(b.left), middle - cell.penWidth / 2.0, pixels(b.width), cell.penWidth)};
    }
    // Cells of any other kind, a FractionShape for one, give no marks and so take no part in the
    // comparison.
    if (cell.kind != CellKind::RichText && cell.kind != CellKind::Label) {
        return {};
    }
    const report::ResolvedFont& font = report::resolveFont(cell.font);
    // The frame line on the right stands inside the box, so text aligned to the right has to end
    // before it.
    const double bar = cell.frame.right ? cell.penWidth : 0;
    double left = pixels(b.left) + cell.textMargin;
    double right = pixels(b.right()) - cell.textMargin - bar;
    std::vector<RectMm> marks;
    double textLeft = left, textRight = left;
    double top = pixels(b.top);
    for (const std::string& line : cell.lines) {
        const double width = font.metrics.horizontalAdvance(QString::fromStdString(line));
        // A label that sizes itself has no fixed right edge: the edge moves to the end of this
        // line, so that all three alignments start the text at the left.
        if (cell.kind == CellKind::Label && cell.autoSize) {
            right = left + width;
        }
        double x = left;
        if (cell.align == report::Align::Right) {
            x = right - width;
        } else if (cell.align == report::Align::Center) {
            x = (left + right - width) / 2;
        }
        double from = x, to = x + width;
        // Only rich text that does not overflow is cut. Other text keeps its full width, even
        // beyond its box, which is how it could reach a neighbour.
        if (cell.kind == CellKind::RichText && !cell.overflows) {
            from = std::max(from, left); // cut at the box
            to = std::min(to, right);
        }
        // An empty line, or one cut away entirely, leaves no mark but still takes up its height
        // below.
        if (!line.empty() && to > from) {
            marks.push_back(mm(from, top, to - from, font.lineSpacing));
            textLeft = std::min(textLeft, from);
            textRight = std::max(textRight, to);
        }
        top += font.lineSpacing;
        // A box that does not grow ends with the line that reaches its bottom. That line counts
        // with its full height, and the first line counts even if it is taller than the box.
        if (!cell.growsDown && top >= pixels(b.bottom())) {
            break;
        }
    }
    if (cell.frame.right) {
        marks.push_back(
            mm(pixels(b.right()) - cell.penWidth, pixels(b.top), cell.penWidth, pixels(b.height)));
    }
    if (cell.frame.bottom) {
        // The bottom line spans the box or the text, whichever reaches further on each side, so
        // text that overflows lengthens its bar too.
        const double from = std::min(pixels(b.left), textLeft);
        const double to = std::max(pixels(b.right()), textRight);
        marks.push_back(mm(from, pixels(b.bottom()) - cell.penWidth, to - from, cell.penWidth));
    }
    return marks;
}

// Apart: a clear gap of at least a quarter of a millimetre (about a printer's dot row more
// than a pixel) across or down.
bool apart(const RectMm& a, const RectMm& b) {
    // Being clear in one direction is enough, and a gap of exactly 0.25 mm passes. Rectangles that
    // overlap across are still apart if one lies far enough below the other.
    constexpr double gap = 0.25;
    return a.right() + gap <= b.left || b.right() + gap <= a.left || a.bottom() + gap <= b.top ||
           b.bottom() + gap <= a.top;
}

// The failures of one page, at most a few, as text.
std::vector<std::string> touchingProblems(const report::Report& page, const ProblemOf& problemOf) {
    // Works in two steps: first the marks of all enabled cells that belong to a problem are
    // collected and held against the paper's left and right edges, then every pair of marks from
    // different problems is compared.
    std::vector<Mark> marks;
    std::vector<std::string> failures;
    for (const Cell& cell : page.cells) {
        if (!cell.enabled) {
            continue;
        }
        const auto problem = problemOf(cell.name);
        if (!problem) {
            continue;
        }
        for (const RectMm& box : marksOf(cell)) {
            marks.push_back({*problem, cell.name, box});
            // Marks are measured from inside the margin, so the margin is added before comparing
            // with the paper. Text may run into the margin without failing, but not past the edge.
            const double onPaperLeft = page.page.marginLeft + box.left;
            if (onPaperLeft < 0 || onPaperLeft + box.width > page.page.paperWidth) {
                failures.push_back(cell.name + " runs off the paper");
            }
        }
    }
    // Stops at three failures, so that one bad layout does not flood the output; marks that run
    // off the paper count towards the three.
    for (std::size_t i = 0; i < marks.size() && failures.size() < 3; ++i) {
        for (std::size_t j = i + 1; j < marks.size() && failures.size() < 3; ++j) {
            // Marks of the same problem may touch, as a fraction's number does its own bar.
            if (marks[i].problem != marks[j].problem && !apart(marks[i].box, marks[j].box)) {
                failures.push_back(marks[i].cell + " touches " + marks[j].cell);
            }
        }
    }
    return failures;
}

struct Sheets {
    std::vector<std::string> args; // window and selections; answers as --cevap
    ProblemOf problemOf;
};

std::vector<Sheets> widestSheets() {
    std::vector<Sheets> sheets;
    // Takes the arguments by copy and puts "--cevap" before each answer, keeping their order:
    // {"9", "evet"} becomes --cevap 9 --cevap evet. An empty list adds nothing.
    const auto cevap = [](std::vector<std::string> args, std::initializer_list<const char*> a) {
        for (const char* answer : a) {
            args.insert(args.end(), {"--cevap", answer});
        }
        return args;
    };
    // The largest answers that each column window accepts.
    for (const char* window : {"tam-sayfa", "yarim-sayfa"}) {
        // The two windows accept different largest answers, so many entries below choose between
        // them: "Eldesiz Toplama" is answered with 9 on the half page but 4 on the full one.
        const bool half = std::string(window) == "yarim-sayfa";
        const char* most = half ? "9" : "4";
        const struct {
            const char* operation;
            const char* kind;
            std::initializer_list<const char*> answers;
        } kinds[] = {
            {"Toplama", "Tek Basamaklı Sayılarla", {"9", "evet"}},
            {"Toplama", "Eldesiz Toplama", {most}},
            {"Toplama", "Eldeli Toplama (Basit)", {}},
            {"Toplama", "Eldeli sayılarla karışık", {half ? "9" : "6"}},
            {"Çıkarma", "Tek Basamaklı Sayılarla", {"9", "evet"}},
            {"Çıkarma", "20'den küçük sayılar ile", {}},
            {"Çıkarma", "Onluk bozmadan çıkarma", {most}},
            {"Çıkarma", "Onluk bozarak çıkarma", {most}},
            {"Çarpma", "Tek Basamaklı Sayılarla", {"9"}},
            {"Çarpma", "Çarpım tablosu", {"9"}},
            {"Çarpma", "Eldesiz çarpma", {most}},
            {"Çarpma", "Tek basamaklı sayı ile eldeli", {most, "9"}},
            {"Çarpma", "Çok basamaklı sayılarla basit", {"5", half ? "4" : "4", "9"}},
            {"Çarpma", "Çok basamaklı sayılarla eldeli", {half ? "9" : "5", half ? "9" : "4"}},
            {"Bölme", "Temel bölme (2-3. sınıf)", {"9", "9", "evet"}},
            {"Bölme",
             "İleri seviye bölme (3-4-5. sınıf)",
             {half ? "9" : "6", half ? "9" : "4", "evet"}},
            {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", {half ? "9" : "6", "1", "evet"}},
        };
        // 17 kinds for each of the two windows make 34 sheets, all read with columnProblem.
        for (const auto& kind : kinds) {
            sheets.push_back(
                {cevap({window, "--islem", kind.operation, "--ozellik", kind.kind}, kind.answers),
                 columnProblem});
        }
    }
    // Only addition and subtraction are run with a choice of denominators; multiplication and
    // division follow without that option.
    for (const char* operation : {"Toplama", "Çıkarma"}) {
        for (const char* fraction : {"Basit Kesir", "Tam Sayılı Kesir"}) {
            for (const char* denominators :
                 {"Paydaları Eşit", "Paydaları Farklı", "Paydaları Birbirinin Katı"}) {
                sheets.push_back({{"kesirler", "--islem", operation, "--tam-basit", fraction,
                                   "--payda", denominators},
                                  fractionProblem(7)});
            }
        }
    }
    // Here and above a problem counts all 7 cells of its group; the exercise pages further down
    // count only the first 4.
    for (const char* operation : {"Çarpma", "Bölme"}) {
        for (const char* fraction : {"Basit Kesir", "Tam Sayılı Kesir"}) {
            sheets.push_back(
                {{"kesirler", "--islem", operation, "--tam-basit", fraction}, fractionProblem(7)});
        }
    }
    for (const char* columns : {"Tek Sütun", "İki Sütun"}) {
        for (const char* kind : {"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma",
                                 "Kesir Yazma", "Genişletme", "Sadeleştirme"}) {
            for (const char* fraction : {"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir"}) {
                sheets.push_back({{"kesir-alistirmalari", "--islem", kind, "--tam-basit", fraction,
                                   "--sutun", columns},
                                  fractionProblem(4)});
            }
        }
        // The two conversions are run without --tam-basit, so they stand apart from the kinds
        // above.
        for (const char* kind : {"Bileşik Kesre Çevirme", "Tam Kesre Çevirme"}) {
            sheets.push_back(
                {{"kesir-alistirmalari", "--islem", kind, "--sutun", columns}, fractionProblem(4)});
        }
        for (const char* kind : {"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama",
                                 "Tek ve Çift Sayılar", "Sayı Yuvarlama"}) {
            for (const char* digits : {"7", "9"}) {
                sheets.push_back({{"sayi-alistirmalari", "--islem", kind, "--basamak", digits,
                                   "--sutun", columns},
                                  numberItem});
            }
        }
    }
    return sheets;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += (text.empty() ? "" : " ") + arg;
    }
    return text;
}

} // namespace

TEST(ProblemsStandApart, OnTheWidestSheetOfEveryKindNothingTouchesAnotherProblem) {
    for (const Sheets& sheet : widestSheets()) {
        std::vector<std::string> args = sheet.args;
        // A fixed seed keeps the numbers the same from run to run, so a failure can be repeated;
        // four sheets give each kind more than one draw of numbers.
        args.insert(args.end(),
                    {"--seed", "11", "--sheets", "4", "--format", "pdf", "--output", "x.pdf"});
        const SheetRun run = runKalemtasSheet(args);
        // Set before the first assertion, so that a run that fails outright also names the
        // selections it was given.
        SCOPED_TRACE(joined(sheet.args));
        ASSERT_EQ(run.status, 0) << run.err;
        // Without pages the loop would compare nothing and the sheet would seem to pass.
        ASSERT_FALSE(run.pdfPages.empty());
        for (std::size_t i = 0; i < run.pdfPages.size(); ++i) {
            for (const std::string& failure : touchingProblems(run.pdfPages[i], sheet.problemOf)) {
                ADD_FAILURE() << "sheet " << i + 1 << ": " << failure;
            }
        }
    }
}
