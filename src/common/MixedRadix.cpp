// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MixedRadix.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
// Packs fields into a fixed number of base-31 digits and takes them out again by long
// multiplication and long division. Unpacking has to call take with the same radices in the same
// order as the fields, since each call divides the number down to the fields that remain.
constexpr std::uint64_t digitBase = 31;

void checkRadix(std::uint64_t radix) {
    if (radix < 1 || radix > largestRadix) {
        throw std::invalid_argument("a field's radix lies in 1 … 2^32 + 1");
    }
}
} // namespace

MixedRadixNumber::MixedRadixNumber(std::vector<int> digits) : digits_(std::move(digits)) {}

MixedRadixNumber MixedRadixNumber::fromFields(const std::vector<RadixField>& fields,
                                              std::size_t digitCount) {
    MixedRadixNumber number(std::vector<int>(digitCount, 0));
    // Horner's rule from the most significant field down.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        checkRadix(field->radix);
        if (field->value >= field->radix) {
            throw std::invalid_argument("a field's value lies below its radix");
        }
        number.multiplyAdd(field->radix, field->value);
    }
    return number;
}

void MixedRadixNumber::multiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit) {
        // With a digit of at most 30 and a carry below `factor`, the product stays below 31 ·
        // factor, so the next carry is again below `factor` and 64 bits suffice. Digits {0, 5}
        // times 10 plus 7 give 57, stored as {1, 26}.
        const std::uint64_t product = static_cast<std::uint64_t>(*digit) * factor + carry;
        *digit = static_cast<int>(product % digitBase);
        carry = product / digitBase;
    }
    if (carry != 0) {
        throw std::overflow_error("the fields do not fit in a sheet code");
    }
}

std::uint64_t MixedRadixNumber::take(std::uint64_t radix) {
    checkRadix(radix);
    std::uint64_t remainder = 0;
    for (int& digit : digits_) {
        // The remainder is below `radix`, so the quotient digit stays within 0 … 30. Taking 10
        // from {1, 26} leaves {0, 5} and returns 7.
        const std::uint64_t current = remainder * digitBase + static_cast<std::uint64_t>(digit);
        digit = static_cast<int>(current / radix);
        remainder = current % radix;
    }
    return remainder;
}

bool MixedRadixNumber::isZero() const {
    return std::all_of(digits_.begin(), digits_.end(), [](int digit) { return digit == 0; });
}
