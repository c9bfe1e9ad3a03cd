// SPDX-License-Identifier: GPL-3.0-or-later
// The column key pages drawn: the answers' ink never lies on the sheet's own ink.
#include "column/ColumnKeyPage.h"
#include "column/ColumnPageFit.h"
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "render/Renderer.h"
#include "support/KeyTextInk.h"
#include "support/PageInk.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Prepares each sheet with scripted answers, draws the pupil's page and the key page, and counts
// the places where the key's own ink falls on ink of the sheet. That count must be zero.
TEST(ColumnKeyPageRender, AnswersInkNothingOfTheSheet) {
    struct Case {
        ColumnPage paper;
        const char* operation;
        const char* kind;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {ColumnPage::Half, "Çarpma", "Çok basamaklı sayılarla eldeli", {"9", "9"}},
        {ColumnPage::Half, "Toplama", "Eldeli sayılarla karışık", {"9"}},
        {ColumnPage::Full, "Çarpma", "Çok basamaklı sayılarla eldeli", {"5", "4"}},
        {ColumnPage::Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "1", "evet"}},
        {ColumnPage::Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "3", "evet"}},
        {ColumnPage::Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"9", "1", "evet"}},
        {ColumnPage::Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"4", "2", "evet"}},
        {ColumnPage::Half, "Bölme", "Temel bölme (2-3. sınıf)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper == ColumnPage::Full ? "A4 " : "A5 ") + c.kind);
        ColumnSheet sheet(c.paper);
        Random random;
        random.seed(7);
        ScriptedDialogs dialogs(c.answers);
        sheet.prepare({c.operation, c.kind}, dialogs, random);
        const report::Report page = sheet.pages().at(0);
        const report::Report key = sheet.keyPages().at(0);
        // These cells are the key's own copy of the first problem. Such a key is not laid over the
        // pupil's page, so comparing the two images would say nothing, and the case ends here.
        if (key.has("KeyDividend1") || key.has("KeyUpper1")) {
            continue; // worked out on pages of its own
        }
        // Both pages are drawn at the same resolution, so that a pixel in one image is the same
        // place on paper in the other.
        const QImage sheetImage = report::renderPage(page, 150);
        const QImage keyImage = report::renderPage(key, 150);
        EXPECT_EQ(keyInkOnSheetInk(sheetImage, keyImage, page), 0);
    }
}

// The widest answers of both papers: every answer inked whole and at least 8 pt, every step
// of a worked division at least 7 pt, on as many key pages as that takes.
TEST(ColumnKeyPageRender, EveryAnswerWholeAndReadable) {
    struct Case {
        ColumnPage paper;
        const char* operation;
        const char* kind;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {ColumnPage::Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"9", "4", "evet"}},
        {ColumnPage::Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"9", "1", "evet"}},
        {ColumnPage::Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "1", "evet"}},
        {ColumnPage::Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "3", "hayır"}},
        {ColumnPage::Half, "Bölme", "Temel bölme (2-3. sınıf)", {}},
        {ColumnPage::Half, "Toplama", "Eldeli sayılarla karışık", {"9"}},
        {ColumnPage::Half, "Çarpma", "Çok basamaklı sayılarla eldeli", {"9", "9"}},
        {ColumnPage::Full, "Toplama", "Eldeli sayılarla karışık", {"6"}},
        {ColumnPage::Full, "Çarpma", "Çok basamaklı sayılarla eldeli", {"6", "6"}},
    };
    for (const Case& c : cases) {
        // Two seeds give each case two different sets of numbers, so the sizes do not rest on a
        // single draw.
        for (const int seed : {7, 8}) {
            // front() may not be called on an empty list, and the basic division case has no
            // answers.
            SCOPED_TRACE(std::string(c.paper == ColumnPage::Full ? "A4 " : "A5 ") + c.kind + " " +
                         (c.answers.empty() ? "" : c.answers.front()) + " seed " +
                         std::to_string(seed));
            ColumnSheet sheet(c.paper);
            Random random;
            random.seed(seed);
            ScriptedDialogs dialogs(c.answers);
            sheet.prepare({c.operation, c.kind}, dialogs, random);
            const std::vector<report::Report> keys = sheet.keyPages();
            // A sheet without key pages would otherwise pass, as the loop below would have nothing
            // to check.
            ASSERT_FALSE(keys.empty());
            for (const report::Report& key : keys) {
                // The helpers return the offending texts, so a failure prints which ones were cut
                // or lie off the paper.
                EXPECT_THAT(key_ink::cutKeyTexts(key), testing::IsEmpty());
                EXPECT_THAT(key_ink::keyTextsOffPaper(key), testing::IsEmpty());
                for (const char* answer : {"KeyResult", "KeyQuotient", "KeyRemainder"}) {
                    const int smallest = key_ink::smallestKeyText(key, answer);
                    // Zero is accepted as well, for a key page that has no text of this kind: an
                    // addition, for instance, has no quotient or remainder.
                    EXPECT_TRUE(smallest == 0 || smallest >= key_ink::eightPoint) << answer;
                }
                // This covers the smallest of all key texts on the page and has no exception for
                // zero, so every key page must carry at least one.
                EXPECT_GE(key_ink::smallestKeyText(key), key_ink::sevenPoint);
            }
        }
    }
}

// A sign stands clear of its number on the key, even where the pupil's sheet sets a long
// number against it.
TEST(ColumnKeyPageRender, SignsStandClearOfLongNumbers) {
    // These sheets are not prepared from draws: the test sets rule, sign and numbers itself, to be
    // sure of a long number next to the sign.
    struct Case {
        ColumnPage paper;
        const char* operation;
        const char* sign;
        int ruleWidth;
        ColumnProblem numbers;
    };
    // The second number is the long one because it shares its line with the sign. The A5 cases use
    // eight digits, the A4 case six.
    const Case cases[] = {
        {ColumnPage::Half, "Toplama", "+", 90, {"2345", "11333703"}},
        {ColumnPage::Half, "Çarpma", "x", 90, {"12", "15179045"}},
        {ColumnPage::Full, "Toplama", "+", 80, {"2345", "345905"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign + c.numbers.SecondNumber);
        ColumnSheet sheet(c.paper);
        // Rule and sign are set before FillColumnSheet(), because the page taken from it is a
        // separate value that the rest of the test works on.
        sheet.SetRuleAndSign(c.ruleWidth, c.sign);
        report::Report page = sheet.FillColumnSheet();
        ColumnProblems problems;
        // Problems are numbered from 1, both in the array and in the cell names. The same numbers
        // go into the array and onto the page, since columnKeyPages() receives both and they have
        // to agree.
        for (int k = 1; k <= columnProblemCount; ++k) {
            problems[static_cast<std::size_t>(k)] = c.numbers;
            page.cell(column_cells::upper(k)).setText(c.numbers.FirstNumber);
            page.cell(column_cells::lower(k)).setText(c.numbers.SecondNumber);
        }
        // Fitted only once the long numbers are in their cells, so that the fit works on the texts
        // being tested.
        page = fittedColumnPage(page, c.paper);
        // The A4 template is handed over for the A5 sheets too; the paper of the pupil's page is
        // given separately.
        const std::vector<report::Report> keys =
            columnKeyPages(page, c.paper, problems, columnOperation(c.operation),
                           makeColumnTemplate(ColumnPage::Full));
        for (const report::Report& key : keys) {
            // Every problem has the same numbers, so a sample is enough: 1, 8, 15 and so on.
            for (int k = 1; k <= columnProblemCount; k += 7) {
                // A key page either has its own cells for a problem or keeps those of the sheet,
                // and sign and number must be taken from the same set for the distance to mean
                // anything.
                const bool own = key.has("KeyUpper" + std::to_string(k));
                const std::string sign =
                    own ? "KeySign" + std::to_string(k) : column_cells::sign(k);
                const std::string lower =
                    own ? "KeyLower" + std::to_string(k) : column_cells::lower(k);
                // A key page need not hold every problem, and a disabled sign is not measured.
                if (!key.has(sign) || !key.cell(sign).enabled) {
                    continue;
                }
                const auto signInk = key_ink::inkOfCell(key.cell(sign), key);
                const auto numberInk = key_ink::inkOfCell(key.cell(lower), key);
                // A cell may yield no ink at all, so both results are checked before they are
                // dereferenced.
                ASSERT_TRUE(signInk && numberInk) << k;
                // Measures from the right edge of the sign's ink to the left edge of the number's
                // ink, so blank space inside the cells does not count against the distance.
                EXPECT_GE(numberInk->left - signInk->right(), 1.0) << k;
            }
        }
    }
}
