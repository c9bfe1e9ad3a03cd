// SPDX-License-Identifier: GPL-3.0-or-later
// The small text that a window's sheet carries in its footer ribbon: its place in a class set
// and its code ("Kâğıt 3/30 · Kâğıt kodu: K7QX-…"), either alone, or nothing.
#pragma once

#include "report/Report.h"

#include <string>
#include <vector>

// "Kâğıt 3/30".
std::string classSetNumber(int number, int count);

// The parts that are not empty, joined; the code after "Kâğıt kodu: ".
std::string paperFooterText(const std::string& classSetPlace, const std::string& code);

// Puts the text on the page; an empty text leaves the page exactly as it was.
void putFooterText(report::Report& page, const std::string& text);
void putFooterText(std::vector<report::Report>& pages, const std::string& text);

// A class set's place of the sheet ("Kâğıt 3/30") on the page, apart from the footer note and
// larger, for the teacher who sorts the set.
void putClassSetPlace(report::Report& page, const std::string& place);

// The pages with the code in their footer ribbon; as they are when the code is empty.
std::vector<report::Report> pagesWithCode(std::vector<report::Report> pages,
                                          const std::string& code);

// What the page's footer ribbon says: its class-set place and its footer note, joined as
// paperFooterText joins them; the empty text when it says nothing.
std::string footerTextOf(const report::Report& page);
