// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed creation date for written files, as reproducible builds ask for it: when
// SOURCE_DATE_EPOCH holds a count of seconds since 1970-01-01 UTC, files carry that time in
// place of the clock's, so that the same inputs give the same bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The time as PDF's date digits YYYYMMDDHHmmSS in UTC; none unless the text is a plain
// non-negative decimal count of seconds that ends within the year 9999.
std::optional<std::string> sourceDateDigits(const std::string& secondsSinceEpoch);

// The same for the environment's SOURCE_DATE_EPOCH; none when it is unset or not such a count.
std::optional<std::string> sourceDateDigitsFromEnvironment();

// Rewrites the /CreationDate of a PDF as its bytes stream past, in place, to the given date
// digits in UTC. Lengths stay as they are, so the file's cross-reference offsets hold: a
// time zone offset such as +03'00' becomes Z00'00', and "Z" stays "Z". The bytes may come in
// pieces of any size; only the first creation date is rewritten.
class PdfCreationDateStamp {
public:
    explicit PdfCreationDateStamp(std::string digits);

    void apply(char* data, std::size_t size);

private:
    enum class State { Key, Digits, Zone, ZoneDigits, Done };
    std::string digits_;
    State state_ = State::Key;
    std::size_t matched_ = 0;
};
