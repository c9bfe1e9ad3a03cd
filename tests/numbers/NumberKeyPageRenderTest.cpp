// SPDX-License-Identifier: GPL-3.0-or-later
// The number key page drawn: the answers' ink never lies on the sheet's own ink.
#include "common/ColumnCount.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/NumberSheet.h"
#include "render/Renderer.h"
#include "support/PageInk.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

TEST(NumberKeyPageRender, AnswersInkNothingOfTheSheet) {
    struct Case {
        const char* kind;
        const char* digits;
        const char* columns;
    };
    const Case cases[] = {
        {"Sayı Okuma", "9", TwoColumns},     {"Sayı Okuma", "9", OneColumn},
        {"Sayı Yazma", "9", TwoColumns},     {"Karşılaştırma", "9", TwoColumns},
        {"Sıralama", "9", TwoColumns},       {"Tek ve Çift Sayılar", "9", TwoColumns},
        {"Sayı Yuvarlama", "9", TwoColumns}, {"Sayı Okuma", "3", TwoColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.digits + " " + c.columns);
        NumberSheet sheet;
        Random random;
        random.seed(11);
        ScriptedDialogs dialogs;
        sheet.prepare({.kind = c.kind, .digitCount = c.digits, .columns = c.columns}, dialogs,
                      random);
        const report::Report page = sheet.pages().at(0);
        const report::Report key = sheet.keyPages().at(0);
        EXPECT_EQ(
            keyInkOnSheetInk(report::renderPage(page, 150), report::renderPage(key, 150), page), 0);
    }
}
