// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction exercise key page: each shown problem's answer where the pupil writes it, in
// its own row and column, clear of every other problem, with the sheet unchanged underneath.
#include "fraction/FractionExerciseKeyPage.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionExerciseKey.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionExerciseTemplate.h"
#include "fraction/KeyPageChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using report::Cell;
using report::RectMm;

struct Selection {
    const char* kind;
    std::vector<const char*> fractionKinds;
};

const std::vector<const char*> fractionKinds = {"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir",
                                                "Karışık"};
const Selection selections[] = {
    {"Karışık Alıştırmalar", fractionKinds}, {"Şekil Çizme", fractionKinds},
    {"Kesir Okuma", fractionKinds},          {"Kesir Yazma", fractionKinds},
    {"Bileşik Kesre Çevirme", {""}},         {"Tam Kesre Çevirme", {""}},
    {"Genişletme", fractionKinds},           {"Sadeleştirme", fractionKinds},
};

const Cell& field(const report::Report& page, int k, ExerciseField f) {
    return page.cell(exerciseCellName(k, f));
}

// Problem k's room: its column, from the left of its whole part to the dividing line or the
// band's edge, and down from the previous row's denominators to the next row's numerators
// (the footer ribbon under the last row, the title over the first).
RectMm roomOf(const report::Report& page, int k) {
    const int row = (k + 1) / 2;
    const double left = field(page, k, ExerciseField::WholePart).box.left;
    const double right =
        k % 2 == 1 ? page.cell(exercise_cells::DividingLine).box.left : page.page.bandWidth;
    const double top = row == 1 ? page.cell(exercise_cells::Title).box.bottom()
                                : field(page, k - 2, ExerciseField::Denominator).box.bottom();
    const double bottom = row == 13 ? page.cell(frame_cells::FooterRibbon).box.top
                                    : field(page, k + 2, ExerciseField::Numerator).box.top;
    return {left, top, right - left, bottom - top};
}

// In the same column as the cell: a written fraction's digits go into the sheet's own cells.
bool sameColumn(const RectMm& a, const RectMm& b) {
    return a.left == b.left && a.width == b.width && keycheck::overlap(a, b);
}

// The cells of problem k that its answer may share room with: the side text, whose box spans
// the row, and, for a fraction written into the sheet's own empty cells, those cells.
bool sharesRoom(const report::Report& key, const Cell& answer, const Cell& cell, int k) {
    if (cell.name == exerciseCellName(k, ExerciseField::SideText)) {
        return true;
    }
    bool fractionCell = false;
    bool onTheBar = false;
    for (const ExerciseField f :
         {ExerciseField::Numerator, ExerciseField::Denominator, ExerciseField::WholePart}) {
        const Cell& own = field(key, k, f);
        fractionCell = fractionCell || cell.name == own.name;
        onTheBar = onTheBar || (own.text().empty() && sameColumn(own.box, answer.box));
    }
    return fractionCell && onTheBar && cell.text().empty();
}

// A stacked fraction's numerator box reaches a little into its denominator's, as on the
// sheet; the bar and the digits keep apart (measured in the rendering tests).
bool stackedPair(const Cell& a, const Cell& b) {
    const auto part = [](const Cell& c) {
        return c.name.substr(c.name.find_first_not_of("Key0123456789"));
    };
    return keycheck::isKeyCell(b) && keycheck::problemOf(a) == keycheck::problemOf(b) &&
           ((part(a) == "Numerator" && part(b) == "Denominator") ||
            (part(a) == "Denominator" && part(b) == "Numerator"));
}

// Answer cells stay in their problem's room and meet no cell of another problem, no other
// answer, and no frame cell. The side text's box spans the row, so whether an answer clears
// its words is measured in the rendering tests.
void expectAnswersInTheirRooms(const report::Report& sheet, const report::Report& key) {
    for (std::size_t i = sheet.cells.size(); i < key.cells.size(); ++i) {
        const Cell& answer = key.cells[i];
        const int k = keycheck::problemOf(answer);
        EXPECT_TRUE(keycheck::inside(answer.box, roomOf(key, k))) << answer.name;
        for (std::size_t j = 0; j < key.cells.size(); ++j) {
            const Cell& other = key.cells[j];
            if (j == i || !other.enabled || other.kind == report::CellKind::Ribbon ||
                sharesRoom(key, answer, other, k) || stackedPair(answer, other)) {
                continue;
            }
            EXPECT_FALSE(keycheck::overlap(answer.box, other.box))
                << answer.name << " " << other.name;
        }
    }
}

std::vector<const Cell*> answerCells(const report::Report& key, int k) {
    std::vector<const Cell*> cells;
    for (const Cell& cell : key.cells) {
        if (keycheck::isKeyCell(cell) && keycheck::problemOf(cell) == k) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

// Each answer in the form its exercise asks for.
void expectEachAnswersForm(const report::Report& key, const ExerciseProblems& problems,
                           const std::string& kind, int columns) {
    const auto entries = fractionExerciseKey(problems, kind);
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        SCOPED_TRACE(k);
        const ExerciseKeyEntry& e = entries[static_cast<std::size_t>(k)];
        const ExerciseProblem& p = problems[static_cast<std::size_t>(k)];
        const std::string prefix = fractionExerciseKeyPrefix(k);
        const auto cells = answerCells(key, k);
        if (columns == 1 && k % 2 == 0) {
            EXPECT_TRUE(cells.empty());
            continue;
        }
        ASSERT_FALSE(cells.empty());
        const Cell& side = field(key, k, ExerciseField::SideText);
        switch (askedExercise(p, kind)) {
        case AskedExercise::Read: {
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_EQ(cells[0]->text(), e.Text);
            EXPECT_DOUBLE_EQ(cells[0]->box.left, side.box.left);
            // On the blank side text's line, or under the instruction.
            if (p.SideText == " ") {
                EXPECT_DOUBLE_EQ(cells[0]->box.top, side.box.top);
            } else {
                EXPECT_GE(cells[0]->box.top, side.box.bottom() - 0.5);
            }
            break;
        }
        case AskedExercise::Write: {
            const Cell& numerator = key.cell(prefix + "Numerator");
            EXPECT_EQ(numerator.text(), e.Numerator);
            EXPECT_EQ(key.cell(prefix + "Denominator").text(), e.Denominator);
            EXPECT_FALSE(numerator.frame.bottom); // the sheet's own bar is under it
            const Cell& bar = field(key, k, ExerciseField::Numerator);
            EXPECT_TRUE(bar.lines.empty() || bar.text().empty());
            EXPECT_DOUBLE_EQ(numerator.box.left, bar.box.left);
            EXPECT_DOUBLE_EQ(numerator.box.top, bar.box.top);
            EXPECT_EQ(key.has(prefix + "Whole"), !e.Whole.empty());
            break;
        }
        case AskedExercise::Show: {
            const int d = number(e.Denominator);
            int shaded = 0;
            for (const Cell* shape : cells) {
                ASSERT_EQ(shape->kind, report::CellKind::FractionShape);
                EXPECT_EQ(shape->shape.parts, d);
                EXPECT_EQ(shape->shape.kind, (d == 2 || d == 3 || d == 4 || d == 6 || d == 8)
                                                 ? report::ShapeKind::Circle
                                                 : report::ShapeKind::Bar);
                shaded += shape->shape.shaded;
            }
            // Wholes first, every one of them full; only the last shape may be part-shaded.
            for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
                EXPECT_EQ(cells[i]->shape.shaded, d);
            }
            EXPECT_EQ(shaded, number(e.Whole) * d + number(e.Numerator));
            EXPECT_EQ(int(cells.size()), (shaded + d - 1) / d);
            // None of the shapes meet.
            for (std::size_t i = 0; i < cells.size(); ++i) {
                for (std::size_t j = i + 1; j < cells.size(); ++j) {
                    EXPECT_FALSE(keycheck::overlap(cells[i]->box, cells[j]->box));
                }
            }
            break;
        }
        default: {
            EXPECT_EQ(key.has(prefix + "Whole"), !e.Whole.empty());
            if (!e.Whole.empty()) {
                EXPECT_EQ(key.cell(prefix + "Whole").text(), e.Whole);
            }
            EXPECT_EQ(key.has(prefix + "Numerator"), !e.Numerator.empty());
            if (!e.Numerator.empty()) {
                EXPECT_EQ(key.cell(prefix + "Numerator").text(), e.Numerator);
                EXPECT_EQ(key.cell(prefix + "Denominator").text(), e.Denominator);
                EXPECT_TRUE(key.cell(prefix + "Numerator").frame.bottom);
                // At the end of the row, right of where the problem's own fraction stands.
                EXPECT_GT(key.cell(prefix + "Numerator").box.left,
                          field(key, k, ExerciseField::Numerator).box.right());
            }
            // A conversion to a mixed number whose fraction part simplifies: "=" and the
            // simplest form after it.
            EXPECT_EQ(key.has(prefix + "Equals"), !e.Text.empty());
            if (!e.Text.empty()) {
                const Cell& equals = key.cell(prefix + "Equals");
                EXPECT_EQ(equals.text(), "=");
                EXPECT_GE(equals.box.left, key.cell(prefix + "Numerator").box.right());
                const std::string simplest = key.cell(prefix + "SimplestWhole").text() + " " +
                                             key.cell(prefix + "SimplestNumerator").text() + "/" +
                                             key.cell(prefix + "SimplestDenominator").text();
                EXPECT_EQ(simplest, e.Text);
                EXPECT_GE(key.cell(prefix + "SimplestWhole").box.left, equals.box.right());
            }
            break;
        }
        }
    }
}

} // namespace

TEST(FractionExerciseKeyPage, EveryKindsAnswersStandWhereThePupilWritesThem) {
    for (const Selection& selection : selections) {
        for (const char* fractionKind : selection.fractionKinds) {
            for (const char* columns : {"İki Sütun", "Tek Sütun"}) {
                SCOPED_TRACE(std::string(selection.kind) + " " + fractionKind + " " + columns);
                for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                    FractionExerciseSheet sheet;
                    Random random;
                    random.seed(seed);
                    ScriptedDialogs dialogs;
                    sheet.prepare({selection.kind, fractionKind, columns}, dialogs, random);
                    sheet.applyHeader("Ayşe", "05/03/2008");
                    const std::vector<report::Report> keys = sheet.keyPages();
                    ASSERT_EQ(keys.size(), 1u);
                    keycheck::expectSheetUnderneath(sheet.page(), keys[0]);
                    expectAnswersInTheirRooms(sheet.page(), keys[0]);
                    expectEachAnswersForm(keys[0], sheet.problems(), selection.kind,
                                          sheet.columns());
                }
            }
        }
    }
}

TEST(FractionExerciseKeyPage, AnUnpreparedSheetsKeyIsItsMarkedPage) {
    const FractionExerciseSheet sheet;
    const std::vector<report::Report> keys = sheet.keyPages();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].cells.size(), sheet.page().cells.size());
    keycheck::expectSheetUnderneath(sheet.page(), keys[0]);
}
