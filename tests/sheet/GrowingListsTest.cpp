// SPDX-License-Identifier: GPL-3.0-or-later
// A kind added at the end of a kinds table, or an item at the end of a list, changes what no
// printed code opens: the codes of release 2.06 and those of this release read the same
// content against grown tables as against today's.
#include "GoldenSheetCodes.h"
#include "SheetCodeSamples.h"
#include "column/ColumnKinds.h"
#include "column/ColumnSheetCode.h"
#include "common/SheetCodeFrame.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionOperationLists.h"
#include "numbers/NumberExerciseLists.h"
#include "sheet/ListChoiceCodes.h"
#include "sheet/SheetCodeLayout.h"
#include "sheet/SheetCodeVersions.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// Every list of the three list-only windows, with one item more at its end where it offers any
// (a list that offers nothing after some choices, as the denominators after "Çarpma", is left
// unchosen there, and stays empty). The items come through function pointers, so the grown
// lists reach the originals through this table.
constexpr std::size_t mostLists = 4;
std::map<const WindowLists*, std::array<OfferedItems, mostLists>> originals;

template <const WindowLists& (*lists)(), std::size_t list>
std::vector<std::string> grownItems(const ListChoices& choices) {
    std::vector<std::string> items = originals.at(&lists())[list](choices);
    if (!items.empty()) {
        items.push_back("Yeni öğe");
    }
    return items;
}

template <const WindowLists& (*lists)(), std::size_t... list>
WindowLists grownLists(std::index_sequence<list...>) {
    WindowLists grown = lists();
    for (std::size_t i = 0; i < grown.size(); ++i) {
        originals[&lists()][i] = grown[i].items;
    }
    ((grown[list].items = grownItems<lists, list>), ...);
    return grown;
}

struct GrownTables {
    std::vector<ColumnKind> columnKinds = ::columnKinds();
    std::vector<SideBySideKind> sideBySideKinds = ::sideBySideKinds();
    WindowLists fractionOperation =
        grownLists<fractionOperationLists>(std::make_index_sequence<3>());
    WindowLists fractionExercise = grownLists<fractionExerciseLists>(std::make_index_sequence<3>());
    WindowLists numbers = grownLists<numberExerciseLists>(std::make_index_sequence<4>());
    ListCodes fractionOperationCodes{fractionOperation,
                                     {Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    ListCodes fractionExerciseCodes{fractionExercise,
                                    {Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    ListCodes numberCodes{
        numbers, {Unchosen::Allowed, Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    std::map<SheetWindow, SheetCodeFields> fields;

    GrownTables() {
        // A new kind of multiplication after the last one, and a new side-by-side kind at the
        // end of the menu with both lists and the box.
        ColumnKind multiplication = *findColumnKind("Çarpma", "Eldesiz çarpma");
        multiplication.kind = "Yeni çarpma";
        columnKinds.push_back(multiplication);
        SideBySideKind added = *findSideBySideKind(402);
        added.code = 999;
        sideBySideKinds.push_back(added);
        fields[SheetWindow::FullPageColumn] = columnCodeFieldsFor(ColumnPage::Full, columnKinds);
        fields[SheetWindow::HalfPageColumn] = columnCodeFieldsFor(ColumnPage::Half, columnKinds);
        fields[SheetWindow::SideBySide] = sideBySideCodeFieldsFor(sideBySideKinds);
        fields[SheetWindow::FractionOperation] = listOnlyCodeFields(fractionOperationCodes);
        fields[SheetWindow::FractionExercise] = listOnlyCodeFields(fractionExerciseCodes);
        fields[SheetWindow::NumberExercise] = listOnlyCodeFields(numberCodes);
    }
    GrownTables(const GrownTables&) = delete;
    GrownTables& operator=(const GrownTables&) = delete;

    SheetCodeTables tables() const {
        return [this](SheetWindow window) -> const SheetCodeFields& { return fields.at(window); };
    }
};

TEST(GrowingLists, TheGrownTablesReallyOfferMore) {
    const GrownTables grown;
    // Each list-only window offers one item more in every list, the column windows one kind
    // more of "Çarpma", the side-by-side window one kind more.
    for (const SheetWindow window : everyWindow()) {
        const SheetCodeFields& now = sheetCodeFields(window);
        const SheetCodeFields& then = grown.tables()(window);
        EXPECT_EQ(then.choiceRange({}),
                  now.choiceRange({}) + (window == SheetWindow::FullPageColumn ||
                                                 window == SheetWindow::HalfPageColumn
                                             ? 0
                                             : 1))
            << sheetWindowName(window);
    }
    EXPECT_EQ(grown.tables()(SheetWindow::FullPageColumn).choiceRange({2}),
              sheetCodeFields(SheetWindow::FullPageColumn).choiceRange({2}) + 1);
}

TEST(GrowingLists, CodesOfAnEarlierReleaseOpenTheSameContent) {
    const GrownTables grown;
    for (const GoldenSheetCode& golden : goldenSheetCodes206()) {
        SCOPED_TRACE(golden.command);
        EXPECT_EQ(decodeSheetCodeWith(golden.code, grown.tables()), decodeSheetCode(golden.code));
    }
}

TEST(GrowingLists, CodesOfThisReleaseOpenTheSameContent) {
    const GrownTables grown;
    std::mt19937_64 engine(53);
    for (const SheetWindow window : everyWindow()) {
        for (int i = 0; i < 500; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const std::string code = encodeSheetCode(content);
            EXPECT_EQ(decodeSheetCodeWith(code, grown.tables()), content) << code;
            EXPECT_EQ(encodeSheetCodeWith(content, grown.tables()), code);
        }
    }
}

// The other way round: a code that names the added kind is, for today's tables, one of a newer
// release.
TEST(GrowingLists, ACodeOfTheAddedKindIsANewerReleasesToday) {
    const GrownTables grown;
    const SheetCodeContent content{
        .window = SheetWindow::SideBySide,
        .choices = {static_cast<int>(grown.sideBySideKinds.size()) - 1, 2, 3},
        .answers = {20, 1},
        .randomState = 4};
    const std::string code = encodeSheetCodeWith(content, grown.tables());
    EXPECT_EQ(decodeSheetCodeWith(code, grown.tables()), content);
    try {
        decodeSheetCode(code);
        ADD_FAILURE() << code;
    } catch (const SheetCodeError& error) {
        EXPECT_EQ(error.what(), sheet_code_frame::newerReleaseMessage);
    }
}

// Every list's items fit in its room in the code, with room to grow.
TEST(GrowingLists, EveryListFitsItsCapacity) {
    for (const SheetWindow window : everyWindow()) {
        const SheetCodeFields& fields = sheetCodeFields(window);
        const std::vector<int>& capacities = listCapacities(window);
        ASSERT_EQ(capacities.size(), fields.choiceCount);
        for (const SheetCodeContent& content : largestContents(window)) {
            std::vector<int> earlier;
            for (std::size_t list = 0; list < fields.choiceCount; ++list) {
                const int items = fields.choiceRange(earlier) -
                                  (fields.choiceHasNone && fields.choiceHasNone(earlier) ? 1 : 0);
                EXPECT_LT(items, capacities[list]) << sheetWindowName(window) << " " << list;
                earlier.push_back(content.choices[list]);
            }
        }
    }
}

} // namespace
