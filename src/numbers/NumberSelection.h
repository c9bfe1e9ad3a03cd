// The texts of the number exercise window's four lists, as the window or the command line
// hands them to a preparation, and the entries those lists offer.
#pragma once

#include <string>
#include <vector>

struct NumberSelection {
    std::string kind;                  // ComboBox1; empty while no kind is chosen
    std::string digitCount = "3";      // ComboBox3
    std::string columns = "İki Sütun"; // ComboBox2
    std::string copies = "1";          // ComboBox4
};

inline constexpr const char* OneColumn = "Tek Sütun";
inline constexpr const char* TwoColumns = "İki Sütun";

// The entries of ComboBox1, ComboBox3, ComboBox2 and ComboBox4, in list order.
std::vector<std::string> kindItems();
std::vector<std::string> digitCountItems();
std::vector<std::string> columnItems();
std::vector<std::string> copyItems();
