// SPDX-License-Identifier: GPL-3.0-or-later
// A whole number held as base-31 digits, built from fields that each have their own range
// (a mixed radix), so that a sheet code spends on each field exactly the values it can take.
// It knows nothing of what the fields mean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One field: a value in 0 … radix − 1. A radix of 1 holds nothing (a list left unchosen).
struct RadixField {
    std::uint64_t value = 0;
    std::uint64_t radix = 1;
};

// Radices up to 2^32 + 1 (a 32-bit word and one value past it) keep every step within 64 bits.
inline constexpr std::uint64_t largestRadix = (std::uint64_t{1} << 32) + 1;

class MixedRadixNumber {
public:
    // The number of these base-31 digits (0 … 30), most significant first.
    explicit MixedRadixNumber(std::vector<int> digits);

    // The fields folded into one number, the first field the least significant. Throws
    // std::overflow_error when they do not fit in `digitCount` digits.
    static MixedRadixNumber fromFields(const std::vector<RadixField>& fields,
                                       std::size_t digitCount);

    // The next field, least significant first: the remainder by `radix`, which is divided out.
    std::uint64_t take(std::uint64_t radix);
    // Whether every field has been taken and nothing is left over.
    bool isZero() const;

    const std::vector<int>& digits() const { return digits_; }

private:
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend);

    std::vector<int> digits_;
};
