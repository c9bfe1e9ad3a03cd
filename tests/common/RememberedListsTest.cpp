// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RememberedLists.h"

#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionOperationLists.h"
#include "numbers/NumberExerciseLists.h"

#include <gtest/gtest.h>

// A choice clears the teacher's choices in the lists it refills, and only there.
TEST(RememberedLists, AChoiceForgetsTheChoicesOfTheListsItRefills) {
    // Choices stand in the order of the window's lists, and an empty string means that nothing is
    // chosen. In the fraction operation window a new operation empties both later lists, a new
    // kind only the last one, and a choice in the last list empties nothing.
    const struct {
        const WindowLists& lists;
        ListChoices before;
        // Index of the list in which item is chosen, counted from 0.
        std::size_t chosen;
        const char* item;
        ListChoices after;
    } cases[] = {
        {fractionOperationLists(),
         {"Toplama", "Basit Kesir", "Paydaları Eşit"},
         0,
         "Çarpma",
         {"Çarpma", "", ""}},
        {fractionOperationLists(),
         {"Toplama", "Basit Kesir", "Paydaları Eşit"},
         1,
         "Tam Sayılı Kesir",
         {"Toplama", "Tam Sayılı Kesir", ""}},
        {fractionOperationLists(),
         {"Toplama", "Basit Kesir", ""},
         2,
         "Paydaları Farklı",
         {"Toplama", "Basit Kesir", "Paydaları Farklı"}},
        // The column list follows nothing: the kind's choice leaves it.
        {fractionExerciseLists(),
         {"Sadeleştirme", "Basit Kesir", "Tek Sütun"},
         0,
         "Kesir Okuma",
         {"Kesir Okuma", "", "Tek Sütun"}},
        {numberExerciseLists(),
         {"Karşılaştırma", "5", "", ""},
         3,
         "7",
         {"Karşılaştırma", "5", "", "7"}},
    };
    for (const auto& c : cases) {
        // The whole row is compared, so a choice that is lost in a list that should have been left
        // alone fails too.
        EXPECT_EQ(withChoice(c.lists, c.before, c.chosen, c.item), c.after) << c.item;
    }
}

// Saved choices are made again as far as each list offers them; from the first it does not
// offer, the lists stay as the earlier choices leave them.
TEST(RememberedLists, SavedChoicesAreRestoredUpToTheFirstThatIsNotOffered) {
    // Saved choices are tried from the first list to the last, each against what its list offers
    // after the choices before it. With "Yarım Kesir" saved as the kind, "Toplama" is kept, but
    // "Paydaları Eşit" goes although it would suit that operation.
    const struct {
        const char* what;
        const WindowLists& lists;
        // May be shorter or longer than the window's lists and may name items that are no longer
        // offered.
        ListChoices saved;
        // Has one entry for each list of the window: a longer saved row is cut, a shorter one
        // filled up with empty choices.
        ListChoices restored;
    } cases[] = {
        {"nothing saved", fractionOperationLists(), {"", "", ""}, {"", "", ""}},
        {"all offered",
         fractionOperationLists(),
         {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı"},
         {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı"}},
        {"a kind the list no longer has",
         fractionOperationLists(),
         {"Toplama", "Yarım Kesir", "Paydaları Eşit"},
         {"Toplama", "", ""}},
        {"an operation the list no longer has",
         fractionOperationLists(),
         {"Üs Alma", "Basit Kesir", "Paydaları Eşit"},
         {"", "", ""}},
        {"a denominator rule for an operation without one",
         fractionOperationLists(),
         {"Çarpma", "Basit Kesir", "Paydaları Eşit"},
         {"Çarpma", "Basit Kesir", ""}},
        {"a later list chosen while an earlier one was not",
         fractionOperationLists(),
         {"", "Basit Kesir", ""},
         {"", "", ""}},
        {"a fraction kind for a conversion",
         fractionExerciseLists(),
         {"Bileşik Kesre Çevirme", "Basit Kesir", "Tek Sütun"},
         {"Bileşik Kesre Çevirme", "", ""}},
        {"the columns kept",
         fractionExerciseLists(),
         {"Sadeleştirme", "Basit Kesir", "Tek Sütun"},
         {"Sadeleştirme", "Basit Kesir", "Tek Sütun"}},
        {"copies out of range",
         numberExerciseLists(),
         {"Karşılaştırma", "4", "Tek Sütun", "21"},
         {"Karşılaştırma", "4", "Tek Sütun", ""}},
        {"a digit count out of range",
         numberExerciseLists(),
         {"Sayı Okuma", "0", "Tek Sütun", "3"},
         {"Sayı Okuma", "", "", ""}},
        {"a saved list longer than the window's",
         numberExerciseLists(),
         {"Sayı Okuma", "3", "", "2", "x"},
         {"Sayı Okuma", "3", "", "2"}},
        {"a saved list shorter than the window's",
         numberExerciseLists(),
         {"Sayı Okuma"},
         {"Sayı Okuma", "", "", ""}},
    };
    // An empty saved choice does not end the restoring: "Sayı Okuma", "3", "", "2" comes back
    // whole. A choice that is not offered does, even for a list that follows nothing: after
    // "Bileşik Kesre Çevirme" the refused "Basit Kesir" also costs the saved "Tek Sütun".
    for (const auto& c : cases) {
        EXPECT_EQ(restorableChoices(c.lists, c.saved), c.restored) << c.what;
    }
}
