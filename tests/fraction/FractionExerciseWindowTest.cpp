// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseWindow.h"
#include "FractionExerciseModel.h"
#include "fraction/FractionExerciseGenerators.h"
#include "fraction/FractionExerciseTemplate.h"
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
    bool fractionKindsEnabled;
    // Items in the list, counted apart from its enabling: a greyed list must also be empty (0), an
    // enabled one holds 4.
    int fractionKindCount;
    bool prepare;
    bool lookAndPrint;
};

// Folds the look and print buttons into one flag, which is true only when both are enabled.
State stateOf(const TFormKalemtasKesirAlistirma& w) {
    return {w.ComboBox2->isEnabled(), w.ComboBox2->count(), w.prepareButton->isEnabled(),
            w.lookButton->isEnabled() && w.printButton->isEnabled()};
}

// Compares field by field with EXPECT, so one run reports every field that differs, and the step
// text tells which click led there.
void expectState(const TFormKalemtasKesirAlistirma& w, const State& s, const char* step) {
    const State got = stateOf(w);
    EXPECT_EQ(got.fractionKindsEnabled, s.fractionKindsEnabled) << step;
    EXPECT_EQ(got.fractionKindCount, s.fractionKindCount) << step;
    EXPECT_EQ(got.prepare, s.prepare) << step;
    EXPECT_EQ(got.lookAndPrint, s.lookAndPrint) << step;
    // The combined flag is false both when the two buttons are greyed and when only one is, so
    // their agreement is checked apart.
    EXPECT_EQ(w.lookButton->isEnabled(), w.printButton->isEnabled()) << step;
}

} // namespace

TEST(FractionExerciseWindow, OpensWithItsListsAndSeedsTheRandomSource) {
    TestContext t;
    // Must be read before the window exists, because constructing the window reseeds this source.
    const std::uint64_t before = t.random.state();
    // Lower bound for the seeding time. The clock may tick over while the window is built, so the
    // check at the end takes a range and not one second.
    const std::time_t created = std::time(nullptr);
    TFormKalemtasKesirAlistirma w(t.context);

    EXPECT_EQ(w.objectName(), "TFormKalemtasKesirAlistirma");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Kesir Alıştırmaları"));
    EXPECT_EQ(items(w.ComboBox1), QStringList({"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma",
                                               "Kesir Yazma", "Bileşik Kesre Çevirme",
                                               "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}));
    // Nothing is chosen at opening, which is why the prepare button is still greyed in the state
    // checked below.
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w.ComboBox1->geometry(), QRect(64, 48, 120, 21));
    EXPECT_EQ(w.ComboBox2->geometry(), QRect(64, 72, 120, 21));
    EXPECT_EQ(w.ComboBox3->geometry(), QRect(64, 96, 121, 21));
    EXPECT_EQ(items(w.ComboBox3), QStringList({"Tek Sütun", QString::fromUtf8("İki Sütun")}));
    EXPECT_EQ(w.ComboBox3->currentText(), QString::fromUtf8("İki Sütun"));
    EXPECT_TRUE(w.ComboBox3->isEnabled());
    expectState(w, {false, 0, false, false}, "just opened");

    // Seeded from the clock, as seed(time + 1) leaves it, not the state it was handed.
    EXPECT_NE(t.random.state(), before);
    EXPECT_TRUE(seededFromClock(t.random, created, std::time(nullptr)));
}

TEST(FractionExerciseWindow, ListsEnableTheButtonsAsTheTeacherChooses) {
    TestContext t;
    TFormKalemtasKesirAlistirma w(t.context);
    // The steps act on one window in this order, so each expected state depends on the rows before
    // it; inserting or moving a row changes what later rows must expect. A kind without fraction
    // kinds enables prepare at once, the others wait for the second list. A new choice in either
    // of the first two lists greys look and print again, while the column list leaves them alone.
    const struct {
        QComboBox* TFormKalemtasKesirAlistirma::*list; // nullptr: press "Yeni Hazırla"
        const char* item;
        State after;
    } steps[] = {
        {&TFormKalemtasKesirAlistirma::ComboBox1, "Bileşik Kesre Çevirme", {false, 0, true, false}},
        {nullptr, "prepare", {false, 0, true, true}},
        {&TFormKalemtasKesirAlistirma::ComboBox3, "Tek Sütun", {false, 0, true, true}},
        {&TFormKalemtasKesirAlistirma::ComboBox1, "Kesir Okuma", {true, 4, false, false}},
        {nullptr, "prepare while greyed", {true, 4, false, false}},
        {&TFormKalemtasKesirAlistirma::ComboBox2, "Karışık", {true, 4, true, false}},
        {nullptr, "prepare", {true, 4, true, true}},
        {&TFormKalemtasKesirAlistirma::ComboBox2, "Basit Kesir", {true, 4, true, false}},
        {nullptr, "prepare", {true, 4, true, true}},
        {&TFormKalemtasKesirAlistirma::ComboBox1, "Tam Kesre Çevirme", {false, 0, true, false}},
        {&TFormKalemtasKesirAlistirma::ComboBox1, "Genişletme", {true, 4, false, false}},
    };
    for (const auto& step : steps) {
        if (step.list == nullptr) {
            // Qt ignores click() on a disabled button. The step "prepare while greyed" depends on
            // this: look and print must stay greyed after it.
            w.prepareButton->click();
        } else {
            choose(w.*step.list, step.item);
        }
        expectState(w, step.after, step.item);
        // Refilling the second list must not select an item, or prepare could be enabled without
        // the teacher having chosen a fraction kind.
        if (w.ComboBox2->count() > 0 && step.list == &TFormKalemtasKesirAlistirma::ComboBox1) {
            EXPECT_EQ(w.ComboBox2->currentIndex(), -1) << step.item;
        }
    }
    // Read after the last step, whose kind fills the list; after a conversion kind it would be
    // empty.
    EXPECT_EQ(items(w.ComboBox2),
              QStringList({"Basit Kesir", QString::fromUtf8("Bileşik Kesir"),
                           QString::fromUtf8("Tam Sayılı Kesir"), QString::fromUtf8("Karışık")}));
}

// Every kind with every fraction kind, as a teacher would click it: the sheet previewed
// is the one the draws give from the window's random source.
TEST(FractionExerciseWindow, EveryKindAndFractionKindPreparesItsSheet) {
    const struct {
        const char* text;
        FractionKind kind;
    } fractionKinds[] = {{"Basit Kesir", FractionKind::Proper},
                         {"Bileşik Kesir", FractionKind::Improper},
                         {"Tam Sayılı Kesir", FractionKind::Mixed},
                         {"Karışık", FractionKind::Any}};
    TestContext t;
    TFormKalemtasKesirAlistirma w(t.context);
    // Seeding has to follow the construction, since the window's constructor seeds the same source
    // from the clock and would overwrite this value.
    t.random.seed(2008);
    // A second source with the same seed feeds the model. Neither is reseeded inside the loops, so
    // one draw too many or too few in the window shifts the sheets that follow it.
    Random replay;
    replay.seed(2008);
    for (const std::string& kindText : exerciseKindTexts()) {
        for (const auto& fk : fractionKinds) {
            choose(w.ComboBox1, kindText.c_str());
            // Kinds that take no fraction kind leave this list disabled. They are then prepared
            // once per fraction kind all the same, which keeps both sources in step.
            if (w.ComboBox2->isEnabled()) {
                choose(w.ComboBox2, fk.text);
            }
            w.prepareButton->click();
            w.lookButton->click();
            // back() on an empty container is undefined, so the test stops here if the look button
            // gave no preview.
            ASSERT_FALSE(t.output.previews.empty());
            const report::Report& page = t.output.previews.back();
            const ExerciseProblems expected = model::sheet(replay, kindText, fk.kind);
            for (int k = 1; k <= exerciseProblemCount; ++k) {
                ASSERT_EQ(page.cell(exerciseCellName(k, ExerciseField::SideText)).text(),
                          expected[k].SideText)
                    << kindText << " / " << fk.text << " entry " << k;
                ASSERT_EQ(page.cell(exerciseCellName(k, ExerciseField::Numerator)).text(),
                          expected[k].Numerator);
                ASSERT_EQ(page.cell(exerciseCellName(k, ExerciseField::WholePart)).text(),
                          expected[k].WholePart);
            }
        }
    }
    // Equal end states show that the window drew exactly as often as the model, including draws
    // that leave no trace in the compared cells.
    EXPECT_EQ(t.random.state(), replay.state());
}

TEST(FractionExerciseWindow, ColumnChoiceIsReadAtPreparationOnly) {
    TestContext t;
    TFormKalemtasKesirAlistirma w(t.context);
    // The teacher's name comes out behind its prefix in QRLabel53, while the cleared Edit2 must
    // leave QRLabel54 wholly empty.
    w.Edit1->setText(QString::fromUtf8("Ayşe Öğretmen"));
    w.Edit2->clear();
    choose(w.ComboBox3, "Tek Sütun");
    choose(w.ComboBox1, "Şekil Çizme");
    choose(w.ComboBox2, "Basit Kesir");
    w.prepareButton->click();
    choose(w.ComboBox3, "İki Sütun"); // after the preparation: the sheet stays as it is
    w.printButton->click();
    // Stops the test before printed[0] is read if nothing was printed.
    ASSERT_EQ(t.output.printed.size(), 1u);
    const report::Report& single = t.output.printed[0];
    EXPECT_FALSE(single.cell("QRShape1").enabled);
    EXPECT_FALSE(single.cell("QRRichText8").enabled);
    // A cell of the first column, still enabled: the single column switches off the second one and
    // not the whole sheet.
    EXPECT_TRUE(single.cell("QRRichText1").enabled);
    EXPECT_EQ(single.cell("QRLabel53").text(), "Hazırlayan: Ayşe Öğretmen");
    EXPECT_EQ(single.cell("QRLabel54").text(), "");

    // This preparation is the first to read the two-column choice made above, so the second
    // column's cells come back, up to QRRichText179 near the sheet's end.
    w.prepareButton->click();
    w.printButton->click();
    ASSERT_EQ(t.output.printed.size(), 2u);
    EXPECT_TRUE(t.output.printed[1].cell("QRShape1").enabled);
    EXPECT_TRUE(t.output.printed[1].cell("QRRichText179").enabled);
    // Printing goes straight to the printer output and opens no preview on the way.
    EXPECT_TRUE(t.output.previews.empty());
}
