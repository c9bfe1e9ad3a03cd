// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet session without any screen: what it records of a preparation, the code it gives,
// the class set in draw order and the sheet brought back from its code.
#include "sheet/SheetSession.h"
#include "column/ColumnSheet.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "report/SheetFrame.h"
#include "sheet/PaperFooter.h"
#include "sheet/SheetCode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every cell's name and text, page after page: what the paper says.
std::string paperText(const std::vector<report::Report>& pages) {
    std::string text;
    for (const report::Report& page : pages) {
        text += "--- " + page.title + "\n";
        for (const report::Cell& cell : page.cells) {
            text += cell.name + ": " + cell.text() + "\n";
        }
    }
    return text;
}

struct ColumnSession {
    ColumnSelection chosen{.operation = "Toplama", .kind = "Eldesiz Toplama"};
    ColumnSheet sheet{ColumnPage::Half};
    SheetSession session{sheet, std::function<ColumnSelection()>([this] { return chosen; }),
                         columnSheetCoding(ColumnPage::Half)};
};

const SheetHeaderTexts header{.teacher = "Ayşe", .date = "05/03/2008"};

} // namespace

TEST(SheetSession, RecordsTheRepliesAndGivesTheCodeOfTheStateBefore) {
    ColumnSession s;
    Random random;
    random.seed(11);
    const std::uint64_t before = random.state();
    ScriptedDialogs dialogs({"2"});
    s.session.prepare(dialogs, random, header);
    ASSERT_TRUE(s.session.prepared());
    EXPECT_EQ(s.session.replies(), Replies{"2"});
    EXPECT_EQ(s.session.answers(), UsedAnswers{2});
    SheetCodeContent content = decodeSheetCode(s.session.code());
    EXPECT_TRUE(content.pupilTag);
    content.pupilTag.reset();
    EXPECT_EQ(content.randomState, before);
    EXPECT_EQ(content.window, SheetWindow::HalfPageColumn);
    EXPECT_EQ(s.sheet.columnTemplate().cell("QRLabel53").text(), "Hazırlayan: Ayşe");
    EXPECT_EQ(decodeSheetCode(s.session.keyCode()), content);
    // Only the coded pages carry the codes, in the footer note: the pupil's code on the sheet,
    // the key code on the key.
    EXPECT_EQ(footerTextOf(s.session.pages().at(0)), "");
    EXPECT_EQ(footerTextOf(s.session.codedPages().at(0)), paperFooterText("", s.session.code()));
    EXPECT_EQ(footerTextOf(s.session.codedKeyPages().at(0)),
              paperFooterText("", s.session.keyCode()));
}

// The code holds the answer the sheet drew with, after its fallback, not the text typed.
TEST(SheetSession, TheCodeHoldsTheAnswersAsThePreparationUsedThem) {
    ColumnSelection chosen{.operation = "Toplama", .kind = "Eldesiz Toplama"};
    ColumnSheet sheet(ColumnPage::Full);
    SheetSession session(sheet, std::function<ColumnSelection()>([&] { return chosen; }),
                         columnSheetCoding(ColumnPage::Full));
    Random random;
    random.seed(2);
    ScriptedDialogs dialogs({"7"});
    session.prepare(dialogs, random, header);
    EXPECT_EQ(session.replies(), Replies{"7"});
    EXPECT_EQ(session.answers(), UsedAnswers{3});
    EXPECT_EQ(decodeSheetCode(session.code()).answers, std::vector<int>{3});
}

TEST(SheetSession, AFailedPreparationLeavesNoCodeAndNoClassSet) {
    ColumnSession s;
    Random random;
    random.seed(3);
    ScriptedDialogs good({"2"});
    s.session.prepare(good, random, header);
    ScriptedDialogs bad({"iki"});
    EXPECT_THROW(s.session.prepare(bad, random, header), ConversionError);
    EXPECT_FALSE(s.session.prepared());
    EXPECT_EQ(s.session.code(), "");
    EXPECT_TRUE(s.session.classSet(3, random, header).empty());
}

// The set is what as many preparations in a row would give, and leaves the session's own
// sheet as it was.
TEST(SheetSession, AClassSetIsTheNextSheetsInDrawOrder) {
    ColumnSession s;
    Random random;
    random.seed(5);
    ScriptedDialogs dialogs({"3"});
    s.session.prepare(dialogs, random, header);
    const std::string own = paperText(s.session.pages());
    const std::string ownCode = s.session.code();

    ColumnSession oneByOne;
    Random same;
    same.restore(random.state());
    const std::vector<PreparedSheet> set = s.session.classSet(3, random, header);
    ASSERT_EQ(set.size(), 3u);
    for (const PreparedSheet& sheet : set) {
        ScriptedDialogs again({"3"});
        oneByOne.session.prepare(again, same, header);
        EXPECT_EQ(paperText(sheet.pages), paperText(oneByOne.session.pages()));
        EXPECT_EQ(paperText(sheet.keyPages), paperText(oneByOne.session.keyPages()));
        EXPECT_EQ(sheet.code, oneByOne.session.code());
        EXPECT_EQ(sheet.keyCode, oneByOne.session.keyCode());
    }
    EXPECT_EQ(random.state(), same.state());
    EXPECT_EQ(paperText(s.session.pages()), own);
    EXPECT_EQ(s.session.code(), ownCode);
}

// A class list gives the sheets that its count would, in the same draw order, each sheet and
// each of its key's pages carrying its pupil's name, in the list's order.
TEST(SheetSession, AClassListPutsEachPupilOnItsSheetAndItsKey) {
    ColumnSession s;
    Random random;
    random.seed(6);
    ScriptedDialogs dialogs({"3"});
    s.session.prepare(dialogs, random, header);
    Random same;
    same.restore(random.state());
    const std::vector<std::string> pupils = {"Ayşe Yılmaz", "Çağrı Öztürk", "İlkim Şen"};
    const std::vector<PreparedSheet> named = s.session.classSet(pupils, random, header);
    const std::vector<PreparedSheet> counted = s.session.classSet(3, same, header);
    EXPECT_EQ(random.state(), same.state());
    ASSERT_EQ(named.size(), 3u);
    for (std::size_t i = 0; i < named.size(); ++i) {
        SCOPED_TRACE(pupils[i]);
        EXPECT_EQ(named[i].code, counted[i].code);
        for (const report::Report& page : named[i].pages) {
            EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "Adı Soyadı: " + pupils[i]);
        }
        ASSERT_FALSE(named[i].keyPages.empty());
        for (const report::Report& page : named[i].keyPages) {
            EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI · " + pupils[i]);
        }
        // Only the pupil line differs from the sheet drawn without a name.
        const report::Cell unnamed = counted[i].pages[0].cell(frame_cells::PupilName);
        const auto withoutName = [&unnamed](std::vector<report::Report> pages) {
            for (report::Report& page : pages) {
                page.cell(frame_cells::PupilName) = unnamed;
            }
            return paperText(pages);
        };
        EXPECT_EQ(withoutName(named[i].pages), paperText(counted[i].pages));
        EXPECT_EQ(withoutName(named[i].keyPages), withoutName(counted[i].keyPages));
    }
}

TEST(SheetSession, AKeyCodeOpensTheSameSheetAndKeyWithTheSameCodes) {
    ColumnSession original;
    Random random;
    random.seed(9);
    ScriptedDialogs dialogs({"4"});
    original.session.prepare(dialogs, random, header);

    ColumnSession opened;
    opened.chosen = {}; // the code's selection, not the window's, is prepared
    opened.session.openCode(decodeSheetCode(original.session.keyCode()), header);
    EXPECT_TRUE(opened.session.keyOpen());
    EXPECT_EQ(paperText(opened.session.pages()), paperText(original.session.pages()));
    EXPECT_EQ(paperText(opened.session.keyPages()), paperText(original.session.keyPages()));
    EXPECT_EQ(opened.session.code(), original.session.code());
    EXPECT_EQ(opened.session.keyCode(), original.session.keyCode());
    EXPECT_EQ(opened.session.replies(), Replies{"4"});
}

// A sheet whose code cannot be written is still a good sheet, and one whose codes are left
// off has none.
TEST(SheetSession, ASheetWithoutACodeStillPrints) {
    ColumnSelection chosen{.operation = "Toplama", .kind = "Eldesiz Toplama"};
    ColumnSheet sheet(ColumnPage::Full);
    SheetCoding<ColumnSelection> failing = columnSheetCoding(ColumnPage::Full);
    failing.code = [](const ColumnSelection&, const UsedAnswers&,
                      std::uint64_t) -> SheetCodeContent {
        throw std::invalid_argument("no code holds it");
    };
    SheetSession session(sheet, std::function<ColumnSelection()>([&] { return chosen; }), failing);
    Random random;
    random.seed(1);
    ScriptedDialogs dialogs({"3"});
    session.prepare(dialogs, random, header);
    EXPECT_TRUE(session.prepared());
    EXPECT_EQ(session.code(), "");
    EXPECT_EQ(paperText(session.codedPages()), paperText(session.pages()));

    ColumnSession omitted;
    omitted.session.setCodeWriting(CodeWriting::Omitted);
    ScriptedDialogs again({"2"});
    omitted.session.prepare(again, random, header);
    EXPECT_EQ(omitted.session.code(), "");
}
