// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCodeLayout.h"

#include <array>

namespace {

// Room to grow for every list, within the 21 symbols that the largest side-by-side code
// (5,000 problems, two lists and the box) still leaves about six bits of.
const std::array<std::vector<int>, sheetWindowCount>& capacities() {
    static const std::array<std::vector<int>, sheetWindowCount> table = {{
        {16, 32},         // tam-sayfa: operation, kind
        {16, 32},         // yarim-sayfa: operation, kind
        {64, 32, 32},     // yan-yana: kind, first list, second list
        {16, 16, 16},     // kesirler: operation, fraction kind, denominators
        {32, 16, 16},     // kesir-alistirmalari: exercise, fraction kind, columns
        {16, 32, 16, 64}, // sayi-alistirmalari: kind, digits, columns, copies
    }};
    return table;
}

} // namespace

const std::vector<int>& listCapacities(SheetWindow window) {
    return capacities().at(static_cast<std::size_t>(window));
}
