// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Does exact decimal arithmetic on 128-bit counts of units. Sums and comparisons first bring both
// operands to the larger scale through unitsAt, while products add the scales. The checked helpers
// turn an overflow into std::overflow_error, which the operators let through and divideTo turns
// into nullopt. exactQuotient repeats divideTo with one more place each time until nothing is cut
// off.
DecimalUnits checkedProduct(DecimalUnits a, DecimalUnits b) {
    DecimalUnits product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("a decimal beyond 128 bits");
    }
    return product;
}

DecimalUnits checkedSum(DecimalUnits a, DecimalUnits b) {
    DecimalUnits sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("a decimal beyond 128 bits");
    }
    return sum;
}

DecimalUnits powerOfTen(int k) {
    DecimalUnits p = 1;
    for (int i = 0; i < k; ++i) {
        p = checkedProduct(p, 10);
    }
    return p;
}

// The units of `value` at a scale not below its own.
DecimalUnits unitsAt(const Decimal& value, int scale) {
    // 1,5 (15 at scale 1) at scale 3 is 15 × 10^2 = 1500. A scale below the value's own would give
    // a negative exponent, for which powerOfTen returns 1 and the units would stay unscaled.
    return checkedProduct(value.units(), powerOfTen(scale - value.scale()));
}

std::string digitsOf(DecimalUnits magnitude) {
    std::string digits;
    // The body runs once even for zero, which gives "0" and not an empty text. Digits come out
    // lowest first, hence the reversal.
    do {
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

Decimal::Decimal(DecimalUnits units, int scale) : units_(units), scale_(scale) {
    if (scale < 0) {
        throw std::invalid_argument("a decimal with a negative scale");
    }
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // 1,5 + 0,25 is added at scale 2: 150 + 25 = 175, that is 1,75.
    const int scale = std::max(a.scale_, b.scale_);
    return {checkedSum(unitsAt(a, scale), unitsAt(b, scale)), scale};
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    // The sign is turned by a checked product, since the most negative count has no positive
    // counterpart.
    return a + Decimal(checkedProduct(b.units_, -1), b.scale_);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return {checkedProduct(a.units_, b.units_), a.scale_ + b.scale_};
}

Decimal Decimal::timesPowerOfTen(int k) const {
    if (k >= 0) {
        // A positive power first uses up the scale and multiplies the units only by what is left:
        // 1,25 × 10^3 takes 2 from the scale, then 125 × 10 = 1250 at scale 0.
        const int kept = std::min(k, scale_);
        return {checkedProduct(units_, powerOfTen(k - kept)), scale_ - kept};
    }
    return {units_, scale_ - k};
}

bool operator==(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale_, b.scale_);
    // Scaling up can overflow, so even a comparison may throw.
    return unitsAt(a, scale) == unitsAt(b, scale);
}

std::string Decimal::text() const {
    const DecimalUnits magnitude = units_ < 0 ? -units_ : units_;
    std::string digits = digitsOf(magnitude);
    // Pads until at least one digit stands before the comma: 5 at scale 2 becomes "005", split
    // into "0" and "05".
    if (digits.size() <= static_cast<std::size_t>(scale_)) {
        digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    }
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(scale_));
    // When the fraction is all zeros or empty, npos + 1 wraps to 0 and the whole fraction goes, so
    // no comma is written.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = units_ < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(scale_));
    if (!fraction.empty()) {
        text += ',';
        text += fraction;
    }
    return text;
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(),
                                            [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    // "12,", ",5", "-3" and a second comma are refused here. The limit of 18 digits also keeps the
    // unchecked loops below far inside 128 bits.
    if (!allDigits(whole) || (comma != std::string_view::npos && !allDigits(fraction)) ||
        whole.size() + fraction.size() > 18) {
        return std::nullopt;
    }
    DecimalUnits units = 0;
    for (const char ch : whole) {
        units = units * 10 + (ch - '0');
    }
    for (const char ch : fraction) {
        units = units * 10 + (ch - '0');
    }
    return Decimal(units, static_cast<int>(fraction.size()));
}

std::optional<CutQuotient> divideTo(const Decimal& a, const Decimal& b, int places) {
    try {
        const int scale = std::max(a.scale(), b.scale());
        // At a common scale the powers of ten cancel, leaving a division of integers: 1 ÷ 0,25
        // becomes 100 ÷ 25.
        DecimalUnits dividend = unitsAt(a, scale);
        DecimalUnits divisor = unitsAt(b, scale);
        if (divisor == 0) {
            return std::nullopt;
        }
        const bool negative = (dividend < 0) != (divisor < 0);
        dividend = dividend < 0 ? -dividend : dividend;
        divisor = divisor < 0 ? -divisor : divisor;
        // Long division, one decimal at a time, as on paper.
        DecimalUnits quotient = dividend / divisor;
        DecimalUnits rest = dividend % divisor;
        // 1 ÷ 8 to two places: rest 1 gives 10, digit 1, rest 2; then 20, digit 2, rest 4. The
        // result is 0,12 and not exact.
        for (int place = 0; place < places; ++place) {
            rest = checkedProduct(rest, 10);
            quotient = checkedSum(checkedProduct(quotient, 10), rest / divisor);
            rest %= divisor;
        }
        return CutQuotient{.value = Decimal(negative ? -quotient : quotient, places),
                           .exact = rest == 0};
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::optional<Decimal> exactQuotient(const Decimal& a, const Decimal& b, int mostPlaces) {
    // Trying the fewest places first gives the shortest form: 1 ÷ 8 leaves a rest at 0, 1 and 2
    // places and ends at 3 with 0,125.
    for (int places = 0; places <= mostPlaces; ++places) {
        const std::optional<CutQuotient> cut = divideTo(a, b, places);
        if (!cut) {
            return std::nullopt;
        }
        if (cut->exact) {
            return cut->value;
        }
    }
    return std::nullopt;
}
