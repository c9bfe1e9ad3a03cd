// SPDX-License-Identifier: GPL-3.0-or-later
// The six kinds of the number exercise window: each kind's name in ComboBox1 and the
// generator that draws its items. The preparation reads this table in order.
#pragma once

#include <array>
#include <string_view>

class Dialogs;
class NumberSheet;
class Random;

using NumberGenerator = void (*)(NumberSheet& sheet, Dialogs& dialogs, Random& random);

struct NumberKind {
    std::string_view name; // "Sayı Okuma"
    NumberGenerator generate;
};

const std::array<NumberKind, 6>& numberKinds();
