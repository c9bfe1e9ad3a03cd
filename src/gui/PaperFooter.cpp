// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PaperFooter.h"

namespace {

// Until the sheet frame has a footer cell of its own for this text, the text rides on the
// page in a cell that is never drawn, so that the printed page stays as it was.
constexpr const char* footerNoteCell = "PaperFooterNote";

} // namespace

std::string classSetNumber(int number, int count) {
    return "Kâğıt " + std::to_string(number) + "/" + std::to_string(count);
}

std::string paperFooterText(const std::string& classSetPlace, const std::string& code) {
    const std::string codePart = code.empty() ? std::string() : "Kâğıt kodu: " + code;
    if (classSetPlace.empty() || codePart.empty()) {
        return classSetPlace + codePart;
    }
    return classSetPlace + " · " + codePart;
}

// THE PLACE WHERE THE FOOTER TEXT REACHES THE PAGE. Once the sheet frame sets its footer
// cell, this calls that function with `text` (and leaves its cell empty for an empty text)
// in place of the note cell below.
void putFooterText(report::Report& page, const std::string& text) {
    if (text.empty()) {
        return;
    }
    report::Cell note;
    note.name = footerNoteCell;
    note.kind = report::CellKind::Label;
    note.enabled = false;
    note.setText(text);
    page.add(note);
}

void putFooterText(std::vector<report::Report>& pages, const std::string& text) {
    for (report::Report& page : pages) {
        putFooterText(page, text);
    }
}

std::string footerTextOf(const report::Report& page) {
    return page.has(footerNoteCell) ? page.cell(footerNoteCell).text() : std::string();
}
