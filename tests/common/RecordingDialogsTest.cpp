// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RecordingDialogs.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Replies are kept raw: the blank in " 7" stays, and "abc" is kept although it is no number. Yes
// and No are kept as "evet" and "hayır", the words that ScriptedDialogs reads.
TEST(RecordingDialogs, KeepsTheRepliesAsTheBoxesGaveThem) {
    // Four answers for six questions, so the last two are cancelled.
    ScriptedDialogs shown({" 7", "evet", "abc", "hayır"});
    RecordingDialogs recording(shown);
    EXPECT_EQ(recording.InputBox("c", "Kaç?", "4"), " 7");
    EXPECT_TRUE(recording.AskYesNo("c", "Sıfır?"));
    EXPECT_EQ(recording.InputBox("c", "Kaç?", "4"), "abc");
    EXPECT_FALSE(recording.AskYesNo("c", "Kalan?"));
    // Cancel: the default text, and No.
    EXPECT_EQ(recording.InputBox("c", "Kaç?", "4"), "4");
    EXPECT_FALSE(recording.AskYesNo("c", "Kalan?"));
    // A cancelled box is kept as the answer it gave, "4" and "hayır", so the list has one reply
    // for each question and gives the same answers when used as a script.
    EXPECT_EQ(recording.replies(),
              (std::vector<std::string>{" 7", "evet", "abc", "hayır", "4", "hayır"}));
    EXPECT_EQ(shown.questions.size(), 6u);
}

TEST(RecordingDialogs, HandsMessagesOnWithoutKeepingThem) {
    ScriptedDialogs shown;
    RecordingDialogs recording(shown);
    recording.ShowMessage("bilgi");
    recording.ShowError("hata");
    EXPECT_EQ(shown.messages, std::vector<std::string>{"bilgi"});
    EXPECT_EQ(shown.errors, std::vector<std::string>{"hata"});
    EXPECT_TRUE(recording.replies().empty());
}

// The class set's box reaches the shown boxes' own (a list, not a count) and is not kept.
TEST(RecordingDialogs, HandsTheClassSetBoxOnWithoutKeepingIt) {
    // The answer has a line break, and the wrapped dialogs report it as a class list; the recorder
    // must pass on that flag along with the text.
    ScriptedDialogs shown({"Ayşe\nCan"});
    RecordingDialogs recording(shown);
    const ClassSetAnswer answer = recording.AskClassSet("Sınıf için hazırla", "Kaç?");
    EXPECT_TRUE(answer.classList);
    EXPECT_EQ(answer.text, "Ayşe\nCan");
    EXPECT_TRUE(recording.replies().empty());
}

} // namespace
