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
    EXPECT_EQ(keys.size(), 1u);
    return {sheet, sheet.pages().at(0), keys.at(0)};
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

} // namespace

TEST(ColumnKeyPage, EveryKindKeepsItsSheetAndAddsOnlyAnswersThatMeetNothing) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind&, ColumnPage) {
        key_check::expectSheetUnderKey(p.page, p.key);
        key_check::expectKeyInkApart(p.key);
    });
}

TEST(ColumnKeyPage, ResultsStandUnderTheRuleAtTheDigitsRightEdge) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind& kind, ColumnPage) {
        if (kind.division()) {
            return;
        }
        const auto key = columnKey(p.sheet.problems(), columnOperation(kind.operation), 50);
        for (int k = 1; k <= columnProblemCount; ++k) {
            SCOPED_TRACE(k);
            const report::Cell& result = p.key.cell(key_cells::result(k));
            const report::Cell& upper = p.key.cell(column_cells::upper(k));
            const report::Cell& rule = p.key.cell(column_cells::rule(k));
            EXPECT_EQ(result.text(), key[static_cast<std::size_t>(k)].result);
            EXPECT_EQ(result.align, report::Align::Right);
            EXPECT_DOUBLE_EQ(result.box.right(), upper.box.right());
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
        }
    });
}

TEST(ColumnKeyPage, TheWidestResultsShrinkKeepingTheirRightEdge) {
    struct Case {
        ColumnPage paper;
        const char* operation;
        int problem;
        ColumnProblem numbers;
        const char* result;
        bool shrinks; // too wide for its room at the sheet's size
    };
    const Case cases[] = {
        {ColumnPage::Half, "Çarpma", 1, {"999999999", "999999999"}, "999999998000000001", true},
        {ColumnPage::Half, "Çarpma", 4, {"987654321", "123456789"}, "121932631112635269", true},
        {ColumnPage::Half, "Çarpma", 50, {"999999999", "999999999"}, "999999998000000001", true},
        {ColumnPage::Half, "Toplama", 23, {"999999999", "999999999"}, "1999999998", true},
        {ColumnPage::Half, "Toplama", 24, {"99999999", "99999999"}, "199999998", false},
        {ColumnPage::Full, "Çarpma", 1, {"99999", "9999"}, "999890001", true},
        {ColumnPage::Full, "Çarpma", 2, {"99999", "9999"}, "999890001", false},
        {ColumnPage::Full, "Toplama", 50, {"999999", "999999"}, "1999998", false},
        {ColumnPage::Full, "Çıkarma", 12, {"100000", "1"}, "99999", false},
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
        const report::Report key = columnKeyPage(page, problems, columnOperation(c.operation));
        const report::Cell& result = key.cell(key_cells::result(c.problem));
        EXPECT_EQ(result.text(), c.result);
        EXPECT_DOUBLE_EQ(result.box.right(), key.cell(column_cells::upper(c.problem)).box.right());
        const int sheetSize = key.cell(column_cells::upper(c.problem)).font.pixelSize;
        EXPECT_EQ(result.font.pixelSize < sheetSize, c.shrinks) << result.font.pixelSize;
        key_check::expectKeyInkApart(key);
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
            const report::Report key = divisionKeyPage(page, paper, problems);
            key_check::expectKeyInkApart(key);

            const report::Cell& divisor = key.cell(column_cells::divisor(k));
            const report::Cell& quotient = key.cell(key_cells::quotient(k));
            EXPECT_EQ(quotient.text(), c.quotient);
            EXPECT_EQ(quotient.align, report::Align::Left);
            EXPECT_DOUBLE_EQ(quotient.box.left, divisor.box.left);
            EXPECT_EQ(quotient.textMargin, divisor.textMargin);
            EXPECT_EQ(quotient.font.pixelSize, divisor.font.pixelSize);
            EXPECT_GT(baselineOf(quotient) - arial::digitHeight(quotient.font.pixelSize),
                      px(divisor.box.bottom()))
                << "under the divisor's line";

            const report::Cell& dividend = key.cell(column_cells::dividend(k));
            double above = baselineOf(dividend);
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                SCOPED_TRACE(i);
                const bool last = i + 1 == c.lines.size();
                const report::Cell& line =
                    key.cell(last ? key_cells::remainder(k) : key_cells::working(k, int(i) + 1));
                EXPECT_EQ(line.text(), c.lines[i]);
                EXPECT_NEAR(px(line.box.right()), digitRight(dividend, c.lastDigits[i]), 1e-6);
                // Up to three subtractions fit an A4 row at the sheet's size, two an A5 row.
                const std::size_t roomy = paper == ColumnPage::Full ? 6 : 4;
                if (c.lines.size() <= roomy) {
                    EXPECT_EQ(line.font.pixelSize, dividend.font.pixelSize);
                } else {
                    EXPECT_LT(line.font.pixelSize, dividend.font.pixelSize);
                    EXPECT_GE(line.font.pixelSize, 9);
                }
                EXPECT_GT(baselineOf(line), above) << "each line under the one before";
                above = baselineOf(line);
                if (i % 2 == 0) {
                    const report::Cell& rule = key.cell(key_cells::rule(k, int(i) / 2 + 1));
                    EXPECT_DOUBLE_EQ(rule.box.right(), line.box.right());
                    EXPECT_GT(px(rule.box.top), baselineOf(line)) << "the rule under its product";
                }
            }
            EXPECT_FALSE(key.has(key_cells::working(k, int(c.lines.size()))));
        }
    }
}

// Where the working of a crowded sheet does not fit its row at the sheet's size it is set
// smaller, never below 9 pixels; on A4 it always fits so, while on A5 a division with too
// many steps for its row keeps only its quotient and remainder.
TEST(ColumnKeyPage, CrowdedDivisionsShrinkTheirWorkingOrGiveQuotientAndRemainder) {
    forEveryPreparedSheet([](const Prepared& p, const ColumnKind& kind, ColumnPage paper) {
        if (!kind.division()) {
            return;
        }
        const int count = divisionProblemCount(paper);
        const auto key = columnKey(p.sheet.problems(), ColumnOperation::Division, count);
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(k);
            const auto& entry = key[static_cast<std::size_t>(k)];
            EXPECT_EQ(p.key.cell(key_cells::quotient(k)).text(), entry.quotient);
            const report::Cell& remainder = p.key.cell(key_cells::remainder(k));
            const report::Cell& dividend = p.key.cell(column_cells::dividend(k));
            EXPECT_EQ(remainder.text(), entry.remainder);
            EXPECT_NEAR(px(remainder.box.right()),
                        digitRight(dividend, int(dividend.text().size()) - 1), 1e-6);
            const bool worked = p.key.has(key_cells::working(k, 1));
            if (paper == ColumnPage::Full) {
                EXPECT_TRUE(worked) << dividend.text();
            }
            if (worked) {
                EXPECT_GE(p.key.cell(key_cells::working(k, 1)).font.pixelSize, 9);
            }
        }
    });
}
