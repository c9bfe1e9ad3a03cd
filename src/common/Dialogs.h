// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and messages of a preparation, behind an interface, so that the same
// generator runs in a window (Qt boxes), in the command line and in a test (scripted).
#pragma once

#include <string>

// What the class set's box gave: the count as typed, or a class list's text (pasted, or the
// names a file gave, one a line).
struct ClassSetAnswer {
    bool classList = false;
    std::string text;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The class set's box: a count or a class list. Cancel gives an empty count. Boxes that
    // offer no list ask for the count in an input box.
    virtual ClassSetAnswer AskClassSet(const std::string& caption, const std::string& prompt) {
        return {.classList = false, .text = InputBox(caption, prompt, "")};
    }
    // OK gives the text as typed; Cancel gives the default text.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
    // True only when Yes is chosen.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // An information box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // An error box with an OK button.
    virtual void ShowError(const std::string& text) = 0;
};
