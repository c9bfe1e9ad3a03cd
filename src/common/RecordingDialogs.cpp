// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RecordingDialogs.h"

// Passes each call to the wrapped dialogs, which must outlive this object, and returns their
// answer unchanged. Input texts and Yes/No answers are appended to one list in the order they were
// given, so a replay has to ask in that same order.
std::string RecordingDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) {
    std::string reply = shown_.InputBox(caption, prompt, defaultText);
    replies_.push_back(reply);
    return reply;
}

bool RecordingDialogs::AskYesNo(const std::string& caption, const std::string& text) {
    const bool yes = shown_.AskYesNo(caption, text);
    replies_.push_back(yes ? "evet" : "hayır");
    return yes;
}

void RecordingDialogs::ShowMessage(const std::string& text) {
    shown_.ShowMessage(text);
}

void RecordingDialogs::ShowError(const std::string& text) {
    shown_.ShowError(text);
}

ClassSetAnswer RecordingDialogs::AskClassSet(const std::string& caption,
                                             const std::string& prompt) {
    return shown_.AskClassSet(caption, prompt);
}
