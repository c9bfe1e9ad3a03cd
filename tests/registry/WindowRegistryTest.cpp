// SPDX-License-Identifier: GPL-3.0-or-later
// The window registry: one row a window in the order codes number them, and each row makes
// the sheet of a decoded code with no window at all, the very sheet whose code it was.
#include "registry/WindowRegistry.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetCodeSamples.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

TEST(WindowRegistry, EveryWindowHasOneRowInTheOrderOfItsNumber) {
    std::set<std::string_view> commands;
    for (const SheetWindow window : everyWindow()) {
        const WindowEntry& entry = windowEntry(window);
        EXPECT_EQ(entry.window, window);
        EXPECT_EQ(&entry, &windowEntries()[static_cast<std::size_t>(window)]);
        EXPECT_TRUE(commands.insert(entry.command).second) << entry.command;
        EXPECT_EQ(entry.lists == nullptr, window == SheetWindow::SideBySide);
    }
    EXPECT_EQ(commands.size(), windowEntries().size());
}

TEST(WindowRegistry, EachRowOpensACodeAsTheSheetThatCarriesIt) {
    std::mt19937_64 engine(2008);
    const SheetHeaderTexts header{.teacher = "Ayşe", .date = "05/03/2008"};
    for (const SheetWindow window : everyWindow()) {
        SCOPED_TRACE(std::string(sheetWindowName(window)));
        for (int i = 0; i < 25; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const PreparedSheet sheet = windowEntry(window).openCode(content, header);
            EXPECT_EQ(sheet.keyCode, encodeSheetCode(content));
            EXPECT_EQ(sheet.code, encodePupilCode(content, std::nullopt));
            EXPECT_EQ(sheet.pages.empty(), sheet.keyPages.empty());
        }
    }
}
