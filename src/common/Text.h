// Text helpers shared by every sheet: integer conversion as the windows read their inputs,
// decimal texts, the dd/mm/yyyy date, and the Windows-1254 encoding of the text sheet file.
#pragma once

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

// UTF-8 to Windows-1254. Throws KalemtasError for a character the code page lacks.
std::string toWindows1254(std::string_view utf8);
