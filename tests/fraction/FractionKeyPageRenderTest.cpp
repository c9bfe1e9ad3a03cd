// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction key pages as the renderer draws them: the answers' letters, bars and shapes
// measured with the page's own fonts touch nothing else on the page and stay in their cells,
// and every drawn shape shows as many shaded parts as its fraction has.
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionExerciseKeyPage.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionOperationModel.h"
#include "fraction/FractionOperationSheet.h"
#include "fraction/KeyPageChecks.h"
#include "render/Renderer.h"
#include "render/ReportFonts.h"
#include "support/KeyTextInk.h"
#include "support/ShapeSampling.h"

#include <QImage>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using report::Cell;
using report::RectMm;

// Where one cell puts ink: a line of text's glyphs, a frame line, a line or a shape.
struct Ink {
    // Points into the report's own cells, so the report must outlive the inks. The address also
    // serves as identity when a cell's own ink is told from that of others.
    const Cell* cell;
    RectMm box;
};

// Scales position and size alike without any offset, so the result keeps the origin of the
// rectangle it was given.
RectMm toMm(const QRectF& pixels) {
    return {report::pixelsToMm(pixels.left()), report::pixelsToMm(pixels.top()),
            report::pixelsToMm(pixels.width()), report::pixelsToMm(pixels.height())};
}

QRectF toPixels(const RectMm& box) {
    return {box.left / report::mmPerPixel, box.top / report::mmPerPixel,
            box.width / report::mmPerPixel, box.height / report::mmPerPixel};
}

// The glyphs of each line, placed as the renderer places them.
void addTextInk(std::vector<Ink>& inks, const Cell& cell) {
    const report::ResolvedFont& font = report::resolveFont(cell.font);
    // The text margin is in pixels, so it is taken off after the box has been converted, and only
    // at the left and right.
    QRectF box = toPixels(cell.box).adjusted(cell.textMargin, 0, -cell.textMargin, 0);
    // Qt places text by its baseline, which lies one ascent below the top of the line.
    double baseline = box.top() + font.ascent;
    for (const std::string& line : cell.lines) {
        const QString text = QString::fromStdString(line);
        const double advance = font.metrics.horizontalAdvance(text);
        double left = box.left();
        // Alignment is followed for rich text only; a label starts at the left whatever its align
        // field says.
        if (cell.kind == report::CellKind::RichText && cell.align == report::Align::Right) {
            left = box.right() - advance;
        } else if (cell.kind == report::CellKind::RichText && cell.align == report::Align::Center) {
            // Centred by the advance and not by the ink: in a box 100 pixels wide, a line with an
            // advance of 40 starts 30 pixels in.
            left = box.left() + (box.width() - advance) / 2;
        }
        // The tight rectangle is relative to the text's origin on the baseline, so its top is
        // usually negative. Moving it by left and baseline puts it on the page.
        const QRectF glyphs = font.metrics.tightBoundingRect(text);
        // An empty or blank line leaves no ink, but the baseline below still moves on, so the
        // lines after it keep their places.
        if (!glyphs.isEmpty()) {
            inks.push_back({&cell, toMm(glyphs.translated(left, baseline))});
        }
        baseline += font.lineSpacing;
    }
}

// Lists the ink in band millimetres, with one entry per inked text line. Disabled cells are left
// out, since they are not drawn. The result holds pointers into page.
std::vector<Ink> inksOf(const report::Report& page) {
    std::vector<Ink> inks;
    // Taken by reference on purpose: a copy would leave the stored pointers dangling after each
    // round.
    for (const Cell& cell : page.cells) {
        if (!cell.enabled) {
            continue;
        }
        const double pen = report::pixelsToMm(cell.penWidth);
        switch (cell.kind) {
        case report::CellKind::RichText:
        case report::CellKind::Label:
            addTextInk(inks, cell);
            // The bottom frame line lies inside the box as a strip one pen high: with the box
            // ending at 20 mm and a pen of 0.3 mm it covers 19.7 to 20. It is a separate entry, so
            // the blank space between text and line does not count as ink.
            if (cell.frame.bottom) {
                inks.push_back(
                    {&cell, {cell.box.left, cell.box.bottom() - pen, cell.box.width, pen}});
            }
            break;
        default:
            // Lines and shapes count with their whole box, so an answer may not enter even an
            // unpainted corner of it.
            inks.push_back({&cell, cell.box});
            break;
        }
    }
    return inks;
}

// The boxes must overlap on both axes by more than a hair of 0.05 mm. If a ends at 10.00 and b
// begins at 9.97, then 9.97 < 9.95 is false and they do not touch; with b beginning at 9.90 they
// do. Boxes that merely share an edge therefore pass.
bool touch(const RectMm& a, const RectMm& b) {
    constexpr double hair = 0.05;
    return a.left < b.right() - hair && b.left < a.right() - hair && a.top < b.bottom() - hair &&
           b.top < a.bottom() - hair;
}

// No answer's ink meets ink of another cell, every answer's letters keep within their cell's
// width, and everything stays on the band.
void expectAnswersClear(const report::Report& key) {
    const std::vector<Ink> inks = inksOf(key);
    // Cell boxes are measured from the band's corner, so the band itself starts at 0, 0.
    const RectMm band{0, 0, key.page.bandWidth, key.page.bandHeight};
    for (const Ink& answer : inks) {
        // Only answers are tested against the rest. Two cells of the plain sheet that overlap each
        // other are no concern of this check.
        if (!keycheck::isKeyCell(*answer.cell)) {
            continue;
        }
        EXPECT_TRUE(keycheck::inside(answer.box, band)) << answer.cell->name;
        // Left, right and top are held to the cell with the same 0.05 mm of tolerance. Below the
        // cell, the band and the neighbouring ink set the limit.
        if (answer.cell->kind == report::CellKind::RichText) {
            EXPECT_GE(answer.box.left, answer.cell->box.left - 0.05) << answer.cell->name;
            EXPECT_LE(answer.box.right(), answer.cell->box.right() + 0.05) << answer.cell->name;
            EXPECT_GE(answer.box.top, answer.cell->box.top - 0.05) << answer.cell->name;
        }
        for (const Ink& other : inks) {
            // Compares addresses, so that a cell's own text lines and frame line may meet.
            if (other.cell != answer.cell) {
                EXPECT_FALSE(touch(answer.box, other.box))
                    << answer.cell->name << " " << other.cell->name;
            }
        }
    }
}

// A part the problem does not have is an empty text and counts as 0; std::stoi would throw on it.
int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

const std::vector<const char*> fractionKinds = {"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir",
                                                "Karışık"};

// Builds its own source from the seed, so the same arguments give the same sheet again. An empty
// fractionKind serves the conversion kinds, which offer none.
FractionExerciseSheet exerciseSheet(const char* kind, const char* fractionKind, const char* columns,
                                    std::uint32_t seed) {
    FractionExerciseSheet sheet;
    Random random;
    random.seed(seed);
    ScriptedDialogs dialogs;
    sheet.prepare({kind, fractionKind, columns}, dialogs, random);
    sheet.applyHeader("İpek Doğan", "05/03/2008");
    return sheet;
}

} // namespace

TEST(FractionKeyPageRendering, OperationResultsTouchNothing) {
    for (const model::Case& c : model::cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.kind + " " + c.denominators);
        // Another seed changes the numbers and with them the widths of the answers, so each case
        // is measured on three different sheets.
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            FractionOperationSheet sheet;
            Random random;
            random.seed(seed);
            ScriptedDialogs dialogs;
            sheet.prepare({c.operation, c.kind, c.denominators}, dialogs, random);
            // at(0) throws if the sheet has no key page, which fails the test instead of passing
            // it unmeasured.
            expectAnswersClear(sheet.keyPages().at(0));
        }
    }
}

TEST(FractionKeyPageRendering, ExerciseAnswersTouchNothing) {
    const char* kinds[] = {"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma",
                           "Kesir Yazma",          "Genişletme",  "Sadeleştirme"};
    for (const char* kind : kinds) {
        for (const char* fractionKind : fractionKinds) {
            for (std::uint32_t seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(std::string(kind) + " " + fractionKind + " " + std::to_string(seed));
                expectAnswersClear(
                    exerciseSheet(kind, fractionKind, "İki Sütun", seed).keyPages().at(0));
            }
        }
    }
    // The conversion kinds have no fraction kind to go through, so they get a loop of their own
    // with an empty text in its place.
    for (const char* kind : {"Bileşik Kesre Çevirme", "Tam Kesre Çevirme"}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(seed));
            expectAnswersClear(exerciseSheet(kind, "", "Tek Sütun", seed).keyPages().at(0));
        }
    }
}

// Counted in the image: every problem's shapes show whole × denominator + numerator shaded
// parts of its own fraction, as the sheet prints it.
TEST(FractionKeyPageRendering, ShapesShowTheirFractionsShadedParts) {
    for (const char* kind : {"Şekil Çizme", "Karışık Alıştırmalar"}) {
        for (const char* fractionKind : fractionKinds) {
            SCOPED_TRACE(std::string(kind) + " " + fractionKind);
            const FractionExerciseSheet sheet = exerciseSheet(kind, fractionKind, "İki Sütun", 7);
            const report::Report key = sheet.keyPages().at(0);
            // Rendered once per sheet, and then sampled for each shape cell of the page.
            const QImage image = report::renderPage(key, 150);
            int problemsWithShapes = 0;
            for (int k = 1; k <= exerciseProblemCount; ++k) {
                const ExerciseProblem& p = sheet.problems()[static_cast<std::size_t>(k)];
                const std::string prefix = fractionExerciseKeyPrefix(k) + "Shape";
                int shaded = 0;
                int shapes = 0;
                // One problem may be spread over several shape cells, so the shaded parts are
                // summed over the cells that share its prefix.
                for (const Cell& cell : key.cells) {
                    if (cell.name.starts_with(prefix)) {
                        // The result may be empty when the parts cannot be counted. The ASSERT
                        // ends the test before such a result is dereferenced.
                        const auto counted = shadedCount(partLooks(image, key, cell));
                        ASSERT_TRUE(counted) << cell.name;
                        // Ties the painted image to the cell's own number; the sum further down
                        // ties it to the printed fraction.
                        EXPECT_EQ(*counted, cell.shape.shaded) << cell.name;
                        shaded += *counted;
                        ++shapes;
                    }
                }
                // On a mixed sheet not every problem is answered with a shape, so those without
                // one are passed over.
                if (shapes == 0) {
                    continue;
                }
                ++problemsWithShapes;
                // For 2 1/4 the shapes must show 2 × 4 + 1 = 9 shaded parts together. For 7/4 the
                // whole part is empty, counts as 0, and leaves 7.
                EXPECT_EQ(shaded, number(p.WholePart) * number(p.Denominator) + number(p.Numerator))
                    << k;
            }
            // Without this the test would pass on a key with no shapes at all, since each problem
            // would have been skipped.
            EXPECT_GT(problemsWithShapes, 0);
        }
    }
}

namespace {

// Every pixel in which the key's image differs from the sheet's lies in an answer's cell or on
// the pupil line: the key adds its answers and changes nothing else of the sheet.
void expectOnlyAnswersAdded(const report::Report& sheet, const report::Report& key) {
    constexpr double dpi = 60;
    const QImage before = report::renderPage(sheet, dpi);
    const QImage after = report::renderPage(key, dpi);
    // The loops read both images at the same coordinates, so they must have the same size.
    ASSERT_EQ(before.size(), after.size());
    std::vector<RectMm> allowed;
    for (const Cell& cell : key.cells) {
        if (keycheck::isKeyCell(cell)) {
            // Widened by 1 mm at the sides and 1.5 mm above and below, because at 60 dpi a pixel
            // is about 0.42 mm wide and edges spill into neighbouring pixels. A box from 10 to 30
            // mm allows changes from 9 to 31.
            allowed.push_back(
                {cell.box.left - 1, cell.box.top - 1.5, cell.box.width + 2, cell.box.height + 3});
        }
    }
    // A strip across the whole band, from its top down to the bottom of the pupil's name cell,
    // where the key may differ as well.
    const RectMm pupilLine{0, 0, key.page.bandWidth, key.cell(frame_cells::PupilName).box.bottom()};
    allowed.push_back(pupilLine);
    const double dotsPerMm = dpi / 25.4;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) {
                continue;
            }
            ++changed;
            // The image starts at the paper's corner but the cells at the band's, so the margin is
            // taken off. Pixel 118 lies about 50 mm from the paper's edge, which is about 40 mm in
            // the band with a margin of 10.
            const double mmX = x / dotsPerMm - key.page.marginLeft;
            const double mmY = y / dotsPerMm - key.page.marginTop;
            const bool inAllowed =
                std::any_of(allowed.begin(), allowed.end(), [&](const RectMm& r) {
                    return mmX >= r.left && mmX <= r.right() && mmY >= r.top && mmY <= r.bottom();
                });
            // Stops at the first stray pixel, as one misplaced cell would otherwise report
            // thousands. Only this helper returns; the calling test goes on with its next sheet.
            ASSERT_TRUE(inAllowed) << "changed at " << mmX << ", " << mmY << " mm";
        }
    }
    // A key identical to the sheet would pass the loops untouched, so at least one pixel must
    // differ.
    EXPECT_GT(changed, 0);
}

} // namespace

TEST(FractionKeyPageRendering, KeysChangeTheSheetOnlyWhereTheyAnswer) {
    for (const model::Case& c : model::cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.kind + " " + c.denominators);
        FractionOperationSheet sheet;
        Random random;
        random.seed(2);
        ScriptedDialogs dialogs;
        sheet.prepare({c.operation, c.kind, c.denominators}, dialogs, random);
        // Both pages come from one prepared sheet, so they carry the same problems and differ only
        // by what the key adds.
        expectOnlyAnswersAdded(sheet.page(), sheet.keyPages().at(0));
    }
    const char* kinds[] = {"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma",
                           "Kesir Yazma",          "Genişletme",  "Sadeleştirme"};
    for (const char* kind : kinds) {
        for (const char* columns : {"İki Sütun", "Tek Sütun"}) {
            SCOPED_TRACE(std::string(kind) + " " + columns);
            const FractionExerciseSheet sheet = exerciseSheet(kind, "Karışık", columns, 3);
            expectOnlyAnswersAdded(sheet.page(), sheet.keyPages().at(0));
        }
    }
}

// Every answer of every fraction key inked whole and at least 8 pt.
TEST(FractionKeyPageRendering, EveryAnswerWholeAndReadable) {
    // Holds the reports by value, because the sheets they come from are gone at the end of each
    // round.
    std::vector<report::Report> keys;
    for (const model::Case& c : model::cases) {
        FractionOperationSheet sheet;
        Random random;
        random.seed(2);
        ScriptedDialogs dialogs;
        sheet.prepare({c.operation, c.kind, c.denominators}, dialogs, random);
        keys.push_back(sheet.keyPages().at(0));
    }
    for (const char* kind :
         {"Karışık Alıştırmalar", "Kesir Okuma", "Kesir Yazma", "Genişletme", "Sadeleştirme"}) {
        keys.push_back(exerciseSheet(kind, "Karışık", "İki Sütun", 2).keyPages().at(0));
    }
    for (const char* kind : {"Bileşik Kesre Çevirme", "Tam Kesre Çevirme"}) {
        keys.push_back(exerciseSheet(kind, "", "İki Sütun", 2).keyPages().at(0));
    }
    for (const report::Report& key : keys) {
        SCOPED_TRACE(key.title);
        // The two helpers return the offending texts, so a failure prints which answers are cut or
        // off the paper and not just that there are some.
        EXPECT_THAT(key_ink::cutKeyTexts(key), testing::IsEmpty());
        EXPECT_THAT(key_ink::keyTextsOffPaper(key), testing::IsEmpty());
        EXPECT_GE(key_ink::smallestKeyText(key), key_ink::eightPoint);
    }
}
