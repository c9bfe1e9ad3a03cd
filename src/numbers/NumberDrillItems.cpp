// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/Random.h"
#include "common/Text.h"
#include "numbers/NumberGenerators.h"
#include "numbers/NumberSheet.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr int powerOfTen(int exponent) {
    int value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// A draw in 1 … top.
int drawFrom1(Random& random, int top) {
    return random.RandomBelow(top) + 1;
}

using DigitDraw = int (*)(Random&);

// A zero ends the drawing early, so zeros come up about 27 times in a hundred.
int drawReadingDigit(Random& random) {
    int digit = random.RandomBelow(10);
    if (digit != 0) {
        digit = random.RandomBelow(10);
        if (digit != 0) {
            digit = random.RandomBelow(10);
        }
    }
    return digit;
}

int drawPlainDigit(Random& random) {
    return random.RandomBelow(10);
}

// Digits from the units upwards; a leading zero is replaced by a digit from 2 to 9.
int digitBuiltNumber(Random& random, int length, DigitDraw drawDigit) {
    int value = 0;
    for (int place = 1; place <= length; ++place) {
        int digit = drawDigit(random);
        if (place == length && digit == 0) {
            digit = random.RandomBelow(8) + 2;
        }
        value += digit * powerOfTen(place - 1);
    }
    return value;
}

// Five draws in 1 … top, joined by ", ".
std::string rowOfFive(Random& random, int top) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        text += (i > 0 ? ", " : "") + decimal(drawFrom1(random, top));
    }
    return text;
}

// With 4 or more digits, small numbers are drawn again up to twice.
int drawComparedNumber(Random& random, int digits) {
    const int top = powerOfTen(digits);
    int value = drawFrom1(random, top);
    if (digits >= 4) {
        const int lower = powerOfTen(digits / 2);
        if (value < lower) {
            value = drawFrom1(random, top);
            if (value < lower) {
                value = drawFrom1(random, top);
            }
        }
    }
    return value;
}

bool isLastRow(int item) {
    return item == 24 || item == 48;
}

// The place to round to, by its power of ten: 1 tens … 5 and above hundred thousands.
std::string_view placeName(int place) {
    static constexpr std::array<std::string_view, 6> names = {
        "", "(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"};
    return names[static_cast<std::size_t>(place < 5 ? place : 5)];
}

} // namespace

void MakeReadingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    const int half = digits / 2;
    for (int row = 1; row <= 24; ++row) {
        for (const int item : {row, 24 + row}) {
            int value = 0;
            do {
                const int length = half + random.RandomBelow(half + 1) + digits % 2;
                value = digitBuiltNumber(random, length, drawReadingDigit);
            } while (value < powerOfTen(half));
            sheet.StoreItem(item, decimal(value));
        }
    }
    sheet.SetSheetTitle("Aşağıdaki sayıların okunuşunu yazınız.");
}

void MakeComparisonItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        const int first = drawComparedNumber(random, digits);
        const int second = drawComparedNumber(random, digits);
        sheet.StoreItem(item, decimal(first) + " ..... " + decimal(second));
    }
    sheet.SetSheetTitle("Aşağıdaki sayıları karşılaştırınız.");
}

void MakeOrderingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        std::string text = rowOfFive(random, powerOfTen(digits));
        // The last row of each column holds shorter numbers from 5 digits on.
        if (digits > 4 && isLastRow(item)) {
            text = rowOfFive(random, powerOfTen(4));
        }
        sheet.StoreItem(item, text);
    }
    sheet.SetSheetTitle(random.RandomBelow(2) == 0
                            ? "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız."
                            : "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.");
}

void MakeParityItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        sheet.StoreItem(item, rowOfFive(random, powerOfTen(digits)));
    }
    sheet.SetSheetTitle(random.RandomBelow(2) == 0
                            ? "Aşağıdaki sayılardan çift olanları işaretleyiniz."
                            : "Aşağıdaki sayılardan tek olanları işaretleyiniz.");
}

void MakeRoundingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    // With fewer digits an item may have a single digit and no place between the tens and
    // its leading digit, so the sheet is refused before anything is drawn.
    if (digits < 3) {
        throw PreparationRefused(
            "Sayı yuvarlama alıştırmaları en az 3 basamaklı sayılarla hazırlanır.");
    }
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        const int length = digits - 1 + random.RandomBelow(2);
        const int place = random.RandomBelow(length - 1) + 1;
        const int value = digitBuiltNumber(random, length, drawPlainDigit);
        sheet.StoreItem(item, decimal(value) + "   " + std::string(placeName(place)));
    }
    sheet.SetSheetTitle("Aşağıdaki sayıları yuvarlayınız.");
}
