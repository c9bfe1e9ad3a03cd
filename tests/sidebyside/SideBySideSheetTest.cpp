// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the window's inputs: conversion order, empty draw ranges, counts of 0 or less,
// and the kinds table the window and the command line read.
#include "sidebyside/SideBySideSheet.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Returns the message of the failed preparation, or an empty string when nothing was thrown, so
// success and failure both fit one EXPECT_EQ. The prepared lines are dropped. The code must be one
// in the kinds table, since the lookup gives nullptr for an unknown code and the result is
// dereferenced here.
std::string failureOf(int code, const SideBySideInputs& inputs) {
    Random random;
    random.seed(3);
    try {
        prepareSideBySideLines(*findSideBySideKind(code), inputs, random);
    } catch (const KalemtasError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(SideBySideInputs, ListsAreConvertedBeforeTheCount) {
    struct Case {
        int code;
        SideBySideInputs inputs;
        const char* message;
    };
    // The inputs are the count, the first list, the second list and the check box. In the first
    // two cases the count and one list are both bad, and the message quotes the list's '' instead
    // of 'abc', so the lists are converted first. With good lists, as in the third case, the
    // count's own error comes out.
    const Case cases[] = {
        {102, {"abc", "", "3", false}, "'' is not a valid integer value"},
        {102, {"abc", "3", "", false}, "'' is not a valid integer value"},
        {102, {"abc", "3", "4", false}, "'abc' is not a valid integer value"},
        {103, {"", "", "", false}, "'' is not a valid integer value"},
        {401, {"12x", "3", "3", true}, "'12x' is not a valid integer value"},
        // The unit kinds read their lists as texts: only the count can fail.
        {601, {"", "", "", false}, "'' is not a valid integer value"},
        {602, {"x", "", "", false}, "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.code, c.inputs), c.message) << c.code << " " << c.inputs.count;
    }
}

TEST(SideBySideInputs, EmptyRangesAreRefusedNamingTheValueToRaise) {
    struct Case {
        int code;
        SideBySideInputs inputs;
        const char* names;
    };
    // Kind 201 is refused at 2 only with the check box off. When both of 305's lists are too
    // small, as with "1" and "1", the message names the first one.
    const Case cases[] = {
        {201, {"5", "2", "", false}, "\"En büyük sayı kaç olsun?\""},
        {303, {"5", "1", "2", false}, "\"1. sayı en fazla kaç basamaklı olsun?\""},
        {304, {"5", "4", "1", false}, "\"2. sayının değeri en fazla kaç olsun?\""},
        {305, {"5", "1", "4", false}, "\"1. sayı en fazla kaç basamaklı olsun?\""},
        {305, {"5", "4", "1", false}, "\"2. sayı en fazla kaç basamaklı olsun?\""},
        {305, {"5", "1", "1", false}, "\"1. sayı en fazla kaç basamaklı olsun?\""},
    };
    for (const auto& c : cases) {
        Random random;
        random.seed(3);
        // The state is taken after seeding, so the comparison at the end of the loop fails if even
        // one number is drawn before the range is found empty.
        const auto before = random.state();
        try {
            prepareSideBySideLines(*findSideBySideKind(c.code), c.inputs, random);
            ADD_FAILURE() << c.code << " was not refused";
        } catch (const PreparationRefused& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(c.names), std::string::npos)
                << refusal.what();
        }
        EXPECT_EQ(random.state(), before) << "a refused sheet draws nothing";
    }
}

TEST(SideBySideInputs, NeighboursOfTheEmptyRangesMakeSheets) {
    // Each case sits one step from a refused one: 201 passes at 2 with the box checked or at 3
    // without it, 304 passes once its second list rises from 1 to 2.
    const std::pair<int, SideBySideInputs> cases[] = {
        {201, {"5", "2", "", true}},   {201, {"5", "3", "", false}},  {303, {"5", "2", "1", false}},
        {304, {"5", "1", "2", false}}, {305, {"5", "2", "2", false}},
    };
    for (const auto& [code, inputs] : cases) {
        EXPECT_EQ(failureOf(code, inputs), "") << code;
    }
}

TEST(SideBySideInputs, CountOfZeroOrLessGivesNoLines) {
    // The blank in " 0" shows that the conversion accepts a leading space. Kind 305 with "1" and
    // "1" is refused for a count of 5, so no lines here means the count is looked at before the
    // range.
    for (const char* count : {"0", "-4", " 0"}) {
        Random random;
        random.seed(3);
        const auto before = random.state();
        // Nothing is drawn, so even an empty range makes the (empty) sheet.
        EXPECT_TRUE(
            prepareSideBySideLines(*findSideBySideKind(305), {count, "1", "1", false}, random)
                .empty());
        EXPECT_EQ(random.state(), before);
    }
}

TEST(SideBySideKinds, MenuHoldsTwentyEightKindsInSixGroups) {
    const auto& kinds = sideBySideKinds();
    ASSERT_EQ(kinds.size(), 28u);
    std::set<int> codes;
    std::vector<std::string_view> groupsInOrder;
    for (const auto& kind : kinds) {
        codes.insert(kind.code);
        // A group is added whenever it differs from the kind before it. A group split into two
        // runs would appear twice and no longer match sideBySideGroups().
        if (groupsInOrder.empty() || groupsInOrder.back() != kind.group) {
            groupsInOrder.push_back(kind.group);
        }
        // The hundreds digit of the code is the group.
        static const std::map<int, std::string_view> groupOfHundreds = {
            {1, "Toplama"}, {2, "Çıkarma"},    {3, "Çarpma"},
            {4, "Bölme"},   {5, "Sayı Okuma"}, {6, "Ölçüler"}};
        EXPECT_EQ(groupOfHundreds.at(kind.code / 100), kind.group) << kind.code;
    }
    EXPECT_EQ(codes.size(), 28u);
    EXPECT_EQ(groupsInOrder, sideBySideGroups());
    // Menu order differs from code order in three places.
    EXPECT_EQ(kinds[16].code, 308);
    // Positions count from 0: 6 additions, 5 subtractions, 8 multiplications and 4 divisions fill
    // 0 to 22, so 602 opens the measures at 23, ahead of 601.
    EXPECT_EQ(kinds[23].code, 602);
    EXPECT_EQ(kinds[26].code, 501);
}

TEST(SideBySideKinds, ListsHoldTheirItems) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(findSideBySideKind(303)->list1.items, (Items{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(findSideBySideKind(303)->list2.items, (Items{"1", "2"}));
    EXPECT_EQ(findSideBySideKind(501)->list1.items.size(), 13u);
    EXPECT_EQ(findSideBySideKind(501)->list1.items.front(), "3");
    EXPECT_EQ(findSideBySideKind(501)->list1.items.back(), "15");
    EXPECT_FALSE(findSideBySideKind(501)->list2.shown);
    EXPECT_EQ(findSideBySideKind(601)->list2.items, (Items{"Doğal Sayılı", "Ondalık Sayı"}));
    const auto* time = findSideBySideKind(603);
    // The expression is false only when both lists and the check box are hidden, so kind 603 asks
    // for nothing but the count.
    EXPECT_FALSE(time->list1.shown || time->list2.shown || time->check.shown);
    EXPECT_EQ(findSideBySideKind(999), nullptr);
}
