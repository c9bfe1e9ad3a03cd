// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back a PDF file with poppler's command-line tools: page sizes, fonts and text.
#pragma once

#include <string>
#include <vector>

namespace pdf_tools {

struct PageSize {
    double widthMm;
    double heightMm;
};

// Every page's size, from pdfinfo; empty when the file is not a readable PDF.
std::vector<PageSize> pageSizes(const std::string& path);

struct FontEntry {
    std::string name;
    bool embedded;
};

// The fonts that pdffonts lists.
std::vector<FontEntry> fonts(const std::string& path);

// The text of all pages, from pdftotext.
std::string text(const std::string& path);

// The document's title, from pdfinfo; empty when it has none.
std::string title(const std::string& path);

} // namespace pdf_tools
