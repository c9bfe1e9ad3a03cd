// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCode.h"

#include "column/ColumnSheetCode.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberSheetCode.h"
#include "sheet/SheetCodeVersions.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <stdexcept>

const SheetCodeFields& sheetCodeFields(SheetWindow window) {
    switch (window) {
    case SheetWindow::FullPageColumn:
        return columnCodeFields(ColumnPage::Full);
    case SheetWindow::HalfPageColumn:
        return columnCodeFields(ColumnPage::Half);
    case SheetWindow::SideBySide:
        return sideBySideCodeFields();
    case SheetWindow::FractionOperation:
        return fractionOperationCodeFields();
    case SheetWindow::FractionExercise:
        return fractionExerciseCodeFields();
    case SheetWindow::NumberExercise:
        return numberCodeFields();
    }
    throw std::invalid_argument("no such window");
}

std::string_view sheetWindowName(SheetWindow window) {
    switch (window) {
    case SheetWindow::FullPageColumn:
        return "tam-sayfa";
    case SheetWindow::HalfPageColumn:
        return "yarim-sayfa";
    case SheetWindow::SideBySide:
        return "yan-yana";
    case SheetWindow::FractionOperation:
        return "kesirler";
    case SheetWindow::FractionExercise:
        return "kesir-alistirmalari";
    case SheetWindow::NumberExercise:
        return "sayi-alistirmalari";
    }
    throw std::invalid_argument("no such window");
}

std::vector<RadixField> sheetCodeRadixFields(const SheetCodeContent& content) {
    return currentRadixFields(content, sheetCodeFields);
}

std::string encodeSheetCode(const SheetCodeContent& content) {
    return encodeSheetCodeWith(content, sheetCodeFields);
}

SheetCodeContent decodeSheetCode(std::string_view typed) {
    return decodeSheetCodeWith(typed, sheetCodeFields);
}
