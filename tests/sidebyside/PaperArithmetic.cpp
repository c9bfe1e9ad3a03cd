// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperArithmetic.h"

#include <algorithm>
#include <vector>

namespace paper {

namespace {

// A number as its digits, units last, and how many of them are decimals.
struct Digits {
    // The digits with the comma taken out, as they stand in the input: "37,5" is held as "375"
    // with one decimal, and leading zeros stay.
    std::string digits;
    std::size_t decimals = 0;
};

// Only the first comma divides the number. Without one it is whole and has no decimals.
Digits digitsOf(std::string_view number) {
    const std::size_t comma = number.find(',');
    if (comma == std::string_view::npos) {
        return {.digits = std::string(number), .decimals = 0};
    }
    std::string digits(number.substr(0, comma));
    digits += number.substr(comma + 1);
    return {.digits = digits, .decimals = number.size() - comma - 1};
}

// Both with the same number of decimals and of digits, padded with zeros.
void align(Digits& a, Digits& b) {
    // The decimals are padded first, because zeros added on the right also change the length that
    // the padding on the left evens out. 37,5 and 12,48 become 3750 and 1248, both with two
    // decimals.
    const std::size_t decimals = std::max(a.decimals, b.decimals);
    a.digits.append(decimals - a.decimals, '0');
    b.digits.append(decimals - b.decimals, '0');
    a.decimals = b.decimals = decimals;
    const std::size_t length = std::max(a.digits.size(), b.digits.size());
    a.digits.insert(0, length - a.digits.size(), '0');
    b.digits.insert(0, length - b.digits.size(), '0');
}

std::string written(const Digits& d) {
    std::string digits = d.digits;
    // At least one digit must stand before the comma: "5" with three decimals becomes "0005" and
    // is written "0,005".
    if (digits.size() <= d.decimals) {
        digits.insert(0, d.decimals + 1 - digits.size(), '0');
    }
    std::string number = digits.substr(0, digits.size() - d.decimals);
    if (d.decimals > 0) {
        number += ',';
        number += digits.substr(digits.size() - d.decimals);
    }
    // The operations may leave zeros at either end, so results pass through normal() and can be
    // compared as texts.
    return normal(number);
}

} // namespace

std::string normal(std::string_view number) {
    std::string text(number);
    if (text.find(',') != std::string::npos) {
        // Zeros at the end are dropped only behind a comma; those of "100" count.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos || text[first] == ',') {
        // One zero is kept in front of the comma or as the whole number: "00,5" gives "0,5" and
        // "000" gives "0".
        text.erase(0, first == std::string::npos ? text.size() - 1 : first - 1);
    } else {
        text.erase(0, first);
    }
    return text.empty() ? "0" : text;
}

std::string sum(std::string_view a, std::string_view b) {
    Digits x = digitsOf(a);
    Digits y = digitsOf(b);
    align(x, y);
    // One place more than the aligned numbers, for the last carry: 999 + 1 fills 1000. A column is
    // at most 9 + 9 + 1 = 19, so the carry is 0 or 1.
    std::string digits(x.digits.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = x.digits.size(); i-- > 0;) {
        const int column = (x.digits[i] - '0') + (y.digits[i] - '0') + carry;
        digits[i + 1] = static_cast<char>('0' + column % 10);
        carry = column / 10;
    }
    digits[0] = static_cast<char>('0' + carry);
    return written({.digits = digits, .decimals = x.decimals});
}

std::string difference(std::string_view a, std::string_view b) {
    Digits x = digitsOf(a);
    Digits y = digitsOf(b);
    align(x, y);
    // A borrow left after the first digit is dropped, so a ≥ b must hold: 1 − 2 would come out as
    // 9.
    std::string digits = x.digits;
    int borrow = 0;
    for (std::size_t i = x.digits.size(); i-- > 0;) {
        int column = (x.digits[i] - '0') - (y.digits[i] - '0') - borrow;
        borrow = column < 0 ? 1 : 0;
        column += 10 * borrow;
        digits[i] = static_cast<char>('0' + column);
    }
    return written({.digits = digits, .decimals = x.decimals});
}

std::string product(std::string_view a, std::string_view b) {
    const Digits x = digitsOf(a);
    const Digits y = digitsOf(b);
    // The product of m and n digits has at most m + n digits. No alignment is needed, since the
    // decimals of both simply add up.
    std::vector<int> columns(x.digits.size() + y.digits.size(), 0);
    for (std::size_t i = 0; i < x.digits.size(); ++i) {
        for (std::size_t j = 0; j < y.digits.size(); ++j) {
            columns[i + j + 1] += (x.digits[i] - '0') * (y.digits[j] - '0');
        }
    }
    // The carries wait until the columns are full, then run from right to left: 0,5 X 0,5 puts 25
    // in the last column, which becomes 2 and 5 and is written 0,25.
    for (std::size_t k = columns.size(); k-- > 1;) {
        columns[k - 1] += columns[k] / 10;
        columns[k] %= 10;
    }
    std::string digits;
    for (const int column : columns) {
        digits += static_cast<char>('0' + column);
    }
    return written({.digits = digits, .decimals = x.decimals + y.decimals});
}

int compare(std::string_view a, std::string_view b) {
    Digits x = digitsOf(a);
    Digits y = digitsOf(b);
    align(x, y);
    // With equal lengths the order of the texts is the order of the numbers: 9,99 and 10 are
    // compared as 0999 and 1000.
    return x.digits < y.digits ? -1 : x.digits > y.digits ? 1 : 0;
}

// Zeros at the end count too, so "3,250" has three decimals.
int decimals(std::string_view number) {
    const std::size_t comma = number.find(',');
    return comma == std::string_view::npos ? 0 : static_cast<int>(number.size() - comma - 1);
}

} // namespace paper
