#include "sidebyside/SideBySideKinds.h"

#include "common/Text.h"
#include "sidebyside/SideBySideGenerators.h"

namespace {

using namespace sidebyside;

// A list of the whole numbers from … to as decimal texts.
SideBySideInput list(std::string_view caption, int from, int to) {
    SideBySideInput input{true, caption, {}};
    for (int n = from; n <= to; ++n) {
        input.items.push_back(decimal(n));
    }
    return input;
}

SideBySideInput names(std::string_view caption, std::vector<std::string> items) {
    return {true, caption, std::move(items)};
}

SideBySideInput box(std::string_view caption) {
    return {true, caption, {}};
}

const SideBySideInput hidden{};

constexpr std::string_view wholeDigits = "Sayıların tam kısmı en çok \nkaç basamaklı olsun?";
constexpr std::string_view fractionDigits = "Sayıların kesir kısmı en çok \nkaç basamaklı olsun?";
constexpr std::string_view mostWholeDigits = "Sayıların tam kısmı en fazla\n kaç basamaklı olsun?";
constexpr std::string_view mostFractionDigits =
    "Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?";
constexpr std::string_view mostDigits = "Sayılar en fazla kaç \nbasamaklı olsun?";
constexpr std::string_view firstDigits = "1. sayının basamak sayısı";
constexpr std::string_view secondDigits = "2. sayının basamak sayısı";
constexpr std::string_view firstMostDigits = "1. sayı en fazla kaç \nbasamaklı olsun?";
constexpr std::string_view secondMostDigits = "2. sayı en fazla kaç \nbasamaklı olsun?";
constexpr std::string_view remainder = "Bölme işleminde bazen \nkalan olsun";
constexpr std::string_view unitCaption = " Hangi ölçü birimi kullanılsın?";

constexpr auto Numbers = ListReading::Numbers;
constexpr auto Texts = ListReading::Texts;

std::vector<SideBySideKind> makeKinds() {
    return {
        {101, "Toplama", "Tek basamaklı sayılar ile toplama", "Tekbasamaklsaylariletoplama1Click",
         list("Sayıların en büyük değeri", 1, 9), hidden, box("Sayılar sıfır içersin."),
         "Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni "
         "\nbaşlamışsanız 5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa "
         "alttaki kutuyu \nişaretleyin. ",
         Numbers, singleDigitAddition, nullptr},
        {102, "Toplama", "Eldesiz toplama işlemi", "Eldesiztoplamailemi1Click",
         list(firstDigits, 1, 9), list(secondDigits, 1, 9), hidden,
         "İstenilen basamağa kadar eldesiz toplama \nödevi hazırlar. 1. ve 2. sayılara ait "
         "basamak \nsayılarını belirleyiniz.",
         Numbers, additionWithoutCarry, nullptr},
        {103, "Toplama", "Eldeli toplama işlemi (basit)", "Eldelitoplamailemibasit1Click", hidden,
         hidden, hidden,
         "2 basamaklı bir sayı ile 1 basamaklı bir \nsayının \"her zaman\" eldeli toplama "
         "\noluşturmasını sağlar. Eldeli toplama ilk \nöğretildiğinde kullanılabilir. Bunun "
         "yerine \n\"eldeli sayılar ile karışık toplama\"  \nseçeneğini kullanmanızı öneririm.",
         Numbers, simpleCarryAddition, nullptr},
        {104, "Toplama", "Eldeli sayılar ile karışık toplama",
         "Eldelisaylarilekarktoplamailemi1Click", list(firstDigits, 1, 9), list(secondDigits, 1, 9),
         hidden,
         "Hem eldeli hem de eldesiz toplama işlemi \niçeren karışık alıştırmalar hazırlar. "
         "Burada \nsayıların basamak sayılarını ayarlayabilirsiniz.",
         Numbers, mixedCarryAddition, nullptr},
        {105, "Toplama", "İkiden fazla sayı ile toplama", "kidenfazlasayiletoplama1Click",
         list("Bir işlemde en fazla \nkaç sayı bulunsun?", 3, 9), list(mostDigits, 2, 9), hidden,
         "Eldeli veya eldesiz olabilecek şekilde karışık \nikiden fazla sayının 45+713+7+52= "
         "\nalıştırmasına benzer şekilde toplanmasını \nveren alıştırmalar hazırlar. Burada "
         "sayıların \nbasamak sayısını ve  adedini ayarlayabilirsiniz.",
         Numbers, manyTermAddition, nullptr},
        {106, "Toplama", "Ondalıklı sayı ile toplama", "Ondalklsayiletoplama1Click",
         list(wholeDigits, 1, 9), list(fractionDigits, 1, 9), hidden,
         "Ondalık sayılar ile toplama işlemi ödevi  \nhazırlar. Ondalık sayıların tam ve kesir "
         "\nkısımlarının basamak sayılarının alabileceği \nen büyük değeri ayarlayabilirsiniz.",
         Numbers, decimalAddition, nullptr},
        {201, "Çıkarma", "Tek basamaklı sayılar ile çıkarma", "Tekbasamaklsaylarilekarma1Click",
         list("En büyük sayı kaç olsun?", 2, 9), hidden, box("Sayılarda sıfır bulunsun"),
         "Tek basamaklı sayılar ile çıkarma işlemi ödevi \nhazırlar. İlk defa öğretmeye "
         "başladıysanız en \nbüyük değeri belirleyebilirsiniz. Eğer \nöğrencilerinize 0 "
         "sayısını içeren alıştırmalar da \nvermek istiyorsanız alttaki kutuyu \nişaretleyin.",
         Numbers, singleDigitSubtraction, singleDigitSubtractionRange},
        {202, "Çıkarma", "20'den küçük sayılar ile çıkarma", "N20denkksaylarilekarma1Click", hidden,
         hidden, hidden,
         "20 ile 10 arasındaki bir sayıdan tek basamaklı \nbir sayıyı çıkaran alıştırmalar "
         "hazırlar. Onluk \nbozarak çıkarma işlemini öğretecek iseniz ön \nhazırlık olarak bu "
         "alıştırmalardan bol bol \nhazırlayın.",
         Numbers, subtractionBelowTwenty, nullptr},
        {203, "Çıkarma", "Onluk bozmayı gerektirmeyen sayılarla",
         "Onlukbozmaygerektirmeyensaylarla1Click", list(mostDigits, 2, 9), hidden, hidden,
         "Onluk bozmayı gerektirmeyen sayılar ile \nçıkarma işlemi ödevi hazırlar. Bu "
         "sayıların \nbasamak sayılarını istediğiniz gibi \nayarlayabilirsiniz.",
         Numbers, subtractionWithoutBorrow, nullptr},
        {204, "Çıkarma", "Onluk bozmayı gerektiren sayılar ile karışık",
         "Onlukbozmaygerektirensaylarile1Click", list(mostDigits, 2, 9), hidden, hidden,
         "Onluk bozmayı gerektiren sayılar ile çıkarma \nişlemi ödevi hazırlar. Bu sayıların "
         "basamak \nsayılarını istediğiniz gibi ayarlayabilirsiniz.",
         Numbers, mixedBorrowSubtraction, nullptr},
        {205, "Çıkarma", "Ondalık sayılar ile çıkarma", "Ondalksaylarilekarma1Click",
         list(wholeDigits, 1, 9), list(fractionDigits, 1, 9), hidden,
         "Ondalıklı sayılar ile çıkarma işlemi ödevi \nhazırlar. Ondalık sayıların tam ve kesir "
         "\nkısımlarını ayarlayabilirsiniz.",
         Numbers, decimalSubtraction, nullptr},
        {301, "Çarpma", "Çarpım tablosu (karışık alıştırmalar)", "arpmtablosukarkaltrmalar1Click",
         list("Çarpım tablosunda en büyük \nsayı kaç olsun?", 2, 9), hidden, hidden,
         "Çarpım tablosunu tekrar etmek için tek \nbasamaklı sayılar ile çarpma ödevi hazırlar. "
         "\nBu alıştırmalardan çok sayıda hazırlayıp \nvererek çarpım tablosunu iyi ve hızlı "
         "\nöğrenmeleri sağlanabilir.",
         Numbers, timesTable, nullptr},
        {302, "Çarpma", "Tek basamaklı sayılar ile çarpma", "Tekbasamaklsaylarilearpma1Click",
         list("Çarpılan sayıların en büyük \ndeğeri kaç olsun?", 2, 9), hidden, hidden,
         "Tek basamaklı sayılar ile çarpma ödevi \nhazırlar. Çarpım tablosundan farklı olarak "
         "\nburada en büyük sayıyı belirleyebilirsiniz. \nÖrneğin en büyük sayıyı 5 seçerseniz "
         "5x4= \nalıştırması oluşurken 5x7= alıştırması 7'nin \n5'den büyük olması nedenyle "
         "oluşmayacktır.",
         Numbers, singleDigitMultiplication, nullptr},
        {303, "Çarpma", "Eldesiz çarpma", "Eldesizarpma1Click", list(firstMostDigits, 1, 5),
         list(secondMostDigits, 1, 2), hidden,
         "Eldesiz olacak şekilde çarpma alıştırması \nhazırlar. 2. çarpanın basamak sayısının 1 "
         "veya \n2 olabileceğine dikkat ediniz. Eğer 2. çarpan 2 \nolursa çarpma işlemi eldesiz "
         "olurken buradaki \ntoplamanın eldesiz olacağını garanti \nedemiyoruz. Örnek "
         "alıştırma: 2103x32=",
         Numbers, multiplicationWithoutCarry, multiplicationWithoutCarryRange},
        {304, "Çarpma", "Tek basamaklı sayılarla eldeli çarpma",
         "Tekbasamaklsaylarlaeldeliarpma1Click", list(firstMostDigits, 1, 9),
         list("2. sayının değeri en fazla \nkaç olsun?", 1, 9), hidden,
         "Çok basamaklı bir sayı ile tek basamaklı bir \nsayının eldeli çarpılması ödevi "
         "hazırlar. Eldeli \nçarpmayı öğretirken öğrencileri fazla \nzorlamamak için tek "
         "basamaklı sayının \ndeğerini küçük seçebilirsiniz.",
         Numbers, carryMultiplication, carryMultiplicationRange},
        {305, "Çarpma", "Çok basamaklı sayılarla çarpma", "okbasamaklsaylarlaarpma1Click",
         list(firstMostDigits, 1, 9), list(secondMostDigits, 1, 9), hidden,
         "Çok basamaklı sayılar ile çarpma işlemi ödevi \nhazırlar. Burada sayıların basamak "
         "sayılarını \nbelirleyebilirsiniz.",
         Numbers, multiDigitMultiplication, multiDigitMultiplicationRange},
        {308, "Çarpma", "Doğal sayıları 10,100,1000 ile çarpma", "N101001000ilearma1Click",
         list("Doğal sayı en fazla\n kaç basamaklı olsun?", 1, 9), hidden, hidden,
         "Doğal sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. "
         "Çarpılacak \nsayının basamak sayısını belirleyebilirsiniz.",
         Numbers, naturalTimesPowerOfTen, nullptr},
        {306, "Çarpma", "Ondalıklı sayılar ile çarpma", "Ondalklsaylarilearpma1Click",
         list(mostWholeDigits, 1, 9), list(mostFractionDigits, 1, 9), hidden,
         "Ondalık sayılar ile çarpma işlemi ödevi \nhazırlar. Sayıların tam ve kesir kısımlarını "
         "\nayarlayabilirsiniz. Bu kısımlardaki sayıları \nküçük seçmenizde fayda var. Yoksa "
         "\nöğrencinin işlemi yapması uzun sürebilir.",
         Numbers, decimalMultiplication, nullptr},
        {307, "Çarpma", "Ondalık sayıları 10,100,1000 ile çarpma",
         "Ondalksaylar101001000ilearpma1Click", list(mostWholeDigits, 1, 9),
         list(mostFractionDigits, 1, 9), hidden,
         "Ondalıklı sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. "
         "Sayıların tam ve \nkesir kısımlarını belirleyebilirsiniz",
         Numbers, decimalTimesPowerOfTen, nullptr},
        {401, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)", "Temelblmebalangveya23snf1Click",
         list("Bölen sayı en fazla \nkaç olsun?", 2, 9),
         list("Bölmenin sonucu (bölüm) \nen fazla kaç olsun?", 2, 9), box(remainder),
         "Bölenin ve bölümün 1 basamaklı olduğu basit \nbölme işlemleri hazırlar.Örneğin 20'den "
         "küçük \nsayılar ile bölme(2.Snf.Müfredatı) hazırlamak \nisterseniz bölen kutusunu "
         "5'e, bölüm kutusunu \n4'e (5x4=20) getirin. Bölmenin kalanlı \nolmasını isterseniz "
         "alttaki kutuyu işaretleyin.",
         Numbers, basicDivision, nullptr},
        {402, "Bölme", "İleri bölme (3-4-5. sınıf)", "leriblme345snf1Click",
         list("Bölünen en fazla kaç \nbasamaklı olsun?", 2, 9),
         list("Bölen en fazla kaç \nbasamaklı olsun?", 1, 9), box(remainder),
         "Bölme işlemi ödevi hazırlar. Bölünen ve \nbölenin basamak sayılarını "
         "belirleyebilirsiniz. \nBölme sonucunda kalan olmasını istiyorsanız \nalttaki kutuyu "
         "işaretleyin. Bölünenin basamak \nsayısının bölenden fazla olması gerektiğine "
         "\ndikkat edin.",
         Numbers, advancedDivision, nullptr},
        {403, "Bölme", "Ondalık sayılar ile bölme", "Ondalksaylarileblme1Click",
         list(mostWholeDigits, 1, 9), list(mostFractionDigits, 1, 9), hidden,
         "Ondalık sayılar ile bölme işlemi ödevi \nhazırlar. Sayıların tam ve ondalık "
         "kısımlarını \nbelirleyebilirsiniz.",
         Numbers, decimalDivision, nullptr},
        {404, "Bölme", "Ondalık sayıları 10,100,1000 ile bölme",
         "Ondalksaylar101001000ileblme1Click", list(mostWholeDigits, 1, 9),
         list(mostFractionDigits, 1, 9), hidden,
         "Ondalık sayıları 10, 100, 1000 ile kısa yoldan \nbölme işlemi ödevi hazırlar. "
         "Sayıların tam ve \nondalık kısımlarını belirleyebilirsiniz.",
         Numbers, decimalByPowerOfTen, nullptr},
        {602, "Ölçüler", "Basit", "Basit1Click", names(unitCaption, {"Metre", "Gram"}), hidden,
         hidden,
         "Ölçülerle ilgili birim çevirme ödevi hazırlar. \nKütle için g, kg, t. Uzunluk için "
         "cm, m, km \nbirimleri arasında basit birim çevirme ödevleri \nhazırlar.",
         Texts, simpleUnitConversion, nullptr},
        {601, "Ölçüler", "İleri seviye", "leriseviye1Click",
         names(unitCaption, {"Metre", "Litre", "Gram"}),
         names(" Hangi tür sayıları içersin?", {"Doğal Sayılı", "Ondalık Sayı"}), hidden,
         "Ölçülerde birim çevirme ödevi hazırlar. \nİstediğiniz birimi, sayı türü olarak da "
         "doğal \nveya ondalıklı sayıları seçebilirsiniz.",
         Texts, unitConversion, nullptr},
        {603, "Ölçüler", "Zaman", "Zaman1Click", hidden, hidden, hidden,
         "Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar.", Numbers, timeConversion,
         nullptr},
        {501, "Sayı Okuma", "Doğal sayı okuma", "Doalsayokuma1Click",
         list(" Sayılar en fazla\n kaç basamaklı olsun?", 3, 15), hidden, hidden,
         "Doğal sayı okuma alıştırması yapmak için\nbelirttiğiniz basamakta sayı üretir. Bu "
         "sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
         Numbers, naturalNumberReading, nullptr},
        {502, "Sayı Okuma", "Ondalık sayı okuma", "Ondalksayokuma1Click",
         list(" Sayının tam kısmı en fazla\n kaç basamaklı olsun?", 1, 6),
         list(" Sayının kesir kısmı en fazla\n kaç basamaklı olsun?", 1, 6), hidden,
         "Ondalık sayı okuma alıştırması yapmak için\nbelirttiğiniz özellikte sayı üretir. Bu "
         "sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
         Numbers, decimalNumberReading, nullptr},
    };
}

} // namespace

const std::vector<std::string_view>& sideBySideGroups() {
    static const std::vector<std::string_view> groups = {"Toplama", "Çıkarma", "Çarpma",
                                                         "Bölme",   "Ölçüler", "Sayı Okuma"};
    return groups;
}

const std::vector<SideBySideKind>& sideBySideKinds() {
    static const std::vector<SideBySideKind> kinds = makeKinds();
    return kinds;
}

const SideBySideKind* findSideBySideKind(int code) {
    for (const auto& kind : sideBySideKinds()) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}
