// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationKey.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Works out a problem's exact answer from its printed texts. Each text becomes an integer here,
// with an empty one read as 0; operand joins whole part and fraction, and apply takes the second
// operand's whole part out of the operator text before calculating. The table walk hands each
// filled problem through this path and turns the result into mixed number texts.
std::int64_t number(const std::string& text) {
    return text.empty() ? 0 : std::stoll(text);
}

Rational operand(const std::string& whole, const std::string& numerator,
                 const std::string& denominator) {
    return Rational(number(whole)) + Rational(number(numerator), number(denominator));
}

// "+", "-", "x" or "÷", alone or followed by a blank and the second operand's whole part.
Rational apply(const Rational& first, std::string_view operatorText, const Rational& fraction) {
    // "+ 3" splits into the sign "+" and the whole part 3, so a second fraction of 1/4 becomes
    // 13/4. Without a blank, npos as the length keeps the entire text as the sign.
    const std::size_t blank = operatorText.find(' ');
    const std::string_view sign = operatorText.substr(0, blank);
    const Rational second =
        blank == std::string_view::npos
            ? fraction
            : Rational(number(std::string(operatorText.substr(blank + 1)))) + fraction;
    if (sign == "+") {
        return first + second;
    }
    if (sign == "-") {
        return first - second;
    }
    if (sign == "x") {
        return first * second;
    }
    if (sign == "÷") {
        return first / second;
    }
    throw std::invalid_argument("unknown operator '" + std::string(operatorText) + "'");
}

} // namespace

Rational fractionOperationResult(const FractionProblem& p) {
    return apply(operand(p.Whole1, p.Numerator1, p.Denominator1), p.OperatorText,
                 operand("", p.Numerator2, p.Denominator2));
}

std::vector<MixedNumberTexts> fractionOperationKey(const FractionProblemTable& problems) {
    std::vector<MixedNumberTexts> key(fractionProblemCount + 1);
    for (int k = 1; k <= fractionProblemCount; ++k) {
        const FractionProblem& problem = problems[static_cast<std::size_t>(k)];
        // An empty operator marks an entry that was not drawn. It must be skipped, since apply
        // throws on an empty sign.
        if (!problem.OperatorText.empty()) {
            key[static_cast<std::size_t>(k)] = mixedNumberTexts(fractionOperationResult(problem));
        }
    }
    return key;
}
