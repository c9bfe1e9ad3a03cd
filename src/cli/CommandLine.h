// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's command line as getopt_long reads one: "--name value", "--name=value",
// "-o FILE" and "-oFILE"; an option that takes a text takes the next word whatever it starts
// with; "--" ends the options. One table holds the options of the run (those that are not a
// window's own), where each may stand, and what it sets, for both a window's command line
// and that of --kod.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What the run's options set, as given (the format is checked once the window is known).
struct RunValues {
    std::vector<std::string> answers; // --cevap
    std::string teacher;
    std::optional<std::string> date;
    std::optional<std::uint32_t> seed;
    int sheets = 1;
    std::string formatText = "json";
    std::string output;
    bool answerKey = false; // --anahtar
    bool omitCode = false;  // --kodsuz
    std::optional<std::string> code;
};

struct RunOption {
    std::string_view name;        // "--output"
    std::string_view shortName{}; // "-o", or empty
    bool takesValue = true;
    bool withWindow = true; // beside a window's name
    bool withCode = true;   // beside --kod
    // Sets the value; throws UsageError for a malformed one. A flag gets the empty text.
    void (*set)(RunValues&, std::string value) = nullptr;
};

// The run's options, in the order the messages list them.
const std::vector<RunOption>& runOptions();
// The option of that long or short name, or null.
const RunOption* findRunOption(std::string_view name);
// The names of the options that may stand beside a window's name, or beside --kod.
std::vector<std::string> runOptionNames(bool withCode);

// One word of the command line, or an option with its text.
struct Word {
    std::string name;                   // the option's long name ("-o" reads "--output")
    std::string spelled;                // as typed, before any "=", for the messages
    std::optional<std::string> value{}; // after "=", or the next word for an option that takes one
    bool inlineValue = false;           // given after "="
    bool missingValue = false;          // an option that takes a text, given last without one
    bool operand = false;               // no option: a word without a dash, or any after "--"
    bool afterOptionsEnd = false;       // given after "--"
};

// Whether the option of that long name takes a text.
using TakesValue = std::function<bool(std::string_view name)>;

// The words from args[first] on.
std::vector<Word> readWords(const std::vector<std::string>& args, std::size_t first,
                            const TakesValue& takesValue);

// Throws UsageError for an option given a text it does not take ("--kutu=x"), or given last
// without the text it takes.
void requireValueAsTaken(const Word& word, bool takesValue);

// Sets what the run's option sets from the word, checked as above.
void applyRunOption(const RunOption& option, const Word& word, RunValues& values);

// Whether one of the words is --help or -h as an option (not as another option's text).
bool asksForHelp(const std::vector<Word>& words);

// Whether --kod is among the words as an option.
bool namesCode(const std::vector<Word>& words);

} // namespace cli
