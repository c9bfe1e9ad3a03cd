// SPDX-License-Identifier: GPL-3.0-or-later
// The 28 kinds of the side-by-side window, in menu order: where each sits in the menu, how
// its handler sets up the inputs (captions, list items, explanation) and how one problem
// line is drawn. The window, the preparation and the command line all read this table.
#pragma once

#include "common/Random.h"

#include <string>
#include <string_view>
#include <vector>

// The inputs after conversion. The lists give numbers, except in kinds 601 and 602 whose
// lists are read as the item texts themselves.
struct SideBySideValues {
    int count = 0;
    int first = 0;
    int second = 0;
    bool checked = false;
    std::string firstText;
    std::string secondText;
};

// One problem line (UTF-8, without its line end), drawn from the random source.
using DrawLine = std::string (*)(const SideBySideValues& values, Random& random);

// A message naming the value to raise when the values leave a draw with nothing to draw
// from; empty when the values can make a sheet.
using EmptyRangeCheck = std::string (*)(const SideBySideValues& values);

// A drop-down list or the check box with its label. Hidden inputs have no caption.
struct SideBySideInput {
    bool shown = false;
    std::string_view caption;
    std::vector<std::string> items; // lists only
};

enum class ListReading { Numbers, Texts };

struct SideBySideKind {
    int code;
    std::string_view group;   // "Toplama"
    std::string_view item;    // "Eldesiz toplama işlemi"
    std::string_view handler; // "Eldesiztoplamailemi1Click"
    SideBySideInput list1;    // Label4 / ComboBox1
    SideBySideInput list2;    // Label5 / ComboBox2
    SideBySideInput check;    // Label6 / CheckBox1
    std::string_view explanation;
    ListReading reading;
    DrawLine draw;
    EmptyRangeCheck emptyRange; // nullptr when every list value gives a sheet
};

// The count box, Edit1, takes at most this many characters.
inline constexpr int countLength = 9;

// The six menu groups in menu order.
const std::vector<std::string_view>& sideBySideGroups();

// The kinds in menu order.
const std::vector<SideBySideKind>& sideBySideKinds();

// The kind with this code, or nullptr.
const SideBySideKind* findSideBySideKind(int code);
