// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SheetFrame.h"

#include <gtest/gtest.h>

TEST(SheetFrame, TemplatesCarryTheirPageAndFrameCells) {
    struct Case {
        TemplateKind kind;
        const char* report;
        double paperWidth, bandHeight, teacherLeft, footerTop;
        const char* teacher;
        const char* date;
        const char* publisher;
    };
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
    const Case cases[] = {
        {"", "05/03/2008", ""},
        {"Ayşe Öğretmen", "", "Hazırlayan: Ayşe Öğretmen"},
        {"  ", "dün", "Hazırlayan:   "},
    };
    for (const auto& c : cases) {
        report::Report page = makeFrameTemplate(TemplateKind::A5Division);
        applySheetHeader(page, TemplateKind::A5Division, c.teacher, c.date);
        EXPECT_EQ(page.cell("QRLabel61").text(), c.teacherCell);
        EXPECT_EQ(page.cell("QRLabel62").text(), c.date);
    }
}

TEST(SheetFrame, AnswerKeyTakesThePlaceOfThePupilLine) {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    applySheetHeader(page, TemplateKind::Fraction, "Ayşe", "05/03/2008");
    markAsAnswerKey(page);
    EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI");
    EXPECT_EQ(page.cell(frame_cells::PupilName).color, report::keyInk);
    EXPECT_FALSE(page.cell(frame_cells::PupilClass).enabled);
    EXPECT_FALSE(page.cell(frame_cells::PupilNumber).enabled);
    EXPECT_EQ(page.cell("QRLabel53").text(), "Hazırlayan: Ayşe");
    EXPECT_EQ(page.cell("QRLabel54").text(), "05/03/2008");
}
