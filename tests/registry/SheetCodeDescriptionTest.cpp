// SPDX-License-Identifier: GPL-3.0-or-later
// What "Kodla aç" shows before it prepares: the window, each chosen list item and each answer
// of the code, in the teacher's words.
#include "registry/SheetCodeDescription.h"
#include "sheet/SheetCode.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <gtest/gtest.h>

namespace {

struct Described {
    std::string code; // printed by release 2.06
    std::string text;
};

TEST(SheetCodeDescription, TellsTheWindowTheChoicesAndTheAnswers) {
    const std::vector<Described> cases = {
        {"2222-2222-229X-9E2S-ZA7F",
         "Bu kod şu kâğıdı açar:\nPencere: Tam Sayfa (A4)\nİşlem: Toplama\nÖzellik: Tek Basamaklı "
         "Sayılarla\nEn büyük sayı kaç olsun? 9\nİşlemlerde sıfır bulunmasını ister misiniz? "
         "Hayır"},
        {"2222-2228-CAS6-92EP-P5RK",
         "Bu kod şu kâğıdı açar:\nPencere: Yan Yana\nAlıştırma: Toplama › Tek basamaklı sayılar "
         "ile toplama\nAlıştırma sayısı: 4\nSayıların en büyük değeri: 2\nSayılar sıfır "
         "içersin: Evet"},
        // The denominator list offers nothing for multiplication: no line for it.
        {"2222-2222-222N-JU5S-AB6A",
         "Bu kod şu kâğıdı açar:\nPencere: Kesirler\nİşlem: Çarpma\nTam/Basit: Basit Kesir"},
        // No kind: the number window prepares the numbering alone.
        {"2222-2222-26SG-H5KZ-96Z8",
         "Bu kod şu kâğıdı açar:\nPencere: Sayı Alıştırmaları\nBasamak: 3\nSütun: Tek "
         "Sütun\nYazdırma sayısı (Kopya): 1"},
    };
    for (const Described& c : cases) {
        EXPECT_EQ(describeSheetCode(decodeSheetCode(c.code)), c.text) << c.code;
    }
}

TEST(SheetCodeDescription, AShownListLeftEmptyIsSaidSo) {
    const SheetCodeContent content =
        sideBySideSheetCode(601, {.count = "8", .list1 = "", .list2 = "", .checked = false}, 1);
    EXPECT_EQ(describeSheetCode(decodeSheetCode(encodeSheetCode(content))),
              "Bu kod şu kâğıdı açar:\nPencere: Yan Yana\nAlıştırma: Ölçüler › İleri "
              "seviye\nAlıştırma sayısı: 8\nHangi ölçü birimi kullanılsın? (seçilmemiş)\nHangi tür "
              "sayıları içersin? (seçilmemiş)");
}

} // namespace
