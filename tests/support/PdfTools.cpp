// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PdfTools.h"

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>

namespace pdf_tools {

namespace {

// Callers get only what the command printed: a pipe that cannot open gives the same empty string
// as a command that prints nothing, and the exit status is not passed on.
std::string output(const std::string& command) {
    std::string result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.append(buffer.data(), n);
    }
    pclose(pipe);
    return result;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// A PDF point is 1/72 inch, so a page 595.28 points wide comes out as 210 mm.
constexpr double mmPerPoint = 25.4 / 72.0;

} // namespace

std::vector<PageSize> pageSizes(const std::string& path) {
    // The page range makes pdfinfo print one numbered size line per page, which the pattern needs;
    // pages past 1000 are not listed.
    const std::string info = output("pdfinfo -f 1 -l 1000 " + quoted(path) + " 2>/dev/null");
    const std::regex line(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
    std::vector<PageSize> sizes;
    for (std::sregex_iterator it(info.begin(), info.end(), line), end; it != end; ++it) {
        sizes.push_back({std::stod((*it)[1]) * mmPerPoint, std::stod((*it)[2]) * mmPerPoint});
    }
    return sizes;
}

std::vector<FontEntry> fonts(const std::string& path) {
    std::istringstream listing(output("pdffonts " + quoted(path) + " 2>/dev/null"));
    std::vector<FontEntry> result;
    std::string row;
    int lineNumber = 0;
    while (std::getline(listing, row)) {
        // Two heading lines, then: name type [encoding] emb sub uni object generation.
        if (++lineNumber <= 2 || row.empty()) {
            continue;
        }
        std::istringstream fields(row);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) {
            words.push_back(word);
        }
        // Counted from the end, because a type such as "CID TrueType" is several words: the last
        // five are emb, sub, uni, object and generation. Six words leave room for the name.
        if (words.size() >= 6) {
            result.push_back({words.front(), words[words.size() - 5] == "yes"});
        }
    }
    return result;
}

std::string text(const std::string& path) {
    // The lone dash sends the text to standard output, where the pipe reads it.
    return output("pdftotext -layout " + quoted(path) + " - 2>/dev/null");
}

std::string title(const std::string& path) {
    const std::string info = output("pdfinfo " + quoted(path) + " 2>/dev/null");
    // Title must begin a line, so the word inside another field's value does not match.
    const std::regex line(R"((?:^|\n)Title: +([^\n]*))");
    std::smatch match;
    return std::regex_search(info, match, line) ? match[1].str() : std::string();
}

} // namespace pdf_tools
