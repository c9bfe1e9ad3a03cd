// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/SheetCommand.h"
#include "common/Text.h"

#include <algorithm>

namespace cli {
namespace {

// Splits the arguments into words and stores the run's options in RunValues, guided by one table
// of names, places and setters. readWords() reports no mistakes itself and only marks a missing
// value in the word; applyRunOption() later checks the word and calls the setter. Because of this
// split, asksForHelp() and namesCode() can look through the words before a mistake is reported.
std::uint32_t parseSeed(const std::string& text) {
    // The order of the tests keeps stoull from throwing: at most ten digits fit easily in 64 bits,
    // and the last test then refuses 4294967296 and above. The digit test also keeps out signs and
    // spaces, which stoull would accept.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(text) > 0xFFFFFFFFull) {
        throw UsageError("--seed: 0 ile 4294967295 arasında bir tam sayı olmalıdır, verilen: '" +
                         shownText(text) + "'");
    }
    return static_cast<std::uint32_t>(std::stoull(text));
}

int parseSheets(const std::string& text) {
    // Six digits fit in an int, so stoi cannot overflow; "0" passes the digit test and is refused
    // by the last one.
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1) {
        throw UsageError("--sheets: 1 ile 999999 arasında bir tam sayı olmalıdır, verilen: '" +
                         shownText(text) + "'");
    }
    return std::stoi(text);
}

void setOutput(RunValues& values, std::string path) {
    // An empty name is a mistake (an unset shell variable), not a wish for standard output.
    if (path.empty()) {
        throw UsageError("--output: dosya adı boş; standart çıktı için '-' verin");
    }
    values.output = std::move(path);
}

void setCode(RunValues& values, std::string code) {
    if (values.code) {
        throw UsageError("--kod bir kez verilir");
    }
    values.code = std::move(code);
}

// Entries state only what departs from the defaults of RunOption. A repeated option overwrites its
// earlier value, except that --cevap adds to a list and --kod is refused. The lambdas must capture
// nothing, since set is a plain function pointer. The find functions return pointers into this
// table, so it must not change.
const std::vector<RunOption> options = {
    {.name = "--cevap",
     .withCode = false,
     .set = [](RunValues& v, std::string s) { v.answers.push_back(std::move(s)); }},
    {.name = "--ogretmen", .set = [](RunValues& v, std::string s) { v.teacher = std::move(s); }},
    {.name = "--tarih", .set = [](RunValues& v, std::string s) { v.date = std::move(s); }},
    {.name = "--seed",
     .withCode = false,
     .set = [](RunValues& v, std::string s) { v.seed = parseSeed(s); }},
    {.name = "--sheets",
     .withCode = false,
     .set = [](RunValues& v, std::string s) { v.sheets = parseSheets(s); }},
    {.name = "--format", .set = [](RunValues& v, std::string s) { v.formatText = std::move(s); }},
    {.name = "--output", .shortName = "-o", .set = setOutput},
    {.name = "--anahtar",
     .takesValue = false,
     .set = [](RunValues& v, std::string) { v.answerKey = true; }},
    {.name = "--kodsuz",
     .takesValue = false,
     .set = [](RunValues& v, std::string) { v.omitCode = true; }},
    {.name = "--kod", .withWindow = false, .set = setCode},
};

const RunOption* findShortOption(std::string_view name) {
    for (const RunOption& option : options) {
        if (!option.shortName.empty() && option.shortName == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

const std::vector<RunOption>& runOptions() {
    return options;
}

// Compares long names only; readWords() has already turned "-o" into "--output".
const RunOption* findRunOption(std::string_view name) {
    for (const RunOption& option : options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<std::string> runOptionNames(bool withCode) {
    std::vector<std::string> names;
    for (const RunOption& option : options) {
        // The list for --kod leaves out --cevap, --seed and --sheets; the list for a window leaves
        // out --kod.
        if (withCode ? option.withCode : option.withWindow) {
            names.emplace_back(option.name);
        }
    }
    return names;
}

std::vector<Word> readWords(const std::vector<std::string>& args, std::size_t first,
                            const TakesValue& takesValue) {
    std::vector<Word> words;
    bool optionsEnded = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        Word word{.name = arg, .spelled = arg};
        // A lone "-" and an empty argument are too short to be options and count as operands.
        // Since optionsEnded is tested first, a second "--" is an operand too.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            word.operand = true;
            word.afterOptionsEnd = optionsEnded;
            words.push_back(std::move(word));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg[1] != '-') {
            // A short option, "-o FILE" or "-oFILE", reads as its long name; any other
            // ("-h", "-x") stands as typed.
            if (const RunOption* option = findShortOption(arg.substr(0, 2))) {
                word.name = std::string(option->name);
                word.spelled = arg.substr(0, 2);
                // "-oout.json" gives the value "out.json"; a bare "-o" leaves the value unset, to
                // be taken from the next argument below.
                if (arg.size() > 2) {
                    word.value = arg.substr(2);
                }
            }
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            // Only the first "=" splits, so the value may contain more of them. "--tarih=" gives
            // an empty value, which still counts as given.
            word.name = arg.substr(0, eq);
            word.spelled = word.name;
            word.value = arg.substr(eq + 1);
            word.inlineValue = true;
        }
        // An attached value leaves the next argument alone. Otherwise that argument is consumed
        // here, and moving i past it keeps it from being read as a word of its own.
        if (!word.value && takesValue(word.name)) {
            if (i + 1 < args.size()) {
                word.value = args[++i];
            } else {
                word.missingValue = true;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

void requireValueAsTaken(const Word& word, bool takesValue) {
    if (!takesValue && word.inlineValue) {
        throw UsageError(word.spelled + " bir değer almaz");
    }
    if (takesValue && word.missingValue) {
        throw UsageError(word.spelled + " bir değer ister");
    }
}

void applyRunOption(const RunOption& option, const Word& word, RunValues& values) {
    // The check must come first, because it refuses a word marked as missing its value before that
    // value is read. It relies on the takesValue given to readWords() agreeing with the table:
    // otherwise a value could be unset without the mark.
    requireValueAsTaken(word, option.takesValue);
    option.set(values, option.takesValue ? *word.value : std::string());
}

bool asksForHelp(const std::vector<Word>& words) {
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        // A consumed value is not a word of its own, so in "--ogretmen --help" the second part
        // does not ask for help when --ogretmen takes a value.
        return !word.operand && !word.inlineValue && (word.name == "--help" || word.name == "-h");
    });
}

bool namesCode(const std::vector<Word>& words) {
    // "--kod=CODE" counts as well, and so does a --kod without its text.
    return std::any_of(words.begin(), words.end(),
                       [](const Word& word) { return !word.operand && word.name == "--kod"; });
}

} // namespace cli
