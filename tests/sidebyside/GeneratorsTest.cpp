// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side generators: what each kind's lines promise, over many seeds, and a few
// exact sheets for a known seed.
#include "sidebyside/SideBySideSheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace {

// Prepares sheets of side-by-side exercises from fixed seeds and checks their lines as text.
// linesOf seeds a fresh Random on each call, so kind, inputs and seed alone select the draws; the
// code must be a known one, because the lookup's result is dereferenced unchecked. The table of
// cases pairs a kind and its inputs with a pattern for the whole line and, where a pattern cannot
// express the rule, a predicate on its numbers. The other tests pin exact lines for one seed and
// show that sheets drawn from one Random follow on from each other.
std::vector<std::string> linesOf(int code, const SideBySideInputs& inputs, std::uint32_t seed) {
    Random random;
    random.seed(seed);
    return prepareSideBySideLines(*findSideBySideKind(code), inputs, random);
}

// Splits at whatever is not a digit, the decimal comma included: "12,5-3,4=" gives 12, 5, 3, 4.
// Leading zeros are lost, and a run too long for long long makes stoll throw.
std::vector<long long> numbersIn(const std::string& line) {
    std::vector<long long> numbers;
    const std::regex number("[0-9]+");
    // The iterator refers to both the line and the pattern, so the pattern is a named local that
    // outlives the loop.
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stoll(it->str()));
    }
    return numbers;
}

// Keeps the runs of digits as text, for checks that need the number of digits, a leading zero or
// one column at a time.
std::vector<std::string> tokensIn(const std::string& line) {
    std::vector<std::string> tokens;
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it) {
        tokens.push_back(it->str());
    }
    return tokens;
}

// Expects digits alone, since each character is measured from '0'; an empty text passes.
bool digitsAtMost(const std::string& digits, int largest) {
    for (char ch : digits) {
        if (ch - '0' > largest) {
            return false;
        }
    }
    return true;
}

// One promise of a kind under given inputs. The first input is the number of lines; the test
// expects 40, so each row asks for "40".
struct PropertyCase {
    const char* name;
    int code;
    SideBySideInputs inputs;
    const char* shape; // the whole line must match this
    // Left null when the shape says it all. It is called after the line has matched the shape, so
    // it may index characters and numbers without checking that they are there.
    std::function<bool(const std::string& line)> holds;
};

const PropertyCase propertyCases[] = {
    {"AddendsWithoutZero", 101, {"40", "1", "", false}, R"(1\+1=)", nullptr},
    {"AddendsUpToLargest", 101, {"40", "4", "", true}, R"([0-4]\+[0-4]=)", nullptr},
    {"NoCarryInAnyColumn",
     102,
     {"40", "6", "9", false},
     R"([1-8][0-8]{0,5}\+[0-9]+=)",
     [](const std::string& line) {
         const auto t = tokensIn(line);
         // A second addend longer than the first has to be turned away before the loop, which
         // would otherwise index in front of the first one's digits.
         if (t[1].size() > t[0].size() || t[1][0] == '0') {
             return false;
         }
         for (std::size_t i = 0; i < t[1].size(); ++i) {
             // Both indexes count from the right, so units meet units: in "123+45=" the loop pairs
             // 3 with 5, then 2 with 4, and leaves the 1 alone.
             const auto a = t[0][t[0].size() - 1 - i] - '0';
             const auto b = t[1][t[1].size() - 1 - i] - '0';
             if (a + b > 9) {
                 return false;
             }
         }
         return true;
     }},
    {"AlwaysCarriesInTheUnits",
     103,
     {"40", "", "", false},
     R"([1-9][1-9]\+[1-9]=)",
     [](const std::string& line) { return (line[1] - '0') + (line[3] - '0') >= 10; }},
    {"SecondAddendNotAboveFirst",
     104,
     {"40", "2", "5", false},
     R"([1-9][0-9]?\+[1-9][0-9]?=)",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         return n[1] <= n[0];
     }},
    {"TwoToThreeTermsOfTwoDigits",
     105,
     {"40", "3", "2", false},
     R"([0-9]{1,2}(\+[0-9]{1,2}){1,2}=)",
     nullptr},
    {"DecimalSum", 106, {"40", "2", "1", false}, R"([0-9]{1,2},[0-9]\+[0-9]{1,2},[0-9]=)", nullptr},
    {"MinuendBelowLargest", 201, {"40", "3", "", false}, R"(2-[12]=)", nullptr},
    {"ZeroAllowedDifference",
     201,
     {"40", "5", "", true},
     R"([1-4]-[0-4]=)",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         return n[1] <= n[0];
     }},
    {"TeenMinusOneDigit", 202, {"40", "", "", false}, R"(1[0-9]-[1-9]=)", nullptr},
    {"NoBorrowTwoDigits",
     203,
     {"40", "2", "", false},
     R"([1-9]{2}-[1-9]{2}=)",
     [](const std::string& line) { return line[3] <= line[0] && line[4] <= line[1]; }},
    {"SubtrahendNotAboveMinuend",
     204,
     {"40", "3", "", false},
     R"([0-9]+-[0-9]+=)",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         return n[0] >= 1 && n[0] <= 999 && n[1] >= 1 && n[1] <= n[0];
     }},
    {"WholePartsDecrease",
     205,
     {"40", "2", "2", false},
     R"([0-9]+,[0-9]+-[0-9]+,[0-9]+=)",
     [](const std::string& line) {
         // The comma splits each decimal in two, so n[0] and n[2] are the whole parts. A strictly
         // smaller whole part keeps the difference positive whatever the decimals are:
         // 12,05-11,99= still leaves 0,06.
         const auto n = numbersIn(line);
         return n[0] >= 1 && n[0] <= 100 && n[2] < n[0];
     }},
    {"TimesTableOfTwo", 301, {"40", "2", "", false}, R"(2X([1-9]|10)=)", nullptr},
    {"BothFactorsUpToLargest", 302, {"40", "4", "", false}, R"([2-4]X[2-4]=)", nullptr},
    {"OneDigitFactorWithoutCarry",
     303,
     {"40", "5", "1", false},
     R"([1-9][0-9]{1,4}X[2-4]=)",
     [](const std::string& line) {
         const auto t = tokensIn(line);
         // The integer quotient is the largest digit that does not carry: for a factor of 4, 9 / 4
         // = 2, and 2 * 4 = 8 stays one digit while 3 * 4 = 12 would not.
         return digitsAtMost(t[0], 9 / std::stoi(t[1]));
     }},
    {"TwoDigitFactorWithoutCarry",
     303,
     {"40", "3", "2", false},
     R"([1-9][0-9]{1,2}X[2-4][0-4]=)",
     [](const std::string& line) {
         const auto t = tokensIn(line);
         // The larger digit of the factor sets the limit for both partial products. In 1021X24= it
         // is 4, so the first factor's digits may go up to 2. The shape starts the factor at 2 or
         // more, so g is not zero.
         const int g = std::max(t[1][0], t[1][1]) - '0';
         return digitsAtMost(t[0], 9 / g);
     }},
    {"SmallSecondFactor", 304, {"40", "3", "4", false}, R"([1-9][0-9]{0,2}X[2-4]=)", nullptr},
    {"TwoMultiDigitFactors",
     305,
     {"40", "2", "3", false},
     R"([1-9][0-9]X[1-9][0-9]{1,2}=)",
     nullptr},
    {"NaturalTimesPower", 308, {"40", "2", "", false}, R"([0-9]{1,2}X(10|100|1000)=)", nullptr},
    {"DecimalProduct", 306, {"40", "1", "1", false}, R"([0-9],[0-9]X[0-9],[0-9]=)", nullptr},
    {"DecimalTimesPower", 307, {"40", "2", "2", false}, R"([0-9]+,[0-9]+X(10|100|1000)=)", nullptr},
    {"ExactDivision",
     401,
     {"40", "5", "4", false},
     "[0-9]+÷[2-5]=",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         // The largest divisor and quotient, 5 and 4, are the two inputs after the count, so 20÷5=
         // is the largest line that passes.
         return n[0] % n[1] == 0 && n[0] / n[1] >= 2 && n[0] / n[1] <= 4;
     }},
    {"RemainderBelowDivisor",
     401,
     {"40", "5", "4", true},
     "[0-9]+÷[2-5]=",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         // With true as the last input a remainder is allowed, and the integer division drops it:
         // 24÷5= passes with quotient 4, 25÷5= fails with 5.
         return n[0] / n[1] >= 2 && n[0] / n[1] <= 4;
     }},
    {"DivisorDigitsWrapToOne",
     402,
     {"40", "3", "3", true},
     "[0-9]{1,3}÷[2-9]=",
     [](const std::string& line) { return numbersIn(line)[0] >= numbersIn(line)[1]; }},
    {"DivisorDigitsModuloDividend",
     402,
     {"40", "3", "5", false},
     "[0-9]{1,3}÷[0-9]{1,2}=",
     [](const std::string& line) {
         const auto n = numbersIn(line);
         return n[0] % n[1] == 0 && n[0] < 1000;
     }},
    {"DecimalQuotient",
     403,
     {"40", "1", "2", false},
     "[0-9],[0-9]{1,2}÷[0-9],[0-9]{1,2}=",
     nullptr},
    {"DecimalQuotientNeverDividesByZero",
     403,
     {"40", "1", "1", false},
     "[0-9],[0-9]÷[0-9],[0-9]=",
     [](const std::string& line) { return !line.ends_with("÷0,0="); }},
    {"DecimalByPower", 404, {"40", "1", "1", false}, "[0-9],[0-9]÷(10|100|1000)=", nullptr},
    {"ThreeDigitReading", 501, {"40", "3", "", false}, "[1-9][0-9]{1,2}", nullptr},
    {"FifteenDigitReading", 501, {"40", "15", "", false}, "[1-9][0-9]{7,14}", nullptr},
    {"DecimalReading", 502, {"40", "6", "6", false}, "[1-9][0-9]{0,5},[0-9]{0,5}[1-9]", nullptr},
    {"NaturalUnitsAtMostThreeUp",
     601,
     {"40", "Metre", "Doğal Sayılı", false},
     "[0-9]+ (mm|cm|dm|m|dam|hm|km)=\\.{10}(mm|cm|dm|m|dam|hm|km)",
     [](const std::string& line) {
         // Ordered from small to large with a factor of ten between neighbours, so the distance
         // between two positions is the power of ten that converts them.
         static const std::vector<std::string> units = {"mm", "cm", "dm", "m", "dam", "hm", "km"};
         const std::regex parts("([0-9]+) ([a-z]+)=\\.+([a-z]+)");
         std::smatch m;
         std::regex_match(line, m, parts);
         const auto index = [](const std::string& u) {
             return std::find(units.begin(), units.end(), u) - units.begin();
         };
         const long steps = index(m[3]) - index(m[2]);
         // Into a smaller unit the value is multiplied, so a natural number stays whole at any
         // distance.
         if (steps <= 0) {
             return true;
         }
         long long power = 1;
         for (long i = 0; i < steps; ++i) {
             power *= 10;
         }
         // Into a larger unit the value is divided, so it must be a multiple of the power: 4000 m
         // into km is 3 steps, and 4000 % 1000 = 0.
         return steps <= 3 && std::stoll(m[1]) % power == 0;
     }},
    {"DecimalLitres",
     601,
     {"40", "Litre", "Ondalık Sayı", false},
     "[0-9]+(,[0-9]{1,2})? (ml|cl|dl|l|dal|hl|kl)=\\.{10}(ml|cl|dl|l|dal|hl|kl)",
     nullptr},
    {"NoSelectionMeansGramsAndDecimals",
     601,
     {"40", "", "", false},
     "[0-9]+(,[0-9]{1,2})? (mg|cg|dg|g|dag|hg|kg)=\\.{10}(mg|cg|dg|g|dag|hg|kg)",
     nullptr},
    {"NextLengthUnitOnly",
     602,
     {"40", "Metre", "", false},
     "[0-9]+ (cm=\\.{10}m|m=\\.{10}(cm|km)|km=\\.{10}m)",
     nullptr},
    {"NextMassUnitOnly",
     602,
     {"40", "Gram", "", false},
     "[0-9]+ (g=\\.{10}kg|kg=\\.{10}(g|t)|t=\\.{10}kg)",
     [](const std::string& line) {
         // Into the larger unit the value is a multiple of 1000, so the answer is whole.
         const bool up = line.find("g=..........kg") != std::string::npos ||
                         line.find("kg=..........t") != std::string::npos;
         // Into the smaller unit no check is needed, as multiplying by 1000 keeps the answer
         // whole. For g into kg, 3000 passes and 3500 does not.
         return !up || numbersIn(line)[0] % 1000 == 0;
     }},
    {"WholeTimeAnswers",
     603,
     {"40", "", "", false},
     "[0-9]+ (sn|dk|sa|gün|ay|yıl)=\\.{5}(sn|dk|sa|gün|ay|yıl)",
     [](const std::string& line) {
         struct Rule {
             const char* pair;
             long long factor;
         };
         // Each pair has its own factor because they do not chain: a month counts as 30 days and a
         // year as 12 months, yet a year is 365 days, not 360.
         static const Rule rules[] = {{" sn=.....dk", 60},    {" sn=.....sa", 3600},
                                      {" dk=.....sa", 60},    {" gün=.....ay", 30},
                                      {" gün=.....yıl", 365}, {" ay=.....yıl", 12},
                                      {" sa=.....gün", 24},   {" sa=.....ay", 720},
                                      {" gün=.....ay", 30},   {" dk=.....gün", 1440}};
         const long long value = numbersIn(line)[0];
         for (const auto& rule : rules) {
             if (line.find(rule.pair) != std::string::npos) {
                 // The answer itself is kept between 2 and 10: 12960 dk into gün is 12960 / 1440 =
                 // 9.
                 return value % rule.factor == 0 && value / rule.factor >= 2 &&
                        value / rule.factor <= 10;
             }
         }
         // Pairs without a rule, such as 9 gün into sa, have only the written value limited.
         return value >= 2 && value <= 21;
     }},
};

} // namespace

TEST(SideBySideGenerators, EveryLineKeepsItsKindsPromise) {
    for (const auto& c : propertyCases) {
        SCOPED_TRACE(c.name);
        // Compiled once for each case, as building a regex is costly and it serves 60 seeds of 40
        // lines.
        const std::regex shape(c.shape);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const auto lines = linesOf(c.code, c.inputs, seed);
            ASSERT_EQ(lines.size(), 40u);
            for (const auto& line : lines) {
                // The shape must be asserted first: a failure ends the test here, before a
                // predicate can index into a line of another form.
                ASSERT_TRUE(std::regex_match(line, shape)) << line << " (seed " << seed << ")";
                if (c.holds) {
                    ASSERT_TRUE(c.holds(line)) << line << " (seed " << seed << ")";
                }
            }
        }
    }
}

// Pins the draws themselves. A change in their number or order shows up here even if the lines
// still keep their kind's promise.
TEST(SideBySideGenerators, KnownSeedGivesKnownSheets) {
    struct Exact {
        int code;
        SideBySideInputs inputs;
        std::vector<std::string> lines;
    };
    const Exact cases[] = {
        {101, {"5", "4", "", true}, {"0+0=", "4+2=", "4+1=", "0+4=", "1+1="}},
        {303, {"5", "4", "2", false}, {"14X20=", "203X21=", "1021X24=", "2132X30=", "211X32="}},
        {402,
         {"6", "5", "3", true},
         {"83183÷248=", "15560÷396=", "7244÷991=", "13973÷63=", "55957÷240=", "92062÷83="}},
        {603,
         {"5", "", "", false},
         {"9 gün=.....sa", "540 sn=.....dk", "72 sa=.....gün", "144 sa=.....gün",
          "12960 dk=.....gün"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.code, c.inputs, 1), c.lines) << c.code;
    }
}

TEST(SideBySideGenerators, SuccessiveSheetsContinueOneSequence) {
    Random random;
    random.seed(9);
    const auto& kind = *findSideBySideKind(204);
    const auto first = prepareSideBySideLines(kind, {"10", "4", "", false}, random);
    // The same Random goes on without a new seed, so this sheet starts where the first one stopped
    // drawing.
    const auto second = prepareSideBySideLines(kind, {"10", "4", "", false}, random);
    EXPECT_NE(first, second);
    Random again;
    again.seed(9);
    const auto both = prepareSideBySideLines(kind, {"20", "4", "", false}, again);
    EXPECT_EQ(std::vector<std::string>(both.begin() + 10, both.end()), second);
}
