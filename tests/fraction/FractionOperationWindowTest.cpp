// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationWindow.h"
#include "FractionOperationModel.h"
#include "fraction/FractionOperationPage.h"
#include "support/ClockSeed.h"
#include "support/ListChoice.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The enabling states a teacher sees after each step.
struct State {
    // The kinds are ComboBox2 and the rules ComboBox3; ComboBox1, the operation list, is not
    // tracked here.
    bool kindsEnabled;
    int kindCount;
    bool rulesEnabled;
    int ruleCount;
    bool prepare;
    // One flag serves both buttons, since preview and print must be enabled and withdrawn
    // together.
    bool lookAndPrint;
};

// The checks are EXPECTs, so one wrong step reports all of its differing states, labelled with the
// step's name.
void expectState(const TFormKalemtasKesir& w, const State& s, const std::string& step) {
    EXPECT_EQ(w.ComboBox2->isEnabled(), s.kindsEnabled) << step;
    EXPECT_EQ(w.ComboBox2->count(), s.kindCount) << step;
    EXPECT_EQ(w.ComboBox3->isEnabled(), s.rulesEnabled) << step;
    EXPECT_EQ(w.ComboBox3->count(), s.ruleCount) << step;
    EXPECT_EQ(w.prepareButton->isEnabled(), s.prepare) << step;
    EXPECT_EQ(w.lookButton->isEnabled(), s.lookAndPrint) << step;
    EXPECT_EQ(w.printButton->isEnabled(), s.lookAndPrint) << step;
}

using List = QComboBox* TFormKalemtasKesir::*;

} // namespace

TEST(FractionOperationWindow, OpensWithOnlyTheOperationListAndSeedsTheRandomSource) {
    TestContext t;
    const std::uint64_t before = t.random.state();
    // Taken before the window is built. Together with the time read at the check, it brackets the
    // moment of seeding, so the test holds even if the clock moves on to another second in
    // between.
    const std::time_t created = std::time(nullptr);
    TFormKalemtasKesir w(t.context);

    EXPECT_EQ(w.objectName(), "TFormKalemtasKesir");
    EXPECT_EQ(w.windowTitle(), "Kalemtas Kesir");
    EXPECT_EQ(w.size(), QSize(197, 225));
    EXPECT_EQ(items(w.ComboBox1),
              QStringList({"Toplama", QString::fromUtf8("Çıkarma"), QString::fromUtf8("Çarpma"),
                           QString::fromUtf8("Bölme")}));
    // The operation list is filled but nothing is selected, which is why the later steps start out
    // disabled.
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    EXPECT_EQ(w.ComboBox1->geometry(), QRect(64, 48, 120, 21));
    EXPECT_EQ(w.ComboBox2->geometry(), QRect(64, 72, 120, 21));
    EXPECT_EQ(w.ComboBox3->geometry(), QRect(64, 96, 121, 21));
    EXPECT_TRUE(w.Edit1->isEnabled() && w.Edit2->isEnabled());
    EXPECT_EQ(w.Edit2->text(), "05/03/2008");
    expectState(w, {false, 0, false, 0, false, false}, "just opened");

    // Seeded from the clock, as seed(time + 1) leaves it, not the state it was handed.
    EXPECT_NE(t.random.state(), before);
    EXPECT_TRUE(seededFromClock(t.random, created, std::time(nullptr)));
}

// The states of the window as the teacher goes through the lists, prepares and changes
// their mind.
TEST(FractionOperationWindow, ListsEnableTheStepsAsTheTeacherChooses) {
    TestContext t;
    TFormKalemtasKesir w(t.context);
    // The steps share one window, so each starts from the state the previous one left and their
    // order matters. Addition and subtraction need all three lists before preparing is enabled;
    // multiplication and division need only two, and their rule list stays empty and disabled.
    const struct {
        List list; // nullptr: press "Yeni Hazırla"
        const char* item;
        State after;
    } steps[] = {
        {nullptr, "prepare while greyed", {false, 0, false, 0, false, false}},
        {&TFormKalemtasKesir::ComboBox1, "Toplama", {true, 2, false, 0, false, false}},
        {&TFormKalemtasKesir::ComboBox2, "Basit Kesir", {true, 2, true, 3, false, false}},
        {&TFormKalemtasKesir::ComboBox3, "Paydaları Farklı", {true, 2, true, 3, true, false}},
        {nullptr, "prepare", {true, 2, true, 3, true, true}},
        // A new rule keeps the previous sheet available until the next preparation.
        {&TFormKalemtasKesir::ComboBox3, "Paydaları Eşit", {true, 2, true, 3, true, true}},
        // A new kind refills the rules and withdraws the sheet.
        {&TFormKalemtasKesir::ComboBox2, "Tam Sayılı Kesir", {true, 2, true, 3, false, false}},
        {&TFormKalemtasKesir::ComboBox3,
         "Paydaları Birbirinin Katı",
         {true, 2, true, 3, true, false}},
        {nullptr, "prepare", {true, 2, true, 3, true, true}},
        // A new operation empties both following lists.
        {&TFormKalemtasKesir::ComboBox1, "Çarpma", {true, 2, false, 0, false, false}},
        {&TFormKalemtasKesir::ComboBox2, "Tam Sayılı Kesir", {true, 2, false, 0, true, false}},
        {nullptr, "prepare", {true, 2, false, 0, true, true}},
        {&TFormKalemtasKesir::ComboBox2, "Basit Kesir", {true, 2, false, 0, true, false}},
        {&TFormKalemtasKesir::ComboBox1, "Çıkarma", {true, 2, false, 0, false, false}},
        {&TFormKalemtasKesir::ComboBox2, "Basit Kesir", {true, 2, true, 3, false, false}},
        {&TFormKalemtasKesir::ComboBox1, "Bölme", {true, 2, false, 0, false, false}},
        {&TFormKalemtasKesir::ComboBox2, "Basit Kesir", {true, 2, false, 0, true, false}},
    };
    for (const auto& step : steps) {
        if (step.list == nullptr) {
            // Qt ignores click() on a disabled button, so the first step shows that preparing too
            // early changes nothing.
            w.prepareButton->click();
        } else {
            // The list is held as a pointer to member, so the table can name a combo box before it
            // is applied to this window.
            choose(w.*step.list, step.item);
        }
        expectState(w, step.after, step.item);
        // A list just filled has nothing selected: the teacher must pick.
        if (step.list == &TFormKalemtasKesir::ComboBox1) {
            EXPECT_EQ(w.ComboBox2->currentIndex(), -1) << step.item;
        }
        // Choosing an operation or a kind must leave the rule list without a selection, whether it
        // was refilled or emptied. Choosing a rule is excluded, because that is a selection in
        // this very list.
        if (step.list != nullptr && step.list != &TFormKalemtasKesir::ComboBox3) {
            EXPECT_EQ(w.ComboBox3->currentIndex(), -1) << step.item;
        }
    }
    EXPECT_EQ(items(w.ComboBox2),
              QStringList({"Basit Kesir", QString::fromUtf8("Tam Sayılı Kesir")}));
    // The last step left division selected, with an empty rule list. Choosing addition and a kind
    // again fills it, so that its texts and their order can be read.
    choose(w.ComboBox1, "Toplama");
    choose(w.ComboBox2, "Basit Kesir");
    EXPECT_EQ(items(w.ComboBox3), QStringList({QString::fromUtf8("Paydaları Eşit"),
                                               QString::fromUtf8("Paydaları Farklı"),
                                               QString::fromUtf8("Paydaları Birbirinin Katı")}));
}

// Every combination of the three lists, clicked as a teacher would: the page previewed
// and printed is the one the draws give from the window's random source.
TEST(FractionOperationWindow, EveryCombinationPreparesItsSheet) {
    TestContext t;
    TFormKalemtasKesir w(t.context);
    // The seed must be set after the window is built, because the constructor seeds the same
    // source from the clock and would overwrite it.
    t.random.seed(4082008);
    // A second source with the same seed feeds the model. Neither is seeded again between
    // combinations, so the two must stay in step through all sixteen; a single draw too many or
    // too few would shift the pages that follow.
    Random replay;
    replay.seed(4082008);
    for (std::size_t index = 0; index < model::cases.size(); ++index) {
        const model::Case& c = model::cases[index];
        SCOPED_TRACE(std::string(c.operation) + " / " + c.kind + " / " + c.denominators);
        choose(w.ComboBox1, c.operation);
        choose(w.ComboBox2, c.kind);
        // Multiplication and division have no rule to choose, and their third list is empty.
        if (*c.denominators != '\0') {
            choose(w.ComboBox3, c.denominators);
        }
        ASSERT_TRUE(w.prepareButton->isEnabled());
        w.prepareButton->click();
        w.lookButton->click();
        w.printButton->click();
        // The output keeps the pages of earlier combinations, so each round must add exactly one
        // preview and one print.
        ASSERT_EQ(t.output.previews.size(), index + 1);
        ASSERT_EQ(t.output.printed.size(), index + 1);
        const report::Report& page = t.output.previews.back();
        // The index picks the generator in the model and must match the order of model::cases.
        // This call also moves replay on by one sheet's draws.
        const FractionProblemTable expected = model::sheet(static_cast<int>(index), replay);
        for (int k = 1; k <= fractionProblemCount; ++k) {
            const FractionProblem& e = expected[static_cast<std::size_t>(k)];
            // Listed in cell order, so that texts[i] belongs to cell 7k - 6 + i. For k = 2 these
            // are cells 8 to 14, with the "=" in 14.
            const std::string texts[] = {e.Numerator1, e.Denominator1, e.Whole1, e.OperatorText,
                                         e.Numerator2, e.Denominator2, "="};
            for (int i = 0; i < 7; ++i) {
                ASSERT_EQ(page.cell(fractionOperationCellName(7 * k - 6 + i)).text(), texts[i])
                    << "entry " << k;
                ASSERT_EQ(
                    t.output.printed.back().cell(fractionOperationCellName(7 * k - 6 + i)).text(),
                    texts[i]);
            }
        }
    }
    // The page comparisons can't see draws made after the last problem was filled. Equal final
    // states rule those out, along with draws made by previewing or printing.
    EXPECT_EQ(t.random.state(), replay.state());
}

TEST(FractionOperationWindow, HeaderTakesTheEditsAsTheyStand) {
    struct Case {
        const char* teacher;
        const char* date;
        const char* teacherCell;
    };
    // Only an empty name drops the prefix. A single space counts as a name and gives "Hazırlayan:
    // " followed by that space, and "yarın" passes through though it is no numeric date.
    const Case cases[] = {
        {"", "05/03/2008", ""},
        {"Ayşe Öğretmen", "", "Hazırlayan: Ayşe Öğretmen"},
        {" ", "yarın", "Hazırlayan:  "},
    };
    for (const Case& c : cases) {
        // A fresh context for each case starts with no output, so the count of one print and the
        // empty preview list hold for this case alone.
        TestContext t;
        TFormKalemtasKesir w(t.context);
        w.Edit1->setText(QString::fromUtf8(c.teacher));
        w.Edit2->setText(QString::fromUtf8(c.date));
        // Division needs no rule, so two choices are enough to enable preparing.
        choose(w.ComboBox1, "Bölme");
        choose(w.ComboBox2, "Tam Sayılı Kesir");
        w.prepareButton->click();
        w.printButton->click();
        ASSERT_EQ(t.output.printed.size(), 1u);
        EXPECT_EQ(t.output.printed[0].cell("QRLabel53").text(), c.teacherCell);
        EXPECT_EQ(t.output.printed[0].cell("QRLabel54").text(), c.date);
        // Printing goes straight to the printer output and must not open a preview on the way.
        EXPECT_TRUE(t.output.previews.empty());
    }
}
