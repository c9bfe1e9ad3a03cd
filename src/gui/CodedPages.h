// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared sheet's pages as the teacher gets them: with its code in the footer ribbon
// unless "Kâğıt kodunu yazdır" was cleared, in the preview (which can switch it) and on the
// printer.
#pragma once

#include "gui/SheetPreview.h"
#include "report/Report.h"

#include <string>
#include <vector>

// The preview of one sheet with its codes (the pupil's code on its pages, the key code on its
// key pages; empty: none) and without them, opening as the teacher left "Kâğıt kodunu
// yazdır", and remembering a change of it.
report::SheetPreview codedPreview(const report::PageSet& pages, const std::string& code,
                                  const std::string& keyCode);

// A prepared preview (a class set's) opening as the teacher left the setting.
void openAsRemembered(report::SheetPreview& preview);

// The pages that "Yazdır" sends: with the code unless the teacher cleared the setting.
std::vector<report::Report> pagesToPrint(std::vector<report::Report> pages,
                                         const std::string& code);
