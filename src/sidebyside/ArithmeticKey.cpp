// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the arithmetic kinds (101 … 404): every operand is read back from the line
// and the answer is computed exactly, then appended after the "=".
#include "common/Decimal.h"
#include "sidebyside/KeyAnswers.h"

#include <vector>

namespace sidebyside_key {

namespace {

constexpr std::string_view plus = "+";
constexpr std::string_view minus = "-";
constexpr std::string_view times = "X";
constexpr std::string_view divided = "÷";

// The operands of "a op b op … =", or none when the line is not of that shape.
std::vector<Decimal> operandsOf(std::string_view line, std::string_view op) {
    if (!line.ends_with('=')) {
        return {};
    }
    std::string_view rest = line.substr(0, line.size() - 1);
    std::vector<Decimal> operands;
    while (true) {
        const std::size_t at = rest.find(op);
        const std::optional<Decimal> operand = parseDecimal(rest.substr(0, at));
        if (!operand) {
            return {};
        }
        operands.push_back(*operand);
        if (at == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(at + op.size());
    }
    return operands.size() >= 2 ? operands : std::vector<Decimal>{};
}

// The two operands of "a op b=", or none.
std::vector<Decimal> pairOf(std::string_view line, std::string_view op) {
    std::vector<Decimal> operands = operandsOf(line, op);
    return operands.size() == 2 ? operands : std::vector<Decimal>{};
}

std::string withAnswer(std::string_view line, const std::string& answer) {
    std::string key(line);
    key += answer;
    return key;
}

} // namespace

std::string sumKey(std::string_view line) {
    const std::vector<Decimal> terms = operandsOf(line, plus);
    if (terms.empty()) {
        return {};
    }
    Decimal sum;
    for (const Decimal& term : terms) {
        sum = sum + term;
    }
    return withAnswer(line, sum.text());
}

std::string differenceKey(std::string_view line) {
    const std::vector<Decimal> pair = pairOf(line, minus);
    return pair.empty() ? std::string() : withAnswer(line, (pair[0] - pair[1]).text());
}

std::string productKey(std::string_view line) {
    const std::vector<Decimal> pair = pairOf(line, times);
    return pair.empty() ? std::string() : withAnswer(line, (pair[0] * pair[1]).text());
}

std::string remainderQuotientKey(std::string_view line) {
    const std::vector<Decimal> pair = pairOf(line, divided);
    if (pair.empty() || pair[0].scale() != 0 || pair[1].scale() != 0 || pair[1].units() == 0) {
        return {};
    }
    const Decimal quotient(pair[0].units() / pair[1].units());
    const Decimal remainder(pair[0].units() % pair[1].units());
    std::string answer = quotient.text();
    if (remainder.units() != 0) {
        answer += " (kalan ";
        answer += remainder.text();
        answer += ')';
    }
    return withAnswer(line, answer);
}

std::string approximateQuotientKey(std::string_view line) {
    const std::vector<Decimal> pair = pairOf(line, divided);
    const std::optional<CutQuotient> cut =
        pair.empty() ? std::nullopt : divideTo(pair[0], pair[1], 3);
    if (!cut) {
        return {};
    }
    if (cut->exact) {
        return withAnswer(line, cut->value.text());
    }
    // Rounding the cut third decimal, halves up, rounds the quotient itself the same way.
    const Decimal rounded((cut->value.units() + 5) / 10, 2);
    std::string answer = rounded.text();
    answer += " (yaklaşık)";
    return withAnswer(line, answer);
}

std::string exactQuotientKey(std::string_view line) {
    const std::vector<Decimal> pair = pairOf(line, divided);
    if (pair.empty()) {
        return {};
    }
    // Far more decimals than any sheet's quotient needs; a longer one is left out of the key.
    constexpr int mostPlaces = 24;
    const std::optional<Decimal> quotient = exactQuotient(pair[0], pair[1], mostPlaces);
    return quotient ? withAnswer(line, quotient->text()) : std::string();
}

} // namespace sidebyside_key
