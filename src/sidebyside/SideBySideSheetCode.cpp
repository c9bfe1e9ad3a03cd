// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideSheetCode.h"

#include "common/Errors.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"

#include <algorithm>

namespace {

const SideBySideKind& kindAt(const std::vector<SideBySideKind>& kinds, int index) {
    return kinds.at(static_cast<std::size_t>(index));
}

const SideBySideKind& kindAt(int index) {
    return kindAt(sideBySideKinds(), index);
}

const SideBySideInput& listOf(const SideBySideKind& kind, std::size_t list) {
    return list == 0 ? kind.list1 : kind.list2;
}

// Value 0 of a list is "none": the only value of a hidden list, and a shown list left without
// an item; a shown list's items count from 1.
int choiceRange(const std::vector<SideBySideKind>& kinds, const std::vector<int>& earlier) {
    // The number of earlier choices tells which one is asked for: none means the kind, one means
    // list 1, two means list 2. A shown list of 5 items gives 6 values, 0 to 5; a hidden list
    // gives 1, the value 0.
    if (earlier.empty()) {
        return static_cast<int>(kinds.size());
    }
    const SideBySideInput& list = listOf(kindAt(kinds, earlier[0]), earlier.size() - 1);
    return list.shown ? static_cast<int>(list.items.size()) + 1 : 1;
}

// The kind, asked for with no earlier choice, has no "none": its 0 is the first kind in the menu.
bool choiceHasNone(const std::vector<int>& earlier) {
    return !earlier.empty();
}

// The answers are the count, then the check box. A hidden box can only be 0.
std::vector<AnswerRange> answerRanges(const SideBySideKind& kind) {
    const bool boxShown = kind.check.shown;
    return {{.lowest = 0, .highest = sideBySideCodeCountLimit},
            {.lowest = 0, .highest = boxShown ? 1 : 0}};
}

// Field 1 is items[0]; field 0 or a hidden list gives the empty text that stands for no selection.
std::string listText(const SideBySideInput& list, int field) {
    return list.shown && field > 0 ? list.items.at(static_cast<std::size_t>(field - 1))
                                   : std::string();
}

// The reverse of listText: the third item gives 3, which listText reads back from items[2]. A
// hidden list gives 0 whatever text came with it.
int listField(const SideBySideInput& list, const std::string& text) {
    if (!list.shown || text.empty()) {
        return 0;
    }
    const auto found = std::find(list.items.begin(), list.items.end(), text);
    if (found == list.items.end()) {
        throw SheetCodeError("Bu seçim kâğıt koduna yazılamaz: listede böyle bir öğe yok.");
    }
    return static_cast<int>(found - list.items.begin()) + 1;
}

// The order here has to match the one in sideBySideSheetCode: choices are kind, list 1, list 2,
// and answers are count, box.
SideBySideInputs inputsOfCode(const SideBySideKind& kind, const SheetCodeContent& content) {
    return {.count = decimal(content.answers.at(0)),
            .list1 = listText(kind.list1, content.choices.at(1)),
            .list2 = listText(kind.list2, content.choices.at(2)),
            .checked = content.answers.at(1) == 1};
}

// Inputs in range that the kind refuses (a draw with nothing to draw from) never came from a
// printed sheet.
void refuseSideBySide(const SideBySideKind& kind, const SheetCodeContent& content) {
    // A list of numbers left without an item is no number: such a sheet never prepared.
    for (std::size_t list = 0; list < 2; ++list) {
        // This has to come before the inputs are read: the empty text would fail as a number with
        // a ConversionError, which the catch below does not take. The message counts the kind as
        // choice 1, so the first list is named as choice 2. Text kinds may leave a list empty.
        if (kind.reading == ListReading::Numbers && listOf(kind, list).shown &&
            content.choices.at(list + 1) == 0) {
            std::string text = "Kâğıt kodundaki ";
            text += decimal(static_cast<long long>(list + 2));
            text += ". seçim geçersiz: bu liste boş bırakılamaz.";
            throw SheetCodeError(text);
        }
    }
    try {
        // Called only for its refusal; the values are dropped.
        readSideBySideInputs(kind, inputsOfCode(kind, content));
    } catch (const PreparationRefused& refusal) {
        std::string text = "Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor: ";
        text += refusal.what();
        throw SheetCodeError(text);
    }
}

// The sheet code holds the kind's place in the menu table, counted from 0, and not its code.
// Moving or inserting kinds therefore changes what existing sheet codes mean.
int kindIndex(int kindCode) {
    const std::vector<SideBySideKind>& kinds = sideBySideKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const SideBySideKind& kind) {
        return kind.code == kindCode;
    });
    if (found == kinds.end()) {
        throw SheetCodeError("Bu seçim kâğıt koduna yazılamaz: böyle bir alıştırma türü yok.");
    }
    return static_cast<int>(found - kinds.begin());
}

} // namespace

// The functions keep a reference to kinds, so the vector has to outlive the returned fields.
SheetCodeFields sideBySideCodeFieldsFor(const std::vector<SideBySideKind>& kinds) {
    return {.choiceCount = 3,
            .choiceRange =
                [&kinds](const std::vector<int>& earlier) { return choiceRange(kinds, earlier); },
            .choiceHasNone = choiceHasNone,
            .answerRanges =
                [&kinds](const std::vector<int>& choices) {
                    return answerRanges(kindAt(kinds, choices.at(0)));
                },
            .refuse =
                [&kinds](const SheetCodeContent& content) {
                    refuseSideBySide(kindAt(kinds, content.choices.at(0)), content);
                }};
}

const SheetCodeFields& sideBySideCodeFields() {
    static const SheetCodeFields fields = sideBySideCodeFieldsFor(sideBySideKinds());
    return fields;
}

SheetCodeContent sideBySideSheetCode(int kindCode, const SideBySideInputs& inputs,
                                     std::uint64_t randomState) {
    const int index = kindIndex(kindCode);
    const SideBySideKind& kind = kindAt(index);
    // A negative count is stored as 0, since both draw no lines: -5 becomes 0. A text that is not
    // a number throws from StrToInt.
    const int count = std::max(StrToInt(inputs.count), 0);
    if (count > sideBySideCodeCountLimit) {
        std::string message = "Bu seçim kâğıt koduna yazılamaz: alıştırma sayısı en fazla ";
        message += decimal(sideBySideCodeCountLimit);
        message += " olabilir.";
        throw SheetCodeError(message);
    }
    SheetCodeContent content{.window = SheetWindow::SideBySide,
                             .choices = {index, listField(kind.list1, inputs.list1),
                                         listField(kind.list2, inputs.list2)},
                             .answers = {count, kind.check.shown && inputs.checked ? 1 : 0},
                             .randomState = randomState};
    // The new content passes the same check as one read from a sheet, so no code is given for
    // inputs that would be refused on the way back.
    refuseSideBySide(kind, content);
    return content;
}

SideBySideFromCode sideBySideFromCode(const SheetCodeContent& content) {
    // Looks the place up in sideBySideKinds(), so the content has to be made with that same table.
    // A place outside it throws std::out_of_range.
    const SideBySideKind& kind = kindAt(content.choices.at(0));
    return {.kindCode = kind.code, .inputs = inputsOfCode(kind, content)};
}
