// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs answered from a list, in the order asked: the command line's --cevap answers and
// the tests' scripts. A question with no answer left is cancelled: an input box returns its
// default, a Yes/No box counts as No. Messages are recorded, not shown.
#pragma once

#include "common/Dialogs.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    explicit ScriptedDialogs(std::vector<std::string> answers);

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    // "evet" is Yes and "hayır" No; any other answer throws ScriptedAnswerError.
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    // An answer of several lines is a class list, any other the count.
    ClassSetAnswer AskClassSet(const std::string& caption, const std::string& prompt) override;

    // Starts the answers again from the first (every sheet of a --sheets run).
    void rewind() { next_ = 0; }
    // How many of the answers the questions took.
    std::size_t answersUsed() const { return next_; }

    struct Question {
        std::string caption;
        std::string prompt;
        std::string defaultText;
        bool yesNo = false;
    };
    std::vector<Question> questions;
    std::vector<std::string> messages;
    std::vector<std::string> errors;

private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

// An answer to a Yes/No question that is neither "evet" nor "hayır".
class ScriptedAnswerError : public std::exception {
public:
    explicit ScriptedAnswerError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
