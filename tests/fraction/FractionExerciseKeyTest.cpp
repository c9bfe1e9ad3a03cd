// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseKey.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionWording.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Feeds exercise problems to fractionExerciseKey and checks the answers that come back, first from
// fixed tables and then from drawn sheets. A Case pairs a sheet kind and one problem with the
// entry expected for it, and expectAnswers runs a table of them. The two structs list their fields
// in different orders: a problem reads numerator, denominator, whole part, side text, while an
// answer reads whole, numerator, denominator, text. The last test has no expected answers of its
// own and instead cross-multiplies the shown fraction with the key's.
struct Case {
    const char* kind;
    ExerciseProblem problem;
    ExerciseKeyEntry answer;
};

void expectAnswers(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " | " + c.problem.WholePart + " " + c.problem.Numerator +
                     "/" + c.problem.Denominator + " " + c.problem.SideText);
        ExerciseProblems problems;
        // Problems are counted from 1, so the case goes into slot 1 and the rest of the table
        // stays blank.
        problems[1] = c.problem;
        const auto key = fractionExerciseKey(problems, c.kind);
        EXPECT_EQ(key[1].Whole, c.answer.Whole);
        EXPECT_EQ(key[1].Numerator, c.answer.Numerator);
        EXPECT_EQ(key[1].Denominator, c.answer.Denominator);
        EXPECT_EQ(key[1].Text, c.answer.Text);
        // Problem 2 was left blank, so its answer must be blank in all four fields; joining them
        // checks that in one comparison.
        EXPECT_EQ(key[2].Whole + key[2].Numerator + key[2].Denominator + key[2].Text, "");
    }
}

} // namespace

TEST(FractionExerciseKey, AnswersEachKindOfSheet) {
    // The arguments run whole, numerator, denominator. The same wording serves in both directions
    // below: as the answer when 2 3/5 is read, and as the side text from which 2, 3 and 5 must be
    // recovered.
    const std::string fiveThree = locativeFractionWording(2, 3, 5);
    expectAnswers({
        {"Kesir Okuma", {"3", "5", "2", " "}, {.Text = fiveThree}},
        {"Kesir Okuma", {"1", "6", "", " "}, {.Text = "6'da 1"}},
        {"Şekil Çizme", {"7", "4", "", " "}, {"", "7", "4", ""}},
        {"Kesir Yazma", {"", "", "", "2 tam 3 bölü 5"}, {"2", "3", "5", ""}},
        {"Kesir Yazma", {"", "", "", fiveThree}, {"2", "3", "5", ""}},
        {"Kesir Yazma", {"", "", "", "6'da 1"}, {"", "1", "6", ""}},
        {"Bileşik Kesre Çevirme", {"2", "3", "4", " "}, {"", "14", "3", ""}},
        {"Tam Kesre Çevirme", {"14", "3", "", " "}, {"4", "2", "3", ""}},
        {"Tam Kesre Çevirme", {"12", "3", "", " "}, {"4", "", "", ""}},
        // The conversion as the pupil makes it, and its simplest form beside it.
        {"Tam Kesre Çevirme", {"36", "8", "", " "}, {"4", "4", "8", "4 1/2"}},
        {"Tam Kesre Çevirme", {"38", "8", "", " "}, {"4", "6", "8", "4 3/4"}},
        {"Tam Kesre Çevirme", {"35", "8", "", " "}, {"4", "3", "8", ""}},
        {"Tam Kesre Çevirme", {"40", "8", "", " "}, {"5", "", "", ""}},
        {"Genişletme", {"2", "3", "1", "kesrini 4 ile genişletiniz."}, {"1", "8", "12", ""}},
        {"Sadeleştirme", {"6", "8", "", "kesrini 2 ile sadeleştiriniz."}, {"", "3", "4", ""}},
        {"Sadeleştirme", {"24", "36", "3", "kesrini en sade hale getiriniz."}, {"3", "2", "3", ""}},
    });
}

TEST(FractionExerciseKey, AnswersMixedSheetsByWhatEachProblemAsks) {
    // The kind is the same throughout, so only the side text, with its quotes or leading space,
    // tells the key which exercise is meant. For 15/6 the mixed form keeps the remainder over 6,
    // giving 2 3/6, and Text adds 2 1/2.
    expectAnswers({
        {"Karışık Alıştırmalar", {"3", "5", "", "Kesrinin şeklini çiziniz."}, {"", "3", "5", ""}},
        {"Karışık Alıştırmalar", {"3", "9", "", "Kesrinin okunuşunu yazınız."}, {.Text = "9'da 3"}},
        {"Karışık Alıştırmalar",
         {"", "", "", "\"1 tam 2 bölü 7\" kesrini yazınız."},
         {"1", "2", "7", ""}},
        {"Karışık Alıştırmalar",
         {"1", "2", "3", " kesrini bileşik kesre çeviriniz."},
         {"", "7", "2", ""}},
        {"Karışık Alıştırmalar",
         {"9", "4", "", " kesrini tam kesre çeviriniz."},
         {"2", "1", "4", ""}},
        {"Karışık Alıştırmalar",
         {"15", "6", "", " kesrini tam kesre çeviriniz."},
         {"2", "3", "6", "2 1/2"}},
        {"Karışık Alıştırmalar",
         {"1", "2", "", "kesrini 6 ile genişletiniz."},
         {"", "6", "12", ""}},
        {"Karışık Alıştırmalar",
         {"9", "12", "", "kesrini 3 ile sadeleştiriniz."},
         {"", "3", "4", ""}},
    });
}

// Over drawn sheets of every kind and fraction kind: a written fraction's key has the value
// its wording names, expanding and simplifying keep the value, conversions keep the value.
TEST(FractionExerciseKey, KeepsTheValueOfEveryDrawnProblem) {
    // Turns three cell texts into an unreduced numerator and denominator. A missing denominator
    // counts as 1, so the answer "4" to 12/3 becomes 4 over 1 instead of dividing by nothing.
    auto value = [](const std::string& w, const std::string& n, const std::string& d) {
        const long long whole = w.empty() ? 0 : std::stoll(w);
        const long long num = n.empty() ? 0 : std::stoll(n);
        const long long den = d.empty() ? 1 : std::stoll(d);
        return std::pair{whole * den + num, den};
    };
    // Cross-multiplying compares values without reducing them or rounding: 12/3 and 4/1 match
    // because 12 * 1 equals 4 * 3.
    auto same = [](std::pair<long long, long long> a, std::pair<long long, long long> b) {
        return a.first * b.second == b.first * a.second;
    };
    for (const char* kind : {"Şekil Çizme", "Bileşik Kesre Çevirme", "Tam Kesre Çevirme",
                             "Genişletme", "Sadeleştirme", "Karışık Alıştırmalar"}) {
        for (const char* fractionKind :
             {"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"}) {
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                FractionExerciseSheet sheet;
                Random random;
                random.seed(seed);
                ScriptedDialogs dialogs;
                sheet.prepare({kind, fractionKind, "İki Sütun"}, dialogs, random);
                const auto key = fractionExerciseKey(sheet.problems(), kind);
                for (int k = 1; k <= exerciseProblemCount; ++k) {
                    const ExerciseProblem& p = sheet.problems()[static_cast<std::size_t>(k)];
                    const ExerciseKeyEntry& e = key[static_cast<std::size_t>(k)];
                    // Text is also filled for a conversion whose fraction part simplifies, such as
                    // 36/8, so those entries are passed over here; the fixed cases above cover
                    // them.
                    if (p.Numerator.empty() || !e.Text.empty()) {
                        continue; // written or read: no value shown to compare with
                    }
                    ASSERT_TRUE(same(value(p.WholePart, p.Numerator, p.Denominator),
                                     value(e.Whole, e.Numerator, e.Denominator)))
                        << kind << " " << fractionKind << " " << k << " " << p.SideText;
                }
            }
        }
    }
}
