// SPDX-License-Identifier: GPL-3.0-or-later
// Class lists as teachers have them: pasted, saved by a spreadsheet in either encoding, with
// their headings and their numbers, and the lists that give no class set.
#include "common/ClassList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// An empty names does not mean that an empty list is expected: the loop below then checks for the
// sixty numbered names instead.
struct ListCase {
    const char* what;
    std::string bytes;
    Names names;
};

// Numbers run from 1 to count and each name ends its line, so numbered(60) gives sixty distinct
// names, the last of them "Öğrenci 60". The number stands inside the name and must not be taken
// for a column of its own.
std::string numbered(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "Öğrenci " + std::to_string(i) + "\n";
    }
    return text;
}

} // namespace

TEST(ClassList, ReadsTheNamesOfEveryKindOfList) {
    // The bytes are std::string because the UTF-16 case holds NUL bytes; its length of 20 is given
    // since a plain literal would end at the first of them. Literals are split after some escapes
    // because \x takes every hex digit that follows: "\xC7a" would be one escape, not Ç and a.
    const std::vector<ListCase> cases = {
        {"pasted, blanks and blank lines",
         "  Ayşe Yılmaz \n\n\tMehmet  Öztürk\n   \nCan\n",
         {"Ayşe Yılmaz", "Mehmet Öztürk", "Can"}},
        {"CR LF without a last line end",
         "Ayşe\r\nİlker Şahin\r\n\r\nÜmit",
         {"Ayşe", "İlker Şahin", "Ümit"}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBFÇağla Güneş\r\nIşık Ağaoğlu\r\n",
         {"Çağla Güneş", "Işık Ağaoğlu"}},
        {"Windows-1254",
         "\xC7"
         "a\xF0la G\xFCne\xFE\r\nI\xFE\xFDk A\xF0"
         "ao\xF0lu\r\n\xDDlker\r\n",
         {"Çağla Güneş", "Işık Ağaoğlu", "İlker"}},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "A\0y\0\x5F\x01"
                     "e\0\r\0\n\0C\0a\0n\0",
                     20),
         {"Ayşe", "Can"}},
        {"a heading Adı Soyadı",
         "Sıra;Okul No;Adı Soyadı;Cinsiyeti\n1;512;Ayşe Yılmaz;Kız\n"
         "2;587;Can Demir;Erkek\n",
         {"Ayşe Yılmaz", "Can Demir"}},
        {"headings Ad and Soyad joined",
         "S.No,ADI,SOYADI\n1,Zeynep,Kaya\n2,Ali Rıza,Çelik\n",
         {"Zeynep Kaya", "Ali Rıza Çelik"}},
        {"headings in Windows-1254",
         "No;Ad\xFD Soyad\xFD\r\n7;Elif \xDE"
         "en\r\n",
         {"Elif Şen"}},
        {"quoted fields",
         "\"No\";\"Adı Soyadı\"\n\"1\";\"Deniz \"\"Su\"\" Ak\"\n",
         {"Deniz \"Su\" Ak"}},
        {"an unknown heading over numbers",
         "Sıra No;Öğrencinin İsmi\n1;Ayşe\n2;Can\n",
         {"Ayşe", "Can"}},
        {"no heading: the first column of words",
         "1;145;Ayşe Yılmaz;Kız\n2;146;Can Demir;Erkek\n",
         {"Ayşe Yılmaz", "Can Demir"}},
        {"one column under its heading", "ADI SOYADI\nAyşe\n", {"Ayşe"}},
        {"tabs, as pasted from a spreadsheet", "1\tAyşe\n2\tCan\n3\t\n", {"Ayşe", "Can"}},
        {"a row without a name left out", "No;Adı Soyadı\n1;Ayşe\n2;\n3;Can\n", {"Ayşe", "Can"}},
        {"sixty names, the most a set takes", numbered(60), {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = readClassList(c.bytes);
        // A refusal ends the whole test here and prints its text, so the cases after it do not
        // run.
        ASSERT_TRUE(list.ok()) << list.refusal;
        if (!c.names.empty()) {
            EXPECT_EQ(list.names, c.names);
        } else {
            EXPECT_EQ(list.names.size(), 60u);
            EXPECT_EQ(list.names.back(), "Öğrenci 60");
        }
    }
}

// A heading without rows counts as no names, and so does a mark followed only by blanks. With 61
// names the refusal gives the real count and the list stays empty; it is not cut to the first
// sixty.
TEST(ClassList, RefusesAListWithoutNamesOrWithMoreThanASetTakes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Sınıf listesinde hiç ad bulunamadı."},
        {"\xEF\xBB\xBF \r\n\t\r\n", "Sınıf listesinde hiç ad bulunamadı."},
        {"Adı Soyadı;No\n", "Sınıf listesinde hiç ad bulunamadı."},
        {numbered(61), "Sınıf listesinde 61 ad var; bir sınıf için en çok 60 kâğıt hazırlanır."},
    };
    for (const auto& [bytes, refusal] : cases) {
        const ClassList list = readClassList(bytes);
        EXPECT_EQ(list.refusal, refusal) << bytes;
        EXPECT_TRUE(list.names.empty());
    }
}

TEST(ClassList, ReadsAFileAndRefusesOneThatCannotBeRead) {
    const std::string path = testing::TempDir() + "sinif.csv";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the file is read. Binary mode keeps CR LF as written on Windows too.
    std::ofstream(path, std::ios::binary) << "No;Ad\xFD Soyad\xFD\r\n1;Ay\xFE"
                                             "e\r\n";
    EXPECT_EQ(readClassListFile(path).names, Names{"Ayşe"});
    // The same path is read again once the file is gone, so the refusal can be compared whole,
    // path included.
    std::remove(path.c_str());
    EXPECT_EQ(readClassListFile(path).refusal, "Sınıf listesi okunamadı: " + path);
    // A directory exists but is no readable list. rfind with position 0 matches only at the start,
    // so this checks the beginning of the refusal and leaves the rest open.
    EXPECT_EQ(readClassListFile(testing::TempDir()).refusal.rfind("Sınıf listesi okunamadı", 0),
              0u);
}
