// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScriptedDialogs.h"

#include "common/Text.h"

#include <utility>

ScriptedDialogs::ScriptedDialogs(std::vector<std::string> answers) : answers_(std::move(answers)) {}

std::string ScriptedDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) {
    // The question is recorded before the answers are looked at, so a cancelled one is listed too.
    questions.push_back({caption, prompt, defaultText, false});
    // With the answers used up, next_ stays where it is, so answersUsed() never exceeds the number
    // given.
    if (next_ >= answers_.size()) {
        return defaultText;
    }
    return answers_[next_++];
}

bool ScriptedDialogs::AskYesNo(const std::string& caption, const std::string& text) {
    questions.push_back({caption, text, "", true});
    if (next_ >= answers_.size()) {
        return false;
    }
    // The answer is taken before it is checked, so one that throws below still counts in
    // answersUsed().
    const std::string& answer = answers_[next_++];
    if (answer == "evet") {
        return true;
    }
    if (answer == "hayır") {
        return false;
    }
    std::string message = "'";
    message += shownText(answer);
    message += "' bir evet/hayır yanıtı değil (\"";
    message += text;
    message += "\" sorusu): geçerli değerler: evet, hayır";
    throw ScriptedAnswerError(message);
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
    messages.push_back(text);
}

void ScriptedDialogs::ShowError(const std::string& text) {
    errors.push_back(text);
}

// Asked through InputBox, so it is recorded and takes its answer like any other question. "5A\n5B"
// is a class list and "3" the count; with no answer left the text is empty and classList false.
ClassSetAnswer ScriptedDialogs::AskClassSet(const std::string& caption, const std::string& prompt) {
    const std::string answer = InputBox(caption, prompt, "");
    return {.classList = answer.find('\n') != std::string::npos, .text = answer};
}
