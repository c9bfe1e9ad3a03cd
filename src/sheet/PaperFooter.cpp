// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/PaperFooter.h"

#include "report/SheetFrame.h"

// Place and code are made as plain text here and reach the page through two separate slots of the
// sheet frame, the class-set place and the footer note; footerTextOf reads both back.
std::string classSetNumber(int number, int count) {
    return "Kâğıt " + std::to_string(number) + "/" + std::to_string(count);
}

std::string paperFooterText(const std::string& classSetPlace, const std::string& code) {
    const std::string codePart = code.empty() ? std::string() : "Kâğıt kodu: " + code;
    // With at least one part empty, plain joining gives the other part alone, or nothing, without
    // a stray separator.
    if (classSetPlace.empty() || codePart.empty()) {
        return classSetPlace + codePart;
    }
    return classSetPlace + " · " + codePart;
}

// The note goes into the sheet frame's code cell, in the footer ribbon.
void putFooterText(report::Report& page, const std::string& text) {
    setFooterNote(page, text);
}

void putFooterText(std::vector<report::Report>& pages, const std::string& text) {
    for (report::Report& page : pages) {
        putFooterText(page, text);
    }
}

std::vector<report::Report> pagesWithCode(std::vector<report::Report> pages,
                                          const std::string& code) {
    // The pages came by value, so a caller that passes a named vector keeps its own pages
    // unmarked.
    putFooterText(pages, paperFooterText("", code));
    return pages;
}

void putClassSetPlace(report::Report& page, const std::string& place) {
    setClassSetPlace(page, place);
}

std::string footerTextOf(const report::Report& page) {
    const std::string place = classSetPlaceOf(page);
    const std::string note = footerNoteOf(page);
    return place.empty() || note.empty() ? place + note : place + " · " + note;
}
