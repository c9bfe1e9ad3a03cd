// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a number exercise sheet and the Turkish number words it needs: the words
// of a number as a teacher writes them, the number that a sheet's words name, and each kind's
// answer to an item. Computed from the finished items; it draws nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The words of 0 … 999 999 999 999 999 with single blanks and none at either end:
// "bir milyon bin dokuz yüz" for 1001900, "bin" for 1000, "sıfır" for 0.
std::string numberInWords(long long value);

// The number that a text of number words names, blanks as they come; a group name standing
// alone counts one of its group (" bin " is 1000). nullopt for a word it does not know.
std::optional<long long> numberFromWords(std::string_view words);

// The item text without its number ("  9-) " or "25-) ") as the sheet shows it.
std::string_view bareItemText(std::string_view numberedItem);

// The key text of one bare item of the kind named as in the kind list ("Sayı Okuma" …). The
// ordering and parity answers follow the sheet's instruction line. Empty for an empty item.
std::string numberItemAnswer(std::string_view kind, std::string_view title, std::string_view item);
