// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a side-by-side sheet, computed from the lines as they were written: one
// key line per problem line, the problem with its answer in place. It draws nothing, so a
// key can follow any sheet without changing what the random source gives next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The key line of one problem line (UTF-8, without its line end) of the kind with this
// code: "45+713+7+52=817", "2609÷20=130 (kalan 9)", "45000 m=45 km",
// "3075,4001 = üç bin yetmiş beş tam on binde dört bin bir". Empty for a line that the
// kind does not write or whose answer does not fit the exact arithmetic.
std::string sideBySideKeyLine(int kindCode, std::string_view problemLine);

// The key lines of a whole sheet, line for line.
std::vector<std::string> sideBySideKeyLines(int kindCode,
                                            const std::vector<std::string>& problemLines);
