// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClassList.h"

#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// UTF-16 after its byte order mark, as a spreadsheet's "Unicode text" is saved.
std::string fromUtf16(std::string_view bytes, bool littleEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, cp >= 0xD800 && cp < 0xE000 ? char32_t{0xFFFD} : cp);
    }
    return out;
}

// The text as UTF-8: UTF-8 stays as it is, anything else is taken as Windows-1254, the code
// page of Turkish files written before UTF-8.
std::string asUtf8(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) {
        bytes.remove_prefix(utf8Mark.size());
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return fromUtf16(bytes, bytes[0] == '\xFF');
    }
    return isValidUtf8(bytes) ? std::string(bytes) : fromWindows1254(bytes);
}

bool isBlank(std::string_view text, std::size_t at) {
    return text[at] == ' ' || text[at] == '\t' || text.substr(at).starts_with("\xC2\xA0");
}

// Blanks (spaces, tabs, no-break spaces) dropped around the text and runs of them inside it
// made one space, so that a name typed with two spaces prints as one.
std::string tidied(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < text.size();) {
        if (isBlank(text, i)) {
            i += text[i] == '\xC2' ? 2 : 1;
            pendingSpace = !out.empty();
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x20) {
            ++i; // a control character left by a file: no part of a name
            continue;
        }
        if (pendingSpace) {
            out.push_back(' ');
            pendingSpace = false;
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            const std::string_view line = text.substr(start, i - start);
            if (!tidied(line).empty()) {
                lines.emplace_back(line); // its tabs may part its fields
            }
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    return lines;
}

// The field separator of a table: the one of semicolon, tab and comma that the first line
// uses most; none for a plain list of names.
std::optional<char> separatorOf(const std::string& firstLine) {
    std::optional<char> best;
    std::ptrdiff_t most = 0;
    for (const char separator : {';', '\t', ','}) {
        const std::ptrdiff_t count = std::count(firstLine.begin(), firstLine.end(), separator);
        if (count > most) {
            best = separator;
            most = count;
        }
    }
    return best;
}

// One line of a table: fields parted by the separator, a field in double quotes taken whole
// (its "" a quote).
std::vector<std::string> fieldsOf(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.push_back(tidied(field));
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    fields.push_back(tidied(field));
    return fields;
}

// A heading folded for comparison: lower case, Turkish letters as their plain Latin ones, and
// no blanks, dots, dashes or underscores ("Adı Soyadı", "ADI_SOYADI" and "adi soyadi" alike).
std::string folded(const std::string& text) {
    static const std::array<std::pair<std::string_view, char>, 12> turkish = {{
        {"ç", 'c'},
        {"Ç", 'c'},
        {"ğ", 'g'},
        {"Ğ", 'g'},
        {"ı", 'i'},
        {"İ", 'i'},
        {"ö", 'o'},
        {"Ö", 'o'},
        {"ş", 's'},
        {"Ş", 's'},
        {"ü", 'u'},
        {"Ü", 'u'},
    }};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        const auto letter = std::find_if(turkish.begin(), turkish.end(), [&](const auto& pair) {
            return rest.starts_with(pair.first);
        });
        if (letter != turkish.end()) {
            out.push_back(letter->second);
            i += letter->first.size();
            continue;
        }
        const char c = text[i++];
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c != ' ' && c != '.' && c != '-' && c != '_') {
            out.push_back(c);
        }
    }
    return out;
}

bool isOneOf(const std::string& heading, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), folded(heading)) != names.end();
}

bool isFullNameHeading(const std::string& heading) {
    return isOneOf(heading, {"adisoyadi", "adsoyad", "adsoyadi", "adisoyad", "adivesoyadi",
                             "advesoyad", "isimsoyisim", "isimsoyad", "ogrenciadisoyadi",
                             "ogrencininadisoyadi", "ogrenciadsoyad", "ogrenci", "isim"});
}
bool isFirstNameHeading(const std::string& heading) {
    return isOneOf(heading, {"ad", "adi", "ogrenciadi"});
}
bool isSurnameHeading(const std::string& heading) {
    return isOneOf(heading, {"soyad", "soyadi", "soyisim", "ogrencisoyadi"});
}

// Whether a field reads as a word, not as a number or a date: it has a letter.
bool hasLetter(const std::string& field) {
    return std::any_of(field.begin(), field.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    });
}

using Table = std::vector<std::vector<std::string>>;

std::string fieldAt(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

// The rows' fields in the columns named (joined with a space), empty fields left out.
std::vector<std::string> namesIn(const Table& rows, std::size_t from,
                                 std::initializer_list<std::size_t> columns) {
    std::vector<std::string> names;
    for (std::size_t r = from; r < rows.size(); ++r) {
        std::string name;
        for (const std::size_t column : columns) {
            const std::string part = fieldAt(rows[r], column);
            if (!part.empty()) {
                name += (name.empty() ? "" : " ") + part;
            }
        }
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::optional<std::size_t> columnWhere(const std::vector<std::string>& row,
                                       bool (*is)(const std::string&)) {
    const auto found = std::find_if(row.begin(), row.end(), is);
    return found == row.end() ? std::nullopt
                              : std::optional<std::size_t>(std::distance(row.begin(), found));
}

// Whether the column's fields are mostly words (empty fields not counted).
bool mostlyWords(const Table& rows, std::size_t column) {
    std::size_t words = 0;
    std::size_t filled = 0;
    for (const auto& row : rows) {
        const std::string field = fieldAt(row, column);
        filled += field.empty() ? 0 : 1;
        words += hasLetter(field) ? 1 : 0;
    }
    return words * 2 > filled;
}

std::vector<std::string> namesOfTable(const Table& rows) {
    const std::vector<std::string>& top = rows.front();
    if (const auto full = columnWhere(top, isFullNameHeading)) {
        return namesIn(rows, 1, {*full});
    }
    const auto first = columnWhere(top, isFirstNameHeading);
    const auto last = columnWhere(top, isSurnameHeading);
    if (first && last) {
        return namesIn(rows, 1, {*first, *last});
    }
    // No heading known: the first column of words.
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.size());
    }
    std::size_t column = 0;
    while (column + 1 < width && !mostlyWords(rows, column)) {
        ++column;
    }
    // A first row of words above columns of numbers ("Sıra No;Öğrencinin İsmi") is a heading.
    bool heading = false;
    for (std::size_t c = 0; c < top.size() && rows.size() > 1; ++c) {
        heading = heading || (hasLetter(top[c]) && !mostlyWords(rows, c));
    }
    return namesIn(rows, heading ? 1 : 0, {column});
}

ClassList checked(std::vector<std::string> names) {
    if (names.empty()) {
        return {.names = {}, .refusal = "Sınıf listesinde hiç ad bulunamadı."};
    }
    if (names.size() > static_cast<std::size_t>(largestClassSet)) {
        return {.names = {},
                .refusal = "Sınıf listesinde " + std::to_string(names.size()) +
                           " ad var; bir sınıf için en çok 60 kâğıt hazırlanır."};
    }
    return {.names = std::move(names), .refusal = {}};
}

} // namespace

ClassList readClassList(std::string_view bytes) {
    const std::vector<std::string> lines = linesOf(asUtf8(bytes));
    if (lines.empty()) {
        return checked({});
    }
    const std::optional<char> separator = separatorOf(lines.front());
    if (!separator) {
        std::vector<std::string> names;
        for (const std::string& line : lines) {
            names.push_back(tidied(line));
        }
        // A list of one column may still start with its heading.
        if (isFullNameHeading(names.front())) {
            names.erase(names.begin());
        }
        return checked(std::move(names));
    }
    Table rows;
    for (const std::string& line : lines) {
        rows.push_back(fieldsOf(line, *separator));
    }
    return checked(namesOfTable(rows));
}

ClassList readClassListFile(const std::string& path) {
    // A class list is a few kilobytes; a file far larger is not one.
    constexpr std::streamsize largestFile = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(largestFile) + 1, '\0');
    if (file) {
        file.read(bytes.data(), largestFile + 1);
    }
    if (!file && !file.eof()) {
        return {.names = {}, .refusal = "Sınıf listesi okunamadı: " + shownText(path, 200)};
    }
    if (file.gcount() > largestFile) {
        return {.names = {},
                .refusal = "Bu dosya bir sınıf listesi için çok büyük: " + shownText(path, 200)};
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return readClassList(bytes);
}
