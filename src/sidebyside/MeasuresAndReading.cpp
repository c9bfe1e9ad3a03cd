// The number reading (501, 502), unit conversion (601, 602) and time (603) kinds of the
// side-by-side window. Conversion lines leave a row of dots for the answer.
#include "sidebyside/DrawHelpers.h"
#include "sidebyside/SideBySideGenerators.h"

#include <array>
#include <string_view>

namespace sidebyside {

namespace {

// Zeros come more often than in uniform digits: up to three draws, the first 0 wins.
int readingDigit(Random& random) {
    // A nonzero draw here is thrown away, so 0 comes with a chance of 1 - 0.9^3, about 27 %, and
    // each other digit with about 8 %.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (random.RandomBelow(10) == 0) {
            return 0;
        }
    }
    return random.RandomBelow(10);
}

// A whole number of `length` reading digits that never starts with 0.
std::string readingWhole(Random& random, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int digit = readingDigit(random);
        // A leading 0 becomes 1 instead of being drawn again, so the text keeps its full length
        // and 1 is the commonest first digit.
        text += decimal(i == 0 && digit == 0 ? 1 : digit);
    }
    return text;
}

// Prefixes by index 1 … 7, from the smallest unit to the largest, each a factor 10 apart.
constexpr std::array<std::string_view, 8> prefixes = {"", "m", "c", "d", "", "da", "h", "k"};

// The index must lie within 1 … 7, as the array access does not check it. Index 4 has the empty
// prefix and gives the base unit itself: unit(4, "g") is "g", unit(7, "g") is "kg".
std::string unit(int index, std::string_view base) {
    return std::string(prefixes[index]) + std::string(base);
}

// Source and target unit indexes 1 … 7, never the same.
struct UnitPair {
    int source;
    int target;
};

UnitPair drawUnitPair(Random& random) {
    const int s = random.RandomBelow(7) + 1;
    int t = random.RandomBelow(7) + 1;
    // Only the target is drawn again; the source keeps its first draw.
    while (t == s) {
        t = random.RandomBelow(7) + 1;
    }
    return {s, t};
}

// v from 0 … 99, 0 … 999 or 0 … 9999, times 10 when the first draw is 0.
long long drawDownwardValue(Random& random) {
    const int x = random.RandomBelow(3);
    const long long v = below(random, power10(random.RandomBelow(3) + 2));
    return x == 0 ? v * 10 : v;
}

// conversionOf() in ConversionKey.cpp takes this line apart at the first blank and the first "=",
// then skips the dots, so the number must hold no blank and at least one dot must stay.
std::string conversionLine(const std::string& number, const std::string& source,
                           const std::string& target) {
    return number + " " + source + "=.........." + target;
}

// One row of the time table: the two pairs of the first coin's 1, then its 0.
struct TimePair {
    std::string_view from;
    std::string_view into;
    // Otherwise the number of `from` units in one `into` unit. The value is drawn as a multiple of
    // it, which makes the answer whole.
    int factor; // 0 in the groups that convert into a smaller unit
};

// The first coin's 0 takes firstCoinZero, so that pair comes half the time and the other two a
// quarter each.
struct TimeGroup {
    TimePair secondCoinOne;
    TimePair secondCoinZero;
    TimePair firstCoinZero;
};

// Rows alternate between converting into smaller units and back into larger ones. The factors
// agree with secondsOf() in ConversionKey.cpp, where a month is 30 days and a year is 12 months or
// 365 days; a change on one side alone would break the whole answers.
constexpr std::array<TimeGroup, 8> timeGroups = {{
    {.secondCoinOne = {.from = "sa", .into = "dk", .factor = 0},
     .secondCoinZero = {.from = "sa", .into = "sn", .factor = 0},
     .firstCoinZero = {.from = "dk", .into = "sn", .factor = 0}},
    {.secondCoinOne = {.from = "sn", .into = "dk", .factor = 60},
     .secondCoinZero = {.from = "sn", .into = "sa", .factor = 3600},
     .firstCoinZero = {.from = "dk", .into = "sa", .factor = 60}},
    {.secondCoinOne = {.from = "yıl", .into = "ay", .factor = 0},
     .secondCoinZero = {.from = "yıl", .into = "gün", .factor = 0},
     .firstCoinZero = {.from = "ay", .into = "gün", .factor = 0}},
    {.secondCoinOne = {.from = "gün", .into = "ay", .factor = 30},
     .secondCoinZero = {.from = "gün", .into = "yıl", .factor = 365},
     .firstCoinZero = {.from = "ay", .into = "yıl", .factor = 12}},
    {.secondCoinOne = {.from = "ay", .into = "gün", .factor = 0},
     .secondCoinZero = {.from = "ay", .into = "sa", .factor = 0},
     .firstCoinZero = {.from = "gün", .into = "sa", .factor = 0}},
    {.secondCoinOne = {.from = "sa", .into = "gün", .factor = 24},
     .secondCoinZero = {.from = "sa", .into = "ay", .factor = 720},
     .firstCoinZero = {.from = "gün", .into = "ay", .factor = 30}},
    {.secondCoinOne = {.from = "gün", .into = "sa", .factor = 0},
     .secondCoinZero = {.from = "gün", .into = "dk", .factor = 0},
     .firstCoinZero = {.from = "sa", .into = "dk", .factor = 0}},
    {.secondCoinOne = {.from = "dk", .into = "sa", .factor = 60},
     .secondCoinZero = {.from = "dk", .into = "gün", .factor = 1440},
     .firstCoinZero = {.from = "sa", .into = "gün", .factor = 24}},
}};

} // namespace

std::string naturalNumberReading(const SideBySideValues& v, Random& random) {
    const int half = v.first / 2;
    // Lengths run from half + 1 to v.first, so short numbers do not come: for v.first = 9, half is
    // 4 and the length is 5 … 9.
    const int length = random.RandomBelow(v.first - half) + half + 1;
    return readingWhole(random, length);
}

std::string decimalNumberReading(const SideBySideValues& v, Random& random) {
    const int wholeLength = random.RandomBelow(v.first) + 1;
    std::string line = readingWhole(random, wholeLength) + ",";
    const int fractionLength = random.RandomBelow(v.second) + 1;
    for (int i = 0; i < fractionLength; ++i) {
        const int digit = readingDigit(random);
        // A closing 0 becomes 1, so the last decimal place always counts; zeros earlier in the
        // fraction stay, as in "3075,4001".
        line += decimal(i + 1 == fractionLength && digit == 0 ? 1 : digit);
    }
    return line;
}

std::string unitConversion(const SideBySideValues& v, Random& random) {
    // Any text other than "Metre" and "Litre" selects grams.
    const std::string_view base = v.firstText == "Metre" ? "m" : v.firstText == "Litre" ? "l" : "g";
    UnitPair pair = drawUnitPair(random);
    std::string number;
    if (v.secondText == "Doğal Sayılı") {
        // Going to a smaller unit multiplies, so any whole value has a whole answer and needs no
        // prepared zeros.
        if (pair.target < pair.source) {
            number = decimal(drawDownwardValue(random));
        } else {
            // At most three steps up, and enough trailing zeros for a whole answer.
            if (pair.target - pair.source > 3) {
                // The target was more than three above the source, so the source is at most 3 and
                // the new target at most 6, still a valid index.
                pair.target = pair.source + random.RandomBelow(3) + 1;
            }
            const long long value = below(random, power10(random.RandomBelow(3) + 2));
            // One zero for each step up, plus 0 … 2 more. From m (4) to km (7) that is at least 3
            // zeros: 45 becomes 45000 m, which is 45 km.
            const int zeros = random.RandomBelow(3) + pair.target - pair.source;
            number = decimal(value * power10(zeros));
        }
    } else {
        number = decimal(drawDownwardValue(random));
        // Half of these values get a fraction, drawn below 10 or 100 and written without leading
        // zeros, so a draw of 5 gives ",5" in both cases. The direction is left free, as the
        // answer may be a decimal.
        if (random.RandomBelow(2) != 0) {
            number += ',';
            number += decimal(below(random, power10(random.RandomBelow(2) + 1)));
        }
    }
    return conversionLine(number, unit(pair.source, base), unit(pair.target, base));
}

std::string simpleUnitConversion(const SideBySideValues& v, Random& random) {
    static constexpr std::array<std::string_view, 4> lengths = {"", "cm", "m", "km"};
    static constexpr std::array<std::string_view, 4> masses = {"", "g", "kg", "t"};
    const auto& units = v.firstText == "Metre" ? lengths : masses;
    const int s = random.RandomBelow(3) + 1;
    int t = 0;
    // The target is a neighbour of the source. From either end of the list one coin side falls
    // outside 1 … 3 and is tossed again, so only the middle unit can go both ways.
    do {
        t = random.RandomBelow(2) == 1 ? s + 1 : s - 1;
    } while (t < 1 || t > 3);
    long long value = 0;
    if (t < s) {
        if (random.RandomBelow(3) == 0) {
            const int j = random.RandomBelow(3) + 1;
            // The + 1 lets the upper bound itself come up: for j = 2 the value is 0, 10, … 1000.
            value = below(random, power10(j) + 1) * 10;
        } else {
            const int j = random.RandomBelow(3) + 1;
            value = below(random, power10(j));
        }
    } else {
        const int j = random.RandomBelow(3) + 1;
        const long long step = below(random, power10(j) + 1);
        // Going up divides by 100 (cm to m) or 1000 (the other steps), so a multiple of 1000 or
        // 10000 always gives a whole answer: 45 · 1000 cm is 450 m.
        value = step * power10(random.RandomBelow(2) + 3);
    }
    return conversionLine(decimal(value), std::string(units[s]), std::string(units[t]));
}

std::string timeConversion(const SideBySideValues&, Random& random) {
    const TimeGroup& group = timeGroups[random.RandomBelow(8)];
    const TimePair* pair = &group.firstCoinZero;
    // The second coin is tossed only after a 1, so the number of draws differs from line to line.
    if (random.RandomBelow(2) == 1) {
        pair = random.RandomBelow(2) == 1 ? &group.secondCoinOne : &group.secondCoinZero;
    }
    // Without a factor the value is 2 … 21. With one, the answer is chosen first, from 2 … 10: for
    // sn into dk, 3 gives 60 · 3 = 180.
    const long long value =
        pair->factor == 0 ? random.RandomBelow(20) + 2 : pair->factor * (random.RandomBelow(9) + 2);
    return decimal(value) + " " + std::string(pair->from) + "=....." + std::string(pair->into);
}

} // namespace sidebyside
