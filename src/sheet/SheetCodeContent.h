// SPDX-License-Identifier: GPL-3.0-or-later
// What a sheet code holds: the window, the index of each list's choice, the answers to the
// preparation's questions after their fallbacks, and the random state before the
// preparation. Each window tells the ranges of its fields next to its list rules; SheetCode
// packs and unpacks them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The printable windows, in the order their codes number them. Printed codes depend on this
// order: the list is append-only, new windows go at the end and none is ever taken out or
// moved, so that every printed code keeps opening its window.
enum class SheetWindow {
    FullPageColumn,    // tam-sayfa
    HalfPageColumn,    // yarim-sayfa
    SideBySide,        // yan-yana, its printable sheet
    FractionOperation, // kesirler
    FractionExercise,  // kesir-alistirmalari
    NumberExercise,    // sayi-alistirmalari
};
inline constexpr int sheetWindowCount = 6;

struct SheetCodeContent {
    SheetWindow window = SheetWindow::FullPageColumn;
    // One value per list, in the window's order: the item's index among those the list offers
    // after the earlier choices. Where the window prepares with a list left unchosen (or the
    // list is empty), 0 is "none chosen" and the items count from 1.
    std::vector<int> choices;
    // The answers as the preparation used them: numbers within their accepted ranges, 1 for
    // Yes and 0 for No (the side-by-side window: the count, then 1 for a ticked box).
    std::vector<int> answers;
    std::uint64_t randomState = 0;
    // Read from a pupil's code: its tag, made under the teacher's key of the sheet's
    // preparation, without which the code opens no key. Not a field of the sheet: every other
    // code, and content that a preparation gives, has none.
    std::optional<std::uint64_t> pupilTag = std::nullopt;

    friend bool operator==(const SheetCodeContent&, const SheetCodeContent&) = default;
};

// The values an answer can take.
struct AnswerRange {
    int lowest = 0;
    int highest = 0;
};

// The ranges of one window's fields, each read from the fields before it.
struct SheetCodeFields {
    std::size_t choiceCount = 0;
    // How many values the next choice can take, given the choices before it.
    std::function<int(const std::vector<int>& earlier)> choiceRange;
    // Whether value 0 of the next choice is "none chosen" (the items then count from 1);
    // nullptr when no list of the window is ever left unchosen.
    std::function<bool(const std::vector<int>& earlier)> choiceHasNone;
    // The ranges of the answers that the choices ask for, in the order asked.
    std::function<std::vector<AnswerRange>(const std::vector<int>& choices)> answerRanges;
    // Throws SheetCodeError for content in range that still prepares no sheet (answers that
    // the sheet refuses); nullptr when there is none.
    std::function<void(const SheetCodeContent& content)> refuse;
};
