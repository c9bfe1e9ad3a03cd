// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets loop: every sheet written as it is made, and with the answer key the key pages
// after all the sheets, in the sheets' order, from the same draws.
#include "cli/WriteSheets.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A window whose sheet is one number drawn from the Random: two pages per sheet (as copies
// are), and one key page when it has a key.
class DrawingWindow : public cli::HeadlessWindow {
public:
    explicit DrawingWindow(bool hasKey) : hasKey_(hasKey) {}

    void prepare(Dialogs&, Random& random) override { drawn_ = random.RandomBelow(1000); }
    JsonObject jsonObject() const override { return JsonObject().add("drawn", drawn_); }
    void addKey(JsonObject& object) const override { object.add("key", 2 * drawn_); }
    std::vector<report::Report> pages() const override {
        return {named("sheet", 1), named("sheet", 2)};
    }
    std::vector<report::Report> keyPages() const override {
        if (!hasKey_) {
            return {};
        }
        return {named("key", 1)};
    }

private:
    report::Report named(const std::string& what, int copy) const {
        report::Report page;
        page.name = what + " " + std::to_string(drawn_) + " " + std::to_string(copy);
        return page;
    }

    bool hasKey_;
    int drawn_ = -1;
};

struct Written {
    std::vector<std::string> pageNames;
    std::string out;
};

Written writeDrawn(cli::Format format, bool answerKey, bool windowHasKey) {
    Random start;
    start.seed(4242);
    const cli::SheetsRequest request{
        .sheets = 3, .format = format, .answerKey = answerKey, .output = "-"};
    SheetRun run;
    std::FILE* out = std::tmpfile();
    cli::writeSheets([&] { return std::make_unique<DrawingWindow>(windowHasKey); }, start, request,
                     ::dup(::fileno(out)),
                     [&](const std::string&) { return std::make_unique<RecordingPdf>(run); });
    Written written;
    for (const report::Report& page : run.pdfPages) {
        written.pageNames.push_back(page.name);
    }
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) {
        written.out += static_cast<char>(c);
    }
    std::fclose(out);
    return written;
}

// The three numbers that the three sheets draw from seed 4242.
std::vector<std::string> draws() {
    Random random;
    random.seed(4242);
    std::vector<std::string> drawn;
    for (int n = 0; n < 3; ++n) {
        drawn.push_back(std::to_string(random.RandomBelow(1000)));
    }
    return drawn;
}

} // namespace

TEST(WriteSheets, KeyPagesFollowAllTheSheetsInTheirOrder) {
    const std::vector<std::string> d = draws();
    const struct {
        bool answerKey;
        bool windowHasKey;
        std::vector<std::string> pages;
    } cases[] = {
        {false,
         true,
         {"sheet " + d[0] + " 1", "sheet " + d[0] + " 2", "sheet " + d[1] + " 1",
          "sheet " + d[1] + " 2", "sheet " + d[2] + " 1", "sheet " + d[2] + " 2"}},
        {true,
         true,
         {"sheet " + d[0] + " 1", "sheet " + d[0] + " 2", "sheet " + d[1] + " 1",
          "sheet " + d[1] + " 2", "sheet " + d[2] + " 1", "sheet " + d[2] + " 2",
          "key " + d[0] + " 1", "key " + d[1] + " 1", "key " + d[2] + " 1"}},
        // A sheet without key pages gives none: the pupils' pages alone.
        {true,
         false,
         {"sheet " + d[0] + " 1", "sheet " + d[0] + " 2", "sheet " + d[1] + " 1",
          "sheet " + d[1] + " 2", "sheet " + d[2] + " 1", "sheet " + d[2] + " 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answerKey) + " " + std::to_string(c.windowHasKey));
        const Written written = writeDrawn(cli::Format::Pdf, c.answerKey, c.windowHasKey);
        EXPECT_EQ(written.pageNames, c.pages);
        EXPECT_EQ(written.out, "");
    }
}

TEST(WriteSheets, JsonLinesGetTheKeyOnlyWhenAsked) {
    const std::vector<std::string> d = draws();
    std::string bare;
    std::string keyed;
    for (const std::string& drawn : d) {
        bare += "{\"drawn\":" + drawn + "}\n";
        keyed += "{\"drawn\":" + drawn + ",\"key\":" + std::to_string(2 * std::stoi(drawn)) + "}\n";
    }
    EXPECT_EQ(writeDrawn(cli::Format::Json, false, true).out, bare);
    EXPECT_EQ(writeDrawn(cli::Format::Json, true, true).out, keyed);
}

namespace {

// A window whose sheets are long JSON lines and whose preparation fails at a given sheet, as
// a window's preparation fails with its message.
class FailingWindow : public cli::HeadlessWindow {
public:
    explicit FailingWindow(int failingSheet) : failingSheet_(failingSheet) {}

    void prepare(Dialogs&, Random&) override {
        if (++prepared_ == failingSheet_) {
            throw KalemtasError("'x' is not a valid integer value");
        }
    }
    JsonObject jsonObject() const override {
        return JsonObject().add("text", std::string(10000, 'a'));
    }

private:
    int failingSheet_;
    int prepared_ = 0;
};

} // namespace

// A failed preparation writes nothing when it is the first; when earlier sheets have reached
// standard output already, its message says that they cannot be taken back; a file is never
// made.
TEST(WriteSheets, FailedPreparationSaysWhatReachedStandardOutput) {
    const std::string message = "'x' is not a valid integer value";
    const struct {
        int failingSheet;
        std::string output;
        std::string error;
        bool wroteSome;
    } cases[] = {
        {1, "-", message, false},
        {20, "-", message + " Yazılmış olan kısım geri alınamaz.", true},
        {20, "never-made.json", message, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.failingSheet) + " " + c.output);
        std::FILE* out = std::tmpfile();
        const int descriptor = ::dup(::fileno(out));
        std::string error;
        try {
            cli::writeSheets([&] { return std::make_unique<FailingWindow>(c.failingSheet); },
                             Random(), {.sheets = 30, .output = c.output}, descriptor, nullptr);
        } catch (const KalemtasError& e) {
            error = e.what();
        }
        ::close(descriptor); // unused by a file output; closed already otherwise
        EXPECT_EQ(error, c.error);
        std::fseek(out, 0, SEEK_END);
        EXPECT_EQ(std::ftell(out) > 0, c.wroteSome);
        std::fclose(out);
        EXPECT_NE(::access("never-made.json", F_OK), 0);
    }
}
