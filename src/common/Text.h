// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers shared by every sheet: integer conversion as the windows read their inputs,
// decimal texts, the dd/mm/yyyy date, and the Windows-1254 encoding of the text sheet file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Plain decimal, with an optional sign and leading blanks, within 32 bits. Anything else
// throws ConversionError with the text as typed.
int StrToInt(const std::string& text);

// Decimal text: no sign for non-negative values, no leading zeros, no separators.
std::string decimal(long long value);

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Today's local calendar date.
CivilDate localToday();

// Day and month with two digits, the year unpadded: 05/03/2008.
std::string dateText(const CivilDate& date);

// One character of UTF-8 at text[i], advancing i; nothing for a malformed sequence (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut one).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i);
bool isValidUtf8(std::string_view text);

// The text for a one-line message: control characters and bytes that start no character are
// written as \n, \t, \xHH, and a text longer than `limit` characters is cut with "…".
std::string shownText(std::string_view text, std::size_t limit = 40);

// UTF-8 to Windows-1254. Throws KalemtasError for malformed UTF-8 and for a character the
// code page lacks.
std::string toWindows1254(std::string_view utf8);
// Windows-1254 to UTF-8; the five bytes the code page leaves undefined become U+FFFD.
std::string fromWindows1254(std::string_view bytes);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);
