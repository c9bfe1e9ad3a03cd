// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SourceDate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// The last second of 9999-12-31 UTC: PDF dates have four digits for the year.
constexpr long long LastFourDigitYearSecond = 253402300799LL;

constexpr std::string_view CreationDateKey = "/CreationDate (D:";
// Four digits for the year and two each for month, day, hour, minute and second.
constexpr std::size_t DateDigits = 14;
// Hours and minutes of a zone offset after its sign: HH'mm'.
constexpr std::string_view UtcOffset = "00'00'";

} // namespace

std::optional<std::string> sourceDateDigits(const std::string& secondsSinceEpoch) {
    // Signs, blanks and an empty text are refused here, so the conversion below sees digits only.
    if (secondsSinceEpoch.empty() ||
        secondsSinceEpoch.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // Skips leading zeros but keeps the last digit: for "000" the search gives npos, the minimum
    // is 2, and "0" remains.
    const std::size_t significant =
        std::min(secondsSinceEpoch.find_first_not_of('0'), secondsSinceEpoch.size() - 1);
    // Twelve digits, as many as the latest allowed second has, always fit a long long, so stoll
    // cannot throw.
    if (secondsSinceEpoch.size() - significant > 12) {
        return std::nullopt;
    }
    const long long seconds = std::stoll(secondsSinceEpoch.substr(significant));
    if (seconds > LastFourDigitYearSecond) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds{seconds}};
    // Splits the time into a calendar day and the seconds within it: 1000000000 becomes
    // 20010909014640.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    // Room for any int's digits, so that the compiler sees no truncation; the year has four.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%04d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return std::string(digits);
}

std::optional<std::string> sourceDateDigitsFromEnvironment() {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    return value ? sourceDateDigits(value) : std::nullopt;
}

// The digits must be the 14 that sourceDateDigits returns, since apply indexes them without
// looking at their length.
PdfCreationDateStamp::PdfCreationDateStamp(std::string digits) : digits_(std::move(digits)) {}

// Overwrites the first creation date in place, byte for byte, so the offsets within the PDF stay
// right. state_ and matched_ last between calls: the data may come in pieces, in order, and a date
// may be split across two of them.
void PdfCreationDateStamp::apply(char* data, std::size_t size) {
    for (std::size_t i = 0; i < size && state_ != State::Done; ++i) {
        char& c = data[i];
        switch (state_) {
        case State::Key:
            if (c == CreationDateKey[matched_]) {
                if (++matched_ == CreationDateKey.size()) {
                    state_ = State::Digits;
                    matched_ = 0;
                }
            } else {
                // '/' occurs only at the start of the key, so after a mismatch the current byte is
                // the only one that can begin a new match.
                matched_ = c == CreationDateKey[0] ? 1 : 0;
            }
            break;
        case State::Digits:
            c = digits_[matched_];
            if (++matched_ == DateDigits) {
                // matched_ is not reset yet: Zone does not use it and clears it before ZoneDigits.
                state_ = State::Zone;
            }
            break;
        case State::Zone:
            if (c == '+' || c == '-') {
                // The new digits are UTC, so the old offset must go too: +03'00' becomes Z00'00',
                // the same length. Any other byte here ends the work and stays as it is.
                c = 'Z';
                state_ = State::ZoneDigits;
                matched_ = 0;
            } else {
                state_ = State::Done;
            }
            break;
        case State::ZoneDigits:
            c = UtcOffset[matched_];
            if (++matched_ == UtcOffset.size()) {
                state_ = State::Done;
            }
            break;
        case State::Done:
            break;
        }
    }
}
