// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCodeVersions.h"

#include "common/SheetCodeFrame.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"
#include "sheet/SheetCodeLayout.h"
#include "sheet/SheetCodes206.h"

#include <stdexcept>

namespace {

// The random state is split into two words of this many values, and a pupil's tag has at most this
// many.
constexpr std::uint64_t wordValues = std::uint64_t{1} << 32;

// An empty choiceHasNone means that no list is left unchosen; it is tested first because calling
// an empty std::function throws.
bool noneFirst(const SheetCodeFields& fields, const std::vector<int>& earlier) {
    return fields.choiceHasNone && fields.choiceHasNone(earlier);
}

// A choice as the item it names: its index in the list, -1 for "none chosen".
int itemOfChoice(const SheetCodeFields& fields, const std::vector<int>& earlier, int choice) {
    // The item's number does not depend on whether the list allows "none": the first item is 0
    // either way, from choice 1 or from choice 0. Codes hold this number, so they do not shift
    // with that setting.
    return noneFirst(fields, earlier) ? choice - 1 : choice;
}

std::string nthChoice(std::size_t list, const char* what) {
    std::string message = "Kâğıt kodundaki ";
    message += decimal(static_cast<long long>(list + 1));
    message += ". seçim geçersiz: ";
    message += what;
    return message;
}

// The choice of an item in the tables' numbering. An item past the list's end is one that a
// newer release added.
int choiceOfItem(const SheetCodeFields& fields, const std::vector<int>& earlier, int item) {
    // The inverse of itemOfChoice, with checks. For a list of five items that allows "none" the
    // range is 6: item 4 becomes choice 5, and item 5 becomes 6 and is refused as a newer
    // release's.
    const bool none = noneFirst(fields, earlier);
    if (item < 0 && !none) {
        throw SheetCodeError(nthChoice(earlier.size(), "bu liste boş bırakılamaz."));
    }
    const int choice = none ? item + 1 : item;
    if (choice >= fields.choiceRange(earlier)) {
        throw SheetCodeError(std::string(sheet_code_frame::newerReleaseMessage));
    }
    return choice;
}

// Needed only for codes of release 2.06: takeContent builds each answer from its range, so it
// cannot leave it.
void checkAnswers(const SheetCodeContent& content, const std::vector<AnswerRange>& ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (content.answers[i] < ranges[i].lowest || content.answers[i] > ranges[i].highest) {
            std::string message = "Kâğıt kodundaki ";
            message += decimal(static_cast<long long>(i + 1));
            message += ". yanıt geçersiz: aralığın dışında.";
            throw SheetCodeError(message);
        }
    }
}

void refuseUnprepared(const SheetCodeFields& fields, const SheetCodeContent& content) {
    if (fields.refuse) {
        fields.refuse(content);
    }
}

// A code of release 2.06: its choices named items of 2.06's lists, which lists keep at the
// same places, so each becomes the choice of the same item in the tables' numbering.
SheetCodeContent decode206(const std::vector<int>& digits, const SheetCodeTables& tables) {
    SheetCodeContent content = unpack206(digits);
    const SheetCodeFields& then = sheetCodeFields206(content.window);
    const SheetCodeFields& now = tables(content.window);
    // Two histories of the earlier choices are kept, because each table must be asked in its own
    // numbering. If a list has since come to allow "none", its old choice 2 is item 2 and becomes
    // choice 3.
    std::vector<int> earlierThen;
    std::vector<int> choices;
    for (const int choice : content.choices) {
        const int item = itemOfChoice(then, earlierThen, choice);
        earlierThen.push_back(choice);
        choices.push_back(choiceOfItem(now, choices, item));
    }
    content.choices = choices;
    // The answer ranges depend on all the choices, so they are asked for only after every choice
    // has been converted.
    checkAnswers(content, now.answerRanges(content.choices));
    refuseUnprepared(now, content);
    return content;
}

// The content's fields, taken from the low end of the number; what is left above them is a
// pupil's code's tag.
SheetCodeContent takeContent(MixedRadixNumber& number, const SheetCodeTables& tables) {
    // Must take the fields in the order in which currentRadixFields lists them. Each step depends
    // on the last: the window gives the lists, and the choices give the answers' ranges.
    SheetCodeContent content;
    const std::uint64_t window = number.take(windowCapacity);
    // Checked before the cast, so that no table is looked up for a window this release does not
    // know.
    if (window >= static_cast<std::uint64_t>(sheetWindowCount)) {
        throw SheetCodeError(std::string(sheet_code_frame::newerReleaseMessage));
    }
    content.window = static_cast<SheetWindow>(window);
    const SheetCodeFields& fields = tables(content.window);
    for (const int capacity : listCapacities(content.window)) {
        // A capacity of 16 is stored under radix 17: value 0 gives -1, "none chosen", and value 16
        // gives item 15.
        const auto item =
            static_cast<int>(number.take(static_cast<std::uint64_t>(capacity) + 1)) - 1;
        content.choices.push_back(choiceOfItem(fields, content.choices, item));
    }
    for (const AnswerRange& range : fields.answerRanges(content.choices)) {
        // Both ends count: a range of 5 to 20 has 16 values, and a taken 2 is the answer 7.
        const auto values = static_cast<std::uint64_t>(range.highest - range.lowest + 1);
        content.answers.push_back(range.lowest + static_cast<int>(number.take(values)));
    }
    const std::uint64_t low = number.take(wordValues);
    const std::uint64_t high = number.take(wordValues);
    content.randomState = high * wordValues + low;
    return content;
}

const char* const noSheetMessage = "Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.";

// Depends on the radices alone, not on the values, so encoder and decoder find the same room for
// the same content.
std::uint64_t roomAbove(const std::vector<RadixField>& fields) {
    // The largest payload, with each field divided out in turn, leaves the largest value that
    // can still stand above them.
    MixedRadixNumber largest(std::vector<int>(sheet_code_frame::payloadSymbolCount, 30));
    for (const RadixField& field : fields) {
        largest.take(field.radix);
    }
    // What is left is used as a count, so tags run from 0 to one below it and the full number
    // still fits. In small numbers: with a largest payload of 99 and fields of 30 values, 3 is
    // left, and tag 2 gives at most 2 * 30 + 29 = 89. If more remains after this take, the room is
    // capped at 2^32.
    const std::uint64_t rest = largest.take(wordValues);
    return largest.isZero() ? rest : wordValues;
}

std::vector<int> contentDigits(const std::vector<RadixField>& fields) {
    return MixedRadixNumber::fromFields(fields, sheet_code_frame::payloadSymbolCount).digits();
}

// The tag covers every field, random state included, since the hashed message is the packed number
// with one byte per base-31 digit. A change to the field order or to the digits would change the
// tags and close the keys of printed pupils' codes.
std::uint64_t tagOf(const std::vector<RadixField>& fields, const SipHashKey& key) {
    const std::vector<int> digits = contentDigits(fields);
    const std::string message(digits.begin(), digits.end());
    return sipHash24(key, message) % roomAbove(fields);
}

SheetCodeContent decodeFramed(const sheet_code_frame::TypedFrame& frame,
                              const SheetCodeTables& tables) {
    if (frame.version == 0) {
        return decode206(frame.payload, tables);
    }
    MixedRadixNumber number(frame.payload);
    SheetCodeContent content = takeContent(number, tables);
    if (frame.version == sheet_code_frame::pupilVersion) {
        // The tag's room follows from the content's own radices, so the content must be taken
        // first.
        content.pupilTag = number.take(roomAbove(currentRadixFields(content, tables)));
    }
    // A value left above the last field means that no content was packed into this number, so it
    // is refused instead of being ignored.
    if (!number.isZero()) {
        throw SheetCodeError(noSheetMessage);
    }
    // The window's own refusal comes last, when every field is known to be in its range.
    refuseUnprepared(tables(content.window), content);
    return content;
}

} // namespace

std::vector<RadixField> currentRadixFields(const SheetCodeContent& content,
                                           const SheetCodeTables& tables) {
    const SheetCodeFields& fields = tables(content.window);
    const std::vector<int>& capacities = listCapacities(content.window);
    // The tables and the layout are kept apart; a list added to only one of them is stopped here
    // before either is indexed by the other's count.
    if (content.choices.size() != fields.choiceCount || capacities.size() != fields.choiceCount) {
        throw std::invalid_argument("a sheet code's content has one choice per list");
    }
    std::vector<RadixField> radix = {{.value = static_cast<std::uint64_t>(content.window),
                                      .radix = static_cast<std::uint64_t>(windowCapacity)}};
    std::vector<int> earlier;
    for (std::size_t list = 0; list < fields.choiceCount; ++list) {
        const int choice = content.choices[list];
        if (choice < 0 || choice >= fields.choiceRange(earlier)) {
            throw std::invalid_argument("a choice outside its list");
        }
        const int item = itemOfChoice(fields, earlier, choice);
        // A list may outgrow its place in the code. With a capacity of 32, item 31 is the last
        // that fits, stored as 32 under radix 33.
        if (item >= capacities[list]) {
            throw SheetCodeError("Bu seçim kâğıt koduna yazılamaz: liste kodun tuttuğundan uzun.");
        }
        radix.push_back({.value = static_cast<std::uint64_t>(item + 1),
                         .radix = static_cast<std::uint64_t>(capacities[list]) + 1});
        earlier.push_back(choice);
    }
    const std::vector<AnswerRange> ranges = fields.answerRanges(content.choices);
    if (content.answers.size() != ranges.size()) {
        throw std::invalid_argument("a sheet code's content has one answer per question");
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (content.answers[i] < ranges[i].lowest || content.answers[i] > ranges[i].highest) {
            throw std::invalid_argument("an answer outside its range");
        }
        // Stored as the distance from the lowest answer, so negative ranges also give values from
        // 0 up.
        radix.push_back(
            {.value = static_cast<std::uint64_t>(content.answers[i] - ranges[i].lowest),
             .radix = static_cast<std::uint64_t>(ranges[i].highest - ranges[i].lowest + 1)});
    }
    // Low word first, as takeContent reads it. One field for the whole state would need a radix of
    // 2^64, which std::uint64_t cannot hold.
    radix.push_back({.value = content.randomState % wordValues, .radix = wordValues});
    radix.push_back({.value = content.randomState / wordValues, .radix = wordValues});
    return radix;
}

std::string encodeSheetCodeWith(const SheetCodeContent& content, const SheetCodeTables& tables) {
    // Runs before currentRadixFields checks the ranges, so a window's refusal can be handed
    // content here that has not been checked yet.
    refuseUnprepared(tables(content.window), content);
    const MixedRadixNumber number = MixedRadixNumber::fromFields(
        currentRadixFields(content, tables), sheet_code_frame::payloadSymbolCount);
    return sheet_code_frame::framedCode(number.digits());
}

std::string encodePupilCodeWith(const SheetCodeContent& content, const SheetCodeTables& tables,
                                const SipHashKey& teacherKey) {
    refuseUnprepared(tables(content.window), content);
    std::vector<RadixField> fields = currentRadixFields(content, tables);
    const std::uint64_t room = roomAbove(fields);
    // A tag already in the content wins and the teacher's key is then not used, so reprinting a
    // pupil's code under another key does not make it open there.
    const std::uint64_t tag = content.pupilTag ? *content.pupilTag : tagOf(fields, teacherKey);
    // tagOf stays below the room by its modulo, so only a tag carried in by the content can fail
    // here.
    if (tag >= room) {
        throw std::invalid_argument("a pupil's code's tag outside its room");
    }
    // Added last, so the tag stands above all other fields and takeContent reads the content the
    // same way with or without it.
    fields.push_back({.value = tag, .radix = room});
    const MixedRadixNumber number =
        MixedRadixNumber::fromFields(fields, sheet_code_frame::payloadSymbolCount);
    return sheet_code_frame::framedCode(number.digits(), sheet_code_frame::pupilVersion);
}

std::uint64_t pupilTagRoom(const SheetCodeContent& content, const SheetCodeTables& tables) {
    return roomAbove(currentRadixFields(content, tables));
}

SheetCodeContent decodeSheetCodeWith(std::string_view typed, const SheetCodeTables& tables) {
    return decodeFramed(sheet_code_frame::typedFrame(typed), tables);
}

bool opensKeyWith(const SheetCodeContent& content, const SheetCodeTables& tables,
                  const SipHashKey& teacherKey) {
    // The tag is made afresh from the content and compared. Content without a tag is answered
    // before any field is computed.
    return !content.pupilTag ||
           tagOf(currentRadixFields(content, tables), teacherKey) == *content.pupilTag;
}
