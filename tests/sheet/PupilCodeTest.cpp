// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' codes and key codes without any screen: a pupil's code opens its key only under the
// teacher's key that made it, the key code anywhere, and both open the same sheet; codes
// printed before pupils' codes open their keys as they did.
#include "column/ColumnSheet.h"
#include "common/ScriptedDialogs.h"
#include "common/SheetCodeFrame.h"
#include "common/SheetCodeText.h"
#include "sheet/GoldenSheetCodes.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetCodeSamples.h"
#include "sheet/SheetSession.h"

#include <gtest/gtest.h>

#include <random>

namespace {

SheetCodeContent withoutTag(SheetCodeContent content) {
    content.pupilTag.reset();
    return content;
}

// The teacher's key of the run for as long as the object lives.
class KeyInUse {
public:
    explicit KeyInUse(std::optional<TeacherKey> key) { SheetSession::useTeacherKey(key); }
    ~KeyInUse() { SheetSession::useTeacherKey(std::nullopt); }
    KeyInUse(const KeyInUse&) = delete;
    KeyInUse& operator=(const KeyInUse&) = delete;
};

} // namespace

TEST(PupilCode, OpensItsKeyOnlyUnderTheTeachersKeyThatMadeIt) {
    std::mt19937_64 engine(23);
    const TeacherKey teacher = TeacherKey::made();
    int told = 0;
    for (const SheetWindow window : everyWindow()) {
        for (int i = 0; i < 40; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const std::string pupil = encodePupilCode(content, teacher);
            const std::string key = encodeSheetCode(content);
            ASSERT_EQ(pupil.size(), 29u);
            EXPECT_EQ(pupil.front(), sheet_code_text::alphabet[sheet_code_frame::pupilVersion]);
            EXPECT_EQ(key.front(), sheet_code_text::alphabet[sheet_code_frame::keyVersion]);

            const SheetCodeContent fromPupil = decodeSheetCode(pupil);
            EXPECT_TRUE(fromPupil.pupilTag);
            EXPECT_EQ(withoutTag(fromPupil), content);
            EXPECT_EQ(decodeSheetCode(key), content);
            EXPECT_TRUE(opensKey(fromPupil, teacher));
            EXPECT_FALSE(opensKey(fromPupil, std::nullopt));
            // Another installation's key: where the tag has room for a million values or more, a
            // chance match is not expected here.
            if (pupilTagRoom(content, sheetCodeFields) >= (1u << 20)) {
                EXPECT_FALSE(opensKey(fromPupil, TeacherKey::made())) << pupil;
                ++told;
            }
            EXPECT_TRUE(opensKey(decodeSheetCode(key), std::nullopt));
            // Written again from what it holds, under any key, it is the code as typed.
            EXPECT_EQ(encodePupilCode(fromPupil, TeacherKey::made()), pupil);
        }
    }
    EXPECT_GT(told, 100);
}

// The longest content of every window still leaves the tag room enough that a pupil who
// tries keys by hand meets the teacher's tag only after dozens of tries.
TEST(PupilCode, EveryContentLeavesTheTagRoom) {
    for (const SheetWindow window : everyWindow()) {
        std::uint64_t least = ~std::uint64_t{0};
        for (const SheetCodeContent& content : largestContents(window)) {
            if (!refused(content)) {
                least = std::min(least, pupilTagRoom(content, sheetCodeFields));
            }
        }
        EXPECT_GE(least, 32u) << sheetWindowName(window);
    }
}

// Codes printed before pupils' codes (release 2.06's, and the first 24-symbol ones) open the
// sheet and its key anywhere, as they did.
TEST(PupilCode, EarlierCodesOpenTheirKeysAsBefore) {
    for (const GoldenSheetCode& golden : goldenSheetCodes206()) {
        const SheetCodeContent content = decodeSheetCode(golden.code);
        EXPECT_FALSE(content.pupilTag) << golden.code;
        EXPECT_TRUE(opensKey(content, std::nullopt)) << golden.code;
    }
    std::mt19937_64 engine(8);
    const SheetCodeContent content = randomContent(SheetWindow::FractionExercise, engine);
    const std::string first = sheet_code_frame::framedCode(
        MixedRadixNumber::fromFields(sheetCodeRadixFields(content),
                                     sheet_code_frame::payloadSymbolCount)
            .digits(),
        sheet_code_frame::firstVersion);
    EXPECT_EQ(decodeSheetCode(first), content);
    EXPECT_TRUE(opensKey(decodeSheetCode(first), std::nullopt));
}

// The session: a pupil's code opened where the teacher's key is gives the sheet and its key;
// elsewhere the sheet alone, printed with the same pupil's code and no key code; the key code
// gives both anywhere.
TEST(PupilCode, TheSessionOpensTheKeyOnlyWhereItMay) {
    const TeacherKey teacher = TeacherKey::made();
    ColumnSheet sheet(ColumnPage::Full);
    ColumnSelection chosen{.operation = "Toplama", .kind = "Eldesiz Toplama"};
    SheetSession original(sheet, std::function<ColumnSelection()>([&] { return chosen; }),
                          columnSheetCoding(ColumnPage::Full));
    const SheetHeaderTexts header{.teacher = "Ayşe", .date = "05/03/2008"};
    Random random;
    random.seed(17);
    ScriptedDialogs dialogs({"3"});
    {
        const KeyInUse inUse(teacher);
        original.prepare(dialogs, random, header);
    }
    ASSERT_FALSE(original.keyPages().empty());
    const std::string pupil = original.code();
    const std::string key = original.keyCode();
    // Another installation's key, one of the nearly all that do not match the tag by chance.
    TeacherKey pupils = TeacherKey::made();
    while (opensKey(decodeSheetCode(pupil), pupils)) {
        pupils = TeacherKey::made();
    }

    const struct {
        const char* where;
        std::optional<TeacherKey> keyInUse;
        std::string typed;
        bool keyOpens;
    } cases[] = {
        {.where = "the teacher's", .keyInUse = teacher, .typed = pupil, .keyOpens = true},
        {.where = "without a key", .keyInUse = std::nullopt, .typed = pupil, .keyOpens = false},
        {.where = "a pupil's", .keyInUse = pupils, .typed = pupil, .keyOpens = false},
        {.where = "key code", .keyInUse = TeacherKey::made(), .typed = key, .keyOpens = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const KeyInUse inUse(c.keyInUse);
        ColumnSheet other(ColumnPage::Full);
        SheetSession opened(other,
                            std::function<ColumnSelection()>([] { return ColumnSelection{}; }),
                            columnSheetCoding(ColumnPage::Full));
        opened.openCode(decodeSheetCode(c.typed), header);
        ASSERT_TRUE(opened.prepared());
        EXPECT_EQ(opened.keyOpen(), c.keyOpens);
        EXPECT_EQ(opened.pages().size(), original.pages().size());
        EXPECT_EQ(opened.keyPages().empty(), !c.keyOpens);
        EXPECT_EQ(opened.codedKeyPages().empty(), !c.keyOpens);
        EXPECT_EQ(opened.keyCode(), c.keyOpens ? key : "");
        if (c.typed == pupil) {
            EXPECT_EQ(opened.code(), pupil);
        }
        if (c.keyOpens) {
            ASSERT_EQ(opened.keyPages().size(), original.keyPages().size());
            for (std::size_t i = 0; i < opened.keyPages().size(); ++i) {
                EXPECT_EQ(opened.keyPages()[i].cells.size(), original.keyPages()[i].cells.size());
                for (std::size_t n = 0; n < opened.keyPages()[i].cells.size(); ++n) {
                    EXPECT_EQ(opened.keyPages()[i].cells[n].text(),
                              original.keyPages()[i].cells[n].text());
                }
            }
        }
        // A new sheet prepared after it has its key again.
        ScriptedDialogs again({"3"});
        opened.prepare(again, random, header);
        EXPECT_TRUE(opened.keyOpen());
        EXPECT_FALSE(opened.keyPages().empty());
    }
}
