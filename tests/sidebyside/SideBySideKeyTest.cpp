// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side answer key against hand-checked lines of every kind: zeros, fractions
// that lost their leading zeros, the largest numbers of every list, and lines it must not
// answer.
#include "sidebyside/SideBySideKey.h"

#include <gtest/gtest.h>

namespace {

// One row of the two tables: a line of a sheet and what the key should make of it. The rows are
// filled by designated initializers, which must name the fields in the order they are declared, so
// reordering the fields here stops the tables from compiling. A field left out of a row would
// become zero or a null pointer.
struct KeyCase {
    // Passed on as the first argument, since the same text is read differently under another kind.
    // "4+2=" is a sum, yet kind 201 has no key for it. In the main table the hundreds digit goes
    // with the task: 1 adds, 2 subtracts, 3 multiplies, 4 divides, 5 puts a number into words and
    // 6 converts a measure.
    int code;
    // The text must match the sheet's own signs: a comma for decimals, a capital X for
    // multiplication ("4x2=" gets no key), "÷" for division, and a dotted gap before the target
    // unit of a measure.
    const char* line;
    // The whole key line, not the bare answer. Arithmetic repeats the line and adds the result
    // after "=". Numbers in words put spaces round the sign, as in "100 = yüz". In measures the
    // answer and a space replace the dots, so "45000 m=..........km" becomes "45000 m=45 km".
    const char* key;
};

// Operands stay as written while results lose their trailing zeros: 12,0+3,5 gives 15,5. Kinds 401
// and 402 state the remainder: 2609 = 20 x 130 + 9. Kind 403 gives up to three decimals when they
// are exact (1,0÷8,0=0,125) and otherwise rounds to two and marks the answer: 1,0÷16,0 is 0,0625
// and becomes "0,06 (yaklaşık)". Kind 404 keeps every decimal, as in 0,0035. The longest product
// of kind 306 has 36 digits, more than a 64-bit integer holds, so intermediate results need a
// wider type or digit arithmetic.
const KeyCase keyCases[] = {
    {.code = 101, .line = "0+0=", .key = "0+0=0"},
    {.code = 101, .line = "9+9=", .key = "9+9=18"},
    {.code = 102, .line = "888888888+111111111=", .key = "888888888+111111111=999999999"},
    {.code = 103, .line = "19+9=", .key = "19+9=28"},
    {.code = 104, .line = "999999999+999999999=", .key = "999999999+999999999=1999999998"},
    {.code = 105, .line = "45+713+7+52=", .key = "45+713+7+52=817"},
    {.code = 105,
     .line = "999999999+999999999+999999999+999999999+999999999+999999999+999999999+"
             "999999999+999999999=",
     .key = "999999999+999999999+999999999+999999999+999999999+999999999+999999999+"
            "999999999+999999999=8999999991"},
    {.code = 105, .line = "0+00+10=", .key = "0+00+10=10"},
    {.code = 106, .line = "37,5+12,48=", .key = "37,5+12,48=49,98"},
    {.code = 106, .line = "0,1+0,2=", .key = "0,1+0,2=0,3"},
    {.code = 106, .line = "0,5+0,5=", .key = "0,5+0,5=1"},
    {.code = 106, .line = "12,0+3,5=", .key = "12,0+3,5=15,5"},
    {.code = 106, .line = "0,0+0,0=", .key = "0,0+0,0=0"},
    {.code = 106,
     .line = "999999999,999999999+999999999,999999999=",
     .key = "999999999,999999999+999999999,999999999=1999999999,999999998"},
    {.code = 201, .line = "9-0=", .key = "9-0=9"},
    {.code = 201, .line = "5-5=", .key = "5-5=0"},
    {.code = 202, .line = "19-9=", .key = "19-9=10"},
    {.code = 203, .line = "99-11=", .key = "99-11=88"},
    {.code = 204, .line = "999999999-1=", .key = "999999999-1=999999998"},
    {.code = 205, .line = "37,5-12,48=", .key = "37,5-12,48=25,02"},
    {.code = 205, .line = "10,5-9,5=", .key = "10,5-9,5=1"},
    {.code = 205, .line = "3,5-2,75=", .key = "3,5-2,75=0,75"},
    {.code = 205, .line = "1,0-0,0=", .key = "1,0-0,0=1"},
    {.code = 205,
     .line = "1000000000,0-999999999,999999999=",
     .key = "1000000000,0-999999999,999999999=0,000000001"},
    {.code = 301, .line = "2X10=", .key = "2X10=20"},
    {.code = 301, .line = "9X1=", .key = "9X1=9"},
    {.code = 302, .line = "9X9=", .key = "9X9=81"},
    {.code = 303, .line = "2103X32=", .key = "2103X32=67296"},
    {.code = 303, .line = "22222X4=", .key = "22222X4=88888"},
    {.code = 304, .line = "999999999X9=", .key = "999999999X9=8999999991"},
    {.code = 305, .line = "999999999X999999999=", .key = "999999999X999999999=999999998000000001"},
    {.code = 306, .line = "0,5X0,5=", .key = "0,5X0,5=0,25"},
    {.code = 306, .line = "1,25X0,8=", .key = "1,25X0,8=1"},
    {.code = 306, .line = "0,0X5,3=", .key = "0,0X5,3=0"},
    {.code = 306, .line = "12,0X3,5=", .key = "12,0X3,5=42"},
    {.code = 306,
     .line = "999999999,999999999X999999999,999999999=",
     .key = "999999999,999999999X999999999,999999999=999999999999999998,000000000000000001"},
    {.code = 307, .line = "3,25X10=", .key = "3,25X10=32,5"},
    {.code = 307, .line = "0,001X1000=", .key = "0,001X1000=1"},
    {.code = 307, .line = "0,0X100=", .key = "0,0X100=0"},
    {.code = 307,
     .line = "999999999,999999999X1000=",
     .key = "999999999,999999999X1000=999999999999,999999"},
    {.code = 308, .line = "0X10=", .key = "0X10=0"},
    {.code = 308, .line = "999999999X1000=", .key = "999999999X1000=999999999000"},
    {.code = 401, .line = "2609÷20=", .key = "2609÷20=130 (kalan 9)"},
    {.code = 401, .line = "18÷3=", .key = "18÷3=6"},
    {.code = 401, .line = "89÷9=", .key = "89÷9=9 (kalan 8)"},
    {.code = 402, .line = "83183÷248=", .key = "83183÷248=335 (kalan 103)"},
    {.code = 402, .line = "999999998÷99999999=", .key = "999999998÷99999999=10 (kalan 8)"},
    {.code = 402, .line = "7÷9=", .key = "7÷9=0 (kalan 7)"},
    {.code = 403, .line = "1,0÷0,3=", .key = "1,0÷0,3=3,33 (yaklaşık)"},
    {.code = 403, .line = "2,0÷0,3=", .key = "2,0÷0,3=6,67 (yaklaşık)"},
    {.code = 403, .line = "1,0÷8,0=", .key = "1,0÷8,0=0,125"},
    {.code = 403, .line = "1,0÷16,0=", .key = "1,0÷16,0=0,06 (yaklaşık)"},
    {.code = 403, .line = "0,1÷16,0=", .key = "0,1÷16,0=0,01 (yaklaşık)"},
    {.code = 403, .line = "0,1÷0,6=", .key = "0,1÷0,6=0,17 (yaklaşık)"},
    {.code = 403, .line = "0,01÷3,0=", .key = "0,01÷3,0=0 (yaklaşık)"},
    {.code = 403, .line = "1,5÷0,5=", .key = "1,5÷0,5=3"},
    {.code = 403, .line = "0,0÷5,5=", .key = "0,0÷5,5=0"},
    {.code = 403, .line = "1,001÷1,0=", .key = "1,001÷1,0=1,001"},
    {.code = 403, .line = "1,0001÷1,0=", .key = "1,0001÷1,0=1 (yaklaşık)"},
    {.code = 403,
     .line = "999999999,999999999÷0,1=",
     .key = "999999999,999999999÷0,1=10000000000 (yaklaşık)"},
    {.code = 403,
     .line = "999999999,999999999÷999999999,999999999=",
     .key = "999999999,999999999÷999999999,999999999=1"},
    {.code = 404, .line = "3,5÷1000=", .key = "3,5÷1000=0,0035"},
    {.code = 404, .line = "12,0÷100=", .key = "12,0÷100=0,12"},
    {.code = 404, .line = "0,0÷10=", .key = "0,0÷10=0"},
    {.code = 404, .line = "1,0001÷10=", .key = "1,0001÷10=0,10001"},
    {.code = 404,
     .line = "999999999,999999999÷1000=",
     .key = "999999999,999999999÷1000=999999,999999999999"},
    {.code = 501, .line = "1001900", .key = "1001900 = bir milyon bin dokuz yüz"},
    {.code = 501, .line = "100", .key = "100 = yüz"},
    {.code = 501, .line = "1001", .key = "1001 = bin bir"},
    {.code = 501, .line = "2000000000", .key = "2000000000 = iki milyar"},
    {.code = 501, .line = "1000000000000", .key = "1000000000000 = bir trilyon"},
    {.code = 501, .line = "100000000000001", .key = "100000000000001 = yüz trilyon bir"},
    {.code = 501,
     .line = "999999999999999",
     .key = "999999999999999 = dokuz yüz doksan dokuz trilyon dokuz yüz doksan dokuz milyar "
            "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
    {.code = 502,
     .line = "3075,4001",
     .key = "3075,4001 = üç bin yetmiş beş tam on binde dört bin bir"},
    {.code = 502, .line = "1,5", .key = "1,5 = bir tam onda beş"},
    {.code = 502, .line = "10,05", .key = "10,05 = on tam yüzde beş"},
    {.code = 502, .line = "1,001", .key = "1,001 = bir tam binde bir"},
    {.code = 502, .line = "100000,00001", .key = "100000,00001 = yüz bin tam yüz binde bir"},
    {.code = 502,
     .line = "999999,999999",
     .key = "999999,999999 = dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz tam milyonda "
            "dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
    {.code = 601, .line = "45000 m=..........km", .key = "45000 m=45 km"},
    {.code = 601, .line = "3,25 dl=..........ml", .key = "3,25 dl=325 ml"},
    {.code = 601, .line = "0 mm=..........m", .key = "0 mm=0 m"},
    {.code = 601, .line = "12,0 hm=..........dm", .key = "12,0 hm=12000 dm"},
    {.code = 601, .line = "3,5 mg=..........kg", .key = "3,5 mg=0,0000035 kg"},
    {.code = 601, .line = "99990 kl=..........ml", .key = "99990 kl=99990000000 ml"},
    {.code = 601, .line = "5 dag=..........g", .key = "5 dag=50 g"},
    {.code = 601, .line = "7 l=..........dal", .key = "7 l=0,7 dal"},
    {.code = 601, .line = "99,99 cl=..........hl", .key = "99,99 cl=0,009999 hl"},
    {.code = 601, .line = "999900000 mm=..........m", .key = "999900000 mm=999900 m"},
    {.code = 602, .line = "25000 m=..........km", .key = "25000 m=25 km"},
    {.code = 602, .line = "1 km=..........m", .key = "1 km=1000 m"},
    {.code = 602, .line = "5 cm=..........m", .key = "5 cm=0,05 m"},
    {.code = 602, .line = "350 m=..........cm", .key = "350 m=35000 cm"},
    {.code = 602, .line = "10000000 kg=..........t", .key = "10000000 kg=10000 t"},
    {.code = 602, .line = "0 t=..........kg", .key = "0 t=0 kg"},
    {.code = 602, .line = "20000 g=..........kg", .key = "20000 g=20 kg"},
    {.code = 603, .line = "180 sn=.....dk", .key = "180 sn=3 dk"},
    {.code = 603, .line = "7 gün=.....sa", .key = "7 gün=168 sa"},
    {.code = 603, .line = "7200 sn=.....sa", .key = "7200 sn=2 sa"},
    {.code = 603, .line = "21 yıl=.....gün", .key = "21 yıl=7665 gün"},
    {.code = 603, .line = "21 yıl=.....ay", .key = "21 yıl=252 ay"},
    {.code = 603, .line = "3650 gün=.....yıl", .key = "3650 gün=10 yıl"},
    {.code = 603, .line = "120 ay=.....yıl", .key = "120 ay=10 yıl"},
    {.code = 603, .line = "21 ay=.....sa", .key = "21 ay=15120 sa"},
    {.code = 603, .line = "7200 sa=.....ay", .key = "7200 sa=10 ay"},
    {.code = 603, .line = "14400 dk=.....gün", .key = "14400 dk=10 gün"},
    {.code = 603, .line = "21 gün=.....dk", .key = "21 gün=30240 dk"},
    {.code = 603, .line = "21 sa=.....sn", .key = "21 sa=75600 sn"},
    {.code = 603, .line = "30 gün=.....ay", .key = "30 gün=1 ay"},
    {.code = 603, .line = "90 sn=.....dk", .key = "90 sn=1,5 dk"},
};

// Lines that the kind does not write, or whose answer would not be exact: no key line.
const KeyCase unreadCases[] = {
    {.code = 101, .line = "", .key = ""},
    {.code = 101, .line = "4+=", .key = ""},
    {.code = 101, .line = "4+2", .key = ""},
    {.code = 101, .line = "4=", .key = ""},
    {.code = 101, .line = "4-2=", .key = ""},
    {.code = 106, .line = "1,2,3+1=", .key = ""},
    {.code = 106, .line = "1234567890123456789+1=", .key = ""},
    {.code = 201, .line = "4+2=", .key = ""},
    {.code = 201, .line = "4-2-1=", .key = ""},
    {.code = 301, .line = "4x2=", .key = ""},
    {.code = 401, .line = "7,5÷2=", .key = ""},
    {.code = 401, .line = "7÷0=", .key = ""},
    {.code = 403, .line = "1,0÷0,0=", .key = ""},
    {.code = 404, .line = "1÷0=", .key = ""},
    {.code = 404, .line = "1÷3=", .key = ""},
    {.code = 501, .line = "12a", .key = ""},
    {.code = 501, .line = "1234567890123456", .key = ""},
    {.code = 502, .line = "12", .key = ""},
    {.code = 502, .line = "1,1234567", .key = ""},
    {.code = 502, .line = ",5", .key = ""},
    {.code = 601, .line = "5 m=..........kg", .key = ""},
    {.code = 601, .line = "5 m=km", .key = ""},
    {.code = 601, .line = "5 m..........km", .key = ""},
    {.code = 601, .line = "5 m=..........", .key = ""},
    {.code = 601, .line = "m=..........km", .key = ""},
    {.code = 602, .line = "5 ft=..........m", .key = ""},
    {.code = 603, .line = "5 hafta=.....gün", .key = ""},
    {.code = 603, .line = "100 sn=.....dk", .key = ""},
    {.code = 999, .line = "4+2=", .key = ""},
};

} // namespace

// The time rows pin down three ratios that do not agree with one another: 21 years are 7665 days
// (365 each) and 252 months (12 each), while 21 months are 15120 hours (30 days of 24 hours).
// Turning years into months by way of days would give 7665 / 30 = 255,5, so that pair needs its
// own ratio.
TEST(SideBySideKey, HandCheckedLinesOfEveryKind) {
    for (const auto& c : keyCases) {
        // The full text is compared, so a space, a comma or a missing remainder counts as a
        // failure. The code and line are added to the message because the loop has one assertion
        // for the whole table, and without them a failure would not tell which row it came from.
        EXPECT_EQ(sideBySideKeyLine(c.code, c.line), c.key) << c.code << " " << c.line;
    }
}

// Several of these rows stand just past a limit that the main table reaches: 16 digits in kind 501
// where 15 are read, seven decimals in 502 where six are read. Others have an answer that cannot
// be written exactly: 1÷3 in kind 404, or 100 sn in minutes, which is 1,666..., while 90 sn gives
// 1,5. The rest are broken lines, foreign signs or units, zero divisors and a code that is no
// kind.
TEST(SideBySideKey, LinesItCannotReadGetNoKey) {
    for (const auto& c : unreadCases) {
        // Having no key is an ordinary result here, not an error: an exception thrown for one of
        // these lines would fail the test and leave the remaining rows unchecked.
        EXPECT_EQ(sideBySideKeyLine(c.code, c.line), c.key) << c.code << " " << c.line;
    }
}

// Guards the main table itself: a kind whose rows were removed, or which has rows among the unread
// lines alone, fails here. It does not call the key code.
TEST(SideBySideKey, EveryKindOfTheWindowHasItsKey) {
    // Written out by hand, so a new kind has to be added here as well as to the table, or its
    // missing rows go unnoticed. Code 999 stays out because it stands for an unknown kind.
    const int codes[] = {101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303,
                         304, 305, 306, 307, 308, 401, 402, 403, 404, 501, 502, 601, 602, 603};
    for (const int code : codes) {
        // Starts again at false for each code. Declared outside the loop, a single match would
        // count for the codes after it too.
        bool covered = false;
        for (const auto& c : keyCases) {
            // The earlier value is kept by the "or". A plain assignment would leave the result of
            // the last row, which is of kind 603, and the other kinds would seem uncovered.
            covered = covered || c.code == code;
        }
        // Does not stop the loop, so one run lists the codes that lack a row.
        EXPECT_TRUE(covered) << code;
    }
}

// Keys are matched to lines by position, so a line without a key must still hold its place in the
// result. If it were dropped, later answers would move up beside the wrong questions.
TEST(SideBySideKey, SheetKeysFollowTheirLinesOneForOne) {
    // The third line has a decimal operand, which kind 401 does not read. The two before it show
    // both forms of a quotient, with and without a remainder.
    const std::vector<std::string> lines = {"2609÷20=", "18÷3=", "7,5÷2="};
    const std::vector<std::string> keys = {"2609÷20=130 (kalan 9)", "18÷3=6", ""};
    // Comparing the vectors checks their length as well as their order, so a result of two keys
    // for these three lines fails.
    EXPECT_EQ(sideBySideKeyLines(401, lines), keys);
    // A sheet without lines gives an empty list, not a list with one blank key.
    EXPECT_TRUE(sideBySideKeyLines(401, {}).empty());
}
