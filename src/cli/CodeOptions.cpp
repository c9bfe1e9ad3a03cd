// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CodeOptions.h"

#include "cli/SheetCommand.h"
#include "common/SheetCodeText.h"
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

bool isCodeOption(const std::string& arg) {
    return arg == "--kod" || arg.rfind("--kod=", 0) == 0;
}

// The option names that the code answers for: every window's own, and those of the run.
bool heldByTheCode(const std::string& name) {
    if (name == "--cevap" || name == "--seed" || name == "--sheets") {
        return true;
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

const std::vector<std::string>& codeOptionNames() {
    static const std::vector<std::string> names = {"--kod",   "--format",  "--output", "--ogretmen",
                                                   "--tarih", "--anahtar", "--kodsuz"};
    return names;
}

void setValue(CodeOptions& options, const std::string& name, std::string value) {
    if (name == "--kod") {
        if (options.code) {
            throw UsageError("--kod bir kez verilir");
        }
        options.code = std::move(value);
    } else if (name == "--format") {
        options.formatText = std::move(value);
    } else if (name == "--output") {
        options.output = std::move(value);
    } else if (name == "--ogretmen") {
        options.teacher = std::move(value);
    } else {
        options.date = std::move(value);
    }
}

} // namespace

bool asksForCode(const std::vector<std::string>& args) {
    return args.size() >= 2 && args[1].rfind("--", 0) == 0 &&
           std::any_of(args.begin() + 1, args.end(), isCodeOption);
}

CodeOptions parseCodeOptions(const std::vector<std::string>& args) {
    CodeOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name.rfind("--", 0) != 0) {
            throw UsageError(joined({"--kod ile pencere adı verilmez: pencere kâğıt kodundadır ('",
                                     name, "' verildi)"}));
        }
        if (heldByTheCode(name)) {
            throw UsageError(joined({"--kod ile ", name,
                                     " verilmez: seçimler, yanıtlar ve rastgele sayı durumu "
                                     "kâğıt kodundadır"}));
        }
        const auto& names = codeOptionNames();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            throw UsageError(joined({"bilinmeyen seçenek '", name,
                                     "'; --kod ile geçerli seçenekler: ", quotedList(names)}));
        }
        if (name == "--anahtar" || name == "--kodsuz") {
            if (inlineValue) {
                throw UsageError(joined({name, " bir değer almaz"}));
            }
            if (name == "--anahtar") {
                options.answerKey = true;
            } else {
                options.omitCode = true;
            }
            continue;
        }
        if (inlineValue) {
            setValue(options, name, *inlineValue);
        } else if (i + 1 < args.size()) {
            setValue(options, name, args[++i]);
        } else {
            throw UsageError(joined({name, " bir değer ister"}));
        }
    }
    if (!options.code) {
        throw UsageError("--kod bir değer ister");
    }
    return options;
}

SheetCodeContent decodeCodeOption(const std::string& typed) {
    try {
        return decodeSheetCode(typed);
    } catch (const SheetCodeError& error) {
        std::string message = "--kod: ";
        message += error.what();
        throw UsageError(message);
    }
}

} // namespace cli
