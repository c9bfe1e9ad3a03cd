// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/SheetCodeDescription.h"

#include "registry/WindowRegistry.h"

#include "column/ColumnKinds.h"
#include "column/ColumnLists.h"
#include "column/ColumnSheetCode.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheetCode.h"
#include "sidebyside/SideBySideKinds.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// A caption as one line: "İşlem :" becomes "İşlem: Toplama", a question keeps its mark
// ("En büyük sayı kaç olsun? 9").
std::string labelled(std::string_view caption, const std::string& value) {
    // Works on single bytes, which is enough for UTF-8 captions: blank, newline, colon and dot are
    // ASCII and never occur inside a multi-byte letter such as "ş".
    std::string text;
    for (const char c : caption) {
        const char plain = c == '\n' ? ' ' : c;
        // A blank is kept only after a non-blank character, so leading blanks vanish and a run of
        // blanks or line breaks shrinks to one.
        if (plain != ' ' || (!text.empty() && text.back() != ' ')) {
            text += plain;
        }
    }
    // Strips blanks, colons and dots in whatever order they end the caption: "İşlem :" loses ":"
    // and then " ", leaving "İşlem" for the uniform ": " below. A question mark stops the loop and
    // so survives.
    while (!text.empty() && (text.back() == ' ' || text.back() == ':' || text.back() == '.')) {
        text.pop_back();
    }
    text += text.ends_with('?') ? " " : ": ";
    text += value;
    return text;
}

const char* yesNo(bool yes) {
    return yes ? "Evet" : "Hayır";
}

// One line for every list with a choice, in window order.
void addLists(std::vector<std::string>& lines, const WindowLists& lists,
              const std::vector<std::string>& texts) {
    // Captions and texts are paired by index, so both must be in the same window order; the
    // shorter of the two ends the loop. An empty text stands for a list without a choice and gives
    // no line.
    for (std::size_t i = 0; i < lists.size() && i < texts.size(); ++i) {
        if (!texts[i].empty()) {
            lines.push_back(labelled(lists[i].caption, texts[i]));
        }
    }
}

} // namespace

// Serves both column windows. The list lines come first, then the answers of the kind that the
// decoded operation and kind select; when no such kind is found, the list lines are all that is
// told.
void describeColumnCode(std::vector<std::string>& lines, const SheetCodeContent& content) {
    const ColumnSelection selection = columnSelectionFromCode(content);
    addLists(lines, columnLists(), listChoicesOf(selection));
    const ColumnKind* kind = findColumnKind(selection.operation, selection.kind);
    if (kind == nullptr) {
        return;
    }
    // Answers are matched to questions by position; at() throws std::out_of_range if the code
    // holds fewer answers than the kind has questions.
    for (std::size_t i = 0; i < kind->questions.size(); ++i) {
        lines.push_back(labelled(kind->questions[i].prompt, std::to_string(content.answers.at(i))));
    }
    // The yes/no answer is taken from the end of the answers, so it has to be stored after the
    // numeric ones. Only 1 reads as "Evet"; any other value reads as "Hayır".
    if (!kind->yesNoQuestion.empty()) {
        lines.push_back(labelled(kind->yesNoQuestion, yesNo(content.answers.back() == 1)));
    }
}

// This window has no list rules to walk, so its lines are built from the row that the decoded kind
// code finds in the kinds table. An unknown kind adds no lines.
void describeSideBySideCode(std::vector<std::string>& lines, const SheetCodeContent& content) {
    const SideBySideFromCode decoded = sideBySideFromCode(content);
    const SideBySideKind* kind = findSideBySideKind(decoded.kindCode);
    if (kind == nullptr) {
        return;
    }
    std::string title(kind->group);
    title += " › ";
    title += kind->item;
    lines.push_back(labelled("Alıştırma", title));
    lines.push_back(labelled("Alıştırma sayısı", decoded.inputs.count));
    // Pointers pair each input's rules with its decoded text without copying either. Unlike in
    // addLists, a shown input left empty still gets a line, "(seçilmemiş)"; a hidden one gets
    // none.
    for (const auto& [input, text] : {std::pair{&kind->list1, &decoded.inputs.list1},
                                      std::pair{&kind->list2, &decoded.inputs.list2}}) {
        if (input->shown) {
            lines.push_back(labelled(input->caption, text->empty() ? "(seçilmemiş)" : *text));
        }
    }
    if (kind->check.shown) {
        lines.push_back(labelled(kind->check.caption, yesNo(decoded.inputs.checked)));
    }
}

void describeFractionOperationCode(std::vector<std::string>& lines,
                                   const SheetCodeContent& content) {
    addLists(lines, fractionOperationLists(),
             listChoicesOf(fractionOperationSelectionFromCode(content)));
}

void describeFractionExerciseCode(std::vector<std::string>& lines,
                                  const SheetCodeContent& content) {
    addLists(lines, fractionExerciseLists(),
             listChoicesOf(fractionExerciseSelectionFromCode(content)));
}

void describeNumberCode(std::vector<std::string>& lines, const SheetCodeContent& content) {
    addLists(lines, numberExerciseLists(), listChoicesOf(numberSelectionFromCode(content)));
}

// The registry row supplies both the title and the function that appends the window's own lines,
// so a new window needs no change here. An unknown window throws from windowEntry before any text
// is built.
std::string describeSheetCode(const SheetCodeContent& content) {
    const WindowEntry& entry = windowEntry(content.window);
    std::vector<std::string> lines = {labelled("Pencere", std::string(entry.title))};
    entry.describe(lines, content);
    std::string text = "Bu kod şu kâğıdı açar:";
    for (const std::string& line : lines) {
        // The line break goes before each line, so the text does not end with one.
        text += '\n';
        text += line;
    }
    return text;
}
