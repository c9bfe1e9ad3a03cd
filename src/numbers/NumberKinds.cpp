#include "numbers/NumberKinds.h"

#include "numbers/NumberGenerators.h"

const std::array<NumberKind, 6>& numberKinds() {
    static const std::array<NumberKind, 6> kinds = {{
        {"Sayı Okuma", MakeReadingItems},
        {"Sayı Yazma", MakeNumberWordItems},
        {"Karşılaştırma", MakeComparisonItems},
        {"Sıralama", MakeOrderingItems},
        {"Tek ve Çift Sayılar", MakeParityItems},
        {"Sayı Yuvarlama", MakeRoundingItems},
    }};
    return kinds;
}
