// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideKinds.h"

#include "common/Text.h"
#include "sidebyside/SideBySideGenerators.h"

namespace {

using namespace sidebyside;

// A list of the whole numbers from … to as decimal texts.
SideBySideInput list(std::string_view caption, int from, int to) {
    // Holds the table of side-by-side exercise kinds and the lookup into it. Each row joins a code
    // and menu place with the inputs the kind shows, its help text, the routine that draws one
    // problem and, for some kinds, a routine that reports an empty draw range. The small helpers
    // here build the inputs of the rows. makeKinds runs once, on the first call of
    // sideBySideKinds, and findSideBySideKind searches that same table, so references and pointers
    // handed out stay valid while the program runs.
    SideBySideInput input{.shown = true, .caption = caption, .items = {}};
    // Both ends are included: from 2 to 9 gives eight items, "2" to "9", and from 3 to 15 gives
    // thirteen. An item's place is therefore not its value; in a list starting at 2 the text "5"
    // is at place 3, counted from 0. A from above to would give a list that is shown but empty.
    for (int n = from; n <= to; ++n) {
        // Items are kept as text, the same form as in the lists made by names. The command line
        // checks a given list value against these very texts, so a change in how they are written
        // changes which values it accepts.
        input.items.push_back(decimal(n));
    }
    return input;
}

// For lists whose items are words and not numbers, used by the two unit conversion kinds 601 and
// 602. The place of a word is its own in each list: "Gram" is at place 1 in the list of 602 and at
// place 2 in that of 601, where "Litre" comes before it.
SideBySideInput names(std::string_view caption, std::vector<std::string> items) {
    // The items are taken by value and moved on, so a list written out in a row is not copied a
    // second time here. The designated initializers have to follow the order in which the struct
    // declares its members.
    return {.shown = true, .caption = caption, .items = std::move(items)};
}

// A check box uses the same struct as a list but has nothing to choose from, so its items stay
// empty and only the caption counts. Being shown is what lets the command line accept --kutu for
// the kind; for a kind with a hidden check it raises a usage error.
SideBySideInput box(std::string_view caption) {
    return {.shown = true, .caption = caption, .items = {}};
}

// Stands for a list or check box that the kind does not have. It relies on the struct's default
// values, whereas the three helpers above set shown themselves. Each row gets its own copy. The
// command line refuses a value given for a hidden list, and leaves the input empty when none is
// given.
const SideBySideInput hidden{};

// The captions are views of string literals, which last as long as the program, so the rows can
// keep them without owning the text; a view of a temporary string would dangle. The line break
// inside the text is part of the caption. This one heads the first list of the decimal kinds 106
// and 205.
constexpr std::string_view wholeDigits = "Sayıların tam kısmı en çok \nkaç basamaklı olsun?";
// Partner of wholeDigits in the second list of 106 and 205. Both lists run from 1 to 9, so the
// largest choice asks for up to 9 digits before the comma and 9 after it.
constexpr std::string_view fractionDigits = "Sayıların kesir kısmı en çok \nkaç basamaklı olsun?";
// Heads the first list of the decimal kinds 306, 307, 403 and 404. It asks the same as wholeDigits
// in other words, and here the space follows the line break; the two are separate texts, so
// changing one leaves the rows of the other as they are.
constexpr std::string_view mostWholeDigits = "Sayıların tam kısmı en fazla\n kaç basamaklı olsun?";
// Always the second list beside mostWholeDigits, in 306, 307, 403 and 404, again from 1 to 9.
constexpr std::string_view mostFractionDigits =
    "Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?";
// Used where one limit holds for all numbers of a problem: the second list of 105 and the only
// list of 203 and 204. Its list starts at 2 in all three rows, so a limit of one digit cannot be
// chosen there.
constexpr std::string_view mostDigits = "Sayılar en fazla kaç \nbasamaklı olsun?";
// For 102 and 104, where each of the two terms has its own list. The caption speaks of the number
// of digits itself, unlike firstMostDigits below, which speaks of an upper limit.
constexpr std::string_view firstDigits = "1. sayının basamak sayısı";
// Second list of 102 and 104, with the same range of 1 to 9 as the first.
constexpr std::string_view secondDigits = "2. sayının basamak sayısı";
// Shared by the multiplication kinds 303, 304 and 305. The range is not part of the caption but is
// set in each row: 303 stops at 5 digits, while 304 and 305 go up to 9.
constexpr std::string_view firstMostDigits = "1. sayı en fazla kaç \nbasamaklı olsun?";
// Second list of 303, which offers only 1 or 2 digits, and of 305, which offers 1 to 9. Kind 304
// does not use it, because its second list limits the value of a one-digit factor and not a count
// of digits, and so has a caption of its own.
constexpr std::string_view secondMostDigits = "2. sayı en fazla kaç \nbasamaklı olsun?";
// The caption of a check box, not of a list: the division kinds 401 and 402 pass it to box, and
// the choice reaches the inputs as checked or not.
constexpr std::string_view remainder = "Bölme işleminde bazen \nkalan olsun";
// Heads the unit list of 601 and 602. The caption is shared but the units are not: 601 offers
// "Litre" as well, so each row writes out its own list.
constexpr std::string_view unitCaption = " Hangi ölçü birimi kullanılsın?";

// Short names that keep the rows readable. Numbers marks the rows whose lists hold decimal texts
// made by list, and also those without any list, such as 103, 202 and 603.
constexpr auto Numbers = ListReading::Numbers;
// Only 601 and 602 use this reading, the two rows whose lists are made by names. A row's reading
// has to agree with the helper that filled its lists, since words such as "Metre" have no number
// to read.
constexpr auto Texts = ListReading::Texts;

// Printed sheet codes name a kind by its place here and a list value by its place in its list
// (sheet/SheetCodeLayout.h): append only, new kinds and list values at the end; never insert,
// remove or reorder one.
std::vector<SideBySideKind> makeKinds() {
    // The rows are not in the order of their codes: 308 stands between 305 and 306, 602 comes
    // before 601, and the reading kinds 501 and 502 are last. Counted from 0, 308 is at place 16
    // and 306 at place 17, so sorting by code would make printed codes name other kinds. A new
    // kind also needs an entry in kindKeys in SideBySideKey.cpp, whose size is fixed at 28;
    // without one its key lines come out empty. emptyRange is set only for 201, 303, 304 and 305
    // and is null elsewhere, so test it before calling it.
    return {
        {.code = 101,
         .group = "Toplama",
         .item = "Tek basamaklı sayılar ile toplama",
         .handler = "Tekbasamaklsaylariletoplama1Click",
         .list1 = list("Sayıların en büyük değeri", 1, 9),
         .list2 = hidden,
         .check = box("Sayılar sıfır içersin."),
         .explanation =
             "Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni "
             "\nbaşlamışsanız 5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa "
             "alttaki kutuyu \nişaretleyin. ",
         .reading = Numbers,
         .draw = singleDigitAddition,
         .emptyRange = nullptr},
        {.code = 102,
         .group = "Toplama",
         .item = "Eldesiz toplama işlemi",
         .handler = "Eldesiztoplamailemi1Click",
         .list1 = list(firstDigits, 1, 9),
         .list2 = list(secondDigits, 1, 9),
         .check = hidden,
         .explanation =
             "İstenilen basamağa kadar eldesiz toplama \nödevi hazırlar. 1. ve 2. sayılara ait "
             "basamak \nsayılarını belirleyiniz.",
         .reading = Numbers,
         .draw = additionWithoutCarry,
         .emptyRange = nullptr},
        {.code = 103,
         .group = "Toplama",
         .item = "Eldeli toplama işlemi (basit)",
         .handler = "Eldelitoplamailemibasit1Click",
         .list1 = hidden,
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "2 basamaklı bir sayı ile 1 basamaklı bir \nsayının \"her zaman\" eldeli toplama "
             "\noluşturmasını sağlar. Eldeli toplama ilk \nöğretildiğinde kullanılabilir. Bunun "
             "yerine \n\"eldeli sayılar ile karışık toplama\"  \nseçeneğini kullanmanızı öneririm.",
         .reading = Numbers,
         .draw = simpleCarryAddition,
         .emptyRange = nullptr},
        {.code = 104,
         .group = "Toplama",
         .item = "Eldeli sayılar ile karışık toplama",
         .handler = "Eldelisaylarilekarktoplamailemi1Click",
         .list1 = list(firstDigits, 1, 9),
         .list2 = list(secondDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Hem eldeli hem de eldesiz toplama işlemi \niçeren karışık alıştırmalar hazırlar. "
             "Burada \nsayıların basamak sayılarını ayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = mixedCarryAddition,
         .emptyRange = nullptr},
        {.code = 105,
         .group = "Toplama",
         .item = "İkiden fazla sayı ile toplama",
         .handler = "kidenfazlasayiletoplama1Click",
         .list1 = list("Bir işlemde en fazla \nkaç sayı bulunsun?", 3, 9),
         .list2 = list(mostDigits, 2, 9),
         .check = hidden,
         .explanation =
             "Eldeli veya eldesiz olabilecek şekilde karışık \nikiden fazla sayının 45+713+7+52= "
             "\nalıştırmasına benzer şekilde toplanmasını \nveren alıştırmalar hazırlar. Burada "
             "sayıların \nbasamak sayısını ve  adedini ayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = manyTermAddition,
         .emptyRange = nullptr},
        {.code = 106,
         .group = "Toplama",
         .item = "Ondalıklı sayı ile toplama",
         .handler = "Ondalklsayiletoplama1Click",
         .list1 = list(wholeDigits, 1, 9),
         .list2 = list(fractionDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Ondalık sayılar ile toplama işlemi ödevi  \nhazırlar. Ondalık sayıların tam ve kesir "
             "\nkısımlarının basamak sayılarının alabileceği \nen büyük değeri ayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = decimalAddition,
         .emptyRange = nullptr},
        {.code = 201,
         .group = "Çıkarma",
         .item = "Tek basamaklı sayılar ile çıkarma",
         .handler = "Tekbasamaklsaylarilekarma1Click",
         .list1 = list("En büyük sayı kaç olsun?", 2, 9),
         .list2 = hidden,
         .check = box("Sayılarda sıfır bulunsun"),
         .explanation =
             "Tek basamaklı sayılar ile çıkarma işlemi ödevi \nhazırlar. İlk defa öğretmeye "
             "başladıysanız en \nbüyük değeri belirleyebilirsiniz. Eğer \nöğrencilerinize 0 "
             "sayısını içeren alıştırmalar da \nvermek istiyorsanız alttaki kutuyu \nişaretleyin.",
         .reading = Numbers,
         .draw = singleDigitSubtraction,
         .emptyRange = singleDigitSubtractionRange},
        {.code = 202,
         .group = "Çıkarma",
         .item = "20'den küçük sayılar ile çıkarma",
         .handler = "N20denkksaylarilekarma1Click",
         .list1 = hidden,
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "20 ile 10 arasındaki bir sayıdan tek basamaklı \nbir sayıyı çıkaran alıştırmalar "
             "hazırlar. Onluk \nbozarak çıkarma işlemini öğretecek iseniz ön \nhazırlık olarak bu "
             "alıştırmalardan bol bol \nhazırlayın.",
         .reading = Numbers,
         .draw = subtractionBelowTwenty,
         .emptyRange = nullptr},
        {.code = 203,
         .group = "Çıkarma",
         .item = "Onluk bozmayı gerektirmeyen sayılarla",
         .handler = "Onlukbozmaygerektirmeyensaylarla1Click",
         .list1 = list(mostDigits, 2, 9),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Onluk bozmayı gerektirmeyen sayılar ile \nçıkarma işlemi ödevi hazırlar. Bu "
             "sayıların \nbasamak sayılarını istediğiniz gibi \nayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = subtractionWithoutBorrow,
         .emptyRange = nullptr},
        {.code = 204,
         .group = "Çıkarma",
         .item = "Onluk bozmayı gerektiren sayılar ile karışık",
         .handler = "Onlukbozmaygerektirensaylarile1Click",
         .list1 = list(mostDigits, 2, 9),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Onluk bozmayı gerektiren sayılar ile çıkarma \nişlemi ödevi hazırlar. Bu sayıların "
             "basamak \nsayılarını istediğiniz gibi ayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = mixedBorrowSubtraction,
         .emptyRange = nullptr},
        {.code = 205,
         .group = "Çıkarma",
         .item = "Ondalık sayılar ile çıkarma",
         .handler = "Ondalksaylarilekarma1Click",
         .list1 = list(wholeDigits, 1, 9),
         .list2 = list(fractionDigits, 1, 9),
         .check = hidden,
         .explanation = "Ondalıklı sayılar ile çıkarma işlemi ödevi \nhazırlar. Ondalık sayıların "
                        "tam ve kesir "
                        "\nkısımlarını ayarlayabilirsiniz.",
         .reading = Numbers,
         .draw = decimalSubtraction,
         .emptyRange = nullptr},
        {.code = 301,
         .group = "Çarpma",
         .item = "Çarpım tablosu (karışık alıştırmalar)",
         .handler = "arpmtablosukarkaltrmalar1Click",
         .list1 = list("Çarpım tablosunda en büyük \nsayı kaç olsun?", 2, 9),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Çarpım tablosunu tekrar etmek için tek \nbasamaklı sayılar ile çarpma ödevi "
             "hazırlar. "
             "\nBu alıştırmalardan çok sayıda hazırlayıp \nvererek çarpım tablosunu iyi ve hızlı "
             "\nöğrenmeleri sağlanabilir.",
         .reading = Numbers,
         .draw = timesTable,
         .emptyRange = nullptr},
        {.code = 302,
         .group = "Çarpma",
         .item = "Tek basamaklı sayılar ile çarpma",
         .handler = "Tekbasamaklsaylarilearpma1Click",
         .list1 = list("Çarpılan sayıların en büyük \ndeğeri kaç olsun?", 2, 9),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Tek basamaklı sayılar ile çarpma ödevi \nhazırlar. Çarpım tablosundan farklı olarak "
             "\nburada en büyük sayıyı belirleyebilirsiniz. \nÖrneğin en büyük sayıyı 5 seçerseniz "
             "5x4= \nalıştırması oluşurken 5x7= alıştırması 7'nin \n5'den büyük olması nedenyle "
             "oluşmayacktır.",
         .reading = Numbers,
         .draw = singleDigitMultiplication,
         .emptyRange = nullptr},
        {.code = 303,
         .group = "Çarpma",
         .item = "Eldesiz çarpma",
         .handler = "Eldesizarpma1Click",
         .list1 = list(firstMostDigits, 1, 5),
         .list2 = list(secondMostDigits, 1, 2),
         .check = hidden,
         .explanation =
             "Eldesiz olacak şekilde çarpma alıştırması \nhazırlar. 2. çarpanın basamak sayısının "
             "1 "
             "veya \n2 olabileceğine dikkat ediniz. Eğer 2. çarpan 2 \nolursa çarpma işlemi "
             "eldesiz "
             "olurken buradaki \ntoplamanın eldesiz olacağını garanti \nedemiyoruz. Örnek "
             "alıştırma: 2103x32=",
         .reading = Numbers,
         .draw = multiplicationWithoutCarry,
         .emptyRange = multiplicationWithoutCarryRange},
        {.code = 304,
         .group = "Çarpma",
         .item = "Tek basamaklı sayılarla eldeli çarpma",
         .handler = "Tekbasamaklsaylarlaeldeliarpma1Click",
         .list1 = list(firstMostDigits, 1, 9),
         .list2 = list("2. sayının değeri en fazla \nkaç olsun?", 1, 9),
         .check = hidden,
         .explanation =
             "Çok basamaklı bir sayı ile tek basamaklı bir \nsayının eldeli çarpılması ödevi "
             "hazırlar. Eldeli \nçarpmayı öğretirken öğrencileri fazla \nzorlamamak için tek "
             "basamaklı sayının \ndeğerini küçük seçebilirsiniz.",
         .reading = Numbers,
         .draw = carryMultiplication,
         .emptyRange = carryMultiplicationRange},
        {.code = 305,
         .group = "Çarpma",
         .item = "Çok basamaklı sayılarla çarpma",
         .handler = "okbasamaklsaylarlaarpma1Click",
         .list1 = list(firstMostDigits, 1, 9),
         .list2 = list(secondMostDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Çok basamaklı sayılar ile çarpma işlemi ödevi \nhazırlar. Burada sayıların basamak "
             "sayılarını \nbelirleyebilirsiniz.",
         .reading = Numbers,
         .draw = multiDigitMultiplication,
         .emptyRange = multiDigitMultiplicationRange},
        {.code = 308,
         .group = "Çarpma",
         .item = "Doğal sayıları 10,100,1000 ile çarpma",
         .handler = "N101001000ilearma1Click",
         .list1 = list("Doğal sayı en fazla\n kaç basamaklı olsun?", 1, 9),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Doğal sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. "
             "Çarpılacak \nsayının basamak sayısını belirleyebilirsiniz.",
         .reading = Numbers,
         .draw = naturalTimesPowerOfTen,
         .emptyRange = nullptr},
        {.code = 306,
         .group = "Çarpma",
         .item = "Ondalıklı sayılar ile çarpma",
         .handler = "Ondalklsaylarilearpma1Click",
         .list1 = list(mostWholeDigits, 1, 9),
         .list2 = list(mostFractionDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Ondalık sayılar ile çarpma işlemi ödevi \nhazırlar. Sayıların tam ve kesir "
             "kısımlarını "
             "\nayarlayabilirsiniz. Bu kısımlardaki sayıları \nküçük seçmenizde fayda var. Yoksa "
             "\nöğrencinin işlemi yapması uzun sürebilir.",
         .reading = Numbers,
         .draw = decimalMultiplication,
         .emptyRange = nullptr},
        {.code = 307,
         .group = "Çarpma",
         .item = "Ondalık sayıları 10,100,1000 ile çarpma",
         .handler = "Ondalksaylar101001000ilearpma1Click",
         .list1 = list(mostWholeDigits, 1, 9),
         .list2 = list(mostFractionDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Ondalıklı sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. "
             "Sayıların tam ve \nkesir kısımlarını belirleyebilirsiniz",
         .reading = Numbers,
         .draw = decimalTimesPowerOfTen,
         .emptyRange = nullptr},
        {.code = 401,
         .group = "Bölme",
         .item = "Temel bölme (başlangıç veya 2-3. sınıf)",
         .handler = "Temelblmebalangveya23snf1Click",
         .list1 = list("Bölen sayı en fazla \nkaç olsun?", 2, 9),
         .list2 = list("Bölmenin sonucu (bölüm) \nen fazla kaç olsun?", 2, 9),
         .check = box(remainder),
         .explanation =
             "Bölenin ve bölümün 1 basamaklı olduğu basit \nbölme işlemleri hazırlar.Örneğin "
             "20'den "
             "küçük \nsayılar ile bölme(2.Snf.Müfredatı) hazırlamak \nisterseniz bölen kutusunu "
             "5'e, bölüm kutusunu \n4'e (5x4=20) getirin. Bölmenin kalanlı \nolmasını isterseniz "
             "alttaki kutuyu işaretleyin.",
         .reading = Numbers,
         .draw = basicDivision,
         .emptyRange = nullptr},
        {.code = 402,
         .group = "Bölme",
         .item = "İleri bölme (3-4-5. sınıf)",
         .handler = "leriblme345snf1Click",
         .list1 = list("Bölünen en fazla kaç \nbasamaklı olsun?", 2, 9),
         .list2 = list("Bölen en fazla kaç \nbasamaklı olsun?", 1, 9),
         .check = box(remainder),
         .explanation =
             "Bölme işlemi ödevi hazırlar. Bölünen ve \nbölenin basamak sayılarını "
             "belirleyebilirsiniz. \nBölme sonucunda kalan olmasını istiyorsanız \nalttaki kutuyu "
             "işaretleyin. Bölünenin basamak \nsayısının bölenden fazla olması gerektiğine "
             "\ndikkat edin.",
         .reading = Numbers,
         .draw = advancedDivision,
         .emptyRange = nullptr},
        {.code = 403,
         .group = "Bölme",
         .item = "Ondalık sayılar ile bölme",
         .handler = "Ondalksaylarileblme1Click",
         .list1 = list(mostWholeDigits, 1, 9),
         .list2 = list(mostFractionDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Ondalık sayılar ile bölme işlemi ödevi \nhazırlar. Sayıların tam ve ondalık "
             "kısımlarını \nbelirleyebilirsiniz.",
         .reading = Numbers,
         .draw = decimalDivision,
         .emptyRange = nullptr},
        {.code = 404,
         .group = "Bölme",
         .item = "Ondalık sayıları 10,100,1000 ile bölme",
         .handler = "Ondalksaylar101001000ileblme1Click",
         .list1 = list(mostWholeDigits, 1, 9),
         .list2 = list(mostFractionDigits, 1, 9),
         .check = hidden,
         .explanation =
             "Ondalık sayıları 10, 100, 1000 ile kısa yoldan \nbölme işlemi ödevi hazırlar. "
             "Sayıların tam ve \nondalık kısımlarını belirleyebilirsiniz.",
         .reading = Numbers,
         .draw = decimalByPowerOfTen,
         .emptyRange = nullptr},
        {.code = 602,
         .group = "Ölçüler",
         .item = "Basit",
         .handler = "Basit1Click",
         .list1 = names(unitCaption, {"Metre", "Gram"}),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Ölçülerle ilgili birim çevirme ödevi hazırlar. \nKütle için g, kg, t. Uzunluk için "
             "cm, m, km \nbirimleri arasında basit birim çevirme ödevleri \nhazırlar.",
         .reading = Texts,
         .draw = simpleUnitConversion,
         .emptyRange = nullptr},
        {.code = 601,
         .group = "Ölçüler",
         .item = "İleri seviye",
         .handler = "leriseviye1Click",
         .list1 = names(unitCaption, {"Metre", "Litre", "Gram"}),
         .list2 = names(" Hangi tür sayıları içersin?", {"Doğal Sayılı", "Ondalık Sayı"}),
         .check = hidden,
         .explanation =
             "Ölçülerde birim çevirme ödevi hazırlar. \nİstediğiniz birimi, sayı türü olarak da "
             "doğal \nveya ondalıklı sayıları seçebilirsiniz.",
         .reading = Texts,
         .draw = unitConversion,
         .emptyRange = nullptr},
        {.code = 603,
         .group = "Ölçüler",
         .item = "Zaman",
         .handler = "Zaman1Click",
         .list1 = hidden,
         .list2 = hidden,
         .check = hidden,
         .explanation = "Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar.",
         .reading = Numbers,
         .draw = timeConversion,
         .emptyRange = nullptr},
        {.code = 501,
         .group = "Sayı Okuma",
         .item = "Doğal sayı okuma",
         .handler = "Doalsayokuma1Click",
         .list1 = list(" Sayılar en fazla\n kaç basamaklı olsun?", 3, 15),
         .list2 = hidden,
         .check = hidden,
         .explanation =
             "Doğal sayı okuma alıştırması yapmak için\nbelirttiğiniz basamakta sayı üretir. Bu "
             "sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
         .reading = Numbers,
         .draw = naturalNumberReading,
         .emptyRange = nullptr},
        {.code = 502,
         .group = "Sayı Okuma",
         .item = "Ondalık sayı okuma",
         .handler = "Ondalksayokuma1Click",
         .list1 = list(" Sayının tam kısmı en fazla\n kaç basamaklı olsun?", 1, 6),
         .list2 = list(" Sayının kesir kısmı en fazla\n kaç basamaklı olsun?", 1, 6),
         .check = hidden,
         .explanation =
             "Ondalık sayı okuma alıştırması yapmak için\nbelirttiğiniz özellikte sayı üretir. Bu "
             "sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
         .reading = Numbers,
         .draw = decimalNumberReading,
         .emptyRange = nullptr},
    };
}

} // namespace

// The groups stand in the order in which they first appear in the table. Each row repeats its
// group as a literal of its own, and nothing but equal text ties the two together, so renaming a
// group means changing this list and all of its rows alike.
const std::vector<std::string_view>& sideBySideGroups() {
    // Built on the first call and kept to the end of the program, so the returned reference does
    // not expire. Initialization of a local static is thread-safe, and the contents are constant
    // afterwards.
    static const std::vector<std::string_view> groups = {"Toplama", "Çıkarma", "Çarpma",
                                                         "Bölme",   "Ölçüler", "Sayı Okuma"};
    return groups;
}

// Gives the one shared table in row order. Callers that walk it, such as the command line's help
// and its check of --tur, therefore list 308 before 306, as the rows do.
const std::vector<SideBySideKind>& sideBySideKinds() {
    // The table is built on first use, and later calls return the same object. Being const, the
    // vector never grows or moves its elements, which is what lets findSideBySideKind hand out
    // pointers into it.
    static const std::vector<SideBySideKind> kinds = makeKinds();
    return kinds;
}

// Callers get a pointer into the shared table, which they neither own nor free. Several of them,
// such as PaperMenu::setSheet, dereference it at once, so a code from outside has to be checked
// first, as chosenKind does by comparing --tur with the codes of the table.
const SideBySideKind* findSideBySideKind(int code) {
    // The loop variable has to stay a reference: its address is returned, and the address of a
    // copy would dangle. The search goes row by row because the codes are not sorted; looking for
    // 306 passes 308 on the way, which a binary search would not survive.
    for (const auto& kind : sideBySideKinds()) {
        // Codes must be unique, since the first match wins and a second row with the same code
        // could never be found here.
        if (kind.code == code) {
            return &kind;
        }
    }
    // Reached for a code without a row, such as 309 or 0; null is the only sign of it, as nothing
    // is thrown.
    return nullptr;
}
