/*
 * Builds the texts offered for the kind, digit count, columns and copies; the two numeric lists
 * count up from "1", to "9" and "20".
 */
#include "numbers/NumberSelection.h"

#include "common/Text.h"
#include "numbers/NumberKinds.h"

namespace {
std::vector<std::string> countingItems(int last) {
    std::vector<std::string> items;
    for (int i = 1; i <= last; ++i) {
        items.push_back(decimal(i));
    }
    return items;
}
} // namespace

// Copied from the kind table, so NumberSheet::prepare finds the chosen kind by comparing names.
std::vector<std::string> kindItems() {
    std::vector<std::string> items;
    for (const auto& kind : numberKinds()) {
        items.emplace_back(kind.name);
    }
    return items;
}

std::vector<std::string> digitCountItems() {
    return countingItems(9);
}

std::vector<std::string> columnItems() {
    return {OneColumn, TwoColumns};
}

std::vector<std::string> copyItems() {
    return countingItems(20);
}
