// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnSheetCode.h"

#include "column/ColumnLists.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"
#include "sheet/ListChoiceCodes.h"

#include <stdexcept>

namespace {

// The window prepares only once an operation and one of its kinds are chosen. The kinds list
// offers the kinds table's kinds of the operation in table order, so the fields below number
// them as the list does.
const ListCodes& columnListCodes() {
    // Built on the first call and shared by later ones. The two Refused entries are in list order:
    // the operation first, then the kind.
    static const ListCodes codes{columnLists(), {Unchosen::Refused, Unchosen::Refused}};
    return codes;
}

// The kinds of the operation at `operation` in the operation list, in table order.
std::vector<const ColumnKind*> kindsOf(const std::vector<ColumnKind>& kinds, int operation) {
    // at() throws std::out_of_range for a place past the last operation, and for a negative one
    // too, since the cast turns it into a huge index.
    const std::string& text = columnOperationTexts().at(static_cast<std::size_t>(operation));
    std::vector<const ColumnKind*> found;
    for (const ColumnKind& kind : kinds) {
        if (kind.operation == text) {
            // The pointers lead into the caller's table, so they hold only while that vector lives
            // and is not resized.
            found.push_back(&kind);
        }
    }
    return found;
}

// The second choice counts within the chosen operation, not within the whole table: {1, 0} is the
// first table entry whose operation is the second operation text. The reference is to the table's
// own element, so it outlives the temporary vector of pointers. Either at() throws if a choice is
// missing or too large.
const ColumnKind& kindOfChoices(const std::vector<ColumnKind>& kinds,
                                const std::vector<int>& choices) {
    return *kindsOf(kinds, choices.at(0)).at(static_cast<std::size_t>(choices.at(1)));
}

// One range for each number question, in table order, then 0 to 1 for the Yes/No question if the
// kind has one. This order is the layout of the answers in the code, and columnAnswers and
// columnRepliesFromCode rely on it: two questions and a Yes/No give three ranges.
std::vector<AnswerRange> answerRanges(const ColumnKind& kind, ColumnPage page) {
    std::vector<AnswerRange> ranges;
    for (const NumberQuestion& question : kind.questions) {
        ranges.push_back({.lowest = question.lowest[page], .highest = question.highest[page]});
    }
    if (!kind.yesNoQuestion.empty()) {
        ranges.push_back({.lowest = 0, .highest = 1});
    }
    return ranges;
}

// Splits the flat answers back into numbers and Yes/No. For a kind with two questions and a
// Yes/No, {5, 9, 1} becomes the numbers {5, 9} and yes. There must be at least as many answers as
// questions, because the end of the copied range is not checked here.
ColumnAnswers columnAnswers(const ColumnKind& kind, const std::vector<int>& answers) {
    ColumnAnswers result;
    result.numbers.assign(answers.begin(),
                          answers.begin() + static_cast<long>(kind.questions.size()));
    result.yes = !kind.yesNoQuestion.empty() && answers.back() == 1;
    return result;
}

// Answers in range that the kind still refuses (a one-digit subtraction left with nothing
// to draw from) never came from a printed sheet.
void refuseColumn(const ColumnKind& kind, const SheetCodeContent& content) {
    // A kind without a refusal function accepts whatever answers lie within its ranges.
    if (kind.refusal != nullptr) {
        // The function returns null for answers it accepts; any other result is the reason,
        // appended to the error text.
        if (const char* message = kind.refusal(columnAnswers(kind, content.answers))) {
            std::string text = "Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor: ";
            text += message;
            throw SheetCodeError(text);
        }
    }
}

// A missing reply counts as no. The comparison is exact, so "Evet" with a capital throws just as
// an empty text does.
bool yesReply(const std::vector<std::string>& replies, std::size_t at) {
    if (at >= replies.size() || replies[at] == "hayır") {
        return false;
    }
    if (replies[at] == "evet") {
        return true;
    }
    throw SheetCodeError("Evet/Hayır sorusunun yanıtı \"evet\" ya da \"hayır\" olmalıdır.");
}

} // namespace

SheetCodeFields columnCodeFieldsFor(ColumnPage page, const std::vector<ColumnKind>& kinds) {
    // The functions below copy the page but hold the kinds table by reference.
    return {.choiceCount = 2,
            .choiceRange =
                [&kinds](const std::vector<int>& earlier) {
                    // With no earlier choice the question is about the operation list; with one,
                    // the range is the number of kinds that operation has. The second range
                    // therefore differs from one operation to the next.
                    return static_cast<int>(earlier.empty() ? columnOperationTexts().size()
                                                            : kindsOf(kinds, earlier[0]).size());
                },
            .choiceHasNone = nullptr,
            .answerRanges =
                [page, &kinds](const std::vector<int>& choices) {
                    return answerRanges(kindOfChoices(kinds, choices), page);
                },
            .refuse =
                [&kinds](const SheetCodeContent& content) {
                    refuseColumn(kindOfChoices(kinds, content.choices), content);
                }};
}

const SheetCodeFields& columnCodeFields(ColumnPage page) {
    // Both pages' fields are built on the first call, whichever page is asked for, and the
    // returned reference stays valid from then on.
    static const SheetCodeFields full = columnCodeFieldsFor(ColumnPage::Full, columnKinds());
    static const SheetCodeFields half = columnCodeFieldsFor(ColumnPage::Half, columnKinds());
    return page == ColumnPage::Full ? full : half;
}

SheetCodeContent columnSheetCode(ColumnPage page, const ColumnSelection& selection,
                                 const std::vector<std::string>& replies,
                                 std::uint64_t randomState) {
    // The choices come first because the kind they lead to decides how many replies are read and
    // how.
    const std::vector<int> choices = listChoiceFields(columnListCodes(), listChoicesOf(selection));
    const ColumnKind& kind = kindOfChoices(columnKinds(), choices);
    std::vector<int> answers;
    for (std::size_t i = 0; i < kind.questions.size(); ++i) {
        const NumberQuestion& question = kind.questions[i];
        // A missing reply takes the page's default text, which then passes through answerValue
        // like a typed one.
        const std::string typed =
            i < replies.size() ? replies[i] : std::string(question.defaultText[page]);
        answers.push_back(question.answerValue(typed, page));
    }
    if (!kind.yesNoQuestion.empty()) {
        // The Yes/No reply follows the numbers, so with two questions it is replies[2].
        answers.push_back(yesReply(replies, kind.questions.size()) ? 1 : 0);
    }
    return columnCodeOfAnswers(page, selection, answers, randomState);
}

SheetCodeContent columnCodeOfAnswers(ColumnPage page, const ColumnSelection& selection,
                                     const std::vector<int>& answers, std::uint64_t randomState) {
    SheetCodeContent content;
    content.window =
        page == ColumnPage::Full ? SheetWindow::FullPageColumn : SheetWindow::HalfPageColumn;
    content.choices = listChoiceFields(columnListCodes(), listChoicesOf(selection));
    content.answers = answers;
    content.randomState = randomState;
    // The check needs both choices and answers in place, so it comes last; refused content is
    // thrown away and never returned.
    refuseColumn(kindOfChoices(columnKinds(), content.choices), content);
    return content;
}

ColumnPage columnPageFromCode(const SheetCodeContent& content) {
    // Whatever is not the full-page window is taken as the half page, so the caller must pass
    // content of a column window.
    return content.window == SheetWindow::FullPageColumn ? ColumnPage::Full : ColumnPage::Half;
}

ColumnSelection columnSelectionFromCode(const SheetCodeContent& content) {
    return selectionOf<ColumnSelection>(listChoiceTexts(columnListCodes(), content.choices));
}

std::vector<std::string> columnRepliesFromCode(const SheetCodeContent& content) {
    const ColumnKind& kind = kindOfChoices(columnKinds(), content.choices);
    std::vector<std::string> replies;
    for (std::size_t i = 0; i < content.answers.size(); ++i) {
        // The first place after the number questions is the Yes/No answer. With two questions, {5,
        // 9, 1} gives "5", "9" and "evet".
        const bool yesNo = i == kind.questions.size();
        replies.push_back(yesNo ? (content.answers[i] == 1 ? "evet" : "hayır")
                                : decimal(content.answers[i]));
    }
    return replies;
}
