/*
 * Draws the problems of the four fraction operations and keeps the table that maps an operation, a
 * kind and a denominator rule to its drawing function. A drawing function takes random numbers
 * into Operands, arranges them so that the operation suits the pupil, and turns them into texts
 * through textsOf. Addition, multiplication and division share the helpers for proper fractions,
 * while subtraction draws its own numerators to keep the result above zero. The order of the draws
 * is part of the behaviour: changing it gives other problems for the same random state.
 */
#include "fraction/FractionOperationGenerators.h"

#include "common/Text.h"

#include <algorithm>

namespace {

// The drawn numbers of one problem; whole parts of 0 are not printed.
struct Operands {
    int whole1 = 0;
    int numerator1 = 0;
    int denominator1 = 0;
    int whole2 = 0;
    int numerator2 = 0;
    int denominator2 = 0;
};

struct Denominators {
    int first;
    int second;
};

// The second whole number has no text of its own: it is joined to the sign, so "+" with whole2 = 3
// becomes "+ 3", and with 0 just "+". The values are given by position and must follow the order
// of FractionProblem's members.
FractionProblem textsOf(const Operands& o, std::string_view sign) {
    return {decimal(o.numerator1),
            decimal(o.denominator1),
            o.whole1 == 0 ? std::string() : decimal(o.whole1),
            operatorText(sign, o.whole2),
            decimal(o.numerator2),
            decimal(o.denominator2)};
}

// One denominator from 2 to 5 and the other 2, 3 or 4 times it; the larger stands first
// when the draw gives 0.
Denominators multipleDenominators(Random& r) {
    // Either branch draws the smaller denominator first and then the factor. For example, 3 with a
    // factor draw of 1 gives 3 and 3 * (1 + 2) = 9; the largest possible value is 5 * 4 = 20.
    if (r.RandomBelow(2) != 0) {
        const int first = r.RandomBelow(4) + 2;
        return {first, first * (r.RandomBelow(3) + 2)};
    }
    const int second = r.RandomBelow(4) + 2;
    return {second * (r.RandomBelow(3) + 2), second};
}

// Half of the time two independent denominators from 2 to 5, else multiples as above.
Denominators differentDenominators(Random& r) {
    // The two independent draws may coincide, so "different" denominators can also come out equal,
    // such as 4 and 4.
    if (r.RandomBelow(2) == 0) {
        const int first = r.RandomBelow(4) + 2;
        return {first, r.RandomBelow(4) + 2};
    }
    return multipleDenominators(r);
}

using DenominatorDraw = Denominators (*)(Random&);

// Two proper fractions over the given denominators, the first numerator drawn first.
void drawProperNumerators(Random& r, Operands& o) {
    // Gives 1 to d - 1, so neither fraction is zero or whole. Both denominators must be set
    // beforehand and be at least 2, or the range of the draw would be empty.
    o.numerator1 = r.RandomBelow(o.denominator1 - 1) + 1;
    o.numerator2 = r.RandomBelow(o.denominator2 - 1) + 1;
}

// Each whole part is 0 to 4, drawn independently; a 0 leaves a plain fraction, so a mixed problem
// may show one or no whole part.
void drawWholeParts(Random& r, Operands& o) {
    o.whole1 = r.RandomBelow(5);
    o.whole2 = r.RandomBelow(5);
}

// The range counts the possible denominators starting at 2: 8 gives 2 to 9, and 10 gives 2 to 11.
Operands properOverEqual(Random& r, int denominatorRange) {
    Operands o;
    o.denominator1 = o.denominator2 = r.RandomBelow(denominatorRange) + 2;
    drawProperNumerators(r, o);
    return o;
}

Operands properOver(Random& r, DenominatorDraw denominators) {
    Operands o;
    const Denominators d = denominators(r);
    o.denominator1 = d.first;
    o.denominator2 = d.second;
    drawProperNumerators(r, o);
    return o;
}

FractionProblem additionProperEqual(Random& r) {
    return textsOf(properOverEqual(r, 8), "+");
}

FractionProblem additionMixedEqual(Random& r) {
    // The fractions are drawn before the whole parts here, while additionMixed draws the whole
    // parts first.
    Operands o = properOverEqual(r, 10);
    drawWholeParts(r, o);
    return textsOf(o, "+");
}

FractionProblem additionProper(Random& r, DenominatorDraw denominators) {
    return textsOf(properOver(r, denominators), "+");
}

FractionProblem additionMixed(Random& r, DenominatorDraw denominators) {
    Operands o;
    drawWholeParts(r, o);
    // properOver returns a new Operands with whole parts of 0, so only its four fraction values
    // are copied; assigning it whole would erase the parts just drawn.
    const Operands fractions = properOver(r, denominators);
    o.numerator1 = fractions.numerator1;
    o.denominator1 = fractions.denominator1;
    o.numerator2 = fractions.numerator2;
    o.denominator2 = fractions.denominator2;
    return textsOf(o, "+");
}

FractionProblem subtractionProperEqual(Random& r) {
    Operands o;
    // Starts at 3 because the first numerator needs a value from 2 to d - 1, which leaves room for
    // a smaller second one. With d = 3 the only problem is 2/3 - 1/3.
    o.denominator1 = o.denominator2 = r.RandomBelow(7) + 3;
    o.numerator1 = r.RandomBelow(o.denominator1 - 2) + 2;
    o.numerator2 = r.RandomBelow(o.numerator1 - 1) + 1;
    return textsOf(o, "-");
}

// The first numerator lies above the second fraction's share of d1, capped at d1 (a whole
// fraction such as 3 over 3), so the difference is positive.
FractionProblem subtractionProper(Random& r, DenominatorDraw denominators) {
    Operands o;
    const Denominators d = denominators(r);
    o.denominator1 = d.first;
    o.denominator2 = d.second;
    o.numerator2 = r.RandomBelow(o.denominator2 - 1) + 1;
    // The integer division rounds the share down and the + 1 lifts it above. For 3/5 over d1 = 4,
    // 3 * 4 / 5 is 2, so the draw gives 3 to 7, capped at 4; even 3/4 is larger than 3/5.
    o.numerator1 = std::min(o.denominator1,
                            r.RandomBelow(5) + o.numerator2 * o.denominator1 / o.denominator2 + 1);
    return textsOf(o, "-");
}

FractionProblem subtractionMixedEqual(Random& r) {
    Operands o;
    o.whole1 = r.RandomBelow(5);
    // Never above whole1, so the whole parts alone cannot make the difference negative.
    o.whole2 = r.RandomBelow(o.whole1 + 1);
    const int d = r.RandomBelow(8) + 2;
    o.denominator1 = o.denominator2 = d;
    // Gives 2 to d, so the first fraction may be whole, such as 5 over 5; at least 2 leaves room
    // for a smaller second numerator.
    o.numerator1 = r.RandomBelow(d - 1) + 2;
    if (o.whole1 == o.whole2) {
        o.numerator2 = r.RandomBelow(o.numerator1 - 1) + 1;
    } else {
        // With a larger first whole part the second numerator may exceed the first. For d = 5 and
        // wholes 3 and 1 the draw is 1 to 10; up to 5 is kept, while 7 would be improper and is
        // redrawn below the first numerator. The result stays positive, because a second fraction
        // of at most one whole is covered by the difference of the wholes.
        o.numerator2 = r.RandomBelow(d * (o.whole1 - o.whole2)) + 1;
        if (o.numerator2 > d) {
            o.numerator2 = r.RandomBelow(o.numerator1 - 1) + 1;
        }
    }
    return textsOf(o, "-");
}

// The first mixed number is kept strictly larger than the second: a whole first fraction
// is redrawn with its whole carried, and a first operand not above the second gets one more.
FractionProblem subtractionMixed(Random& r, DenominatorDraw denominators) {
    int w1 = r.RandomBelow(5);
    const int w2 = r.RandomBelow(w1 + 1);
    const Denominators d = denominators(r);
    const int d1 = d.first;
    const int d2 = d.second;
    int num1 = r.RandomBelow(d1 - 1) + 2;
    int num2 = 0;
    if (w1 == w2) {
        // num1 * d2 / d1 is the first fraction expressed in d2 parts, rounded down. With num1 = 2,
        // d1 = 4 and d2 = 5 it is 2, so num2 is 1 to 3; the 3 makes the second fraction larger and
        // is dealt with by the comparison below.
        num2 = r.RandomBelow(num1 * d2 / d1 + 1) + 1;
    } else {
        // The room left for num2 is the first number in d2 parts less the second whole. For 2 3/4
        // and a whole of 1 over 5, 11 * 5 / 4 = 13, less 5 is 8, so the draw is 1 to 9; results
        // above 5 are redrawn as 1 to 4.
        num2 = r.RandomBelow((w1 * d1 + num1) * d2 / d1 - w2 * d2 + 1) + 1;
        if (num2 > d2) {
            num2 = r.RandomBelow(d2 - 1) + 1;
        }
    }
    // num1 is at most d1, so this means a fraction equal to one. It turns 2 3/3 into 3 1/3 or 3
    // 2/3, which only enlarges the first number.
    if (num1 >= d1) {
        num1 = r.RandomBelow(d1 - 1) + 1;
        w1 = w1 + 1;
    }
    // Compares the two numbers by cross multiplication, without rounding. For 1 2/4 and 1 3/5, 6 *
    // 5 = 30 is not above 8 * 4 = 32, so the first becomes 2 2/4. Equality counts as well, since
    // it would give a result of zero.
    if ((w1 * d1 + num1) * d2 <= (w2 * d2 + num2) * d1) {
        w1 = w1 + 1;
    }
    return textsOf({w1, num1, d1, w2, num2, d2}, "-");
}

// Denominators are 2 to 6, drawn independently. The numerators are at least 1, so the second
// operand is never zero and can serve as a divisor.
Operands properProductOperands(Random& r) {
    Operands o;
    o.denominator1 = r.RandomBelow(5) + 2;
    o.denominator2 = r.RandomBelow(5) + 2;
    drawProperNumerators(r, o);
    return o;
}

// Multiplication and division use the same draws and differ only in the sign, so the same random
// state gives the same numbers for both.
FractionProblem productProper(Random& r, std::string_view sign) {
    return textsOf(properProductOperands(r), sign);
}

FractionProblem productMixed(Random& r, std::string_view sign) {
    Operands o;
    drawWholeParts(r, o);
    const Operands fractions = properProductOperands(r);
    o.numerator1 = fractions.numerator1;
    o.denominator1 = fractions.denominator1;
    o.numerator2 = fractions.numerator2;
    o.denominator2 = fractions.denominator2;
    return textsOf(o, sign);
}

// findFractionOperationGenerator compares these texts exactly, so a changed spelling must also be
// made wherever the selected texts come from.
constexpr std::string_view proper = "Basit Kesir";
constexpr std::string_view mixed = "Tam Sayılı Kesir";
constexpr std::string_view equal = "Paydaları Eşit";
constexpr std::string_view different = "Paydaları Farklı";
constexpr std::string_view multiple = "Paydaları Birbirinin Katı";

} // namespace

// Puts a blank between the sign and the whole part, and leaves no trailing blank when the whole
// part is 0.
std::string operatorText(std::string_view sign, int whole) {
    std::string text(sign);
    if (whole != 0) {
        text += ' ';
        text += decimal(whole);
    }
    return text;
}

const std::vector<FractionOperationGenerator>& fractionOperationGenerators() {
    // Built at the first call and kept until the program ends, which keeps the pointers from
    // findFractionOperationGenerator valid. The lambdas bind the denominator rule or the sign, so
    // that every row can be called with the random source alone.
    static const std::vector<FractionOperationGenerator> table = {
        {.operation = "Toplama",
         .kind = proper,
         .denominators = equal,
         .draw = additionProperEqual},
        {.operation = "Toplama",
         .kind = proper,
         .denominators = different,
         .draw = [](Random& r) { return additionProper(r, differentDenominators); }},
        {.operation = "Toplama",
         .kind = proper,
         .denominators = multiple,
         .draw = [](Random& r) { return additionProper(r, multipleDenominators); }},
        {.operation = "Toplama", .kind = mixed, .denominators = equal, .draw = additionMixedEqual},
        {.operation = "Toplama",
         .kind = mixed,
         .denominators = different,
         .draw = [](Random& r) { return additionMixed(r, differentDenominators); }},
        {.operation = "Toplama",
         .kind = mixed,
         .denominators = multiple,
         .draw = [](Random& r) { return additionMixed(r, multipleDenominators); }},
        {.operation = "Çıkarma",
         .kind = proper,
         .denominators = equal,
         .draw = subtractionProperEqual},
        {.operation = "Çıkarma",
         .kind = proper,
         .denominators = different,
         .draw = [](Random& r) { return subtractionProper(r, differentDenominators); }},
        {.operation = "Çıkarma",
         .kind = proper,
         .denominators = multiple,
         .draw = [](Random& r) { return subtractionProper(r, multipleDenominators); }},
        {.operation = "Çıkarma",
         .kind = mixed,
         .denominators = equal,
         .draw = subtractionMixedEqual},
        {.operation = "Çıkarma",
         .kind = mixed,
         .denominators = different,
         .draw = [](Random& r) { return subtractionMixed(r, differentDenominators); }},
        {.operation = "Çıkarma",
         .kind = mixed,
         .denominators = multiple,
         .draw = [](Random& r) { return subtractionMixed(r, multipleDenominators); }},
        {.operation = "Çarpma",
         .kind = proper,
         .denominators = "",
         .draw = [](Random& r) { return productProper(r, "x"); }},
        {.operation = "Çarpma",
         .kind = mixed,
         .denominators = "",
         .draw = [](Random& r) { return productMixed(r, "x"); }},
        {.operation = "Bölme",
         .kind = proper,
         .denominators = "",
         .draw = [](Random& r) { return productProper(r, "÷"); }},
        {.operation = "Bölme",
         .kind = mixed,
         .denominators = "",
         .draw = [](Random& r) { return productMixed(r, "÷"); }},
    };
    return table;
}

// Returns the first row whose operation and kind match. A row with an empty denominators field
// accepts any denominators argument; otherwise that text must match too. The result is null when
// no row fits, so the caller has to check it before drawing.
const FractionOperationGenerator* findFractionOperationGenerator(const std::string& operation,
                                                                 const std::string& kind,
                                                                 const std::string& denominators) {
    for (const auto& row : fractionOperationGenerators()) {
        if (row.operation == operation && row.kind == kind &&
            (row.denominators.empty() || row.denominators == denominators)) {
            return &row;
        }
    }
    return nullptr;
}
