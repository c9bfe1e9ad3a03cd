// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a printable window's drop-down lists, told once for the window's change
// handlers and for kalemtas-sheet: the items each list offers after the choices before it,
// which lists are greyed, what a choice does to "Yeni Hazırla" and to "Bak" and "Yazdır",
// which choices the window needs before "Yeni Hazırla" and which it cannot take, the item
// chosen as the window opens, and each list's control name, caption, option and help text.
// It knows no widgets: the window applies the states it computes, the command line its checks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts chosen in a window's lists, in the order of its rules; empty where nothing is
// chosen.
using ListChoices = std::vector<std::string>;

// The items a list offers, read from the choices of the lists before it.
using OfferedItems = std::vector<std::string> (*)(const ListChoices& choices);

// Whether a list left without items stays open (the column windows' kind list) or is greyed.
enum class EmptyList { StaysEnabled, Disabled };

// What choosing an item does besides the choice itself. A handled choice empties and refills
// the later lists that follow the choices before them, then enables "Yeni Hazırla" when none
// of those lists waits for a choice (has items) and disables it otherwise; "Bak" and "Yazdır"
// keep their state or are disabled. Nothing: the window reads the list only when it prepares.
enum class OnChoice { Nothing, KeepsLookAndPrint, DisablesLookAndPrint };

// How kalemtas-sheet says that a needed choice is missing: "--islem gereklidir; …", or
// naming the first list's choice, "--ozellik: \"Toplama\" için gereklidir; …".
enum class MissingChoice { Plain, NamingFirstChoice };

struct ListRule {
    std::string_view control = {}; // "ComboBox2"
    std::string_view caption = {}; // "Özellik :"
    std::string_view option = {};  // "--ozellik"
    std::string help = {};         // for --help: the control and what it takes
    OfferedItems items = nullptr;
    bool followsEarlier = false;       // emptied and refilled when an earlier list is chosen in
    std::string_view defaultItem = {}; // chosen as the window opens; empty: nothing chosen
    EmptyList whenEmpty = EmptyList::StaysEnabled;
    OnChoice onChoice = OnChoice::Nothing;
    MissingChoice missing = MissingChoice::Plain;
    // For an option given while its list is empty: the words after "--payda: \"Çarpma\" için ".
    std::string refusal = {};
};

// A window's lists in window order.
using WindowLists = std::vector<ListRule>;

// One list as the window shows it.
struct ListState {
    std::vector<std::string> items;
    bool enabled = true;
    std::string chosen; // empty: nothing chosen
};

// The lists as the window opens.
std::vector<ListState> openingLists(const WindowLists& lists);

// What a choice in one list does to the lists after it and to the buttons.
struct ListChange {
    struct Refill {
        std::size_t list;
        ListState state;
    };
    std::vector<Refill> refills;
    std::optional<bool> prepareEnabled; // none: "Yeni Hazırla" keeps its state
    bool disablesLookAndPrint = false;
};

// The change when list `chosen` has just been chosen in, with the lists' current choices.
ListChange choiceMade(const WindowLists& lists, std::size_t chosen, ListChoices choices);

// The option values given on the command line, one per list (none where not given).
using GivenValues = std::vector<std::optional<std::string>>;

// What the window's lists hold once the given values are chosen as a teacher would choose
// them, or the one-line message that says what the window does not allow.
struct ChoicesFromOptions {
    ListChoices choices;
    std::string refusal; // empty when the choices can be prepared
};

// Lists whose items never change are checked first, then those that follow earlier choices,
// each in window order: so the first message is about the list the others depend on.
ChoicesFromOptions choicesFromOptions(const WindowLists& lists, const GivenValues& given);

// The items as the messages and the help name them: "A", "B", "C".
std::string quotedList(const std::vector<std::string>& items);

// "--islem: geçerli değerler: "A", "B", verilen: 'x'"
std::string notOfferedMessage(std::string_view option, const std::string& value,
                              const std::vector<std::string>& items);
