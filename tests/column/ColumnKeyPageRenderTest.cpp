// SPDX-License-Identifier: GPL-3.0-or-later
// The column key pages drawn: the answers' ink never lies on the sheet's own ink.
#include "column/ColumnSheet.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "render/Renderer.h"
#include "support/PageInk.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        const QImage sheetImage = report::renderPage(page, 150);
        const QImage keyImage = report::renderPage(key, 150);
        EXPECT_EQ(keyInkOnSheetInk(sheetImage, keyImage, page), 0);
    }
}
