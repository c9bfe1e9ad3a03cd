// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCodes206.h"

#include "common/SheetCodeText.h"
#include "common/Text.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// ---- The lists of release 2.06, frozen ----

// Each kind of the column windows' operations ("Toplama", "Çıkarma", "Çarpma", "Bölme"), in
// list order: the ranges of its answers on the full page and on the half page.
struct ColumnKind206 {
    // One range per question, in the order asked. {{3, 9}, {0, 1}} means two answer fields of 7
    // and 2 values, so radices 8 and 3 with their guards; an empty list adds no field at all.
    std::vector<AnswerRange> full;
    std::vector<AnswerRange> half;
};
// Indexed by the first choice, then the second. The inner sizes (4, 4, 6, 2) are themselves the
// value counts of the second choice, so adding, dropping or moving a row changes how each later
// field of a code is read.
const std::vector<std::vector<ColumnKind206>>& columnKinds206() {
    static const std::vector<std::vector<ColumnKind206>> kinds = {
        {{.full = {{3, 9}, {0, 1}}, .half = {{3, 9}, {0, 1}}},
         {.full = {{2, 4}}, .half = {{2, 9}}},
         {.full = {}, .half = {}},
         {.full = {{2, 6}}, .half = {{2, 9}}}},
        {{.full = {{2, 9}, {0, 1}}, .half = {{2, 9}, {0, 1}}},
         {.full = {}, .half = {}},
         {.full = {{2, 4}}, .half = {{2, 9}}},
         {.full = {{2, 4}}, .half = {{2, 9}}}},
        {{.full = {{2, 9}}, .half = {{2, 9}}},
         {.full = {{2, 9}}, .half = {{2, 9}}},
         {.full = {{2, 4}}, .half = {{2, 9}}},
         {.full = {{2, 4}, {2, 9}}, .half = {{2, 9}, {2, 9}}},
         {.full = {{2, 5}, {2, 4}, {2, 9}}, .half = {{2, 5}, {2, 4}, {2, 9}}},
         {.full = {{2, 5}, {2, 4}}, .half = {{2, 9}, {2, 9}}}},
        {{.full = {{2, 9}, {2, 9}, {0, 1}}, .half = {{2, 9}, {2, 9}, {0, 1}}},
         {.full = {{2, 6}, {1, 4}, {0, 1}}, .half = {{2, 9}, {1, 9}, {0, 1}}}},
    };
    return kinds;
}

// Each side-by-side kind in menu order (its code for the reader): the items of its two lists,
// 0 for a hidden list, and whether it shows the check box.
struct SideBySideKind206 {
    // Not what a sheet code stores: the stored choice is the row's position, so 16 stands for the
    // row of 308.
    int code;
    int list1;
    int list2;
    // Sets the upper end of the second answer's range: 1 with the box, 0 without.
    bool box;
};
// The rows are out of numeric order in places (308 before 306, 602 before 601) and must stay so,
// because the position is the stored value.
constexpr std::array<SideBySideKind206, 28> sideBySideKinds206 = {{
    {101, 9, 0, true},  {102, 9, 9, false}, {103, 0, 0, false},  {104, 9, 9, false},
    {105, 7, 8, false}, {106, 9, 9, false}, {201, 8, 0, true},   {202, 0, 0, false},
    {203, 8, 0, false}, {204, 8, 0, false}, {205, 9, 9, false},  {301, 8, 0, false},
    {302, 8, 0, false}, {303, 5, 2, false}, {304, 9, 9, false},  {305, 9, 9, false},
    {308, 9, 0, false}, {306, 9, 9, false}, {307, 9, 9, false},  {401, 8, 8, true},
    {402, 8, 9, true},  {403, 9, 9, false}, {404, 9, 9, false},  {602, 2, 0, false},
    {601, 3, 2, false}, {603, 0, 0, false}, {501, 13, 0, false}, {502, 6, 6, false},
}};
// Both ends count, so the field has 5001 values and radix 5002.
constexpr int sideBySideCountLimit206 = 5000;

// The fraction kinds that each of the fraction exercise window's eight exercise kinds offers:
// none for the two conversions.
constexpr std::array<int, 8> fractionKinds206 = {4, 4, 4, 4, 0, 0, 4, 4};

// A list of `items` items, with "none" first where `none`.
int values(int items, bool none) {
    // A list of 6 items with "none" has 7 values, 0 to 6. An absent list has 0 items and "none",
    // which still leaves one value, so its field keeps its place in the code.
    return items + (none ? 1 : 0);
}

// The two column windows differ in their answer ranges alone; the choices and their counts are the
// same. `full` is captured by value, since the returned functions outlive this call.
SheetCodeFields columnFields206(bool full) {
    return {
        .choiceCount = 2,
        .choiceRange =
            [](const std::vector<int>& earlier) {
                // The length of `earlier` tells which list is being asked about: empty for the
                // operation, one entry for the kind within it.
                return earlier.empty()
                           ? 4
                           : static_cast<int>(
                                 columnKinds206().at(static_cast<std::size_t>(earlier[0])).size());
            },
        .choiceHasNone = nullptr,
        .answerRanges =
            [full](const std::vector<int>& choices) {
                // Both lookups use at(), so a choice outside the table throws std::out_of_range; a
                // negative one becomes a huge index and throws too.
                const ColumnKind206& kind = columnKinds206()
                                                .at(static_cast<std::size_t>(choices.at(0)))
                                                .at(static_cast<std::size_t>(choices.at(1)));
                return full ? kind.full : kind.half;
            },
        .refuse = nullptr};
}

const SideBySideKind206& sideBySideKind206(int index) {
    return sideBySideKinds206.at(static_cast<std::size_t>(index));
}

// The choices are the kind and its two lists, in that order. Both list fields exist for each kind,
// even where the window hides a list, so the number of fields never varies.
SheetCodeFields sideBySideFields206() {
    return {.choiceCount = 3,
            .choiceRange =
                [](const std::vector<int>& earlier) {
                    if (earlier.empty()) {
                        return static_cast<int>(sideBySideKinds206.size());
                    }
                    const SideBySideKind206& kind = sideBySideKind206(earlier[0]);
                    // One earlier choice means the first list is being asked about, two mean the
                    // second.
                    const int items = earlier.size() == 1 ? kind.list1 : kind.list2;
                    // A count of 0 would leave the field no legal value. Kind 103 hides both
                    // lists, so each is written as 0 with radix 2.
                    return items > 0 ? items : 1;
                },
            // A hidden list's one value is "none"; a shown list always held an item.
            .choiceHasNone =
                [](const std::vector<int>& earlier) {
                    if (earlier.empty()) {
                        return false;
                    }
                    const SideBySideKind206& kind = sideBySideKind206(earlier[0]);
                    return (earlier.size() == 1 ? kind.list1 : kind.list2) == 0;
                },
            .answerRanges =
                [](const std::vector<int>& choices) {
                    // The box answer is a field even for kinds without the box: its range is then
                    // 0 to 0, so the reader accepts nothing but 0 and the answer count stays at
                    // two.
                    return std::vector<AnswerRange>{
                        {.lowest = 0, .highest = sideBySideCountLimit206},
                        {.lowest = 0, .highest = sideBySideKind206(choices.at(0)).box ? 1 : 0}};
                },
            .refuse = nullptr};
}

// Lists whose item counts and "none" depend on the choices before them, as `items` tells.
SheetCodeFields listFields206(std::size_t lists, int (*items)(const std::vector<int>&),
                              bool (*none)(const std::vector<int>&)) {
    // The same `none` function feeds both the value count and choiceHasNone, so the two cannot
    // disagree. `items` gives the count without "none".
    return {.choiceCount = lists,
            .choiceRange =
                [items, none](const std::vector<int>& earlier) {
                    return values(items(earlier), none(earlier));
                },
            .choiceHasNone = none,
            .answerRanges = [](const std::vector<int>&) { return std::vector<AnswerRange>{}; },
            .refuse = nullptr};
}

// The fraction operation window: four operations, two fraction kinds, and three denominator
// rules for "Toplama" and "Çıkarma" only (none for the others).
SheetCodeFields fractionOperationFields206() {
    return listFields206(
        3,
        [](const std::vector<int>& earlier) {
            // The array is built on each call, even before a first choice exists, so empty() has
            // to be tested ahead of earlier[0]. After {0, 1} the third list has 3 items; after {2,
            // 1} it has 0, and "none" makes that one value.
            const std::array<int, 3> items = {4, 2, earlier.empty() || earlier[0] < 2 ? 3 : 0};
            return items.at(earlier.size());
        },
        [](const std::vector<int>& earlier) { return earlier.size() == 2 && earlier[0] >= 2; });
}

// The fraction exercise window: eight exercise kinds, their fraction kinds, two column counts.
SheetCodeFields fractionExerciseFields206() {
    return listFields206(
        3,
        [](const std::vector<int>& earlier) {
            // Only the second list depends on the choice before it: exercise kind 4 gives 0 items,
            // kind 6 gives 4.
            if (earlier.size() == 1) {
                return fractionKinds206.at(static_cast<std::size_t>(earlier[0]));
            }
            return earlier.empty() ? 8 : 2;
        },
        [](const std::vector<int>& earlier) {
            // True exactly where the item count is 0, which turns an otherwise empty field into
            // one with a single value.
            return earlier.size() == 1 &&
                   fractionKinds206.at(static_cast<std::size_t>(earlier[0])) == 0;
        });
}

// The number window: six kinds after "none chosen", nine digit counts, two column counts and
// twenty copies.
SheetCodeFields numberFields206() {
    return listFields206(
        4,
        [](const std::vector<int>& earlier) {
            // With "none" on the first list only, the four fields have 7, 9, 2 and 20 values.
            const std::array<int, 4> items = {6, 9, 2, 20};
            return items.at(earlier.size());
        },
        [](const std::vector<int>& earlier) { return earlier.empty(); });
}

// ---- The packing of release 2.06 ----

constexpr std::uint64_t wordValues = std::uint64_t{1} << 32;

// A field of `values` values, with the one past them as a guard.
RadixField guarded(std::uint64_t value, std::uint64_t values) {
    // Refusing `values` itself keeps the guard out of written codes. This is std::invalid_argument
    // because the content is at fault, whereas a bad code being read gives SheetCodeError.
    if (value >= values) {
        throw std::invalid_argument("a sheet code field outside its range");
    }
    // Choice 2 of 4 becomes value 2 with radix 5; 4 is the guard.
    return {.value = value, .radix = values + 1};
}

// `index` counts from 0 and the message from 1. `what` must bring its own leading full stop, as in
// "1. seçim".
std::string nthField(std::size_t index, const char* what) {
    std::string message = "Kâğıt kodundaki ";
    message += decimal(static_cast<long long>(index + 1));
    message += what;
    return message;
}

// The next field of `values` values; its guard value is refused with `message`.
std::uint64_t takeField(MixedRadixNumber& number, std::uint64_t values,
                        const std::string& message) {
    // Under radix values + 1 the largest possible value is `values`, so one equality test covers
    // the whole out-of-range case.
    const std::uint64_t value = number.take(values + 1);
    if (value == values) {
        throw SheetCodeError(message);
    }
    return value;
}

} // namespace

// The entries are found by the window's number, so their order has to follow SheetWindow. They are
// built on the first call and live until the program ends, which makes the returned reference safe
// to keep.
const SheetCodeFields& sheetCodeFields206(SheetWindow window) {
    static const std::array<SheetCodeFields, sheetWindowCount> fields = {
        columnFields206(true),        columnFields206(false),      sideBySideFields206(),
        fractionOperationFields206(), fractionExerciseFields206(), numberFields206()};
    return fields.at(static_cast<std::size_t>(window));
}

// The push order here has to mirror the take order in unpack206.
std::vector<RadixField> radixFields206(const SheetCodeContent& content) {
    const SheetCodeFields& fields = sheetCodeFields206(content.window);
    std::vector<RadixField> radix = {
        guarded(static_cast<std::uint64_t>(content.window), sheetWindowCount)};
    if (content.choices.size() != fields.choiceCount) {
        throw std::invalid_argument("a sheet code's content has one choice per list");
    }
    // Grown one choice at a time, because choiceRange reads from its length which list is meant;
    // the complete choices would ask about a list past the last.
    std::vector<int> earlier;
    for (const int choice : content.choices) {
        // Tested before the cast to unsigned, which would turn -1 into a huge number.
        if (choice < 0) {
            throw std::invalid_argument("a negative choice");
        }
        radix.push_back(guarded(static_cast<std::uint64_t>(choice),
                                static_cast<std::uint64_t>(fields.choiceRange(earlier))));
        // Added only after guarded() has accepted it, so the table lookups for later fields and
        // for the answer ranges get valid indices.
        earlier.push_back(choice);
    }
    const std::vector<AnswerRange> ranges = fields.answerRanges(content.choices);
    if (content.answers.size() != ranges.size()) {
        throw std::invalid_argument("a sheet code's content has one answer per question");
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // Answers are stored as their distance from the lowest value: 5 in the range 3 to 9
        // becomes 2 with radix 8. The subtraction is done in long long so that it cannot overflow
        // int.
        const long long offset = static_cast<long long>(content.answers[i]) - ranges[i].lowest;
        if (offset < 0) {
            throw std::invalid_argument("an answer below its range");
        }
        radix.push_back(
            guarded(static_cast<std::uint64_t>(offset),
                    static_cast<std::uint64_t>(ranges[i].highest - ranges[i].lowest + 1)));
    }
    // A state of 2^32 + 5 is written as low word 5, then high word 1.
    radix.push_back(guarded(content.randomState % wordValues, wordValues));
    radix.push_back(guarded(content.randomState / wordValues, wordValues));
    return radix;
}

// Fields can only be read in sequence: each radix depends on the values already read, so one wrong
// count would garble everything after it.
SheetCodeContent unpack206(const std::vector<int>& digits) {
    MixedRadixNumber number(digits);
    SheetCodeContent content;
    content.window = static_cast<SheetWindow>(takeField(
        number, sheetWindowCount, "Kâğıt kodundaki pencere geçersiz: böyle bir pencere yok."));
    const SheetCodeFields& fields = sheetCodeFields206(content.window);
    for (std::size_t list = 0; list < fields.choiceCount; ++list) {
        // The choices read so far serve as `earlier`, so each must be appended before the next
        // range is asked for.
        const auto values = static_cast<std::uint64_t>(fields.choiceRange(content.choices));
        content.choices.push_back(static_cast<int>(takeField(
            number, values, nthField(list, ". seçim geçersiz: listede öyle bir öğe yok."))));
    }
    const std::vector<AnswerRange> ranges = fields.answerRanges(content.choices);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto values = static_cast<std::uint64_t>(ranges[i].highest - ranges[i].lowest + 1);
        content.answers.push_back(
            ranges[i].lowest +
            static_cast<int>(
                takeField(number, values, nthField(i, ". yanıt geçersiz: aralığın dışında."))));
    }
    const char* badState = "Kâğıt kodundaki rastgele sayı durumu geçersiz.";
    // The words are taken in separate statements because C++ leaves the order of two calls within
    // one sum open, and the low word has to come first.
    const std::uint64_t low = takeField(number, wordValues, badState);
    const std::uint64_t high = takeField(number, wordValues, badState);
    content.randomState = high * wordValues + low;
    // A remainder means that the digits spell a number larger than these fields can make.
    if (!number.isZero()) {
        throw SheetCodeError("Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
    }
    return content;
}
