// SPDX-License-Identifier: GPL-3.0-or-later
// What a decoded sheet code opens, told in Turkish before "Kodla aç" prepares it: the window,
// the choice in each list and the answers to the questions, so that a mistyped code that
// happens to decode to another sheet is seen before it is printed.
#pragma once

#include "sheet/SheetCodeContent.h"

#include <string>
#include <string_view>
#include <vector>

// Told before a pupil's code whose key the teacher's key in use does not open (the windows'
// "Kodla aç" and the web page's).
inline constexpr std::string_view pupilCodeNote =
    "Bu kod bir öğrencinin kâğıdındaki kod: kâğıt açılır, cevap anahtarı açılmaz. Cevap "
    "anahtarı, kâğıdı hazırlayan öğretmenin anahtarıyla ya da anahtar sayfasındaki kodla "
    "açılır.";

// "Bu kod şu kâğıdı açar:" and one line each for the window, every chosen list item and every
// answer ("Pencere: Tam Sayfa (A4)", "İşlem: Toplama", "En büyük sayı kaç olsun? 9", …).
// The content must be one that decodeSheetCode gave.
std::string describeSheetCode(const SheetCodeContent& content);

// Each window's lines after "Pencere: …", as its registry row names them: every chosen list
// item and every answer.
void describeColumnCode(std::vector<std::string>& lines, const SheetCodeContent& content);
void describeSideBySideCode(std::vector<std::string>& lines, const SheetCodeContent& content);
void describeFractionOperationCode(std::vector<std::string>& lines,
                                   const SheetCodeContent& content);
void describeFractionExerciseCode(std::vector<std::string>& lines, const SheetCodeContent& content);
void describeNumberCode(std::vector<std::string>& lines, const SheetCodeContent& content);

// The question that follows the description in the confirmation box.
inline constexpr const char* openCodeQuestion = "Bu kâğıt hazırlansın mı?";
