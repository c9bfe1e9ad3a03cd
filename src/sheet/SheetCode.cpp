// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCode.h"

#include "common/SheetCodeText.h"
#include "common/Text.h"
#include "registry/WindowRegistry.h"

#include <stdexcept>

namespace {

constexpr std::uint64_t wordValues = std::uint64_t{1} << 32;

// A field of `values` values, with the one past them as a guard.
RadixField guarded(std::uint64_t value, std::uint64_t values) {
    if (value >= values) {
        throw std::invalid_argument("a sheet code field outside its range");
    }
    return {.value = value, .radix = values + 1};
}

void addChoices(const SheetCodeContent& content, const SheetCodeFields& fields,
                std::vector<RadixField>& radix) {
    if (content.choices.size() != fields.choiceCount) {
        throw std::invalid_argument("a sheet code's content has one choice per list");
    }
    std::vector<int> earlier;
    for (const int choice : content.choices) {
        const int range = fields.choiceRange(earlier);
        if (choice < 0) {
            throw std::invalid_argument("a negative choice");
        }
        radix.push_back(
            guarded(static_cast<std::uint64_t>(choice), static_cast<std::uint64_t>(range)));
        earlier.push_back(choice);
    }
}

void addAnswers(const SheetCodeContent& content, const SheetCodeFields& fields,
                std::vector<RadixField>& radix) {
    const std::vector<AnswerRange> ranges = fields.answerRanges(content.choices);
    if (content.answers.size() != ranges.size()) {
        throw std::invalid_argument("a sheet code's content has one answer per question");
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const long long offset = static_cast<long long>(content.answers[i]) - ranges[i].lowest;
        const long long values = static_cast<long long>(ranges[i].highest) - ranges[i].lowest + 1;
        if (offset < 0) {
            throw std::invalid_argument("an answer below its range");
        }
        radix.push_back(
            guarded(static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(values)));
    }
}

std::string nthField(std::size_t index, const char* what) {
    std::string message = "Kâğıt kodundaki ";
    message += decimal(static_cast<long long>(index + 1));
    message += what;
    return message;
}

// The next field of `values` values; its guard value is refused with `message`.
std::uint64_t takeField(MixedRadixNumber& number, std::uint64_t values,
                        const std::string& message) {
    const std::uint64_t value = number.take(values + 1);
    if (value == values) {
        throw SheetCodeError(message);
    }
    return value;
}

SheetCodeContent unpack(MixedRadixNumber& number) {
    SheetCodeContent content;
    content.window = static_cast<SheetWindow>(takeField(
        number, sheetWindowCount, "Kâğıt kodundaki pencere geçersiz: böyle bir pencere yok."));
    const SheetCodeFields& fields = sheetCodeFields(content.window);
    for (std::size_t list = 0; list < fields.choiceCount; ++list) {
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
    const std::uint64_t low = takeField(number, wordValues, badState);
    const std::uint64_t high = takeField(number, wordValues, badState);
    content.randomState = high * wordValues + low;
    if (!number.isZero()) {
        throw SheetCodeError("Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
    }
    if (fields.refuse) {
        fields.refuse(content);
    }
    return content;
}

} // namespace

const SheetCodeFields& sheetCodeFields(SheetWindow window) {
    return windowEntry(window).codeFields();
}

std::string_view sheetWindowName(SheetWindow window) {
    return windowEntry(window).command;
}

std::vector<RadixField> sheetCodeRadixFields(const SheetCodeContent& content) {
    const SheetCodeFields& fields = sheetCodeFields(content.window);
    std::vector<RadixField> radix = {
        guarded(static_cast<std::uint64_t>(content.window), sheetWindowCount)};
    addChoices(content, fields, radix);
    addAnswers(content, fields, radix);
    radix.push_back(guarded(content.randomState % wordValues, wordValues));
    radix.push_back(guarded(content.randomState / wordValues, wordValues));
    return radix;
}

std::string encodeSheetCode(const SheetCodeContent& content) {
    if (const SheetCodeFields& fields = sheetCodeFields(content.window); fields.refuse) {
        fields.refuse(content);
    }
    const MixedRadixNumber number = MixedRadixNumber::fromFields(sheetCodeRadixFields(content),
                                                                 sheet_code_text::dataSymbolCount);
    return sheet_code_text::codeText(number.digits());
}

SheetCodeContent decodeSheetCode(std::string_view typed) {
    MixedRadixNumber number(sheet_code_text::typedDigits(typed));
    return unpack(number);
}
