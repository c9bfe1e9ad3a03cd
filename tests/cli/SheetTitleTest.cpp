// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet names every PDF as the window names its print job: the window's caption, the
// chosen kind and the date of the sheet, never the template's name.
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case runs one window's command with a fixed date, seed and output, and compares the title
// of every page. The expected titles show the joining rule: " - " between caption, selection and
// date, ", " inside the selection. With three selections kesirler gives "Toplama, Basit Kesir,
// Paydaları Eşit"; without --payda the same window gives only "Çarpma, Tam Sayılı Kesir".
TEST(SheetTitle, EveryWindowsPdfIsTitledByCaptionKindAndDate) {
    const struct {
        std::vector<std::string> args;
        const char* title;
    } cases[] = {
        {{"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama"},
         "Tam Sayfa - Toplama, Eldesiz Toplama - 05/03/2008"},
        {{"yarim-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"},
         "Yarım Sayfa - Bölme, Temel bölme (2-3. sınıf) - 05/03/2008"},
        {{"kesirler", "--islem", "Toplama", "--tam-basit", "Basit Kesir", "--payda",
          "Paydaları Eşit"},
         "Kalemtas Kesir - Toplama, Basit Kesir, Paydaları Eşit - 05/03/2008"},
        {{"kesirler", "--islem", "Çarpma", "--tam-basit", "Tam Sayılı Kesir"},
         "Kalemtas Kesir - Çarpma, Tam Sayılı Kesir - 05/03/2008"},
        {{"kesir-alistirmalari", "--islem", "Genişletme", "--tam-basit", "Basit Kesir"},
         "Kesir Alıştırmaları - Genişletme, Basit Kesir - 05/03/2008"},
        {{"kesir-alistirmalari", "--islem", "Bileşik Kesre Çevirme"},
         "Kesir Alıştırmaları - Bileşik Kesre Çevirme - 05/03/2008"},
        {{"sayi-alistirmalari", "--islem", "Sayı Okuma", "--kopya", "2"},
         "Sayı Alıştırmaları - Sayı Okuma - 05/03/2008"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // These options are the same for every case and go after its own, so that the window name
        // stays at index 0 and the operation at index 2 for the trace below.
        for (const char* option :
             {"--tarih", "05/03/2008", "--seed", "3", "--format", "pdf", "--output", "x.pdf"}) {
            args.push_back(option);
        }
        SCOPED_TRACE(args.front() + " " + args[2]);
        const SheetRun r = runKalemtasSheet(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Without this check a run that recorded no pages would pass, since the loop below would
        // compare nothing.
        ASSERT_FALSE(r.pdfPages.empty());
        for (const report::Report& page : r.pdfPages) {
            EXPECT_EQ(page.documentTitle(), c.title);
        }
    }
}

// The title carries the date as the sheet prints it, whatever was typed.
TEST(SheetTitle, TheDateIsTheSheetsOwnText) {
    // A date that is no calendar date comes through unchanged, and an empty one takes its " - "
    // with it, so the title then ends at the selection.
    const struct {
        const char* date;
        const char* title;
    } cases[] = {{"Pazartesi", "Sayı Alıştırmaları - Sayı Yazma - Pazartesi"},
                 {"", "Sayı Alıştırmaları - Sayı Yazma"}};
    for (const auto& c : cases) {
        const SheetRun r =
            runKalemtasSheet({"sayi-alistirmalari", "--islem", "Sayı Yazma", "--tarih", c.date,
                              "--format", "pdf", "--output", "x.pdf"});
        ASSERT_EQ(r.status, 0) << r.err;
        // The test must stop here on a wrong count, because the next line reads index 0.
        ASSERT_EQ(r.pdfPages.size(), 1u);
        EXPECT_EQ(r.pdfPages[0].documentTitle(), c.title);
    }
}

} // namespace
