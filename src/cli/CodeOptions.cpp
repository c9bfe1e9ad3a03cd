// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CodeOptions.h"

#include "cli/SheetCommand.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"
#include "sheet/SheetCode.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace cli {
namespace {

// The parts one after the other, as a message.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The option names that the code answers for: every window's own, and those of the run.
bool heldByTheCode(const std::string& name) {
    // The run's own table decides first: --seed is held by the code, --output is not. Other names
    // are looked up among the options of all windows, because the window is known only once the
    // code is decoded.
    if (const RunOption* option = findRunOption(name)) {
        return !option->withCode;
    }
    for (const WindowCommand& command : windowCommands()) {
        for (const WindowOption& option : command.options) {
            if (option.name == name) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

RunValues parseCodeOptions(const std::vector<Word>& words) {
    RunValues values;
    for (const Word& word : words) {
        if (word.operand) {
            throw UsageError(joined({"--kod ile pencere adı verilmez: pencere kâğıt kodundadır ('",
                                     shownText(word.name), "' verildi)"}));
        }
        // This check must come before the lookup below: findRunOption() also finds --seed,
        // --sheets and --cevap, and they would be applied instead of refused.
        if (heldByTheCode(word.name)) {
            throw UsageError(joined({"--kod ile ", word.name,
                                     " verilmez: seçimler, yanıtlar ve rastgele sayı durumu "
                                     "kâğıt kodundadır"}));
        }
        // A null here means a name that neither the run nor a window knows.
        const RunOption* option = findRunOption(word.name);
        if (option == nullptr) {
            throw UsageError(
                joined({"bilinmeyen seçenek '", shownText(word.spelled),
                        "'; --kod ile geçerli seçenekler: ", quotedList(runOptionNames(true))}));
        }
        applyRunOption(*option, word, values);
    }
    // A --kod marked as lacking its text has already thrown in applyRunOption(), so this catches
    // words without any --kod.
    if (!values.code) {
        throw UsageError("--kod bir değer ister");
    }
    return values;
}

SheetCodeContent decodeCodeOption(const std::string& typed) {
    try {
        return decodeSheetCode(typed);
    } catch (const SheetCodeError& error) {
        // The error becomes a UsageError with the option's name in front, so the caller can treat
        // a bad code like any other command-line mistake.
        std::string message = "--kod: ";
        message += error.what();
        throw UsageError(message);
    }
}

} // namespace cli
