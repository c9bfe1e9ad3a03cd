// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseDraw.h"

#include "common/Random.h"

#include <array>

namespace {

struct KindItem {
    const char* text;
    FractionKind kind;
};

// Printed sheet codes name a fraction kind by its place here (sheet/SheetCodeLayout.h): append
// only, new kinds at the end.
const std::array<KindItem, 4> kindTable = {{
    {.text = "Basit Kesir", .kind = FractionKind::Proper},
    {.text = "Bileşik Kesir", .kind = FractionKind::Improper},
    {.text = "Tam Sayılı Kesir", .kind = FractionKind::Mixed},
    {.text = "Karışık", .kind = FractionKind::Any},
}};

int properNumerator(Random& random, int d) {
    return random.RandomBelow(d - 1) + 1;
}

int improperNumerator(Random& random, int d) {
    return random.RandomBelow(d) + d;
}

int wholePart(Random& random) {
    return random.RandomBelow(5) + 1;
}

// About a third each: a mixed number, an improper fraction, a proper fraction.
DrawnFraction drawAny(Random& random, int d) {
    DrawnFraction f{properNumerator(random, d), d, 0};
    if (random.RandomBelow(3) == 1) {
        f.wholePart = wholePart(random);
    }
    if (f.wholePart == 0 && random.RandomBelow(2) == 1) {
        f.numerator = improperNumerator(random, d);
    }
    return f;
}

} // namespace

// In the order of kindTable, whose order printed sheet codes follow (sheet/SheetCodeLayout.h):
// append only, new kinds at the end; never insert, remove or reorder one.
const std::vector<std::string>& fractionKindTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const auto& [text, kind] : kindTable) {
            out.emplace_back(text);
        }
        return out;
    }();
    return texts;
}

std::optional<FractionKind> fractionKindFromText(std::string_view text) {
    for (const auto& [itemText, kind] : kindTable) {
        if (text == itemText) {
            return kind;
        }
    }
    return std::nullopt;
}

DrawnFraction drawFraction(Random& random, FractionKind kind, int denominator) {
    switch (kind) {
    case FractionKind::Proper:
        return {properNumerator(random, denominator), denominator, 0};
    case FractionKind::Improper:
        return {improperNumerator(random, denominator), denominator, 0};
    case FractionKind::Mixed: {
        const int numerator = properNumerator(random, denominator);
        return {numerator, denominator, wholePart(random)};
    }
    case FractionKind::Any:
        return drawAny(random, denominator);
    }
    return {};
}
