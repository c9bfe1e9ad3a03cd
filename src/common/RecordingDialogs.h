// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that hand every question on to other dialogs and keep the replies, as ScriptedDialogs
// takes them: the text an input box returned, "evet" or "hayır" for a Yes/No box. A window
// wraps its boxes in it during a preparation, so that the sheet code holds the very answers.
#pragma once

#include "common/Dialogs.h"

#include <string>
#include <vector>

class RecordingDialogs : public Dialogs {
public:
    explicit RecordingDialogs(Dialogs& shown) : shown_(shown) {}

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    // The class set's box is no question of a sheet's: shown, not kept.
    ClassSetAnswer AskClassSet(const std::string& caption, const std::string& prompt) override;

    const std::vector<std::string>& replies() const { return replies_; }

private:
    Dialogs& shown_;
    std::vector<std::string> replies_;
};
