// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's sheet session without a browser: the questions a preparation asks, a failed
// preparation leaving nothing behind, a pupil's code keeping its key closed, class sets drawn
// on from the sheet and numbered, and Kalemtas.txt in each encoding as kalemtas-sheet writes it.
#include "web/PageSession.h"
#include "web/CommandLineRun.h"

#include "common/Errors.h"
#include "common/TeacherKey.h"
#include "common/Text.h"
#include "drawing/PageDrawing.h"
#include "registry/SheetCodeDescription.h"
#include "sheet/PaperFooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using web::PageError;
using web::PageRequest;
using web::PageSession;

// Shared by the requests and by the --tarih option of the command line runs, so that a sheet
// prepared both ways carries the same date and the two outputs can be compared.
const std::string date = "01/02/2026";

// The answers are matched to the questions by position: two numbers, then a yes or no. The fixed
// seed makes a test's draws repeatable, and a test that wants other draws passes its own.
PageRequest division(std::vector<std::string> answers, std::uint32_t seed = 7) {
    return {.window = "tam-sayfa",
            .values = {{"--islem", "Bölme"}, {"--ozellik", "Temel bölme (2-3. sınıf)"}},
            .answers = std::move(answers),
            .teacher = "Ayşe",
            .date = date,
            .seed = seed};
}

// The codes of kalemtas-sheet's JSON lines, in order.
std::vector<std::string> codesOf(const std::string& lines) {
    std::vector<std::string> codes;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        // The searched text is 8 characters long, so the code starts at at + 8, and the next 29
        // characters are taken as the code. A line without one gives an empty string, which keeps
        // the result's places in step with the lines.
        const std::size_t at = line.find("\"code\":\"");
        codes.push_back(at == std::string::npos ? "" : line.substr(at + 8, 29));
    }
    return codes;
}

// A failed run is reported with its standard error but does not stop the test, because
// GoogleTest's ASSERT macros cannot be used in a function that returns a value.
std::string programOutput(const std::vector<std::string>& words) {
    const web::CommandLineResult result = web::runCommandLine(words);
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    return result.standardOutput;
}

class PageSessionTest : public testing::Test {
protected:
    // The teacher's key is set outside any one session, so it would outlast the test that set it.
    // GoogleTest runs this even after a fatal failure has ended the test early, so the next test
    // starts without a key.
    void TearDown() override { web::useTeacherKey(std::nullopt); }
};

TEST_F(PageSessionTest, TheQuestionsAreThoseThePreparationAsksWithTheirDefaults) {
    const auto questions = web::questionsOf(division({"9", "9", "evet"})).questions;
    // Fatal, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_FALSE(questions[0].yesNo);
    EXPECT_FALSE(questions[0].defaultText.empty());
    EXPECT_TRUE(questions[2].yesNo);
    const PageRequest fractions{.window = "kesirler",
                                .values = {{"--islem", "Toplama"},
                                           {"--tam-basit", "Basit Kesir"},
                                           {"--payda", "Paydaları Eşit"}}};
    EXPECT_TRUE(web::questionsOf(fractions).questions.empty());
    PageRequest unknown = fractions;
    // The same choices with one more option the window does not accept must be refused as a whole,
    // not answered with an empty list of questions.
    unknown.values.emplace_back("--ozellik", "Eldesiz Toplama");
    EXPECT_THROW(web::questionsOf(unknown), PageError);
}

// A preparation whose second question follows a Yes only, with a number asked last and a
// refusal of a remainder larger than the number.
void remainderThenDigits(Dialogs& dialogs) {
    // Stays 0 after a No, so the comparison below refuses no number from 0 up. After a Yes with 9
    // and then 2, 9 > 2 refuses the preparation, but only once both numbers have been asked.
    int remainder = 0;
    if (dialogs.AskYesNo("", "Kalan olsun mu?")) {
        remainder = StrToInt(dialogs.InputBox("", "En büyük kalan kaç olsun?", "3"));
    }
    if (remainder > StrToInt(dialogs.InputBox("", "Kaç basamaklı olsun?", "4"))) {
        throw PreparationRefused("kalan sayıdan büyük");
    }
}

// The prompts asked, and the place of the first answer not taken (-1: none).
std::pair<std::vector<std::string>, int> promptsAsked(std::vector<std::string> answers) {
    // The preparation is run against the given answers, and the prompts it reaches are collected
    // in order. The place is turned into an int so that -1 can stand for an empty optional in the
    // table of cases.
    const web::AskedQuestions asked = web::questionsAsked(remainderThenDigits, std::move(answers));
    std::vector<std::string> prompts;
    for (const auto& question : asked.questions) {
        prompts.push_back(question.prompt);
    }
    return {prompts, asked.notTaken ? static_cast<int>(*asked.notTaken) : -1};
}

TEST_F(PageSessionTest, TheQuestionsFollowTheAnswersGivenSoFar) {
    const std::vector<std::string> withoutRemainder{"Kalan olsun mu?", "Kaç basamaklı olsun?"};
    const std::vector<std::string> withRemainder{"Kalan olsun mu?", "En büyük kalan kaç olsun?",
                                                 "Kaç basamaklı olsun?"};
    // An answer that is not given falls to the question's default: {"evet"} alone goes on with 3
    // and 4, and 3 > 4 is false, so nothing is refused. With no answers at all the Yes/No question
    // counts as No, and the remainder is never asked.
    const struct {
        std::vector<std::string> answers;
        std::vector<std::string> prompts;
        int notTaken = -1;
    } cases[] = {
        {.answers = {}, .prompts = withoutRemainder},
        {.answers = {"hayır", "2"}, .prompts = withoutRemainder},
        {.answers = {"evet"}, .prompts = withRemainder},
        // A number not yet a number, and one refused later, keep the questions after it; the
        // first answer not taken is told.
        {.answers = {"evet", "", "2"}, .prompts = withRemainder, .notTaken = 1},
        {.answers = {"evet", "x", "y"}, .prompts = withRemainder, .notTaken = 1},
        {.answers = {"evet", "9", "x"}, .prompts = withRemainder, .notTaken = 2},
        // Refused as a whole, every answer taken.
        {.answers = {"evet", "9", "2"}, .prompts = withRemainder},
        // A Yes/No answer that is neither counts as No.
        {.answers = {"belki"}, .prompts = withoutRemainder, .notTaken = 0},
    };
    for (const auto& c : cases) {
        const auto [prompts, notTaken] = promptsAsked(c.answers);
        EXPECT_EQ(prompts, c.prompts) << testing::PrintToString(c.answers);
        EXPECT_EQ(notTaken, c.notTaken) << testing::PrintToString(c.answers);
    }
}

TEST_F(PageSessionTest, AWindowsQuestionsStayWhileAnAnswerIsMended) {
    // None of the three answers can be taken, yet all three questions must come back, and the
    // place told is that of the first, 0, not of the last.
    const auto asked = web::questionsOf(division({"dokuz", "", "belki"}));
    ASSERT_EQ(asked.questions.size(), 3u);
    EXPECT_TRUE(asked.questions[2].yesNo);
    EXPECT_EQ(asked.notTaken, 0u);
    EXPECT_EQ(web::questionsOf(division({"9", "9", "evet"})).notTaken, std::nullopt);
}

TEST_F(PageSessionTest, AFailedPreparationLeavesNoSheetBehind) {
    PageSession session;
    session.prepare(division({"5", "6", "evet"}));
    ASSERT_TRUE(session.prepared());
    EXPECT_FALSE(session.pages().empty());
    EXPECT_EQ(footerTextOf(session.pages().front()), "Kâğıt kodu: " + session.code());

    // Caught by hand because the message is checked too: std::current_exception holds the
    // exception only inside the handler. FAIL returns from the test and throws nothing, so the
    // handler cannot swallow it.
    try {
        session.prepare(division({"abc"}));
        FAIL() << "a bad answer prepared a sheet";
    } catch (const std::exception&) {
        EXPECT_EQ(web::pageMessage(std::current_exception()), "'abc' is not a valid integer value");
    }
    // The sheet from the first, successful preparation must be gone as well, so that pages or a
    // code of the earlier sheet are not taken for the refused request's.
    EXPECT_FALSE(session.prepared());
    EXPECT_TRUE(session.pages().empty());
    EXPECT_TRUE(session.code().empty());
    EXPECT_THROW(session.json(false), PageError);
    EXPECT_THROW(session.classSet(2), PageError);
}

TEST_F(PageSessionTest, APupilsCodeOpensItsKeyOnlyUnderTheTeachersKeyItWasMadeWith) {
    const TeacherKey key = TeacherKey::made();
    // Has to be set before the sheet is prepared, since the pupil's code is bound to the key in
    // use at that moment.
    web::useTeacherKey(key);
    PageSession made;
    made.prepare(division({"5", "6", "hayır"}));
    const std::string pupil = made.code();

    // From here the session stands for a place without the teacher's key: the sheet itself still
    // opens and keeps its code, while everything belonging to the key stays empty or is refused.
    web::useTeacherKey(std::nullopt);
    PageSession elsewhere;
    elsewhere.openCode(pupil, "", date);
    EXPECT_FALSE(elsewhere.keyOpen());
    EXPECT_TRUE(elsewhere.keyPages().empty());
    EXPECT_TRUE(elsewhere.keyCode().empty());
    EXPECT_EQ(elsewhere.code(), pupil);
    EXPECT_FALSE(elsewhere.json(false).empty());
    try {
        elsewhere.json(true);
        FAIL() << "the key's JSON was written";
    } catch (const PageError& error) {
        EXPECT_EQ(error.what(), std::string(pupilCodeNote));
    }
    EXPECT_TRUE(elsewhere.classSet(2).keyPages.empty());

    // The very key used for the making, not a fresh one, so the same pupil's code now gives back
    // the same key code as the first session had.
    web::useTeacherKey(key);
    PageSession home;
    home.openCode(pupil, "", date);
    EXPECT_TRUE(home.keyOpen());
    EXPECT_EQ(home.keyCode(), made.keyCode());
    EXPECT_NE(home.json(true).find("\"key\""), std::string::npos);
}

TEST_F(PageSessionTest, ASheetOpenedByItsCodeGivesTheFormItsChoicesAndAnswers) {
    const std::vector<PageRequest> requests{
        division({"5", "6", "evet"}),
        {.window = "yan-yana",
         .values = {{"--tur", "402"}, {"--sayi", "20"}, {"--liste1", "4"}, {"--liste2", "2"}},
         .flags = {"--kutu"}},
        {.window = "kesirler",
         .values = {{"--islem", "Toplama"},
                    {"--tam-basit", "Basit Kesir"},
                    {"--payda", "Paydaları Eşit"}}},
        {.window = "sayi-alistirmalari",
         .values = {{"--islem", "Sayı Yazma"}, {"--basamak", "7"}, {"--kopya", "2"}}},
    };
    for (const PageRequest& request : requests) {
        PageSession made;
        made.prepare(request);
        // The choices are filled in by opening a code, so a session that only prepared a sheet has
        // none.
        EXPECT_EQ(made.openedChoices().window, "");
        PageSession opened;
        opened.openCode(made.code(), "", date);
        const PageRequest& choices = opened.openedChoices();
        EXPECT_EQ(choices.window, request.window);
        for (const auto& value : request.values) {
            // Checked one way only: the opened choices may hold further values and in another
            // order. The flags and answers below must match exactly, order included.
            EXPECT_NE(std::find(choices.values.begin(), choices.values.end(), value),
                      choices.values.end())
                << request.window << " " << value.first;
        }
        EXPECT_EQ(choices.flags, request.flags) << request.window;
        EXPECT_EQ(choices.answers, request.answers) << request.window;
    }
}

TEST_F(PageSessionTest, AClassSetIsTheNextSheetsInDrawOrderNumberedThenTheirKeys) {
    PageSession session;
    const PageRequest request{.window = "sayi-alistirmalari",
                              .values = {{"--islem", "Sayı Okuma"}, {"--basamak", "4"}},
                              .date = date,
                              .seed = 31};
    session.prepare(request);
    const web::PageClassSet set = session.classSet(3);
    ASSERT_EQ(set.pages.size(), 3u);
    ASSERT_EQ(set.keyPages.size(), 3u);
    // The program draws five sheets from the same seed in one run. The first, codes[0], is the
    // sheet already prepared above, codes[1] to codes[3] are the set of three, and codes[4] is
    // left for the set after it.
    const std::vector<std::string> codes =
        codesOf(programOutput({"sayi-alistirmalari", "--islem", "Sayı Okuma", "--basamak", "4",
                               "--seed", "31", "--tarih", date, "--sheets", "5"}));
    ASSERT_EQ(codes.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        // For i = 0 the footer must carry the number for 1 of 3 together with codes[1], as the set
        // starts after the prepared sheet.
        EXPECT_EQ(
            footerTextOf(set.pages[static_cast<std::size_t>(i)]),
            paperFooterText(classSetNumber(i + 1, 3), codes[static_cast<std::size_t>(i + 1)]));
    }
    // The one source goes on: the next set starts after this one.
    const web::PageClassSet next = session.classSet(1);
    EXPECT_EQ(footerTextOf(next.pages.front()), paperFooterText(classSetNumber(1, 1), codes[4]));
    for (int count : {0, 61}) {
        EXPECT_THROW(session.classSet(count), PageError) << count;
    }
}

// Whether the page draws the text.
bool drawsText(const report::Report& page, const std::string& text) {
    // Looks in each drawn text item by itself, passing over items of other kinds, so a text that
    // is split between two items is not found.
    const report::PageDrawing drawing = report::drawPage(page);
    return std::any_of(drawing.items.begin(), drawing.items.end(), [&](const auto& item) {
        const auto* drawn = std::get_if<report::DrawnText>(&item);
        return drawn != nullptr && drawn->text.find(text) != std::string::npos;
    });
}

TEST_F(PageSessionTest, AClassListGivesEachPupilTheirOwnSheetAndKey) {
    PageSession session;
    session.prepare(division({"5", "6", "hayır"}, 12));
    const std::vector<std::string> pupils{"Çağla Öztürk", "Ali Veli"};
    const web::PageClassSet set = session.classSet(pupils);
    ASSERT_EQ(set.pages.size(), 2u);
    ASSERT_EQ(set.keyPages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(drawsText(set.pages[i], pupils[i])) << i;
        EXPECT_TRUE(drawsText(set.keyPages[i], pupils[i])) << i;
        // With two pupils, 1 - i is the other one: 0 gives 1 and 1 gives 0. A longer list would
        // need another way to pick the names that must be missing.
        EXPECT_FALSE(drawsText(set.pages[i], pupils[1 - i])) << i;
    }
    // The type is written out so that the overload for a list is called, not the one for a count.
    EXPECT_THROW(session.classSet(std::vector<std::string>{}), PageError);
    EXPECT_THROW(session.classSet(std::vector<std::string>(61, "Ad")), PageError);
}

TEST_F(PageSessionTest, KalemtasTxtIsTheProgramsFileInEachEncoding) {
    // Must describe the same sheet as the request below, with the same choices, seed and date and
    // an empty teacher, or the texts would differ for reasons other than the encoding.
    const std::vector<std::string> words{"yan-yana", "--tur",      "602",    "--sayi",   "6",
                                         "--liste1", "Metre",      "--seed", "4",        "--tarih",
                                         date,       "--ogretmen", "",       "--format", "text"};
    PageSession session;
    session.prepare({.window = "yan-yana",
                     .values = {{"--tur", "602"}, {"--sayi", "6"}, {"--liste1", "Metre"}},
                     .date = date,
                     .seed = 4});
    for (const std::string encoding : {"windows-1254", "utf-8", "utf-8-crlf"}) {
        // A fresh copy for each encoding, so that --kodlama and the --anahtar added further down
        // do not pile up from one round to the next.
        std::vector<std::string> asked = words;
        asked.insert(asked.end(), {"--kodlama", encoding});
        EXPECT_EQ(session.text(false, encoding), programOutput(asked)) << encoding;
        asked.push_back("--anahtar");
        EXPECT_EQ(session.text(true, encoding), programOutput(asked)) << encoding;
    }
    EXPECT_THROW(session.text(false, "latin-1"), PageError);
    // Replaces the side-by-side sheet with a division sheet. The text is then refused because of
    // the sheet, since utf-8 was accepted in the loop above.
    session.prepare(division({}));
    EXPECT_THROW(session.text(false, "utf-8"), PageError);
}

} // namespace
