// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberTemplate.h"

#include "common/Text.h"
#include "report/SheetFrame.h"

namespace number_template {

std::string leftCellName(int row) {
    return "QRRichText" + decimal(row);
}

std::string rightCellName(int row) {
    return "QRRichText" + decimal(rowCount + 1 + row);
}

double rowTop(int row) {
    return firstRowTop + rowPitch * (row - 1);
}

} // namespace number_template

namespace {

using namespace number_template;

report::Cell itemCell(std::string name, double left, double top) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.box = {left, top, cellWidth, cellHeight};
    cell.font = {"Arial", itemFontPixels, false, false};
    cell.align = report::Align::Left;
    return cell;
}

} // namespace

report::Report makeNumberTemplate() {
    report::Report page = makeFrameTemplate(TemplateKind::Number);
    report::Cell title = itemCell(TitleCell, 7.94, 14.55);
    title.box.width = 176.48;
    title.align = report::Align::Center;
    title.font.underline = true;
    page.add(std::move(title));
    for (int row = 1; row <= rowCount; ++row) {
        page.add(itemCell(leftCellName(row), leftColumnLeft, rowTop(row)));
    }
    for (int row = 1; row <= rowCount; ++row) {
        page.add(itemCell(rightCellName(row), rightColumnLeft, rowTop(row)));
    }
    // The two cells that differ from the grid: a taller sixth row and a first row that
    // grows downwards when its text needs more lines.
    page.cell(leftCellName(6)).box.height = 5.82;
    page.cell(leftCellName(1)).growsDown = true;
    return page;
}
