// SPDX-License-Identifier: GPL-3.0-or-later
// A class set: as many sheets as there are pupils, each a fresh preparation with the same
// selection and answers, then their keys, all numbered "Kâğıt 1/N" … in the footer ribbon, so
// that the teacher prints them in one job or saves them in one PDF.
#pragma once

#include "common/ClassList.h"
#include "common/Dialogs.h"
#include "gui/SheetPreview.h"
#include "report/Report.h"
#include "sheet/SheetSession.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A class set as the teacher asked for it: a count, or the pupils of a class list (their
// count is the set's).
struct ClassSetRequest {
    int count = 0;
    std::vector<std::string> pupils;
};

// Asks how many sheets or for the class list; none when the teacher cancels (an empty box),
// or after telling that the number must be 1 to 60 or why the list gives no set.
std::optional<ClassSetRequest> askClassSet(Dialogs& dialogs);

// The request's sheets from the session: one for each pupil, or as many as the count.
std::vector<PreparedSheet> classSetOf(const SheetSession& session, const ClassSetRequest& request,
                                      Random& random, const SheetHeaderTexts& header,
                                      const std::function<void(int, int)>& progress);

// Every sheet's pages, then every sheet's key pages, each numbered; with and without the codes.
// The sheets' pages are moved into the preview, so that a large set is held at most twice.
report::SheetPreview classSetPreview(std::vector<PreparedSheet> sheets);
