// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberModel.h"

#include <sstream>

namespace {

// Indexed by digit, with an empty text for 0 so that a zero place adds nothing. The tens end in a
// blank and the ones do not; both words and wordsValue rely on this.
const char* const onesWords[] = {"",    "bir",  "iki",  "üç",    "dört",
                                 "beş", "altı", "yedi", "sekiz", "dokuz"};
const char* const tensWords[] = {"",      "on ",     "yirmi ",  "otuz ",   "kırk ",
                                 "elli ", "altmış ", "yetmiş ", "seksen ", "doksan "};

// Gives 1 for an exponent of 0 or less.
long long tenTo(int e) {
    long long v = 1;
    while (e-- > 0) {
        v *= 10;
    }
    return v;
}

// Holds a reference, so every helper advances the caller's one random sequence. upTo gives 1 to
// top, and top must fit an int; the largest used here for nine digits is 1000000000.
struct Draws {
    Random& random;
    int below(int n) { return random.RandomBelow(n); }
    long long upTo(long long top) { return below(static_cast<int>(top)) + 1; }
};

// Builds the words from the highest group of three digits down. Three digits are drawn for each
// group even if some are cleared afterwards, because skipping a draw would shift everything that
// follows in the sequence.
std::string words(Draws& draw, int n, int item) {
    const int groups = n <= 3 ? 1 : (n + 2) / 3;
    std::string w;
    for (int g = groups; g >= 1; --g) {
        int digit[3]; // ones, tens, hundreds
        for (int& d : digit) {
            d = draw.below(10);
            // A digit other than 0 is drawn once more, which raises the share of zeros from 10 to
            // 19 in a hundred.
            if (d != 0) {
                d = draw.below(10);
            }
        }
        // The top group keeps only the places that n leaves for it: with n = 5 there are two
        // groups, and the upper one keeps ones and tens. The other places are set to zero below.
        int kept = (g == groups && n % 3 != 0) ? n % 3 : 3;
        if (g == 1 && (item == 24 || item == 48) && (n == 5 || n == 6)) {
            kept = 1;
        }
        for (int place = kept; place < 3; ++place) {
            digit[place] = 0;
        }
        // One thousand is "bin" without "bir". A thousands group of 0 also reads " bin ", since
        // the group name is added either way.
        if (g == 2 && digit[1] == 0 && digit[2] == 0 && digit[0] == 1) {
            digit[0] = 0;
        }
        // An empty millions group reads "bir milyon".
        if (g == 3 && digit[0] == 0 && digit[1] == 0 && digit[2] == 0) {
            digit[0] = 1;
        }
        if (digit[2] != 0) {
            w += std::string(digit[2] == 1 ? "" : onesWords[digit[2]]) +
                 (digit[2] == 1 ? "yüz " : " yüz ");
        }
        w += tensWords[digit[1]];
        w += onesWords[digit[0]];
        w += g == 3 ? " milyon " : g == 2 ? " bin " : "";
        // Reached with an empty text only when there is a single group and all its digits are
        // zero, as a higher group always adds its name.
        if (w.empty()) {
            w = "sıfır";
        }
    }
    return w;
}

// Puts the top digit in front of value. A zero is replaced by a new draw from 2 to 9, so the
// number keeps its length: 45 with length 3 and a replacement of 7 gives 745. The extra draw
// happens only for a zero.
long long leading(Draws& draw, long long value, int length, int digit) {
    if (digit == 0) {
        digit = draw.below(8) + 2;
    }
    return value + digit * tenTo(length - 1);
}

std::string reading(Draws& draw, int n) {
    for (;;) {
        // For n = 5 this gives 3 to 5 digits, for n = 4 it gives 2 to 4.
        const int length = n / 2 + draw.below(n / 2 + 1) + (n & 1);
        long long value = 0;
        for (int place = 1; place <= length; ++place) {
            int d = draw.below(10);
            for (int again = 0; again < 2 && d != 0; ++again) {
                d = draw.below(10);
            }
            value =
                place == length ? leading(draw, value, length, d) : value + d * tenTo(place - 1);
        }
        // Draws the whole number again if it is too short. For n = 4 the limit is 100, so a length
        // of 2 is always rejected; an odd n passes at the first attempt.
        if (value >= tenTo(n / 2)) {
            return std::to_string(value);
        }
    }
}

long long compared(Draws& draw, int n) {
    long long v = draw.upTo(tenTo(n));
    // From four digits on, a small number is drawn again at most twice, so small ones become rarer
    // but can still occur.
    for (int again = 0; n >= 4 && again < 2 && v < tenTo(n / 2); ++again) {
        v = draw.upTo(tenTo(n));
    }
    return v;
}

std::string five(Draws& draw, long long top) {
    std::ostringstream out;
    for (int k = 0; k < 5; ++k) {
        out << (k ? ", " : "") << draw.upTo(top);
    }
    return out.str();
}

std::string rounding(Draws& draw, int n) {
    const int length = n - 1 + draw.below(2);
    // The place lies below the top digit. This needs n of at least 3, as a length of 1 would leave
    // nothing to draw from.
    const int place = draw.below(length - 1) + 1;
    long long value = 0;
    for (int k = 1; k <= length; ++k) {
        const int d = draw.below(10);
        value = k == length ? leading(draw, value, length, d) : value + d * tenTo(k - 1);
    }
    const char* const names[] = {"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"};
    // Places above the fifth use the last name, so place 7 also reads "(yüzbinler)".
    return std::to_string(value) + "   " + names[place > 5 ? 4 : place - 1];
}

} // namespace

ModelSheet modelSheet(const std::string& kind, int n, bool oneColumn, Random& random) {
    Draws draw{random};
    std::vector<std::string> item(49);
    ModelSheet sheet;
    if (kind == "Sayı Okuma") {
        // This kind fills the columns row by row, left then right, while the others run from 1 to
        // 48. The order decides which draw lands in which cell.
        for (int r = 1; r <= 24; ++r) {
            item[r] = reading(draw, n);
            item[r + 24] = reading(draw, n);
        }
        sheet.title = "Aşağıdaki sayıların okunuşunu yazınız.";
    } else if (kind == "Sayı Yazma") {
        for (int i = 1; i <= 48; ++i) {
            item[i] = words(draw, n, i);
        }
        sheet.leftWidth = n >= 7 ? 1000 : 330;
        sheet.title = "Aşağıdaki sayıları rakamla yazınız.";
    } else if (kind == "Karşılaştırma") {
        for (int i = 1; i <= 48; ++i) {
            // The first number is drawn in a statement of its own, because the order of two draws
            // within one expression is not fixed.
            const long long a = compared(draw, n);
            item[i] = std::to_string(a) + " ..... " + std::to_string(compared(draw, n));
        }
        sheet.title = "Aşağıdaki sayıları karşılaştırınız.";
    } else if (kind == "Sıralama" || kind == "Tek ve Çift Sayılar") {
        const bool ordering = kind == "Sıralama";
        for (int i = 1; i <= 48; ++i) {
            item[i] = five(draw, tenTo(n));
            // The last row of each column is drawn a second time from a smaller range. The first
            // five numbers are discarded but have still advanced the sequence.
            if (ordering && n > 4 && i % 24 == 0) {
                item[i] = five(draw, 10000);
            }
        }
        // The direction is drawn after all the items, so it must stay below the loop.
        const bool first = draw.below(2) == 0;
        sheet.title = ordering ? (first ? "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız."
                                        : "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.")
                               : (first ? "Aşağıdaki sayılardan çift olanları işaretleyiniz."
                                        : "Aşağıdaki sayılardan tek olanları işaretleyiniz.");
    } else if (kind == "Sayı Yuvarlama") {
        for (int i = 1; i <= 48; ++i) {
            item[i] = rounding(draw, n);
        }
        sheet.title = "Aşağıdaki sayıları yuvarlayınız.";
    }
    for (int k = 1; k <= 24; ++k) {
        sheet.left.push_back((k < 10 ? "  " : "") + std::to_string(k) + "-) " + item[k]);
        // One column empties the right cells only here; their 24 items have been drawn all the
        // same.
        sheet.right.push_back(oneColumn ? "" : std::to_string(k + 24) + "-) " + item[k + 24]);
    }
    return sheet;
}

// Collects a group in current and moves it to total at each group name, a missing number counting
// as one. "yedi milyon  bin dokuz yüz " gives 7000000, then 1000, then 900, so 7001900. An empty
// text gives 0.
long long wordsValue(const std::string& text) {
    std::istringstream in(text);
    long long total = 0;
    long long current = 0;
    for (std::string token; in >> token;) {
        bool known = false;
        for (int d = 1; d <= 9; ++d) {
            if (token == onesWords[d]) {
                current += d;
                known = true;
            }
            if (token + " " == tensWords[d]) {
                current += 10 * d;
                known = true;
            }
        }
        if (token == "yüz") {
            current = (current == 0 ? 1 : current) * 100;
        } else if (token == "bin" || token == "milyon") {
            total += (current == 0 ? 1 : current) * (token == "bin" ? 1000 : 1000000);
            current = 0;
        } else if (token != "sıfır" && !known) {
            return -1;
        }
    }
    return total + current;
}
