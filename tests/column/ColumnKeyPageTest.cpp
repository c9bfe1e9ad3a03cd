// SPDX-License-Identifier: GPL-3.0-or-later
// The column sheets' answer key pages: the sheet as it is, every result under its rule at the
// digits' right edge, every long division worked out under its dividend, and no answer
// meeting anything else on the page.
#include "column/ColumnKeyPage.h"
#include "column/ColumnKey.h"
#include "column/ColumnKinds.h"
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/ArialMetrics.h"
#include "support/KeyPageCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* paperName(ColumnPage page) {
    return page == ColumnPage::Full ? "A4" : "A5";
}

// The answers that give a kind its widest numbers: the highest accepted, and Yes.
std::vector<std::string> widestAnswers(const ColumnKind& kind, ColumnPage page) {
    std::vector<std::string> answers;
    for (const NumberQuestion& question : kind.questions) {
        answers.push_back(std::to_string(question.highest[page]));
    }
    if (!kind.yesNoQuestion.empty()) {
        answers.emplace_back("evet");
    }
    return answers;
}

struct Prepared {
    ColumnSheet sheet;
    report::Report page;
    report::Report key;
    std::vector<report::Report> keys;
    // Set anew on pages of its own, since the sheet's page cannot hold every answer readably.
    bool ownPages() const { return key.has("KeyUpper1") || key.has("KeyDividend1"); }
};

Prepared prepare(ColumnPage paper, const ColumnKind& kind, std::vector<std::string> answers,
                 std::uint32_t seed) {
    ColumnSheet sheet(paper);
    Random random;
    random.seed(seed);
    ScriptedDialogs dialogs(std::move(answers));
    sheet.prepare({std::string(kind.operation), std::string(kind.kind)}, dialogs, random);
    sheet.applyHeader("Ayşe Öğretmen", "05/03/2008");
    const std::vector<report::Report> keys = sheet.keyPages();
    return {sheet, sheet.pages().at(0), keys.at(0), keys};
}

// Every kind on both papers, with its defaults and with its widest answers, over a few seeds.
template <typename Check> void forEveryPreparedSheet(Check check) {
    for (const ColumnPage paper : {ColumnPage::Full, ColumnPage::Half}) {
        for (const ColumnKind& kind : columnKinds()) {
            for (const bool widest : {false, true}) {
                for (std::uint32_t seed = 1; seed <= 3; ++seed) {
                    SCOPED_TRACE(std::string(paperName(paper)) + " " + std::string(kind.operation) +
                                 " / " + std::string(kind.kind) + (widest ? " widest" : "") +
                                 " seed " + std::to_string(seed));
                    const std::vector<std::string> answers =
                        widest ? widestAnswers(kind, paper) : std::vector<std::string>{};
                    check(prepare(paper, kind, answers, seed), kind, paper);
                }
            }
        }
    }
}

double px(double mm) {
    return mm / report::mmPerPixel;
}

// The right edge of the dividend's digit at `place` (0 for the first), in pixels.
double digitRight(const report::Cell& dividend, int place) {
    const int digits = int(dividend.text().size());
    const double textRight = px(dividend.box.right()) - dividend.textMargin - dividend.penWidth;
    return textRight - (digits - 1 - place) * arial::textWidth("0", dividend.font.pixelSize);
}

double baselineOf(const report::Cell& cell) {
    return px(cell.box.top) + arial::ascent(cell.font.pixelSize);
}

// Where a key text, placed from its left edge, ends.
double textRight(const report::Cell& cell) {
    return px(cell.box.left) + arial::textWidth(cell.text(), cell.font.pixelSize);
}

} // namespace

TEST(ColumnKeyPage, EveryKindKeepsItsSheetAndAddsOnlyAnswersThatMeetNothing) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind&, ColumnPage) {
        if (!p.ownPages()) {
            EXPECT_EQ(p.keys.size(), 1u);
            key_check::expectSheetUnderKey(p.page, p.key);
        }
        for (const report::Report& key : p.keys) {
            key_check::expectKeyInkApart(key);
        }
    });
}

TEST(ColumnKeyPage, ResultsStandUnderTheRuleAtTheDigitsRightEdge) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind& kind, ColumnPage) {
        if (kind.division() || p.ownPages()) {
            return;
        }
        const auto key = columnKey(p.sheet.problems(), columnOperation(kind.operation), 50);
        for (int k = 1; k <= columnProblemCount; ++k) {
            SCOPED_TRACE(k);
            const report::Cell& result = p.key.cell(key_cells::result(k));
            const report::Cell& upper = p.key.cell(column_cells::upper(k));
            const report::Cell& rule = p.key.cell(column_cells::rule(k));
            EXPECT_EQ(result.text(), key[static_cast<std::size_t>(k)].result);
            EXPECT_NEAR(textRight(result), px(upper.box.right()), 1e-6);
            EXPECT_EQ(result.font.family, upper.font.family);
            const int size = result.font.pixelSize;
            ASSERT_LE(size, upper.font.pixelSize);
            const double ruleBottom = px(rule.box.top + rule.box.height / 2) + rule.penWidth / 2.0;
            const double baseline = baselineOf(result);
            EXPECT_GT(baseline - arial::digitHeight(size), ruleBottom) << "under the rule";
            // The sheet's size, unless the result is too wide for the room beside its
            // neighbour or the last row is too low for it.
            const double left =
                (k - 1) % 5 == 0 ? 0 : p.key.cell(column_cells::upper(k - 1)).box.right();
            const bool tooWide =
                arial::textWidth(result.text(), size + 1) > px(upper.box.right() - left) - 3;
            EXPECT_TRUE(size == upper.font.pixelSize || tooWide || k > 45)
                << result.text() << " at " << size;
            EXPECT_GE(size, 11) << "8 pt at the least";
        }
    });
}

// A result too wide for its room at the sheet's size is set smaller, down to 8 pt; where
// even that does not fit, every problem is set anew on A4 pages of the key's own, in the
// template's size.
TEST(ColumnKeyPage, TheWidestResultsShrinkOrMoveTheKeyToPagesOfItsOwn) {
    struct Case {
        ColumnPage paper;
        const char* operation;
        int problem;
        ColumnProblem numbers;
        const char* result;
        bool shrinks;  // too wide for its room at the sheet's size
        bool ownPages; // too wide even at 8 pt, or no room for the signs
    };
    const Case cases[] = {
        {ColumnPage::Half,
         "Çarpma",
         1,
         {"999999999", "999999999"},
         "999999998000000001",
         true,
         true},
        {ColumnPage::Half,
         "Çarpma",
         50,
         {"999999999", "999999999"},
         "999999998000000001",
         true,
         true},
        // Nine digits fill an A5 column: no room to set the signs clear of them.
        {ColumnPage::Half, "Toplama", 23, {"999999999", "999999999"}, "1999999998", true, true},
        {ColumnPage::Half, "Toplama", 24, {"99999999", "99999999"}, "199999998", false, false},
        {ColumnPage::Full, "Çarpma", 1, {"99999", "9999"}, "999890001", true, false},
        {ColumnPage::Full, "Çarpma", 2, {"99999", "9999"}, "999890001", false, false},
        {ColumnPage::Full, "Toplama", 50, {"999999", "999999"}, "1999998", false, false},
        {ColumnPage::Full, "Çıkarma", 12, {"100000", "1"}, "99999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.numbers.FirstNumber + " problem " +
                     std::to_string(c.problem));
        ColumnSheet sheet(c.paper);
        ColumnProblems problems;
        report::Report page = sheet.FillColumnSheet();
        // The same numbers in every problem, so that every neighbour is as wide as can be.
        for (int k = 1; k <= columnProblemCount; ++k) {
            problems[static_cast<std::size_t>(k)] = c.numbers;
            page.cell(column_cells::upper(k)).setText(c.numbers.FirstNumber);
            page.cell(column_cells::lower(k)).setText(c.numbers.SecondNumber);
        }
        const std::vector<report::Report> keys =
            columnKeyPages(page, c.paper, problems, columnOperation(c.operation),
                           makeColumnTemplate(ColumnPage::Full));
        std::size_t onPage = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            key_check::expectKeyInkApart(keys[i]);
            if (keys[i].has(key_cells::result(c.problem))) {
                onPage = i;
            }
        }
        const report::Report& key = keys[onPage];
        const report::Cell& result = key.cell(key_cells::result(c.problem));
        EXPECT_EQ(result.text(), c.result);
        EXPECT_EQ(key.has("KeyUpper1"), c.ownPages);
        if (c.ownPages) {
            EXPECT_EQ(key.page.paperWidth, 210);
            const report::Cell& upper = key.cell("KeyUpper" + std::to_string(c.problem));
            EXPECT_EQ(upper.text(), c.numbers.FirstNumber);
            EXPECT_EQ(result.font.pixelSize, upper.font.pixelSize);
            EXPECT_NEAR(textRight(result), px(upper.box.right()), 1e-6);
            continue;
        }
        EXPECT_NEAR(textRight(result), px(key.cell(column_cells::upper(c.problem)).box.right()),
                    1e-6);
        const int sheetSize = key.cell(column_cells::upper(c.problem)).font.pixelSize;
        EXPECT_EQ(result.font.pixelSize < sheetSize, c.shrinks) << result.font.pixelSize;
    }
}

TEST(ColumnKeyPage, ALongDivisionIsWorkedOutUnderItsDividend) {
    struct Case {
        const char* dividend;
        const char* divisor;
        const char* quotient;
        // Product and what is left after it, in turn; the last line is the remainder.
        std::vector<std::string> lines;
        std::vector<int> lastDigits; // the dividend's digit under which each line ends
    };
    const Case cases[] = {
        {"756", "4", "189", {"-4", "35", "-32", "36", "-36", "0"}, {0, 1, 1, 2, 2, 2}},
        {"2609", "20", "130", {"-20", "60", "-60", "9"}, {1, 2, 2, 3}},
        {"84", "4", "21", {"-8", "04", "-4", "0"}, {0, 1, 1, 1}},
        {"7", "9", "0", {"-0", "7"}, {0, 0}},
        {"1005", "5", "201", {"-10", "005", "-5", "0"}, {1, 3, 3, 3}},
        {"4200", "2", "2100", {"-4", "02", "-2", "0"}, {0, 1, 1, 3}},
    };
    for (const ColumnPage paper : {ColumnPage::Full, ColumnPage::Half}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(paperName(paper)) + " " + c.dividend + " ÷ " + c.divisor);
            constexpr int k = 7; // second row, second column
            ColumnSheet sheet(paper);
            report::Report page = sheet.FillDivisionSheet();
            ColumnProblems problems;
            problems[k] = {c.dividend, c.divisor};
            page.cell(column_cells::dividend(k)).setText(c.dividend);
            page.cell(column_cells::divisor(k)).setText(c.divisor);
            const std::vector<report::Report> keys =
                divisionKeyPages(page, paper, problems, makeDivisionTemplate(ColumnPage::Full));
            ASSERT_EQ(keys.size(), 1u);
            const report::Report& key = keys.front();
            key_check::expectKeyInkApart(key);
            // Up to three subtractions fit an A4 row at the sheet's size, two an A5 row; a
            // deeper division is worked out on a page of the key's own.
            const bool own = c.lines.size() > (paper == ColumnPage::Full ? 6u : 4u);
            EXPECT_EQ(key.has("KeyDividend7"), own);
            const std::string n = std::to_string(k);
            const report::Cell& divisor =
                key.cell(own ? "KeyDivisor" + n : column_cells::divisor(k));
            const report::Cell& quotient = key.cell(key_cells::quotient(k));
            EXPECT_EQ(quotient.text(), c.quotient);
            EXPECT_NEAR(px(quotient.box.left), px(divisor.box.left) + divisor.textMargin, 1e-6);
            EXPECT_EQ(quotient.font.pixelSize, divisor.font.pixelSize);
            EXPECT_GT(baselineOf(quotient) - arial::digitHeight(quotient.font.pixelSize),
                      px(divisor.box.bottom()))
                << "under the divisor's line";

            const report::Cell& dividend =
                key.cell(own ? "KeyDividend" + n : column_cells::dividend(k));
            double above = baselineOf(dividend);
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                SCOPED_TRACE(i);
                const bool last = i + 1 == c.lines.size();
                const report::Cell& line =
                    key.cell(last ? key_cells::remainder(k) : key_cells::working(k, int(i) + 1));
                EXPECT_EQ(line.text(), c.lines[i]);
                EXPECT_NEAR(textRight(line), digitRight(dividend, c.lastDigits[i]), 1e-6);
                // In the dividend's size, so that every digit stands under its own.
                EXPECT_EQ(line.font.pixelSize, dividend.font.pixelSize);
                EXPECT_GT(baselineOf(line), above) << "each line under the one before";
                above = baselineOf(line);
                if (i % 2 == 0) {
                    const report::Cell& rule = key.cell(key_cells::rule(k, int(i) / 2 + 1));
                    EXPECT_NEAR(px(rule.box.right()), textRight(line), 1e-6);
                    EXPECT_GT(px(rule.box.top), baselineOf(line)) << "the rule under its product";
                }
            }
            EXPECT_FALSE(key.has(key_cells::working(k, int(c.lines.size()))));
        }
    }
}

// Every division of every sheet is worked out whole, each step in its dividend's size and at
// least 7 pt: on the sheet's page where every one has room there, else on pages of its own.
TEST(ColumnKeyPage, EveryDivisionIsWorkedOutWhole) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind& kind, ColumnPage paper) {
        if (!kind.division()) {
            return;
        }
        const int count = divisionProblemCount(paper);
        const auto key = columnKey(p.sheet.problems(), ColumnOperation::Division, count);
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(k);
            const std::string n = std::to_string(k);
            const report::Report* page = nullptr;
            for (const report::Report& candidate : p.keys) {
                if (candidate.has(key_cells::quotient(k))) {
                    page = &candidate;
                }
            }
            ASSERT_NE(page, nullptr);
            const auto& entry = key[static_cast<std::size_t>(k)];
            EXPECT_EQ(page->cell(key_cells::quotient(k)).text(), entry.quotient);
            const report::Cell& remainder = page->cell(key_cells::remainder(k));
            const report::Cell& dividend =
                page->cell(p.ownPages() ? "KeyDividend" + n : column_cells::dividend(k));
            EXPECT_EQ(dividend.text(), p.sheet.problems()[static_cast<std::size_t>(k)].FirstNumber);
            EXPECT_EQ(remainder.text(), entry.remainder);
            EXPECT_NEAR(textRight(remainder), digitRight(dividend, int(dividend.text().size()) - 1),
                        1e-6);
            ASSERT_TRUE(page->has(key_cells::working(k, 1)));
            for (int line = 1; page->has(key_cells::working(k, line)); ++line) {
                EXPECT_EQ(page->cell(key_cells::working(k, line)).font.pixelSize,
                          dividend.font.pixelSize);
            }
            EXPECT_GE(dividend.font.pixelSize, 10);
        }
    });
}
