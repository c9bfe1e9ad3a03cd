// SPDX-License-Identifier: GPL-3.0-or-later
// The six item generators of the number exercise sheet. Each reads the digit count first,
// stores the 48 bare item texts and then sets the instruction line; every random choice is
// one RandomBelow call, in a fixed order, so a seed gives one sheet.
#pragma once

class Dialogs;
class NumberSheet;
class Random;

// "Sayı Yazma": numbers written out in Turkish words, digit by digit.
void MakeNumberWordItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
// "Sayı Okuma": numbers in digits.
void MakeReadingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
// "Karşılaştırma": pairs of numbers with dots for the sign.
void MakeComparisonItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
// "Sıralama": rows of five numbers, one direction per sheet.
void MakeOrderingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
// "Tek ve Çift Sayılar": rows of five numbers, one parity per sheet.
void MakeParityItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
// "Sayı Yuvarlama": a number and the place to round it to. Refuses digit counts below 3
// (PreparationRefused) before any draw, because their items have no place to round to.
void MakeRoundingItems(NumberSheet& sheet, Dialogs& dialogs, Random& random);
