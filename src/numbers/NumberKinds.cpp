// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberKinds.h"

#include "numbers/NumberGenerators.h"

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::array<NumberKind, 6>& numberKinds() {
    static const std::array<NumberKind, 6> kinds = {{
        {.name = "Sayı Okuma", .generate = MakeReadingItems},
        {.name = "Sayı Yazma", .generate = MakeNumberWordItems},
        {.name = "Karşılaştırma", .generate = MakeComparisonItems},
        {.name = "Sıralama", .generate = MakeOrderingItems},
        {.name = "Tek ve Çift Sayılar", .generate = MakeParityItems},
        {.name = "Sayı Yuvarlama", .generate = MakeRoundingItems},
    }};
    return kinds;
}
