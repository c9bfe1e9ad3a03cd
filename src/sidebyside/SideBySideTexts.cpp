// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideTexts.h"

#include "BuildInfo.h"

#include <filesystem>

namespace {

// The count must not be negative: the cast would turn -1 into a huge size and the string
// constructor would throw.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The break goes before each line but the first, so the text has no closing newline. An empty
// element becomes a blank line: "a", "", "b" gives "a\n\nb". An empty list gives an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : "\n") + lines[i];
    }
    return text;
}

// The breaks are typed inside the text instead of coming from joinLines(). The compiler joins the
// neighbouring literals, so where a source line ends has no effect on the display; only \n does.
std::string usageText() {
    return "       Programın İŞLEMLER menüsünden \nhazırlamak istediğiniz alıştırmayı seçiniz. "
           "\nForm üzerinde gösterilen kutuları eksiksiz \ndoldurunuz. Kutuların boş kalması "
           "programın \nhata vermesine neden olacaktır.\n      Gerekli yerleri doldurduktan "
           "sonra \nÖDEV HAZIRLA düğmesine basınız. \nProgram ödevinizi hazırlayınca bu "
           "programın \nbulunduğu klasörde KALEMTAS.TXT \ndosyası oluşacak ve kendiliğinden "
           "açılacaktır.\n\tDosyadaki ödevi kopyalayıp word \nbelgesine aktarınız. Burada "
           "BİÇİM \nmenüsünden SÜTUNLAR tıklayıp çıkan \npencerede sütun sayısını 3-5 arası "
           "uygun \ndeğere getirerek Word belgesinde \nalıştırmaların uygun biçimde "
           "dizilmesini \nsağlayınız.";
}

std::string aboutText() {
    return joinLines({
        "Bu programı sınıf öğretmenlerinin",
        "matematik derslerinde kullanmaları",
        "için hazırladım.",
        "",
        "Alıştırmalar programın içinde hazır",
        "olarak saklanmaz. Her çalıştırmada,",
        "her düğmeye basışta rastgele yeniden",
        "üretilir; bu yüzden istediğiniz kadar",
        "farklı ödev hazırlayabilirsiniz.",
        "",
        "Özellikle birleştirilmiş sınıflı köy",
        "okullarında görev yapan öğretmen",
        "arkadaşlarıma öneririm.",
        "",
        "Program ücretsizdir: dilediğiniz gibi",
        "kullanabilir, başkalarına verebilir",
        "ve yayımlayabilirsiniz.",
        "",
        "Görüş ve önerilerinizi e-posta ile",
        "bildirirseniz sevinirim.",
    });
}

std::string programmerText() {
    return joinLines({
        "Kalemtas'ı " + std::string(build::AuthorLabel) + " hazırladı.",
        "",
        "Amacımız, sınıf öğretmenlerinin",
        "matematik ödevi hazırlama işini",
        "kolaylaştırmak ve onlara her gün",
        "yeni alıştırmalar sunmaktır.",
        "",
        "27.02.2007",
        build::WebAddress,
    });
}

// The numbers of groups and kinds are plain text, not taken from the kinds table, so a change
// there must be repeated here by hand. The build date is likewise typed separately here, in
// programmerText() and in sideBySideStartUpText().
std::string releasesText() {
    return joinLines({
        "Bu pencere: " + std::string(sideBySideProgramName) + ",",
        "son derleme tarihi 27.02.2007.",
        "Altı grupta 28 alıştırma türü sunar:",
        "toplama, çıkarma, çarpma, bölme,",
        "ölçüler ve sayı okuma.",
        "",
        "Programın bugünkü sürümünde bu",
        "pencerenin yanında alt alta işlemler",
        "(tam ve yarım sayfa), kesirler, kesir",
        "alıştırmaları ve sayı alıştırmaları",
        "pencereleri de bulunur.",
        "",
        "Sonraki sürüm için, öğretmenlerden",
        "gelen önerilere göre yeni alıştırma",
        "türleri eklenmesi planlanıyor.",
    });
}

// The paths are appended directly and bring their own leading slash, so a closing slash in the
// address would be doubled.
std::string webText() {
    const std::string site = build::WebAddress;
    return joinLines({
        "Programın sayfası:",
        site + "/kalemtas/",
        "",
        "Bütün sürümlerin indirme arşivi:",
        site + "/kalemtas/arsiv/",
    });
}

} // namespace

std::string sideBySideStartUpText() {
    std::vector<std::string> lines = {
        "",
        "",
        blanks(22) + std::string(sideBySideProgramName),
        "",
        blanks(17) + "< " + build::WebAddress + " >",
    };
    lines.insert(lines.end(), 6, "");
    lines.push_back(blanks(23) + "Son derleme tarihi :");
    lines.push_back(blanks(29) + "27.02.2007");
    return joinLines(lines);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The window picks topics by position, 0 to 4, and pairs them with its handlers by
// the same index: a changed order or number of topics needs the same change there.
const std::vector<HelpTopic>& sideBySideHelpTopics() {
    static const std::vector<HelpTopic> topics = {
        {.caption = "Programın Kullanımı", .item = "Programnkullanm1", .text = usageText()},
        {.caption = "Program Hakkında", .item = "ProgramHakknda1", .text = aboutText()},
        {.caption = "Programcı Hakkında", .item = "ProgramcHakknda1", .text = programmerText()},
        {.caption = "Sürüm Bilgileri", .item = "SrmTarihi1", .text = releasesText()},
        {.caption = "Web adresleri", .item = "Webadresleri1", .text = webText()},
    };
    return topics;
}

// A draw other than 0 or 1 gives the author label, so a value outside the range still yields a
// caption.
std::string sideBySideCaption(int draw) {
    switch (draw) {
    case 0:
        return std::string(sideBySideProgramName);
    case 1:
        return build::PublisherLabel;
    default:
        return build::AuthorLabel;
    }
}

// A relative path is completed from the current directory at the time of the call. With the error
// code, a failure to find that directory gives an empty path instead of an exception, and the
// message then shows the path as it was passed.
std::string notOpenedText(const std::string& path) {
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(path, ignored);
    return "Ödev \"" + (absolute.empty() ? path : absolute.string()) +
           "\" dosyasına yazıldı, ancak bu dosyayı açacak bir program bulunamadı. Dosyayı "
           "kendiniz açabilirsiniz.";
}
