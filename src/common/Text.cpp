// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Text.h"

#include "common/Errors.h"

#include <array>
#include <climits>
#include <ctime>
#include <optional>
#include <utility>

// Converts text to and from numbers, dates, code points and Windows-1254 bytes. The UTF-8 readers
// rest on decodeUtf8(), which moves an index through the text and returns nothing for a malformed
// sequence; isValidUtf8() turns that into false, toWindows1254() into an exception and shownText()
// into an escaped byte. Both code page directions share one table, indexed by byte one way and
// searched by code point the other. StrToInt() gathers digits in a wider type, so that it can test
// the range before narrowing.
int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text, blanks alone or a sign alone hold no number.
    if (i == text.size()) {
        throw ConversionError(text);
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        // Blanks are skipped only in front, so "12 " is refused here.
        if (ch < '0' || ch > '9') {
            throw ConversionError(text);
        }
        value = value * 10 + (ch - '0');
        // One past INT_MAX is let through for the sake of "-2147483648"; without the minus sign
        // the test after the loop refuses it. Stopping here also keeps value from overflowing,
        // however many digits follow.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            throw ConversionError(text);
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX || value < INT_MIN) {
        throw ConversionError(text);
    }
    return static_cast<int>(value);
}

std::string decimal(long long value) {
    return std::to_string(value);
}

CivilDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

namespace {
std::string twoDigits(int value) {
    std::string text = value < 10 ? "0" : "";
    text += decimal(value);
    return text;
}

// Windows-1254 bytes 0x80 … 0xFF and the code points they stand for (0 where undefined).
constexpr std::array<char32_t, 128> upperHalf = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF};

// Decodes one UTF-8 sequence at text[i], advancing i; throws on malformed input.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const std::optional<char32_t> cp = decodeUtf8(text, i);
    if (!cp) {
        throw KalemtasError("Geçersiz UTF-8 metni");
    }
    return *cp;
}

void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default: {
        constexpr const char* hex = "0123456789ABCDEF";
        out += "\\x";
        // The high half comes first: byte 0x1B becomes \x1B.
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
    }
}
} // namespace

// The caller must see to it that i < text.size(), as the lead byte is read without a test. On
// failure i stays after the bytes accepted so far, not back at the start.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte gives the length and the range its first continuation byte must lie in,
    // which rules out overlong forms, surrogates and code points past U+10FFFF.
    int extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        // E0 80 would begin a value below 0x800, which fits in two bytes; ED A0 would begin
        // U+D800, the first surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        // F0 80 would begin a value below 0x10000, which fits in three bytes; F4 90 would begin
        // 0x110000, past the last code point.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    // Keeps the lead byte's payload: five bits for one continuation byte, four for two, three for
    // three. For C4 9F this gives 4, and the loop then makes (4 << 6) | 0x1F = 0x11F.
    char32_t cp = lead & (0x3Fu >> extra);
    // The narrowed range holds for the first continuation byte only; the loop's step widens it
    // again for the rest.
    for (int k = 0; k < extra; ++k, low = 0x80, high = 0xBF) {
        if (i >= text.size() || byte(i) < low || byte(i) > high) {
            return std::nullopt;
        }
        cp = (cp << 6) | (byte(i++) & 0x3Fu);
    }
    return cp;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!decodeUtf8(text, i)) {
            return false;
        }
    }
    return true;
}

// The limit counts characters read, not characters written: an escape such as \x1B counts as one.
std::string shownText(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++shown) {
        // Reached only while text remains, so a text of exactly `limit` characters gets no "…".
        if (shown == limit) {
            out += "…";
            break;
        }
        const std::size_t start = i;
        const std::optional<char32_t> cp = decodeUtf8(text, i);
        if (!cp) {
            // A byte that starts no character is shown as it is, and the next one is read anew.
            i = start + 1;
            appendEscaped(out, static_cast<unsigned char>(text[start]));
        } else if (*cp < 0x20 || *cp == 0x7F) {
            // These code points are all below 0x80, so the cast to one byte loses nothing.
            appendEscaped(out, static_cast<unsigned char>(*cp));
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

std::string dateText(const CivilDate& date) {
    return twoDigits(date.day) + "/" + twoDigits(date.month) + "/" + decimal(date.year);
}

std::string toWindows1254(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        bool found = false;
        // The table's 0 entries cannot match, since cp is at least 0x80 here. U+011F is found at
        // index 0x70 and gives byte 0xF0.
        for (std::size_t b = 0; b < upperHalf.size(); ++b) {
            if (upperHalf[b] == cp) {
                out.push_back(static_cast<char>(0x80 + b));
                found = true;
                break;
            }
        }
        if (!found) {
            throw KalemtasError("Windows-1254 kod sayfasında bulunmayan bir karakter var");
        }
    }
    return out;
}

// Picks the shortest form by range and does not test for surrogates or values past U+10FFFF.
// U+011F gives C4 9F: 0xC0 | 4, then 0x80 | 0x1F.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string fromWindows1254(std::string_view bytes) {
    std::string out;
    // Only a first guess at the size: a byte such as 0x80, which is U+20AC, takes three bytes in
    // UTF-8, and the string then grows.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t cp = byte < 0x80 ? byte : upperHalf[byte - 0x80U];
        // The test on the byte tells an undefined entry from a real zero byte, which stays U+0000.
        appendUtf8(out, cp == 0 && byte >= 0x80 ? char32_t{0xFFFD} : cp);
    }
    return out;
}
