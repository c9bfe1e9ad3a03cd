// SPDX-License-Identifier: GPL-3.0-or-later
// The column sheet's templates, rule and sign, fillers, header step and failures.
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Covers what surrounds the drawing of the numbers: where the cells of both templates stand, how a
// preparation sets rule and sign, how pages() fills a report from the table, and what a failed
// preparation leaves behind. A sheet keeps its column and division templates side by side, and the
// operation prepared last decides which of them pages() fills. Rule and sign are written into the
// column template itself, while numbers go into a copy. A failed preparation empties the table but
// leaves the generator, the rule and the sign untouched.
constexpr double tolerance = 0.006; // the listed positions are rounded to 0.01 mm

// Positions are in millimetres from the page's top left, one pair of tops for the two numbers of
// problem k.
struct Place {
    ColumnPage page;
    int k;
    double left;
    double upperTop;
    double lowerTop;
};

// Problem 7: second row, second column; problem 50: tenth row, fifth column; the A5 ninth
// row, whose lower number stands a pixel higher.
const Place columnPlaces[] = {
    {ColumnPage::Full, 1, 7.94, 12.70, 17.99},      {ColumnPage::Full, 7, 47.63, 40.22, 45.51},
    {ColumnPage::Full, 50, 166.69, 251.88, 257.17}, {ColumnPage::Half, 7, 31.75, 30.69, 34.92},
    {ColumnPage::Half, 41, 7.94, 161.93, 165.89},   {ColumnPage::Half, 50, 103.19, 178.86, 183.09},
};

// Problem k stands in row (k - 1) / 5 and column (k - 1) % 5, both from 0. The rows are not evenly
// spaced: on A4 the second lies 27.52 mm below the first, but the nine steps down to problem 50
// average 26.58 mm. Tops therefore cannot be worked out from a single pitch.
TEST(ColumnTemplates, ColumnProblemsStandRowByRowAtTheirPlaces) {
    for (const Place& p : columnPlaces) {
        SCOPED_TRACE("problem " + std::to_string(p.k));
        const report::Report page = makeColumnTemplate(p.page);
        const report::Cell& upper = page.cell(column_cells::upper(p.k));
        const report::Cell& lower = page.cell(column_cells::lower(p.k));
        EXPECT_NEAR(upper.box.left, p.left, tolerance);
        EXPECT_NEAR(upper.box.top, p.upperTop, tolerance);
        EXPECT_NEAR(lower.box.left, p.left, tolerance);
        EXPECT_NEAR(lower.box.top, p.lowerTop, tolerance);
        EXPECT_NEAR(upper.box.width, 13.23, tolerance);
        for (const report::Cell* cell : {&upper, &lower}) {
            EXPECT_EQ(cell->align, report::Align::Right);
            // Together with right alignment this lets a number wider than its 13.23 mm cell run
            // out to the left instead of being cut.
            EXPECT_TRUE(cell->overflows);
            EXPECT_EQ(cell->font.family, "Arial");
            EXPECT_EQ(cell->font.pixelSize, p.page == ColumnPage::Full ? 21 : 16);
            // A blank cell may have no lines at all or one empty line; both are accepted, and
            // text() is not called when there are no lines.
            EXPECT_TRUE(cell->lines.empty() || cell->text().empty());
        }
        const report::Cell& rule = page.cell(column_cells::rule(p.k));
        EXPECT_EQ(rule.kind, report::CellKind::HorizontalLine);
        EXPECT_NEAR(rule.box.left, p.left, tolerance);
        // Before any preparation the rule is exactly as wide as the number cells, and the sign is
        // a plus.
        EXPECT_NEAR(rule.box.width, 13.23, tolerance);
        EXPECT_EQ(page.cell(column_cells::sign(p.k)).text(), "+");
    }
}

TEST(ColumnTemplates, DivisionSheetsHoldThirtyOrThirtyFiveProblems) {
    const report::Report a4 = makeDivisionTemplate(ColumnPage::Full);
    const report::Report a5 = makeDivisionTemplate(ColumnPage::Half);
    // The number cells are numbered from 101, two for each problem: 30 problems end at 160, 35 at
    // 170.
    EXPECT_TRUE(a4.has("QRRichText160"));
    EXPECT_FALSE(a4.has("QRRichText161"));
    EXPECT_TRUE(a5.has("QRRichText170"));
    EXPECT_FALSE(a5.has("QRRichText171"));

    // Problem 30 of A4: last row, fifth column; problem 31 of A5 opens its seventh row.
    const report::Cell& dividend30 = a4.cell(column_cells::dividend(30));
    EXPECT_NEAR(dividend30.box.left, 158.75, tolerance);
    EXPECT_NEAR(dividend30.box.top, 224.90, tolerance);
    EXPECT_NEAR(a5.cell(column_cells::dividend(31)).box.top, 171.45, tolerance);
    EXPECT_NEAR(a5.cell(column_cells::dividend(31)).box.left, 0.0, tolerance);

    for (const report::Report* page : {&a4, &a5}) {
        for (int k : {1, 8, 30}) {
            const report::Cell& dividend = page->cell(column_cells::dividend(k));
            const report::Cell& divisor = page->cell(column_cells::divisor(k));
            EXPECT_EQ(dividend.align, report::Align::Right);
            // The bar between the two numbers is the dividend's right border and the line under
            // the divisor is that cell's bottom border, so neither exists as a cell of its own.
            EXPECT_TRUE(dividend.frame.right && !dividend.frame.bottom);
            EXPECT_EQ(divisor.align, report::Align::Left);
            EXPECT_TRUE(divisor.frame.bottom && !divisor.frame.right);
            // The divisor's cell has to begin where the dividend's ends, or a gap would open
            // between the bar and the underline.
            EXPECT_NEAR(divisor.box.left, dividend.box.right(), tolerance);
            EXPECT_DOUBLE_EQ(divisor.box.top, dividend.box.top);
        }
    }
}

// The width is in pixels, as the sheet sets it before any fitting to the page.
struct RuleCase {
    ColumnPage page;
    const char* operation;
    const char* kind;
    std::vector<std::string> typed;
    int width;
    const char* sign;
};

// The widths depend on page size and kind as well as on digits. Five digits times two take 72 px
// without carrying and 60 px with it, both on A5, so one row cannot stand in for another.
const RuleCase ruleCases[] = {
    {ColumnPage::Full, "Toplama", "Eldeli Toplama (Basit)", {}, 40, "+"},
    {ColumnPage::Half, "Toplama", "Eldesiz Toplama", {"4"}, 50, "+"},
    {ColumnPage::Full, "Toplama", "Eldesiz Toplama", {"7"}, 52, "+"}, // fallback 3
    {ColumnPage::Half, "Çarpma", "Çok basamaklı sayılarla basit", {"5", "2"}, 72, "x"},
    {ColumnPage::Half, "Çarpma", "Çok basamaklı sayılarla eldeli", {"5", "2"}, 60, "x"},
    {ColumnPage::Full, "Çıkarma", "20'den küçük sayılar ile", {}, 40, "-"},
};

TEST(ColumnSheet, RulesEndAtTheNumbersRightEdgeAndSignsStandAtTheirLeftEnd) {
    for (const RuleCase& c : ruleCases) {
        SCOPED_TRACE(std::string(c.operation) + " / " + c.kind);
        Random random;
        random.seed(11);
        ScriptedDialogs dialogs(c.typed);
        ColumnSheet sheet(c.page);
        sheet.prepare({c.operation, c.kind}, dialogs, random);
        // This reads the template, not pages(), because a long rule may be shortened on the
        // finished page.
        const report::Report& page = sheet.columnTemplate();
        for (int k = 1; k <= 50; ++k) {
            const report::Cell& rule = page.cell(column_cells::rule(k));
            const report::Cell& sign = page.cell(column_cells::sign(k));
            const double numbersRight = page.cell(column_cells::upper(k)).box.right();
            // The width is converted directly from whole pixels, so it must match almost exactly;
            // positions are compared with the wider rounding tolerance.
            EXPECT_NEAR(rule.box.width, report::pixelsToMm(c.width), 1e-9);
            EXPECT_NEAR(rule.box.right(), numbersRight, tolerance);
            EXPECT_DOUBLE_EQ(sign.box.left, rule.box.left);
            EXPECT_EQ(sign.text(), c.sign);
            // The sign keeps its height: level with the lower number.
            EXPECT_EQ(sign.box.top, makeColumnTemplate(c.page).cell(sign.name).box.top);
        }
    }
}

// One sheet is prepared first as a division and then as a multiplication, which shows that pages()
// follows the latest preparation and not the first.
TEST(ColumnSheet, LookAndPrintFillTheOperationsTemplateFromTheTable) {
    Random random;
    random.seed(4);
    ScriptedDialogs dialogs;
    ColumnSheet sheet(ColumnPage::Half);
    sheet.prepare({"Bölme", "Temel bölme (2-3. sınıf)"}, dialogs, random);
    const std::vector<report::Report> divisionPages = sheet.pages();
    ASSERT_EQ(divisionPages.size(), 1u);
    const report::Report& division = divisionPages[0];
    EXPECT_EQ(division.name, "QuickRep2");
    for (int k = 1; k <= 35; ++k) {
        EXPECT_EQ(division.cell(column_cells::dividend(k)).text(),
                  sheet.problems()[static_cast<std::size_t>(k)].FirstNumber);
        EXPECT_EQ(division.cell(column_cells::divisor(k)).text(),
                  sheet.problems()[static_cast<std::size_t>(k)].SecondNumber);
        // Without this, an empty table and an empty page would agree and the two comparisons above
        // would pass.
        EXPECT_FALSE(sheet.problems()[static_cast<std::size_t>(k)].FirstNumber.empty());
    }

    sheet.prepare({"Çarpma", "Çarpım tablosu"}, dialogs, random);
    // A copy of the table, so the pages are compared with the problems as they stood before
    // pages() ran.
    const std::vector<ColumnProblem> before(sheet.problems().begin(), sheet.problems().end());
    const std::vector<report::Report> columnPages = sheet.pages();
    ASSERT_EQ(columnPages.size(), 1u);
    const report::Report& columns = columnPages[0];
    EXPECT_EQ(columns.name, "QuickRep1");
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(columns.cell(column_cells::upper(k)).text(), before[std::size_t(k)].FirstNumber);
        EXPECT_EQ(columns.cell(column_cells::lower(k)).text(), before[std::size_t(k)].SecondNumber);
    }
    // Filling draws nothing: a second look shows the same problems.
    const Random unchanged = random;
    const report::Report again = sheet.pages().at(0);
    EXPECT_EQ(random.state(), unchanged.state());
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(again.cell(column_cells::upper(k)).lines,
                  columns.cell(column_cells::upper(k)).lines);
    }
}

// Look and print fill a copy: the templates keep their empty number cells, so a sheet that
// is looked at and then prepared afresh carries nothing over that the new table lacks.
TEST(ColumnSheet, PagesLeaveTheTemplatesAsThePreparationLeftThem) {
    struct Case {
        const char* operation;
        const char* kind;
        const char* numberCell;
    };
    for (const Case& c : {Case{"Toplama", "Eldeli Toplama (Basit)", "QRRichText1"},
                          Case{"Bölme", "Temel bölme (2-3. sınıf)", "QRRichText101"}}) {
        SCOPED_TRACE(c.operation);
        Random random;
        random.seed(9);
        ScriptedDialogs dialogs;
        ColumnSheet sheet(ColumnPage::Full);
        sheet.prepare({c.operation, c.kind}, dialogs, random);
        // Both templates are copied here. References would follow any later change, and the
        // comparison below would be of each template with itself.
        const report::Report column = sheet.columnTemplate();
        const report::Report division = sheet.divisionTemplate();
        // Shows that the filling did take place; otherwise unchanged templates would prove
        // nothing.
        EXPECT_FALSE(sheet.pages().at(0).cell(c.numberCell).text().empty());
        sheet.pages();
        // Both templates are compared whichever operation was prepared, so filling one must not
        // touch the other either.
        for (const auto& [now, then] : {std::pair{&sheet.columnTemplate(), &column},
                                        std::pair{&sheet.divisionTemplate(), &division}}) {
            ASSERT_EQ(now->cells.size(), then->cells.size());
            for (std::size_t i = 0; i < now->cells.size(); ++i) {
                EXPECT_EQ(now->cells[i].lines, then->cells[i].lines) << now->cells[i].name;
                EXPECT_EQ(now->cells[i].box.left, then->cells[i].box.left) << now->cells[i].name;
            }
        }
        EXPECT_TRUE(sheet.columnTemplate().cell("QRRichText1").lines.empty() ||
                    sheet.columnTemplate().cell("QRRichText1").text().empty());
        EXPECT_TRUE(sheet.divisionTemplate().cell("QRRichText101").lines.empty() ||
                    sheet.divisionTemplate().cell("QRRichText101").text().empty());
    }
}

TEST(ColumnSheet, HeaderStepWritesBothTemplates) {
    // The label names differ by page size: QRLabel61 holds the date on the A4 division sheet but
    // the teacher on the A5 one. The column template uses QRLabel53 and QRLabel54 on both.
    struct Names {
        ColumnPage page;
        const char* divisionTeacher;
        const char* divisionDate;
    };
    for (const Names n : {Names{ColumnPage::Full, "QRLabel51", "QRLabel61"},
                          Names{ColumnPage::Half, "QRLabel61", "QRLabel62"}}) {
        ColumnSheet sheet(n.page);
        // The leading space is kept. Added to the one that ends the label's prefix, it gives the
        // two spaces expected below.
        sheet.applyHeader(" Ayşe", "5 Mart");
        EXPECT_EQ(sheet.columnTemplate().cell("QRLabel53").text(), "Hazırlayan:  Ayşe");
        EXPECT_EQ(sheet.columnTemplate().cell("QRLabel54").text(), "5 Mart");
        EXPECT_EQ(sheet.divisionTemplate().cell(n.divisionTeacher).text(), "Hazırlayan:  Ayşe");
        EXPECT_EQ(sheet.divisionTemplate().cell(n.divisionDate).text(), "5 Mart");
        sheet.applyHeader("", "");
        EXPECT_EQ(sheet.columnTemplate().cell("QRLabel53").text(), "");
        EXPECT_EQ(sheet.divisionTemplate().cell(n.divisionTeacher).text(), "");
    }
}

// A sheet prepared once, so that a failing preparation has something to destroy.
class FailedPreparation : public ::testing::Test {
protected:
    // Runs before each test of the fixture. Four digits on A4 give the rule of 62 px and the plus
    // sign that the helper below looks for.
    void SetUp() override {
        random.seed(8);
        ScriptedDialogs first({"4"});
        sheet.prepare({"Toplama", "Eldesiz Toplama"}, first, random);
        // If the table were empty already, finding it empty after a failure would prove nothing. A
        // fatal failure here also keeps the test body from running.
        ASSERT_FALSE(sheet.problems()[1].FirstNumber.empty());
    }

    // The two halves differ on purpose: the problems of the earlier sheet are gone, while its rule
    // and sign are still there. The failing preparations are subtractions and multiplications, so
    // a minus or an x here would mean that rule and sign were set before the answers had been
    // read.
    void expectEmptyTableAndEarlierRule() {
        for (const ColumnProblem& entry : sheet.problems()) {
            EXPECT_TRUE(entry.FirstNumber.empty() && entry.SecondNumber.empty());
        }
        const report::Cell& rule = sheet.columnTemplate().cell(column_cells::rule(1));
        EXPECT_NEAR(rule.box.width, report::pixelsToMm(62), 1e-9);
        EXPECT_EQ(sheet.columnTemplate().cell(column_cells::sign(1)).text(), "+");
    }

    Random random;
    ColumnSheet sheet{ColumnPage::Full};
};

TEST_F(FailedPreparation, TextThatIsNoNumberStopsWithThePlatformMessage) {
    // Letters, no text, a fraction and a number followed by a letter: the whole text has to be an
    // integer, and a valid beginning such as the 3 of "3a" is not enough.
    for (const char* typed : {"abc", "", "2.5", "3a"}) {
        ScriptedDialogs dialogs({typed});
        try {
            sheet.prepare({"Çıkarma", "Onluk bozarak çıkarma"}, dialogs, random);
            FAIL() << "no error for '" << typed << "'";
        } catch (const ConversionError& e) {
            // The message quotes the text exactly as typed, so it is built from the same string.
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(typed) + "' is not a valid integer value");
        }
        // Only the first round finds a filled table to clear. The later ones show that repeated
        // failures leave the rule of SetUp() in place.
        expectEmptyTableAndEarlierRule();
    }
}

TEST_F(FailedPreparation, ErrorInALaterQuestionAlsoDrawsNothing) {
    const std::uint64_t before = random.state();
    // The first answer is valid and the second is not. The kind has three questions, so a count of
    // two below shows that the third is no longer asked.
    ScriptedDialogs dialogs({"3", "x"});
    EXPECT_THROW(sheet.prepare({"Çarpma", "Çok basamaklı sayılarla basit"}, dialogs, random),
                 ConversionError);
    // Numbers are drawn only after the answers have been converted, so a mistyped answer does not
    // shift the sequence of the next sheet.
    EXPECT_EQ(random.state(), before);
    EXPECT_EQ(dialogs.questions.size(), 2u);
    expectEmptyTableAndEarlierRule();
}

// The typed bound is exclusive in one-digit subtraction, so 2 leaves 1 as the largest first
// number. With zeros that still makes a sheet, but without them the preparation is refused on
// either page size.
TEST_F(FailedPreparation, OneDigitSubtractionUpToTwoWithoutZerosIsRefused) {
    const std::uint64_t before = random.state();
    for (ColumnPage page : {ColumnPage::Full, ColumnPage::Half}) {
        // Sheets of their own are used here, so the fixture's filled table is still intact for the
        // last refusal below.
        ColumnSheet other(page);
        ScriptedDialogs dialogs({"2", "hayır"});
        try {
            other.prepare({"Çıkarma", "Tek Basamaklı Sayılarla"}, dialogs, random);
            FAIL() << "no refusal";
        } catch (const PreparationRefused& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Sıfır istenmediğinde en büyük sayı en az 3 olmalıdır.");
        }
    }
    ScriptedDialogs dialogs({"2"}); // No by Cancel
    EXPECT_THROW(sheet.prepare({"Çıkarma", "Tek Basamaklı Sayılarla"}, dialogs, random),
                 PreparationRefused);
    EXPECT_EQ(dialogs.questions.size(), 2u); // both questions are asked first
    // The state was taken before the loop, so this covers all three refusals.
    EXPECT_EQ(random.state(), before);
    expectEmptyTableAndEarlierRule();
}

// The multiplication comes first to leave its x in the column template. The division then reports
// no rule and sign of its own and must not reset that template.
TEST(ColumnSheet, DivisionLeavesTheColumnRuleAndSignAsTheyWere) {
    Random random;
    random.seed(2);
    ScriptedDialogs dialogs;
    ColumnSheet sheet(ColumnPage::Full);
    sheet.prepare({"Çarpma", "Çarpım tablosu"}, dialogs, random);
    sheet.prepare({"Bölme", "İleri seviye bölme (3-4-5. sınıf)"}, dialogs, random);
    EXPECT_FALSE(sheet.lastRuleAndSign().has_value());
    EXPECT_EQ(sheet.columnTemplate().cell(column_cells::sign(3)).text(), "x");
    // The multiplication had filled 50 slots and the division fills 30. Slot 31 being empty shows
    // that the old entries were cleared, not just overwritten from the start.
    EXPECT_TRUE(sheet.problems()[31].FirstNumber.empty());
    EXPECT_FALSE(sheet.problems()[30].FirstNumber.empty());
}

} // namespace
