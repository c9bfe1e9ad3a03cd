// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of a preparation as Qt boxes, with Qt's own buttons (in Turkish once the
// application has loaded qtbase_tr).
#pragma once

#include "common/Dialogs.h"

class QtDialogs : public Dialogs {
public:
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    ClassSetAnswer AskClassSet(const std::string& caption, const std::string& prompt) override;
};
