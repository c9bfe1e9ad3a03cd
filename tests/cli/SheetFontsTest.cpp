// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's sheets, written as PDF by kalemtas-sheet with a teacher's name full of
// Turkish letters, carry only the faces that their cells name: Liberation Sans for "Arial",
// Andika for "Comic Sans MS", in the weights the cells ask for. A letter missing from a face
// would bring a fallback face (DejaVu Sans) into the file beside it.
#include "support/PdfTools.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string teacher = "İpek Doğan Şükrü Çağlar";

// The PostScript names under which pdffonts lists the faces drawn for a cell's font.
std::string faceOf(const report::Font& font) {
    static const std::map<std::pair<std::string, bool>, std::string> faces = {
        {{"Arial", false}, "LiberationSans"},
        {{"Arial", true}, "LiberationSans-Bold"},
        {{"Comic Sans MS", false}, "Andika"},
        {{"Comic Sans MS", true}, "Andika-Bold"},
    };
    const auto found = faces.find({font.family, font.bold});
    return found == faces.end() ? "a face for " + font.family : found->second;
}

std::set<std::string> facesNamedByCells(const std::vector<report::Report>& pages) {
    std::set<std::string> faces;
    for (const report::Report& page : pages) {
        for (const report::Cell& cell : page.cells) {
            const bool text =
                cell.kind == report::CellKind::RichText || cell.kind == report::CellKind::Label;
            if (cell.enabled && text && !cell.text().empty()) {
                faces.insert(faceOf(cell.font));
            }
        }
    }
    return faces;
}

std::set<std::string> facesInPdf(const std::string& path) {
    std::set<std::string> faces;
    for (const pdf_tools::FontEntry& font : pdf_tools::fonts(path)) {
        EXPECT_TRUE(font.embedded) << font.name;
        // A subset carries a tag of six capitals and a plus sign before the face's name.
        const auto plus = font.name.find('+');
        faces.insert(plus == 6 ? font.name.substr(7) : font.name);
    }
    return faces;
}

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

// kalemtas-sheet as the teacher runs it, with the environment given before it.
int runSheetProgram(const std::string& environment, const std::vector<std::string>& args) {
    std::string command = environment + " " + quoted(KALEMTAS_SHEET);
    for (const std::string& arg : args) {
        command += ' ';
        command += quoted(arg);
    }
    return std::system((command + " >/dev/null 2>&1").c_str());
}

struct SheetCase {
    const char* name;
    std::vector<std::string> selection;
};

std::ostream& operator<<(std::ostream& out, const SheetCase& c) {
    return out << c.name;
}

const SheetCase sheets[] = {
    {"FullPageAddition", {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama"}},
    {"FullPageDivision",
     {"tam-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"}},
    {"HalfPageMultiplication", {"yarim-sayfa", "--islem", "Çarpma", "--ozellik", "Çarpım tablosu"}},
    {"HalfPageDivision",
     {"yarim-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"}},
    {"FractionAddition",
     {"kesirler", "--islem", "Toplama", "--tam-basit", "Tam Sayılı Kesir", "--payda",
      "Paydaları Farklı"}},
    {"FractionDivision", {"kesirler", "--islem", "Bölme", "--tam-basit", "Tam Sayılı Kesir"}},
    {"MixedExercises",
     {"kesir-alistirmalari", "--islem", "Karışık Alıştırmalar", "--tam-basit", "Karışık"}},
    {"ShapeDrawing", {"kesir-alistirmalari", "--islem", "Şekil Çizme", "--tam-basit", "Karışık"}},
    {"FractionReading",
     {"kesir-alistirmalari", "--islem", "Kesir Okuma", "--tam-basit", "Basit Kesir"}},
    {"FractionWriting",
     {"kesir-alistirmalari", "--islem", "Kesir Yazma", "--tam-basit", "Tam Sayılı Kesir"}},
    {"ToImproper", {"kesir-alistirmalari", "--islem", "Bileşik Kesre Çevirme"}},
    {"ToMixedNumberInOneColumn",
     {"kesir-alistirmalari", "--islem", "Tam Kesre Çevirme", "--sutun", "Tek Sütun"}},
    {"Expanding", {"kesir-alistirmalari", "--islem", "Genişletme", "--tam-basit", "Bileşik Kesir"}},
    {"Simplifying",
     {"kesir-alistirmalari", "--islem", "Sadeleştirme", "--tam-basit", "Basit Kesir"}},
    {"NumberReading", {"sayi-alistirmalari", "--islem", "Sayı Okuma", "--basamak", "9"}},
    {"NumberWriting", {"sayi-alistirmalari", "--islem", "Sayı Yazma", "--basamak", "7"}},
    {"Comparison", {"sayi-alistirmalari", "--islem", "Karşılaştırma"}},
    {"Ordering", {"sayi-alistirmalari", "--islem", "Sıralama", "--sutun", "Tek Sütun"}},
    {"Parity", {"sayi-alistirmalari", "--islem", "Tek ve Çift Sayılar"}},
    {"Rounding", {"sayi-alistirmalari", "--islem", "Sayı Yuvarlama", "--kopya", "2"}},
};

// A machine whose fontconfig sends all three Windows families to a serif face.
const char* const foreignAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>Comic Sans MS</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS Sans Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
</fontconfig>
)";

class SheetFonts : public ::testing::TestWithParam<SheetCase> {
protected:
    void SetUp() override {
        // One folder per test and process: ctest runs the two tests of a case side by side.
        // A parametrised test's name holds a "/", which would make a folder inside a folder
        // that TearDown never removes.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder_ = std::filesystem::temp_directory_path() /
                  ("kalemtas-fonts-" + std::to_string(::getpid()) + "-" + test + "-" +
                   std::string(GetParam().name));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The faces that the cells name, and the faces in the PDF that kalemtas-sheet writes.
    std::pair<std::set<std::string>, std::set<std::string>>
    faces(const std::string& environment) const {
        const std::string pdf = (folder_ / "sheet.pdf").string();
        std::vector<std::string> args = GetParam().selection;
        for (const char* option : {"--ogretmen", teacher.c_str(), "--seed", "11", "--format", "pdf",
                                   "--output", pdf.c_str()}) {
            args.emplace_back(option);
        }
        const SheetRun pages = runKalemtasSheet(args);
        EXPECT_EQ(pages.status, 0) << pages.err;
        EXPECT_EQ(runSheetProgram(environment, args), 0);
        return {facesNamedByCells(pages.pdfPages), facesInPdf(pdf)};
    }

    std::filesystem::path folder_;
};

TEST_P(SheetFonts, CarryOnlyTheFacesThatTheirCellsName) {
    const auto [named, written] = faces("");
    EXPECT_FALSE(named.empty());
    EXPECT_EQ(written, named);
}

TEST_P(SheetFonts, KeepTheirFacesWhateverTheMachinesFontconfigAliasesSay) {
    const std::filesystem::path config = folder_ / "fonts.conf";
    std::ofstream(config) << foreignAliases;
    const auto [named, written] = faces("FONTCONFIG_FILE=" + quoted(config.string()));
    EXPECT_EQ(written, named);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, SheetFonts, ::testing::ValuesIn(sheets),
                         [](const auto& sheet) { return std::string(sheet.param.name); });

} // namespace
