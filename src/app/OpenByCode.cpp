// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenByCode.h"

#include "common/SheetCodeText.h"
#include "registry/SheetCodeDescription.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetSession.h"

// Takes a typed sheet code through decoding, a description and a Yes/No question before the
// callback opens it. openByCode() only asks for the text and stops silently at an empty answer;
// openTypedCode() does the rest.
void openByCode(Dialogs& dialogs, const OpenSheetCode& open) {
    const std::string typed = dialogs.InputBox("Kodla aç", "Kâğıt kodu:", "");
    if (!typed.empty()) {
        openTypedCode(typed, dialogs, open);
    }
}

bool openTypedCode(const std::string& typed, Dialogs& dialogs, const OpenSheetCode& open) {
    SheetCodeContent content;
    try {
        content = decodeSheetCode(typed);
    } catch (const SheetCodeError& error) {
        dialogs.ShowMessage(error.what());
        return false;
    }
    // A mistyped code can still be the code of another sheet: the teacher sees what it opens.
    std::string told = describeSheetCode(content);
    // When opensKey() says no for the teacher key in use, the question carries an extra note, but
    // the sheet can still be opened.
    if (!opensKey(content, SheetSession::teacherKeyInUse())) {
        told += "\n\n";
        told += pupilCodeNote;
    }
    if (!dialogs.AskYesNo("Kodla aç", told + "\n\n" + openCodeQuestion)) {
        return false;
    }
    open(content);
    return true;
}
