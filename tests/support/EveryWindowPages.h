// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's pages for the tests that compare what is drawn: the widest and the most
// varied of their sheets, with their keys where they have them.
#pragma once

#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A4 and A5 columns of each operation (long division included), side-by-side texts, fraction
// operations and exercises (shapes), number exercises.
inline std::vector<std::vector<std::string>> everyWindowSheets() {
    std::vector<std::vector<std::string>> all;
    for (const char* window : {"tam-sayfa", "yarim-sayfa"}) {
        all.push_back({window, "--islem", "Toplama", "--ozellik", "Eldeli sayılarla karışık",
                       "--cevap", "6", "--ogretmen", "Ayşe Öz"});
        all.push_back(
            {window, "--islem", "Çıkarma", "--ozellik", "Onluk bozarak çıkarma", "--cevap", "4"});
        all.push_back({window, "--islem", "Çarpma", "--ozellik", "Çok basamaklı sayılarla eldeli",
                       "--cevap", "5", "--cevap", "4"});
        all.push_back({window, "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)",
                       "--cevap", "9", "--cevap", "9", "--cevap", "evet"});
        all.push_back({window, "--islem", "Bölme", "--ozellik", "İleri seviye bölme (3-4-5. sınıf)",
                       "--cevap", "6", "--cevap", "4", "--cevap", "evet"});
    }
    all.push_back({"yan-yana", "--tur", "101", "--sayi", "60", "--liste1", "2"});
    all.push_back({"yan-yana", "--tur", "402", "--sayi", "40", "--liste1", "3", "--liste2", "2"});
    all.push_back({"kesirler", "--islem", "Toplama", "--tam-basit", "Tam Sayılı Kesir", "--payda",
                   "Paydaları Farklı"});
    all.push_back({"kesirler", "--islem", "Bölme", "--tam-basit", "Tam Sayılı Kesir"});
    for (const char* kind : {"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma"}) {
        all.push_back({"kesir-alistirmalari", "--islem", kind, "--tam-basit", "Karışık"});
    }
    for (const char* kind : {"Sayı Okuma", "Karşılaştırma", "Sayı Yuvarlama"}) {
        all.push_back({"sayi-alistirmalari", "--islem", kind, "--basamak", "9"});
    }
    return all;
}

inline std::string joinedArguments(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += (text.empty() ? "" : " ") + arg;
    }
    return text;
}

// The pages of a run of two sheets, with their key pages when the window gives keys.
inline std::vector<report::Report> pagesWithKeys(std::vector<std::string> args) {
    args.insert(args.end(),
                {"--seed", "7", "--sheets", "2", "--format", "pdf", "--output", "x.pdf"});
    std::vector<std::string> keyed = args;
    keyed.push_back("--anahtar");
    SheetRun run = runKalemtasSheet(keyed);
    if (run.status == 2) {
        run = runKalemtasSheet(args);
    }
    EXPECT_EQ(run.status, 0) << run.err;
    return run.pdfPages;
}
