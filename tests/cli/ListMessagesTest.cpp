// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's messages for the four windows' lists, word for word: a choice the window
// needs and lacks, an item it does not offer, a value for a list it leaves empty and greyed;
// and the window's own message when a preparation fails, after the command's name.
#include "support/SheetRun.h"

#include <gtest/gtest.h>

namespace {

// One command and its refusal. The words do not include the program's name.
struct MessageCase {
    std::vector<std::string> args;
    // In this table 2 marks a command line that is refused, and 1 a preparation or a write that
    // fails after the words were accepted.
    int status;
    std::string message; // the whole of standard error, without its line end
};

// These strings hold the choices quoted and separated by commas, in the order the message gives
// them; since messages are compared whole, a changed order fails as well. They must stay above the
// table, because objects in one source file are initialized in order of definition and the table's
// rows copy from them.
const std::string operations = "\"Toplama\", \"Çıkarma\", \"Çarpma\", \"Bölme\"";
const std::string numberKinds = "\"Sayı Okuma\", \"Sayı Yazma\", \"Karşılaştırma\", \"Sıralama\", "
                                "\"Tek ve Çift Sayılar\", \"Sayı Yuvarlama\"";
// The four kinds offered for "Genişletme". The kesirler window offers only two under the same
// option, so its rows spell those out instead of using this string.
const std::string fractionKinds =
    "\"Basit Kesir\", \"Bileşik Kesir\", \"Tam Sayılı Kesir\", \"Karışık\"";
// Used both when --payda is missing and when it is given for an operation that takes none.
const std::string denominatorRules =
    "\"Paydaları Eşit\", \"Paydaları Farklı\", \"Paydaları Birbirinin Katı\"";

// Some rows also fix which check comes first. A kesirler row with both a wrong --tam-basit and "x"
// for --payda must report --tam-basit, and yarim-sayfa with only --ozellik must ask for --islem.
// "Paydaları Eşit" is a valid rule, yet it is refused for "Bölme", whose list is empty. The limits
// are tried just outside their range: 10 characters where 9 are allowed, and 0 copies where the
// list starts at 1. A new row must expect the first complaint its command meets.
const MessageCase messageCases[] = {
    {{"tam-sayfa"}, 2, "--islem gereklidir; geçerli değerler: " + operations},
    {{"yarim-sayfa", "--ozellik", "Eldesiz Toplama"},
     2,
     "--islem gereklidir; geçerli değerler: " + operations},
    {{"tam-sayfa", "--islem", "Bölme"},
     2,
     "--ozellik: \"Bölme\" için gereklidir; geçerli değerler: \"Temel bölme (2-3. sınıf)\", "
     "\"İleri seviye bölme (3-4-5. sınıf)\""},
    {{"tam-sayfa", "--islem", "Bölme", "--ozellik", "Eldesiz Toplama"},
     2,
     "--ozellik: geçerli değerler: \"Temel bölme (2-3. sınıf)\", \"İleri seviye bölme (3-4-5. "
     "sınıf)\", verilen: 'Eldesiz Toplama'"},
    {{"kesirler", "--tam-basit", "Basit Kesir"},
     2,
     "--islem gereklidir; geçerli değerler: " + operations},
    {{"kesirler", "--islem", "Çarpma"},
     2,
     "--tam-basit gereklidir; geçerli değerler: \"Basit Kesir\", \"Tam Sayılı Kesir\""},
    {{"kesirler", "--islem", "Toplama", "--tam-basit", "Basit Kesir"},
     2,
     "--payda gereklidir; geçerli değerler: " + denominatorRules},
    {{"kesirler", "--islem", "Bölme", "--tam-basit", "Basit Kesir", "--payda", "Paydaları Eşit"},
     2,
     "--payda: \"Bölme\" için payda seçilmez (liste boş ve kapalıdır); yalnızca \"Toplama\" ve "
     "\"Çıkarma\" için: " +
         denominatorRules},
    {{"kesirler", "--islem", "Çıkarma", "--tam-basit", "Bileşik Kesir", "--payda", "x"},
     2,
     "--tam-basit: geçerli değerler: \"Basit Kesir\", \"Tam Sayılı Kesir\", verilen: 'Bileşik "
     "Kesir'"},
    {{"kesir-alistirmalari"},
     2,
     "--islem gereklidir; geçerli değerler: \"Karışık Alıştırmalar\", \"Şekil Çizme\", \"Kesir "
     "Okuma\", \"Kesir Yazma\", \"Bileşik Kesre Çevirme\", \"Tam Kesre Çevirme\", "
     "\"Genişletme\", \"Sadeleştirme\""},
    {{"kesir-alistirmalari", "--islem", "Genişletme"},
     2,
     "--tam-basit: \"Genişletme\" için gereklidir; geçerli değerler: " + fractionKinds},
    {{"kesir-alistirmalari", "--islem", "Tam Kesre Çevirme", "--tam-basit", "Karışık"},
     2,
     "--tam-basit: \"Tam Kesre Çevirme\" için kesir türü seçilmez (liste boş ve kapalıdır)"},
    // The column list is checked before the fraction kind that follows the kind.
    {{"kesir-alistirmalari", "--islem", "Genişletme", "--sutun", "Üç Sütun"},
     2,
     "--sutun: geçerli değerler: \"Tek Sütun\", \"İki Sütun\", verilen: 'Üç Sütun'"},
    {{"sayi-alistirmalari", "--basamak", "4"},
     2,
     "--islem ya da --sutun gereklidir; --islem için geçerli değerler: " + numberKinds},
    {{"sayi-alistirmalari", "--islem", "Sıralama", "--kopya", "0"},
     2,
     "--kopya: geçerli değerler: \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\", "
     "\"10\", \"11\", \"12\", \"13\", \"14\", \"15\", \"16\", \"17\", \"18\", \"19\", \"20\", "
     "verilen: '0'"},
    {{"yan-yana", "--tur", "102", "--sayi", "3", "--kutu"},
     2,
     "--kutu: 102 türünde onay kutusu gösterilmez"},
    {{"yan-yana", "--tur", "103", "--sayi", "1234567890"},
     2,
     "--sayi: alıştırma sayısı kutusu en çok 9 karakter alır, verilen: '1234567890'"},
    {{"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap", "x"},
     1,
     "'x' is not a valid integer value"},
    {{"sayi-alistirmalari", "--islem", "Sayı Yuvarlama", "--basamak", "2"},
     1,
     "Sayı yuvarlama alıştırmaları en az 3 basamaklı sayılarla hazırlanır."},
    {{"yan-yana", "--tur", "304", "--sayi", "4", "--liste1", "3", "--liste2", "1"},
     1,
     "Eldeli çarpmada 2. sayının değeri en az 2 olmalıdır. Lütfen \"2. sayının değeri en fazla "
     "kaç olsun?\" değerini 2 ya da daha büyük seçiniz."},
    {{"yan-yana", "--tur", "603", "--sayi", "3", "--format", "text", "--output",
      "/nonexistent-kalemtas-folder/sheet.txt"},
     1,
     "\"/nonexistent-kalemtas-folder/sheet.txt\" dosyası yazılamadı: klasör bulunamadı."},
    {{},
     2,
     "pencere gereklidir; geçerli pencereler: \"tam-sayfa\", \"yarim-sayfa\", \"yan-yana\", "
     "\"kesirler\", \"kesir-alistirmalari\", \"sayi-alistirmalari\" (ayrıntılar için --help)"},
};

// Each row is run as a separate command, and a failing row does not stop the ones after it, since
// only EXPECT checks are used.
TEST(CommandMessages, AreOneLineAfterTheCommandsName) {
    for (const MessageCase& c : messageCases) {
        const SheetRun run = runKalemtasSheet(c.args);
        // Labels a failure with the window's name. The last row has no words at all, so args[0]
        // may not be read there.
        const std::string shown = c.args.empty() ? "" : c.args[0];
        EXPECT_EQ(run.status, c.status) << shown << " " << run.err;
        // The whole of standard error is compared, not a part of it: the command's name, the
        // message and one line end. An added notice or a second line would fail.
        EXPECT_EQ(run.err, "kalemtas-sheet: " + c.message + "\n") << shown;
        // Holds for both statuses: a run that fails during preparation must not have printed part
        // of a sheet either.
        EXPECT_EQ(run.out, "") << shown;
    }
}

} // namespace
