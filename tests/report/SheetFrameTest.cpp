// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SheetFrame.h"

#include <gtest/gtest.h>

// Checks the fixed frame that each of the six sheet templates starts with, and the steps that
// later write into it. Each test builds a fresh page with makeFrameTemplate, applies the header,
// answer key or footer note step to it, and reads the cells back by name. The steps change the
// page in place, so what one writes must survive the next. Positions are in millimetres, and cell
// boxes are measured from the page's margins, not from the paper's edge.
TEST(SheetFrame, TemplatesCarryTheirPageAndFrameCells) {
    struct Case {
        TemplateKind kind;
        const char* report;
        double paperWidth, bandHeight, teacherLeft, footerTop;
        const char* teacher;
        const char* date;
        const char* publisher;
    };
    // The same cell name plays different parts on different templates, so each row names its own
    // cells: QRLabel61 holds the date on A4Division but the teacher on A5Division, and QRLabel51
    // the teacher on the first but the publisher on the second.
    const Case cases[] = {
        {TemplateKind::A4Column, "QuickRep1", 210, 289.45, 14.82, 281.52, "QRLabel53", "QRLabel54",
         "QRLabel52"},
        {TemplateKind::A4Division, "QuickRep2", 210, 287.34, 14.82, 281.52, "QRLabel51",
         "QRLabel61", "QRLabel62"},
        {TemplateKind::A5Column, "QuickRep1", 148, 202.67, 4.23, 197.11, "QRLabel53", "QRLabel54",
         "QRLabel52"},
        {TemplateKind::A5Division, "QuickRep2", 148, 200.55, 4.23, 190.76, "QRLabel61", "QRLabel62",
         "QRLabel51"},
        {TemplateKind::Fraction, "QuickRep1", 210, 287.34, 21.17, 281.52, "QRLabel53", "QRLabel54",
         "QRLabel52"},
        {TemplateKind::Number, "QuickRepSayilar", 210, 289.45, 14.82, 281.52, "QRLabel53",
         "QRLabel54", "QRLabel52"},
    };
    for (const auto& c : cases) {
        const report::Report page = makeFrameTemplate(c.kind);
        EXPECT_EQ(page.name, c.report);
        // EXPECT_DOUBLE_EQ forgives only rounding in the last digits, so a position recomputed as
        // 14.817 would fail against 14.82.
        EXPECT_DOUBLE_EQ(page.page.paperWidth, c.paperWidth);
        EXPECT_DOUBLE_EQ(page.page.bandHeight, c.bandHeight);
        EXPECT_DOUBLE_EQ(page.cell(c.teacher).box.left, c.teacherLeft);
        EXPECT_DOUBLE_EQ(page.cell(c.teacher).box.top, c.footerTop);
        EXPECT_EQ(page.cell(c.teacher).text(), "...............");
        EXPECT_EQ(page.cell(c.date).text(), "...............");
        EXPECT_FALSE(page.cell(c.publisher).text().empty());
        EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "Adı Soyadı:");
        EXPECT_EQ(page.cell(frame_cells::PupilClass).text(), "Sınıfı:");
        EXPECT_EQ(page.cell(frame_cells::PupilNumber).text(), "Nu.:");
    }
}

TEST(SheetFrame, HeaderStepWritesTeacherAndDateUnchanged) {
    struct Case {
        const char* teacher;
        const char* date;
        const char* teacherCell;
    };
    // An empty teacher leaves the cell empty, without the "Hazırlayan: " prefix. Two spaces are
    // not empty and are not trimmed: the prefix's own space and those two make three after the
    // colon. The date is free text, so "dün" passes as it is.
    const Case cases[] = {
        {"", "05/03/2008", ""},
        {"Ayşe Öğretmen", "", "Hazırlayan: Ayşe Öğretmen"},
        {"  ", "dün", "Hazırlayan:   "},
    };
    for (const auto& c : cases) {
        // A new page for each case, whose cells hold dots again: an empty expected text then
        // proves that the step overwrote them.
        report::Report page = makeFrameTemplate(TemplateKind::A5Division);
        applySheetHeader(page, TemplateKind::A5Division, c.teacher, c.date);
        EXPECT_EQ(page.cell("QRLabel61").text(), c.teacherCell);
        EXPECT_EQ(page.cell("QRLabel62").text(), c.date);
    }
}

TEST(SheetFrame, AnswerKeyTakesThePlaceOfThePupilLine) {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    applySheetHeader(page, TemplateKind::Fraction, "Ayşe", "05/03/2008");
    // Marked after the header is written, so the last two checks show that the key keeps the
    // sheet's teacher and date.
    markAsAnswerKey(page);
    EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI");
    EXPECT_EQ(page.cell(frame_cells::PupilName).color, report::keyInk);
    // The class and number cells are switched off but stay on the page, so looking them up by name
    // still works on a key.
    EXPECT_FALSE(page.cell(frame_cells::PupilClass).enabled);
    EXPECT_FALSE(page.cell(frame_cells::PupilNumber).enabled);
    EXPECT_EQ(page.cell("QRLabel53").text(), "Hazırlayan: Ayşe");
    EXPECT_EQ(page.cell("QRLabel54").text(), "05/03/2008");
}

// The code's cell on every template: inside the footer ribbon's strip, clear of every other
// cell, no further left than the teacher cell, and far enough inside the paper for any
// printer; set again, it is replaced, not repeated.
TEST(SheetFrame, SheetCodeSitsInTheFooterRibbonOfEveryTemplate) {
    const TemplateKind kinds[] = {TemplateKind::A4Column, TemplateKind::A4Division,
                                  TemplateKind::A5Column, TemplateKind::A5Division,
                                  TemplateKind::Fraction, TemplateKind::Number};
    for (const TemplateKind kind : kinds) {
        report::Report page = makeFrameTemplate(kind);
        // Counted before the first note: two notes in a row must add one cell in total, holding
        // the second text.
        const std::size_t frameCells = page.cells.size();
        setFooterNote(page, "Kâğıt kodu: 2222-2222-2226-3BF9-3GQ4");
        setFooterNote(page, "Kâğıt kodu: K7QX-ABCD-EFGH-JKMN-PQRS");
        ASSERT_EQ(page.cells.size(), frameCells + 1);
        const report::Cell& code = page.cell(frame_cells::SheetCode);
        EXPECT_EQ(code.text(), "Kâğıt kodu: K7QX-ABCD-EFGH-JKMN-PQRS");
        EXPECT_EQ(code.font.pixelSize, 8);
        const report::Cell& teacher = page.cell(headerCellNames(kind).teacher);
        EXPECT_GE(code.box.left, teacher.box.left);
        const report::RectMm strip = report::ribbonStrip(page.cell(frame_cells::FooterRibbon));
        EXPECT_GT(code.box.top, strip.top);
        EXPECT_LT(code.box.bottom(), strip.bottom());
        EXPECT_GT(code.box.left, strip.left);
        for (const report::Cell& other : page.cells) {
            if (other.name != code.name && other.name != frame_cells::FooterRibbon) {
                // Only heights are compared, so a cell beside the code at the same height fails
                // even with a gap between them; edges that just meet count as apart. The ribbon is
                // left out because the code lies inside it.
                const bool apart =
                    other.box.bottom() <= code.box.top || other.box.top >= code.box.bottom();
                EXPECT_TRUE(apart) << other.name;
            }
        }
        // Printers leave up to about 5 mm of the paper's edge blank.
        EXPECT_LE(page.page.marginTop + code.box.bottom(), page.page.paperHeight - 5);
        // The margin is added to turn the box's position into a distance from the paper's edge.
        EXPECT_GE(page.page.marginLeft + code.box.left, 5);
    }
}

// The footer note lands in the code's box of the page's template, on every template.
TEST(SheetFrame, FooterNoteTakesTheCodesPlaceOnEveryTemplate) {
    for (const TemplateKind kind :
         {TemplateKind::A4Column, TemplateKind::A4Division, TemplateKind::A5Column,
          TemplateKind::A5Division, TemplateKind::Fraction, TemplateKind::Number}) {
        report::Report page = makeFrameTemplate(kind);
        // An empty note creates no cell at all, rather than an empty one.
        setFooterNote(page, "");
        EXPECT_FALSE(page.has(frame_cells::SheetCode));
        setFooterNote(page, "Kâğıt 3/30 · Kâğıt kodu: 2222-3333-4444-5555-6666");
        const report::RectMm box = page.cell(frame_cells::SheetCode).box;
        // The box depends on the template alone, so a longer note with the sheet's place in the
        // set, "3/30", must start at the same corner.
        const report::RectMm expected = sheetCodeBox(kind);
        EXPECT_DOUBLE_EQ(box.left, expected.left);
        EXPECT_DOUBLE_EQ(box.top, expected.top);
        EXPECT_EQ(footerNoteOf(page), "Kâğıt 3/30 · Kâğıt kodu: 2222-3333-4444-5555-6666");
    }
}
