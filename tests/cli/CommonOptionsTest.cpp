// kalemtas-sheet's options that name no window: the version and the usage text.
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The version stands first and ends the run, whatever follows it.
TEST(VersionOption, PrintsTheProgramAndItsVersionAndSucceeds) {
    const std::vector<std::vector<std::string>> cases = {
        {"--version"},
        {"--version", "--help"},
        {"--version", "tam-sayfa", "--islem", "Yok"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size() > 1 ? args[1] : "alone");
        const SheetRun r = runKalemtasSheet(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "kalemtas-sheet 2.06\n");
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.pdfPath.empty());
    }
}

TEST(UsageText, ListsTheVersionAmongTheCommonOptions) {
    const SheetRun r = runKalemtasSheet({"--help"});
    ASSERT_EQ(r.status, 0);
    const auto common = r.out.find("\nOrtak seçenekler:\n");
    ASSERT_NE(common, std::string::npos);
    EXPECT_NE(r.out.find("\n  --version ", common), std::string::npos) << r.out;
}

} // namespace
