// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind, every list value and check box state, over many seeds: the lines are drawn as
// the window draws them and each key line is checked by a computation of its own, on paper
// digits and with an own table of units, never with the key's arithmetic.
#include "PaperArithmetic.h"
#include "common/Errors.h"
#include "numbers/NumberKey.h"
#include "sidebyside/SideBySideKey.h"
#include "sidebyside/SideBySideSheet.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

// Each choice of lists and box is drawn with the seeds 1 to 100, at 50 lines a sheet up to 5000
// lines for one choice.
constexpr std::uint32_t seeds = 100;
// A text, because the inputs hold the count as it would be typed.
constexpr const char* linesPerSheet = "50";

// The answer as the key must write it: no leading zeros, a comma only before decimals that
// do not end in 0.
const std::regex answerShape("(0|[1-9][0-9]*)(,[0-9]*[1-9])?");

// The mark may be several bytes long, as "÷" and " tam " are, and is left out of the parts.
// Without a mark in it the whole text is the only part, so there is always at least one. The mark
// must not be empty, or the search would match at 0 for ever.
std::vector<std::string> splitAt(std::string_view text, std::string_view mark) {
    std::vector<std::string> parts;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + mark.size());
    }
    parts.emplace_back(text);
    return parts;
}

// What is wrong with the key of an arithmetic line, or nothing.
std::string sumFault(const std::vector<std::string>& terms, const std::string& answer) {
    // Starting from zero allows any number of terms. The sum comes back in normal form, so an
    // answer with a needless zero is a fault as well.
    std::string total = "0";
    for (const auto& term : terms) {
        total = paper::sum(total, term);
    }
    return total == answer ? "" : std::string("the terms add up to ").append(total);
}

// Checked by adding back instead of subtracting: for 37,5 − 12,48 the answer 25,02 plus 12,48 must
// give 37,5. The first number is put in normal form because the sum is.
std::string differenceFault(const std::vector<std::string>& pair, const std::string& answer) {
    return paper::sum(answer, pair[1]) == paper::normal(pair[0]) ? "" : "answer + b is not a";
}

std::string productFault(const std::vector<std::string>& pair, const std::string& answer) {
    const std::string product = paper::product(pair[0], pair[1]);
    return product == answer ? "" : std::string("the product is ").append(product);
}

std::string remainderFault(const std::vector<std::string>& pair, const std::string& answer) {
    // A remainder is written only when there is one: its first digit may not be 0, so "(kalan 0)"
    // does not match.
    static const std::regex shape("([0-9]+)( \\(kalan ([1-9][0-9]*)\\))?");
    std::smatch m;
    if (!std::regex_match(answer, m, shape)) {
        return "not a quotient and remainder";
    }
    const std::string remainder = m[3].matched ? m[3].str() : "0";
    // Multiplying back is not enough: for 17 ÷ 5 both "3 (kalan 2)" and "2 (kalan 7)" give 17
    // again. Only a remainder below the divisor settles the quotient.
    if (paper::compare(remainder, pair[1]) >= 0) {
        return "the remainder is not below the divisor";
    }
    const std::string back = paper::sum(paper::product(m[1].str(), pair[1]), remainder);
    return back == paper::normal(pair[0]) ? "" : "quotient × divisor + remainder is not a";
}

// An exact answer ends within three decimals; a rounded one is the nearest of two decimals,
// halves up, to a quotient that no number of three decimals gives.
std::string decimalQuotientFault(const std::vector<std::string>& pair, std::string answer) {
    const std::string& dividend = pair[0];
    const std::string& divisor = pair[1];
    const std::string approximately = " (yaklaşık)";
    if (!answer.ends_with(approximately)) {
        // Without the mark the answer claims to be exact, so multiplied by the divisor it must
        // give the dividend: 1 ÷ 8 is 0,125.
        return paper::decimals(answer) <= 3 &&
                       paper::product(answer, divisor) == paper::normal(dividend)
                   ? ""
                   : "not the exact quotient of at most three decimals";
    }
    // From here on the answer is only the number; it was taken by value so that the mark could be
    // cut off.
    answer.erase(answer.size() - approximately.size());
    if (paper::decimals(answer) > 2) {
        return "rounded to more than two decimals";
    }
    // The paper difference cannot go below zero, so an answer smaller than 0,005 gets 0 as its
    // lower bound.
    const bool lowAboveZero = paper::compare(answer, "0,005") >= 0;
    const std::string low = lowAboveZero ? paper::difference(answer, "0,005") : "0";
    const std::string lowProduct = paper::product(low, divisor);
    // Bounds are multiplied by the divisor and compared with the dividend, so nothing is divided
    // or rounded here. The lower bound itself is allowed and the upper one is not, because halves
    // go up: 0,67 stands for quotients from 0,665 up to but not including 0,675.
    if (lowAboveZero && paper::compare(lowProduct, dividend) > 0) {
        return "the quotient is below answer − 0,005";
    }
    if (paper::compare(paper::product(paper::sum(answer, "0,005"), divisor), dividend) <= 0) {
        return "the quotient is not below answer + 0,005";
    }
    // Every number of three decimals from low on, ten of them: none may be the quotient.
    const std::string step = paper::product("0,001", divisor);
    std::string candidateProduct = lowProduct;
    for (int i = 0; i < 10; ++i) {
        if (candidateProduct == paper::normal(dividend)) {
            return "rounded although it ends within three decimals";
        }
        candidateProduct = paper::sum(candidateProduct, step);
    }
    return "";
}

// Here the answer may have any number of decimals, as long as multiplying it back gives the
// dividend.
std::string exactQuotientFault(const std::vector<std::string>& pair, const std::string& answer) {
    return paper::product(answer, pair[1]) == paper::normal(pair[0]) ? ""
                                                                     : "answer × divisor is not a";
}

std::string arithmeticFault(int code, const std::string& line, const std::string& key) {
    // The key repeats the whole problem, and the answer starts right behind its "=".
    if (!key.starts_with(line) || !line.ends_with('=')) {
        return "the key does not carry the problem";
    }
    const std::string answer = key.substr(line.size());
    const std::string expression = line.substr(0, line.size() - 1);
    // A remainder or the mark of a rounded answer follows after a space. Without a space, find()
    // gives npos and the whole answer is taken.
    const std::string firstNumber = answer.substr(0, answer.find(' '));
    if (!std::regex_match(firstNumber, answerShape)) {
        return "the answer is not written as a plain decimal";
    }
    // The hundreds of the code give the operation. What is left after sums, differences and
    // products is division, which is told apart below by the full code.
    switch (code / 100) {
    case 1:
        return sumFault(splitAt(expression, "+"), answer);
    case 2:
        return differenceFault(splitAt(expression, "-"), answer);
    case 3:
        return productFault(splitAt(expression, "X"), answer);
    default:
        break;
    }
    const std::vector<std::string> pair = splitAt(expression, "÷");
    if (code == 401 || code == 402) {
        return remainderFault(pair, answer);
    }
    return code == 403 ? decimalQuotientFault(pair, answer) : exactQuotientFault(pair, answer);
}

// The words read back with the number words' reader, the decimal places by their own table.
std::string readingFault(int code, const std::string& line, const std::string& key) {
    if (!key.starts_with(line + " = ")) {
        return "the key does not carry the number";
    }
    const std::string words = key.substr(line.size() + 3);
    if (code == 501) {
        // The words must be readable and give the same digits as the line.
        const auto value = numberFromWords(words);
        return value && std::to_string(*value) == line ? "" : "the words read back otherwise";
    }
    // A decimal is read as whole part, "tam", place name and fraction, so there must be exactly
    // two parts.
    const std::vector<std::string> parts = splitAt(words, " tam ");
    static const std::pair<const char*, int> places[] = {{"onda ", 1},      {"yüzde ", 2},
                                                         {"binde ", 3},     {"on binde ", 4},
                                                         {"yüz binde ", 5}, {"milyonda ", 6}};
    if (parts.size() != 2) {
        return "no \" tam \" between the parts";
    }
    // No place name here is the beginning of another, so at most one row fits and their order does
    // not matter.
    for (const auto& [place, digits] : places) {
        if (!parts[1].starts_with(place)) {
            continue;
        }
        const auto whole = numberFromWords(parts[0]);
        const auto fraction = numberFromWords(parts[1].substr(std::string(place).size()));
        std::string fractionDigits = fraction ? std::to_string(*fraction) : "";
        // A fraction with more digits than its place holds is a fault, and it must be caught
        // before the subtraction below, which would underflow.
        if (!whole || !fraction || fractionDigits.size() > static_cast<std::size_t>(digits)) {
            return "the words do not read back";
        }
        // The words do not tell zeros at the front of the fraction; the place does. "Yüzde beş"
        // gives 5 in two places, so "05", and 3 in front of it makes 3,05.
        fractionDigits.insert(0, static_cast<std::size_t>(digits) - fractionDigits.size(), '0');
        return std::to_string(*whole) + "," + fractionDigits == line ? ""
                                                                     : "the words read otherwise";
    }
    return "no place name after \" tam \"";
}

// The size of every unit in its quantity's smallest unit, as digits.
const std::map<std::string, std::string>& unitSizes() {
    // Built once, at the first call, and shared afterwards.
    static const std::map<std::string, std::string> sizes = [] {
        std::map<std::string, std::string> s;
        // In rising order, each ten times the one before, so one more zero per step gives the next
        // size.
        const char* const prefixes[] = {"m", "c", "d", "", "da", "h", "k"};
        for (const char* base : {"m", "l", "g"}) {
            std::string size = "1";
            for (const char* prefix : prefixes) {
                // The base letter in front of the size marks the quantity: mm is "m1", m is
                // "m1000" and km is "m1000000".
                s[std::string(prefix) + base] = std::string(base) + size;
                size += "0";
            }
        }
        // In milligrams like the other weights: a thousand times the 1000000 of kg.
        s["t"] = "g1000000000";
        const std::string minute = "60";
        const std::string hour = paper::product(minute, "60");
        const std::string day = paper::product(hour, "24");
        // Times are marked "T", so that they never meet a metric quantity.
        s["sn"] = "T1";
        s["dk"] = std::string("T").append(minute);
        s["sa"] = std::string("T").append(hour);
        s["gün"] = std::string("T").append(day);
        s["ay"] = std::string("T").append(paper::product(day, "30"));
        s["yıl"] = std::string("T").append(paper::product(day, "365"));
        // Between years and months a year has to be twelve months of 30 days, so 360 days; against
        // the other units it has 365.
        s["yıl against ay"] = std::string("T").append(paper::product(day, "360"));
        return s;
    }();
    return sizes;
}

// The other unit matters only for the year. An unknown unit gives an empty text, which the caller
// has to check before using it.
std::string sizeOf(const std::string& unit, const std::string& other) {
    const auto& sizes = unitSizes();
    const std::string name = unit == "yıl" && other == "ay" ? "yıl against ay" : unit;
    return sizes.contains(name) ? sizes.at(name) : "";
}

// Converting the answer back into the source unit must give the value.
std::string conversionFault(const std::string& line, const std::string& key) {
    // In the problem, dots stand where the answer belongs, followed by the target unit; in the
    // key, the answer and a space take their place.
    static const std::regex problemShape("([0-9,]+) ([^=]+)=\\.+(.+)");
    static const std::regex keyShape("([0-9,]+) ([^=]+)=([0-9,]+) (.+)");
    std::smatch p;
    std::smatch k;
    if (!std::regex_match(line, p, problemShape) || !std::regex_match(key, k, keyShape)) {
        return "not a conversion line";
    }
    // The value and both units must be those of the problem, so that a right answer to another
    // problem does not pass.
    if (k[1] != p[1] || k[2] != p[2] || k[4] != p[3]) {
        return "the key does not carry the problem";
    }
    if (!std::regex_match(k[3].str(), answerShape)) {
        return "the answer is not written as a plain decimal";
    }
    // Each unit is looked up against the other, so the year of 360 days is chosen in both
    // directions.
    const std::string source = sizeOf(p[2], p[3]);
    const std::string target = sizeOf(p[3], p[2]);
    // The first character marks the quantity. The check for empty texts must come first, as there
    // is no mark to compare without a size.
    if (source.empty() || target.empty() || source[0] != target[0]) {
        return "units of different quantities";
    }
    // Multiplied on both sides, so no division is needed: 3 km = 3000 m holds because 3000 × 1000
    // and 3 × 1000000 are equal. The mark is cut off before multiplying.
    const std::string back = paper::product(k[3].str(), target.substr(1));
    return back == paper::product(p[1].str(), source.substr(1)) ? "" : "converts back otherwise";
}

// An empty text means that the key is right. The number readings are sorted out before the
// conversions, and the codes that remain are the arithmetic ones.
std::string keyFault(int code, const std::string& line, const std::string& key) {
    if (key.empty()) {
        return "no key line";
    }
    if (code == 501 || code == 502) {
        return readingFault(code, line, key);
    }
    if (code > 600) {
        return conversionFault(line, key);
    }
    return arithmeticFault(code, line, key);
}

std::vector<std::string> choicesOf(const SideBySideInput& input) {
    // A list that the kind does not show counts as one empty choice, so that the loops over both
    // lists still run once.
    return input.shown ? input.items : std::vector<std::string>{""};
}

// Checks the keys of the sheets of every seed with these inputs; the number of lines checked.
std::size_t checkSheets(const SideBySideKind& kind, const SideBySideInputs& inputs) {
    std::size_t checked = 0;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        // A new generator for each seed, so that a failing sheet can be drawn again from its seed
        // alone.
        Random random;
        random.seed(seed);
        std::vector<std::string> lines;
        try {
            lines = prepareSideBySideLines(kind, inputs, random);
        } catch (const PreparationRefused&) {
            return 0; // the window refuses these lists: no sheet to key
        }
        const std::vector<std::string> keys = sideBySideKeyLines(kind.code, lines);
        EXPECT_EQ(keys.size(), lines.size());
        // Bounded by both lists: a wrong number of keys is reported above without stopping, and
        // must not lead to reading past the end.
        for (std::size_t i = 0; i < lines.size() && i < keys.size(); ++i) {
            const std::string fault = keyFault(kind.code, lines[i], keys[i]);
            if (!fault.empty()) {
                ADD_FAILURE() << fault << ": " << lines[i] << " → " << keys[i] << " (lists "
                              << inputs.list1 << ", " << inputs.list2 << ", box " << inputs.checked
                              << ", seed " << seed << ")";
                // One fault is enough for these inputs. The message carries all that is needed to
                // draw the sheet again, and the number returned covers only the sheets finished
                // before.
                return checked;
            }
        }
        checked += lines.size();
    }
    return checked;
}

} // namespace

// The parameter is the code of a kind, so each kind is a test of its own and fails by itself.
class SideBySideKeyProperty : public testing::TestWithParam<int> {};

TEST_P(SideBySideKeyProperty, EveryDrawnLineGetsAProvenKey) {
    const SideBySideKind& kind = *findSideBySideKind(GetParam());
    std::size_t checked = 0;
    for (const auto& first : choicesOf(kind.list1)) {
        for (const auto& second : choicesOf(kind.list2)) {
            for (const bool box : {false, true}) {
                // A box that the kind does not show is tried only unchecked.
                if (box && !kind.check.shown) {
                    continue;
                }
                checked += checkSheets(kind, {linesPerSheet, first, second, box});
            }
        }
    }
    // Refused lists count as nothing checked, so without this a kind whose choices were all
    // refused would pass unproven.
    EXPECT_GT(checked, 0u);
}

// Taken from the list of kinds itself, so that a new kind is tested without a change here.
std::vector<int> kindCodes() {
    std::vector<int> codes;
    for (const auto& kind : sideBySideKinds()) {
        codes.push_back(kind.code);
    }
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SideBySideKeyProperty, testing::ValuesIn(kindCodes()),
                         [](const testing::TestParamInfo<int>& code) {
                             // The test is named after the code, which makes a failing kind easy
                             // to find and to run alone. Test names must be unique, so no two
                             // kinds may share a code.
                             return std::to_string(code.param);
                         });
