// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen kinds of the column arithmetic windows as one table: the operation and kind
// texts of the two lists, each window's questions, the draw of one problem, and the sign
// and rule width handed to SetRuleAndSign. The preparation reads this table; it holds no
// logic of its own beyond the draws.
#pragma once

#include "column/ColumnProblems.h"
#include "common/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A number asked in an input box. An answer outside lowest … highest becomes the fallback.
struct NumberQuestion {
    std::string_view prompt;
    PerPage<std::string_view> defaultText;
    PerPage<int> lowest;
    PerPage<int> highest;
    PerPage<int> fallback;

    // The number an answer counts as: the typed text converted (ConversionError for one that
    // is not a number), and one outside lowest … highest replaced by the fallback.
    int answerValue(const std::string& typed, ColumnPage page) const;
};

// The answers of one preparation: the numbers in the order asked (after the range rule),
// and whether Yes was chosen in the kind's Yes/No question.
struct ColumnAnswers {
    std::vector<int> numbers;
    bool yes = false;
};

struct DrawnProblem {
    long long first;
    long long second;
};

using DrawProblem = DrawnProblem (*)(const ColumnAnswers&, Random&);

// Which answer the rule width grows with: none, the first answer, or the larger of the first
// two (the lengths of the two numbers).
enum class RuleDigits { None, FirstAnswer, LargerOfFirstTwo };

// width = constant + 10 × digits, in report pixels.
struct RuleWidth {
    std::string_view sign;
    RuleDigits digits;
    PerPage<int> constant;

    int width(const ColumnAnswers& answers, ColumnPage page) const;
};

// The message when the answers leave a draw range empty, or nullptr when they do not.
using Refusal = const char* (*)(const ColumnAnswers&);

struct ColumnKind {
    std::string_view operation; // ComboBox1: "Toplama"
    std::string_view kind;      // ComboBox2: "Eldesiz Toplama"
    std::vector<NumberQuestion> questions;
    std::string_view yesNoQuestion; // asked after the numbers; empty when the kind has none
    DrawProblem draw;
    std::optional<RuleWidth> rule; // none for division, which calls no SetRuleAndSign
    Refusal refusal = nullptr;

    bool division() const { return !rule.has_value(); }
    int problemCount(ColumnPage page) const {
        return division() ? divisionProblemCount(page) : columnProblemCount;
    }
};

const std::vector<ColumnKind>& columnKinds();

// The items of ComboBox1, in order.
const std::vector<std::string>& columnOperationTexts();
// The items of ComboBox2 for an operation, in order; empty for any other text.
std::vector<std::string> columnKindTexts(std::string_view operation);
// The kind of the exact pair of texts, or nullptr.
const ColumnKind* findColumnKind(std::string_view operation, std::string_view kind);
