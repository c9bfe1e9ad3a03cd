// SPDX-License-Identifier: GPL-3.0-or-later
// A preparation from a decoded code's selection, answers and random state gives the sheet of
// the original preparation, for every window.
#include "column/ColumnLists.h"
#include "column/ColumnSheetCode.h"
#include "common/Errors.h"
#include "common/RecordingDialogs.h"
#include "common/ScriptedDialogs.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberSheetCode.h"
#include "sheet/SheetCode.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The column, number and side-by-side tests count preparations that succeed, so refused draws are
// replaced by new ones; the column test does this once per page, 600 sheets in all. The two
// fraction tests use it as a plain loop count.
constexpr int selectionsPerWindow = 300;

// The list must not be empty: size() - 1 would wrap around to the largest size_t instead of giving
// a last index. The result refers into the list, so it is valid only as long as the list lives.
template <typename T> const T& pick(const std::vector<T>& items, std::mt19937_64& engine) {
    return items.at(std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(engine));
}

bool coin(std::mt19937_64& engine) {
    return std::uniform_int_distribution<int>(0, 1)(engine) == 1;
}

// The lists' texts as a teacher picks them: one item of each list that has items, given the
// earlier picks; "" for a list left empty, or for `optional` lists now and then.
ListChoices randomTexts(const WindowLists& lists, std::mt19937_64& engine,
                        std::size_t optional = ~std::size_t{0}) {
    // Full size from the start, with "" in each place: a list's items are asked for with the whole
    // set of texts, where the lists not yet reached read as unchosen.
    ListChoices texts(lists.size());
    // The order must be forward, since the items of a later list can depend on the texts already
    // picked.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::vector<std::string> items = lists[i].items(texts);
        // The default for optional is the largest size_t, an index that i never reaches, so
        // without that argument a list stays empty only when it offers nothing. The coin is tossed
        // for the optional list alone.
        if (!items.empty() && !(i == optional && coin(engine))) {
            texts[i] = pick(items, engine);
        }
    }
    return texts;
}

// The code's text, decoded: what "Kodla aç" would start from.
SheetCodeContent throughTheCode(const SheetCodeContent& content) {
    // A content that cannot be coded throws here, and as no caller catches it, the running test
    // fails.
    return decodeSheetCode(encodeSheetCode(content));
}

// Replies for the column kinds: numbers in and out of the accepted ranges, Cancel (replies
// left out at the end), and Yes or No.
std::vector<std::string> randomColumnReplies(const ColumnKind& kind, std::mt19937_64& engine) {
    // Replies are matched to questions by position, so the numbers come first and the Yes/No reply
    // last.
    std::vector<std::string> replies;
    for (std::size_t i = 0; i < kind.questions.size(); ++i) {
        replies.push_back(decimal(std::uniform_int_distribution<int>(-1, 12)(engine)));
    }
    if (!kind.yesNoQuestion.empty()) {
        replies.push_back(coin(engine) ? "evet" : "hayır");
    }
    // Cuts from the end only, to any length from none to all. Of three replies cut to one, the
    // first number stays, and the second number and the Yes/No question are cancelled.
    replies.resize(std::uniform_int_distribution<std::size_t>(0, replies.size())(engine));
    return replies;
}

void expectSameColumnSheets(const ColumnSheet& original, const ColumnSheet& again) {
    // Problems are numbered from 1, so the comparison starts there and includes columnProblemCount
    // itself.
    for (int k = 1; k <= columnProblemCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_EQ(again.problems()[at].FirstNumber, original.problems()[at].FirstNumber) << k;
        EXPECT_EQ(again.problems()[at].SecondNumber, original.problems()[at].SecondNumber) << k;
    }
    // Both must agree on having a rule before the fields below are read, or an empty optional
    // would be dereferenced. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(again.lastRuleAndSign().has_value(), original.lastRuleAndSign().has_value());
    if (original.lastRuleAndSign()) {
        EXPECT_EQ(again.lastRuleAndSign()->width, original.lastRuleAndSign()->width);
        EXPECT_EQ(again.lastRuleAndSign()->sign, original.lastRuleAndSign()->sign);
    }
}

TEST(SheetCodePreparation, ColumnSheetsComeBack) {
    // The fixed seed makes a failing selection come up again on the next run with the same
    // standard library.
    std::mt19937_64 engine(53);
    for (const ColumnPage page : {ColumnPage::Full, ColumnPage::Half}) {
        int prepared = 0;
        // Ends only after enough successes, so it relies on the random replies being accepted
        // often enough.
        while (prepared < selectionsPerWindow) {
            const ListChoices texts = randomTexts(columnLists(), engine);
            const ColumnSelection selection{.operation = texts[0], .kind = texts[1]};
            // The kind is dereferenced without a check, which holds because both texts were just
            // picked from the column lists themselves.
            const std::vector<std::string> replies =
                randomColumnReplies(*findColumnKind(texts[0], texts[1]), engine);
            // Kept apart from the generator, because preparing moves the generator on while the
            // code needs the state from before the first draw.
            const std::uint64_t state = engine();
            Random random;
            random.restore(state);
            ScriptedDialogs dialogs(replies);
            ColumnSheet original(page);
            try {
                original.prepare(selection, dialogs, random);
            } catch (const PreparationRefused&) {
                // A refused preparation must be refused as a code too, from the same raw replies.
                // This keeps both sets of rules in step, and the draw is not counted.
                EXPECT_THROW(columnSheetCode(page, selection, replies, state), SheetCodeError);
                continue;
            }
            ++prepared;
            const SheetCodeContent decoded =
                throughTheCode(columnSheetCode(page, selection, replies, state));
            ASSERT_EQ(columnPageFromCode(decoded), page);
            Random again;
            again.restore(decoded.randomState);
            // The second run is answered with the code's replies, not the raw ones. A reply that
            // fell back the first time is therefore given as the value it fell back to, and the
            // sheets must still match.
            ScriptedDialogs scripted(columnRepliesFromCode(decoded));
            ColumnSheet second(page);
            second.prepare(columnSelectionFromCode(decoded), scripted, again);
            expectSameColumnSheets(original, second);
            // Equal end states show that the second preparation left the generator where the first
            // did, which a comparison of the printed numbers alone could miss.
            EXPECT_EQ(again.state(), random.state());
            // Every scripted reply is an accepted answer: nothing falls back a second time.
            EXPECT_EQ(scripted.questions.size(), columnRepliesFromCode(decoded).size());
        }
    }
}

TEST(SheetCodePreparation, FractionOperationSheetsComeBack) {
    std::mt19937_64 engine(59);
    for (int i = 0; i < selectionsPerWindow; ++i) {
        const ListChoices texts = randomTexts(fractionOperationLists(), engine);
        const FractionOperationSelection selection{texts[0], texts[1], texts[2]};
        const std::uint64_t state = engine();
        Random random;
        random.restore(state);
        // No replies are scripted, and no refusal is caught below: a selection of these lists that
        // could not be prepared would end the test as a failure.
        ScriptedDialogs dialogs;
        FractionOperationSheet original;
        original.prepare(selection, dialogs, random);

        const SheetCodeContent decoded =
            throughTheCode(fractionOperationSheetCode(selection, state));
        Random again;
        // Starts from the state read back from the code, so the test also covers the state's way
        // through the text.
        again.restore(decoded.randomState);
        FractionOperationSheet second;
        second.prepare(fractionOperationSelectionFromCode(decoded), dialogs, again);
        for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
            const FractionProblem& a = original.problems()[k];
            const FractionProblem& b = second.problems()[k];
            // Tied together, the fields give one expectation per problem, and a failure names the
            // selection and the problem number.
            EXPECT_EQ(std::tie(a.Numerator1, a.Denominator1, a.Whole1, a.OperatorText, a.Numerator2,
                               a.Denominator2),
                      std::tie(b.Numerator1, b.Denominator1, b.Whole1, b.OperatorText, b.Numerator2,
                               b.Denominator2))
                << quotedList(texts) << " " << k;
        }
        EXPECT_EQ(again.state(), random.state());
    }
}

TEST(SheetCodePreparation, FractionExerciseSheetsComeBack) {
    std::mt19937_64 engine(61);
    for (int i = 0; i < selectionsPerWindow; ++i) {
        const ListChoices texts = randomTexts(fractionExerciseLists(), engine);
        const FractionExerciseSelection selection{texts[0], texts[1], texts[2]};
        const std::uint64_t state = engine();
        Random random;
        random.restore(state);
        ScriptedDialogs dialogs;
        FractionExerciseSheet original;
        original.prepare(selection, dialogs, random);

        const SheetCodeContent decoded =
            throughTheCode(fractionExerciseSheetCode(selection, state));
        Random again;
        again.restore(decoded.randomState);
        FractionExerciseSheet second;
        second.prepare(fractionExerciseSelectionFromCode(decoded), dialogs, again);
        for (std::size_t k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& a = original.problems()[k];
            const ExerciseProblem& b = second.problems()[k];
            EXPECT_EQ(std::tie(a.Numerator, a.Denominator, a.WholePart, a.SideText),
                      std::tie(b.Numerator, b.Denominator, b.WholePart, b.SideText))
                << quotedList(texts) << " " << k;
        }
        // Title and column count are compared as well, since equal problems could still be laid
        // out or headed differently.
        EXPECT_EQ(second.title(), original.title());
        EXPECT_EQ(second.columns(), original.columns());
        EXPECT_EQ(again.state(), random.state());
    }
}

TEST(SheetCodePreparation, NumberSheetsComeBack) {
    std::mt19937_64 engine(67);
    int prepared = 0;
    while (prepared < selectionsPerWindow) {
        // The kind may be left unchosen: the sheet then holds the numbering alone.
        const ListChoices texts = randomTexts(numberExerciseLists(), engine, 0);
        const NumberSelection selection{texts[0], texts[1], texts[2], texts[3]};
        const std::uint64_t state = engine();
        Random random;
        random.restore(state);
        ScriptedDialogs dialogs;
        NumberSheet original;
        try {
            original.prepare(selection, dialogs, random);
        } catch (const PreparationRefused&) {
            // The coding must refuse whatever the preparation refuses, here from the selection
            // alone, as there are no replies.
            EXPECT_THROW(numberSheetCode(selection, state), SheetCodeError);
            continue;
        }
        ++prepared;

        const SheetCodeContent decoded = throughTheCode(numberSheetCode(selection, state));
        const NumberSelection back = numberSelectionFromCode(decoded);
        // Compares the number of copies asked for rather than the text that was chosen for it.
        EXPECT_EQ(copyCount(back), copyCount(selection));
        Random again;
        again.restore(decoded.randomState);
        NumberSheet second;
        second.prepare(back, dialogs, again);
        EXPECT_EQ(second.LeftItems, original.LeftItems) << quotedList(texts);
        EXPECT_EQ(second.RightItems, original.RightItems) << quotedList(texts);
        // The width is checked apart from the items because it is layout that the item lists do
        // not show.
        EXPECT_EQ(second.leftColumnWidth(), original.leftColumnWidth());
        EXPECT_EQ(again.state(), random.state());
    }
}

SideBySideInputs randomSideBySideInputs(const SideBySideKind& kind, std::mt19937_64& engine) {
    SideBySideInputs inputs;
    // Reaches below zero on purpose, so that refused counts turn up among the draws as well.
    const int count = std::uniform_int_distribution<int>(-3, 120)(engine);
    // Blanks before the number are read as the preparation reads them.
    inputs.count = coin(engine) ? "" : " ";
    inputs.count += decimal(count);
    // A list that the kind does not show keeps its empty text.
    if (kind.list1.shown) {
        inputs.list1 = pick(kind.list1.items, engine);
    }
    if (kind.list2.shown) {
        inputs.list2 = pick(kind.list2.items, engine);
    }
    inputs.checked = coin(engine);
    return inputs;
}

TEST(SheetCodePreparation, SideBySideSheetsComeBack) {
    std::mt19937_64 engine(71);
    int prepared = 0;
    while (prepared < selectionsPerWindow) {
        const SideBySideKind& kind = pick(sideBySideKinds(), engine);
        const SideBySideInputs inputs = randomSideBySideInputs(kind, engine);
        const std::uint64_t state = engine();
        Random random;
        random.restore(state);
        // Declared outside the try block, as the lines are compared after it.
        std::vector<std::string> lines;
        try {
            lines = prepareSideBySideLines(kind, inputs, random);
        } catch (const PreparationRefused&) {
            EXPECT_THROW(sideBySideSheetCode(kind.code, inputs, state), SheetCodeError);
            continue;
        }
        ++prepared;
        const SideBySideFromCode back =
            sideBySideFromCode(throughTheCode(sideBySideSheetCode(kind.code, inputs, state)));
        // Must stop the test on a mismatch, because the kind found by this code is dereferenced
        // next.
        ASSERT_EQ(back.kindCode, kind.code);
        Random again;
        // The original state is used directly, so a difference in the lines comes from the kind or
        // the inputs read back.
        again.restore(state);
        EXPECT_EQ(prepareSideBySideLines(*findSideBySideKind(back.kindCode), back.inputs, again),
                  lines)
            << kind.code;
        EXPECT_EQ(again.state(), random.state());
    }
}

// What a window records while it prepares is what the code needs: the replies as the boxes
// returned them, Cancel included.
TEST(SheetCodePreparation, RecordedRepliesMakeTheCode) {
    std::mt19937_64 engine(73);
    for (int i = 0; i < 100; ++i) {
        const ListChoices texts = randomTexts(columnLists(), engine);
        const ColumnSelection selection{.operation = texts[0], .kind = texts[1]};
        // The recorder wraps the scripted dialogs: the questions reach the inner object, and the
        // replies are noted on their way back.
        ScriptedDialogs shown(randomColumnReplies(*findColumnKind(texts[0], texts[1]), engine));
        RecordingDialogs recording(shown);
        Random random;
        random.restore(engine());
        // Has to be read before preparing, which moves the generator on.
        const std::uint64_t state = random.state();
        ColumnSheet original(ColumnPage::Full);
        try {
            original.prepare(selection, recording, random);
        } catch (const PreparationRefused&) {
            continue;
        }
        // One recorded reply for each question shown, also for those past the end of the script. A
        // missing entry would shift the later replies to the wrong questions.
        EXPECT_EQ(recording.replies().size(), shown.questions.size());
        const SheetCodeContent decoded = throughTheCode(
            columnSheetCode(ColumnPage::Full, selection, recording.replies(), state));
        Random again;
        again.restore(decoded.randomState);
        ScriptedDialogs scripted(columnRepliesFromCode(decoded));
        ColumnSheet second(ColumnPage::Full);
        second.prepare(columnSelectionFromCode(decoded), scripted, again);
        expectSameColumnSheets(original, second);
    }
}

struct RefusedSideBySide {
    int kindCode;
    SideBySideInputs inputs;
};

TEST(SheetCodePreparation, SideBySideInputsWithoutACode) {
    // The first three cases use kind 101, which accepts a count of 5000 with "5" in its first
    // list, as checked below. They try one count more, then that list left empty, then "10" in it.
    // The last case changes the kind code.
    const std::vector<RefusedSideBySide> cases = {
        {.kindCode = 101, .inputs = {.count = "5001", .list1 = "5", .list2 = "", .checked = false}},
        {.kindCode = 101, .inputs = {.count = "10", .list1 = "", .list2 = "", .checked = false}},
        {.kindCode = 101, .inputs = {.count = "10", .list1 = "10", .list2 = "", .checked = false}},
        {.kindCode = 999, .inputs = {.count = "10", .list1 = "", .list2 = "", .checked = false}},
    };
    for (const RefusedSideBySide& refused : cases) {
        EXPECT_THROW(sideBySideSheetCode(refused.kindCode, refused.inputs, 1), SheetCodeError)
            << refused.kindCode << " " << refused.inputs.count;
    }
    // A count that is no number gives a ConversionError, as a column reply that is no number does
    // in the next test.
    EXPECT_THROW(
        sideBySideSheetCode(101, {.count = "on", .list1 = "5", .list2 = "", .checked = false}, 1),
        ConversionError);
    // The upper edge of the count: 5000 is coded and comes back unchanged, while 5001 is refused
    // above.
    const SideBySideInputs most{.count = "5000", .list1 = "5", .list2 = "", .checked = true};
    EXPECT_EQ(sideBySideFromCode(throughTheCode(sideBySideSheetCode(101, most, 1))).inputs.count,
              "5000");
}

TEST(SheetCodePreparation, ColumnRepliesAreTheAnswersAfterTheirFallbacks) {
    // Full page "Eldesiz Toplama" accepts 2 … 4 and falls back to 3: 7 is kept as 3.
    const SheetCodeContent content =
        columnSheetCode(ColumnPage::Full, {"Toplama", "Eldesiz Toplama"}, {"7"}, 9);
    EXPECT_EQ(content.answers, std::vector<int>{3});
    // The code holds the result of the fallback, so the reply made from it is "3" and the typed 7
    // is gone.
    EXPECT_EQ(columnRepliesFromCode(content), std::vector<std::string>{"3"});
    // On the half page the same answer is accepted as 7.
    EXPECT_EQ(columnSheetCode(ColumnPage::Half, {"Toplama", "Eldesiz Toplama"}, {"7"}, 9).answers,
              std::vector<int>{7});
    // Cancel gives the default; Yes/No as "evet" and "hayır".
    const SheetCodeContent division =
        columnSheetCode(ColumnPage::Half, {"Bölme", "Temel bölme (2-3. sınıf)"}, {}, 9);
    // With no replies at all, both numbers take their default of 4, and the cancelled Yes/No
    // question is stored as 0, which reads back as "hayır".
    EXPECT_EQ(division.answers, (std::vector<int>{4, 4, 0}));
    EXPECT_EQ(columnRepliesFromCode(division), (std::vector<std::string>{"4", "4", "hayır"}));
    EXPECT_THROW(columnSheetCode(ColumnPage::Half, {"Toplama", "Eldesiz Toplama"}, {"abc"}, 9),
                 ConversionError);
    // Both numbers are valid here, so the refusal can only come from the third reply, which is
    // neither "evet" nor "hayır".
    EXPECT_THROW(columnSheetCode(ColumnPage::Half, {"Bölme", "Temel bölme (2-3. sınıf)"},
                                 {"4", "4", "belki"}, 9),
                 SheetCodeError);
}

} // namespace
