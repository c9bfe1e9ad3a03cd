// SPDX-License-Identifier: GPL-3.0-or-later
// SOURCE_DATE_EPOCH as PDF date digits, and the creation date rewritten in a PDF's stream.
#include "common/SourceDate.h"

#include <gtest/gtest.h>

#include <string>

TEST(SourceDateDigits, GivesTheUtcTimeOfTheSeconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "19700101000000"},
        {"1700000000", "20231114221320"},
        {"951782400", "20000229000000"}, // a leap day
        {"0000000086399", "19700101235959"},
        {"253402300799", "99991231235959"},
    };
    for (const auto& [seconds, digits] : cases) {
        EXPECT_EQ(sourceDateDigits(seconds), digits) << seconds;
    }
}

TEST(SourceDateDigits, RefusesWhatIsNoPlainCountOfSeconds) {
    for (const char* text : {"", "-1", "+5", " 5", "5 ", "12a", "1e9", "1.5", "253402300800",
                             "99999999999999999999"}) {
        EXPECT_EQ(sourceDateDigits(text), std::nullopt) << text;
    }
}

namespace {

// The stream through a stamp in pieces of `piece` bytes, as a writer hands them over.
std::string stampedInPieces(std::string pdf, std::size_t piece) {
    PdfCreationDateStamp stamp("20231114221320");
    for (std::size_t at = 0; at < pdf.size(); at += piece) {
        stamp.apply(pdf.data() + at, std::min(piece, pdf.size() - at));
    }
    return pdf;
}

} // namespace

TEST(PdfCreationDateStamp, RewritesTheDateInAnyPiecesKeepingTheLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"<<\n/Creator (K)\n/CreationDate (D:20261231134709Z)\n>>\n",
         "<<\n/Creator (K)\n/CreationDate (D:20231114221320Z)\n>>\n"},
        // A local zone's offset becomes UTC's with the same number of bytes.
        {"/CreationDate (D:20261231164715+03'00')\n", "/CreationDate (D:20231114221320Z00'00')\n"},
        {"//CreationDate (D:20261231164715-05'30')", "//CreationDate (D:20231114221320Z00'00')"},
    };
    for (const auto& [pdf, expected] : cases) {
        for (std::size_t piece = 1; piece <= pdf.size(); ++piece) {
            EXPECT_EQ(stampedInPieces(pdf, piece), expected) << "pieces of " << piece;
        }
    }
}

TEST(PdfCreationDateStamp, LeavesOtherTextsAndLaterDatesAsTheyAre) {
    const std::string untouched[] = {
        "/CreationDat (D:20261231134709Z)",
        "/ModDate (D:20261231134709Z)",
        "(D:20261231134709Z)",
    };
    for (const std::string& pdf : untouched) {
        EXPECT_EQ(stampedInPieces(pdf, 5), pdf);
    }
    EXPECT_EQ(
        stampedInPieces("/CreationDate (D:20261231134709Z) /CreationDate (D:20261231134709Z)", 7),
        "/CreationDate (D:20231114221320Z) /CreationDate (D:20261231134709Z)");
}
