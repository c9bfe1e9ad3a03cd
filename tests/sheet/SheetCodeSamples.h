// SPDX-License-Identifier: GPL-3.0-or-later
// Contents of sheet codes for the tests: drawn at random within each window's ranges, or every
// path through a window's choices. Contents that the window refuses are left out.
#pragma once

#include "common/SheetCodeText.h"
#include "sheet/SheetCode.h"

#include <functional>
#include <random>
#include <vector>

inline const std::vector<SheetWindow>& everyWindow() {
    static const std::vector<SheetWindow> windows = {
        SheetWindow::FullPageColumn,    SheetWindow::HalfPageColumn,   SheetWindow::SideBySide,
        SheetWindow::FractionOperation, SheetWindow::FractionExercise, SheetWindow::NumberExercise};
    return windows;
}

inline bool refused(const SheetCodeContent& content) {
    const SheetCodeFields& fields = sheetCodeFields(content.window);
    try {
        if (fields.refuse) {
            fields.refuse(content);
        }
        return false;
    } catch (const SheetCodeError&) {
        return true;
    }
}

// Draws until the window takes the content.
inline SheetCodeContent randomContent(SheetWindow window, std::mt19937_64& engine) {
    const SheetCodeFields& fields = sheetCodeFields(window);
    for (;;) {
        SheetCodeContent content{
            .window = window, .choices = {}, .answers = {}, .randomState = engine()};
        for (std::size_t list = 0; list < fields.choiceCount; ++list) {
            const int range = fields.choiceRange(content.choices);
            content.choices.push_back(std::uniform_int_distribution<int>(0, range - 1)(engine));
        }
        for (const AnswerRange& range : fields.answerRanges(content.choices)) {
            content.answers.push_back(
                std::uniform_int_distribution<int>(range.lowest, range.highest)(engine));
        }
        if (!refused(content)) {
            return content;
        }
    }
}

// Every choice path of the fields, each with its answers at the top or at the bottom of
// their ranges and the given random state.
inline std::vector<SheetCodeContent> everyPathContent(SheetWindow window,
                                                      const SheetCodeFields& fields, bool highest,
                                                      std::uint64_t randomState) {
    std::vector<SheetCodeContent> contents;
    std::function<void(std::vector<int>&)> walk = [&](std::vector<int>& choices) {
        if (choices.size() == fields.choiceCount) {
            SheetCodeContent content{
                .window = window, .choices = choices, .answers = {}, .randomState = randomState};
            for (const AnswerRange& range : fields.answerRanges(choices)) {
                content.answers.push_back(highest ? range.highest : range.lowest);
            }
            contents.push_back(content);
            return;
        }
        const int range = fields.choiceRange(choices);
        for (int value = 0; value < range; ++value) {
            choices.push_back(value);
            walk(choices);
            choices.pop_back();
        }
    };
    std::vector<int> start;
    walk(start);
    return contents;
}

// Every choice path of the window, each with the answers at the top of their ranges and the
// largest random state: the largest code of each path.
inline std::vector<SheetCodeContent> largestContents(SheetWindow window) {
    return everyPathContent(window, sheetCodeFields(window), true, ~std::uint64_t{0});
}
