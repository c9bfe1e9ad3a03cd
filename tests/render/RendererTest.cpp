// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering: where each kind of cell puts its ink on the page, read back from an image.
#include "render/Renderer.h"
#include "render/ReportFonts.h"
#include "report/SheetFrame.h"
#include "support/PageInk.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using report::Align;
using report::Cell;
using report::CellKind;
using report::RectMm;

RectMm grown(const RectMm& box, double by) {
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

// Wider on both sides, a little higher: the search area of one line of text.
RectMm widened(const RectMm& box, double by) {
    return {box.left - by, box.top - 1, box.width + 2 * by, box.height + 2};
}

Cell textCell(const char* name, RectMm box, Align align, std::vector<std::string> lines) {
    Cell cell;
    cell.name = name;
    cell.box = box;
    cell.font = {"Arial", 21, false, false};
    cell.align = align;
    cell.lines = std::move(lines);
    return cell;
}

// One A4 column page with cells of every kind in the empty middle of the band.
report::Report samplePage() {
    report::Report page = makeFrameTemplate(TemplateKind::A4Column);
    page.add(textCell("left", {20, 30, 40, 5.29}, Align::Left, {"4567"}));
    page.add(textCell("right", {20, 45, 40, 5.29}, Align::Right, {"4567"}));
    page.add(textCell("center", {20, 60, 40, 5.29}, Align::Center, {"4567"}));

    Cell overflow = textCell("overflow", {100, 30, 13.23, 5.29}, Align::Right, {"123456789"});
    overflow.overflows = true;
    page.add(overflow);
    Cell overflowRight = textCell("overflowRight", {150, 30, 6.61, 5.29}, Align::Left, {"1234"});
    overflowRight.overflows = true;
    page.add(overflowRight);
    page.add(textCell("cut", {100, 45, 13.23, 5.29}, Align::Right, {"123456789"}));
    page.add(textCell("wide", {100, 60, 60, 5.29}, Align::Right, {"123456789"}));

    Cell dividend = textCell("dividend", {20, 80, 18.52, 10.58}, Align::Right, {"84"});
    dividend.frame.right = true;
    page.add(dividend);
    Cell divisor = textCell("divisor", {38.52, 80, 6.61, 5.29}, Align::Left, {"4"});
    divisor.frame.bottom = true;
    page.add(divisor);

    Cell disabled = textCell("disabled", {100, 80, 40, 5.29}, Align::Left, {"999"});
    disabled.enabled = false;
    page.add(disabled);

    Cell grows = textCell("grows", {20, 110, 40, 5.29}, Align::Left, {"1", "2", "3"});
    grows.growsDown = true;
    page.add(grows);
    page.add(textCell("fixed", {100, 110, 40, 5.29}, Align::Left, {"1", "2", "3"}));

    // A line a little higher than its box (the sheets' one-line cells), and the same line
    // in a box with room to spare.
    page.add(textCell("low", {20, 180, 60, 5.29}, Align::Left, {"yüz üç beş"}));
    page.add(textCell("roomy", {100, 180, 60, 10}, Align::Left, {"yüz üç beş"}));

    Cell sign;
    sign.name = "sign";
    sign.kind = CellKind::Label;
    sign.box = {20, 150, 0, 6.61};
    sign.font = {"Arial", 21, false, false};
    sign.autoSize = true;
    sign.setText("+ 12345");
    page.add(sign);

    Cell rule;
    rule.name = "rule";
    rule.kind = CellKind::HorizontalLine;
    rule.box = {100, 150, 13.23, 1.32};
    rule.penWidth = 2;
    page.add(rule);
    return page;
}

class Rendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        page_ = new report::Report(samplePage());
        image_ = new QImage(report::renderPage(*page_, 200));
    }
    static void TearDownTestSuite() {
        delete image_;
        delete page_;
    }
    static std::optional<RectMm> ink(const RectMm& area) { return inkIn(*image_, *page_, area); }
    static RectMm box(const char* name) { return page_->cell(name).box; }
    static report::Report* page_;
    static QImage* image_;
};
report::Report* Rendering::page_ = nullptr;
QImage* Rendering::image_ = nullptr;

TEST_F(Rendering, PaperSizeFollowsTheResolution) {
    EXPECT_EQ(image_->width(), std::lround(210 / 25.4 * 200));
    EXPECT_EQ(image_->height(), std::lround(297 / 25.4 * 200));
}

TEST_F(Rendering, TextStaysInItsBoxWithItsAlignment) {
    const struct {
        const char* cell;
        Align align;
    } cases[] = {{"left", Align::Left}, {"right", Align::Right}, {"center", Align::Center}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const RectMm cellBox = box(c.cell);
        const auto found = ink(grown(cellBox, 5));
        ASSERT_TRUE(found);
        EXPECT_GE(found->left, cellBox.left);
        EXPECT_LE(found->right(), cellBox.right());
        EXPECT_GE(found->top, cellBox.top);
        EXPECT_LE(found->bottom(), cellBox.bottom());
        const double leftGap = found->left - cellBox.left;
        const double rightGap = cellBox.right() - found->right();
        switch (c.align) {
        case Align::Left:
            EXPECT_LT(leftGap, 0.6);
            break;
        case Align::Right:
            EXPECT_LT(rightGap, 0.6);
            break;
        case Align::Center:
            EXPECT_NEAR(leftGap, rightGap, 0.4);
            EXPECT_GT(leftGap, 5);
            break;
        }
    }
}

TEST_F(Rendering, FontPixelsAreNinetySixthsOfAnInch) {
    // The digits of Arial stand about 0.716 of the font size above the baseline.
    const auto digits = ink(grown(box("left"), 5));
    ASSERT_TRUE(digits);
    EXPECT_NEAR(digits->height, 0.716 * 21 * report::mmPerPixel, 0.25);
}

TEST_F(Rendering, OverflowRunsOutAwayFromTheAlignmentWhole) {
    const RectMm cellBox = box("overflow");
    const auto overflow = ink(widened(cellBox, 30));
    const auto whole = ink(widened(box("wide"), 5));
    ASSERT_TRUE(overflow);
    ASSERT_TRUE(whole);
    EXPECT_LT(overflow->left, cellBox.left - 5);
    EXPECT_LE(overflow->right(), cellBox.right());
    EXPECT_GT(overflow->right(), cellBox.right() - 0.6);
    // Whole to a pixel or two: a cut would lose at least part of a digit (about 3 mm).
    EXPECT_NEAR(overflow->width, whole->width, 0.3);
}

TEST_F(Rendering, LeftAlignedOverflowKeepsItsStartAndRunsOutToTheRight) {
    const RectMm cellBox = box("overflowRight");
    const auto overflow = ink(widened(cellBox, 30));
    ASSERT_TRUE(overflow);
    EXPECT_GE(overflow->left, cellBox.left);
    EXPECT_LT(overflow->left, cellBox.left + 0.6);
    // Four digits of 21 pixels are about 12.4 mm wide, nearly twice the box.
    EXPECT_GT(overflow->right(), cellBox.right() + 4);
}

TEST_F(Rendering, WideTextWithoutOverflowIsCutAtTheBox) {
    const RectMm cellBox = box("cut");
    const auto cut = ink(widened(cellBox, 30));
    ASSERT_TRUE(cut);
    EXPECT_GE(cut->left, cellBox.left - 0.13); // one pixel at 200 per inch
    EXPECT_LE(cut->right(), cellBox.right());
}

TEST_F(Rendering, FrameLinesOnlyWhereAsked) {
    const RectMm dividend = box("dividend");
    // The bar runs the whole height of the dividend on its right edge.
    const auto bar = ink({dividend.right() - 0.3, dividend.top - 1, 0.3, dividend.height + 2});
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->top, dividend.top, 0.1);
    EXPECT_NEAR(bar->bottom(), dividend.bottom(), 0.1);
    EXPECT_FALSE(ink({dividend.left, dividend.bottom() - 0.3, dividend.width - 0.5, 0.6}));

    const RectMm divisor = box("divisor");
    const auto under = ink({divisor.left - 0.1, divisor.bottom() - 0.3, divisor.width + 1, 0.3});
    ASSERT_TRUE(under);
    EXPECT_LE(under->left, divisor.left + 0.1);
    EXPECT_NEAR(under->right(), divisor.right(), 0.1);
    EXPECT_NEAR(under->height, report::mmPerPixel, 0.15);
}

TEST_F(Rendering, DisabledCellIsNotDrawn) {
    EXPECT_FALSE(ink(grown(box("disabled"), 2)));
}

TEST_F(Rendering, GrowingTextTakesMoreRoomDownwards) {
    const RectMm grows = box("grows");
    const auto tall = ink({grows.left, grows.top, grows.width, 30});
    ASSERT_TRUE(tall);
    EXPECT_GT(tall->bottom(), grows.bottom() + 2 * 4);

    const RectMm fixed = box("fixed");
    const auto clipped = ink({fixed.left, fixed.top, fixed.width, 30});
    ASSERT_TRUE(clipped);
    EXPECT_LE(clipped->bottom(), fixed.bottom());
}

TEST_F(Rendering, DescendersOfALineStartedInTheBoxAreNotCut) {
    // The y, the cedillas of ç and ş reach below a 5.29 mm box; cutting them would turn
    // "üç" into "üc" on paper.
    const RectMm low = box("low");
    const RectMm roomy = box("roomy");
    const auto cut = ink({low.left, low.top - 1, low.width, 10});
    const auto whole = ink({roomy.left, roomy.top - 1, roomy.width, 10});
    ASSERT_TRUE(cut);
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->bottom(), roomy.top + low.height + 0.2);
    EXPECT_NEAR(cut->bottom() - low.top, whole->bottom() - roomy.top, 0.13);
}

TEST_F(Rendering, AutoSizedLabelGrowsToTheRightAndIsNotCut) {
    const RectMm sign = box("sign");
    const auto caption = ink({sign.left - 5, sign.top, 60, sign.height});
    ASSERT_TRUE(caption);
    EXPECT_GE(caption->left, sign.left);
    EXPECT_LT(caption->left, sign.left + 0.6);
    EXPECT_GT(caption->width, 15);
}

TEST_F(Rendering, RuleHasItsPenWidthAcrossItsBox) {
    const RectMm rule = box("rule");
    const auto line = ink(grown(rule, 1));
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->left, rule.left, 0.1);
    EXPECT_NEAR(line->right(), rule.right(), 0.1);
    EXPECT_NEAR(line->height, 2 * report::mmPerPixel, 0.15);
    EXPECT_GE(line->top, rule.top);
    EXPECT_LE(line->bottom(), rule.bottom());
}

TEST_F(Rendering, RibbonsAreCentredInTheirCellsAndClippedToThem) {
    for (const char* name : {frame_cells::HeaderRibbon, frame_cells::FooterRibbon}) {
        SCOPED_TRACE(name);
        const Cell& ribbon = page_->cell(name);
        const auto drawn = ink({ribbon.box.left - 3, ribbon.box.top - 0.5, ribbon.box.width + 6,
                                ribbon.box.height + 1});
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->top, ribbon.box.top - 0.01);
        EXPECT_LE(drawn->bottom(), ribbon.box.bottom() + 0.01);
        const double centre = ribbon.box.left + ribbon.box.width / 2;
        EXPECT_NEAR(drawn->left + drawn->width / 2, centre, 0.3);
        EXPECT_NEAR(drawn->width, report::pixelsToMm(ribbon.pictureWidth), 0.5);
    }
}

TEST(RenderingResolution, PositionsInMillimetresDoNotDependOnTheResolution) {
    const report::Report page = samplePage();
    const QImage coarse = report::renderPage(page, 96);
    const QImage fine = report::renderPage(page, 300);
    for (const char* name : {"left", "right", "center", "overflow", "sign"}) {
        SCOPED_TRACE(name);
        const RectMm area = widened(page.cell(name).box, 30);
        const auto atCoarse = inkIn(coarse, page, area);
        const auto atFine = inkIn(fine, page, area);
        ASSERT_TRUE(atCoarse && atFine);
        EXPECT_NEAR(atCoarse->left, atFine->left, 0.35);
        EXPECT_NEAR(atCoarse->right(), atFine->right(), 0.35);
        EXPECT_NEAR(atCoarse->top, atFine->top, 0.35);
    }
}

// Liberation Sans has Arial's widths; Andika has every Turkish letter, which Comic Neue (what
// fontconfig calls "Comic Sans MS" on Debian) lacks.
TEST(ReportFonts, WindowsFamiliesResolveToTheFacesChosenForThem) {
    const struct {
        const char* family;
        const char* resolved;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Comic Sans MS", "Andika"},
                 {"MS Sans Serif", "Liberation Sans"}};
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            const report::ResolvedFont& font = report::resolveFont({c.family, 16, bold, false});
            EXPECT_EQ(QFontInfo(font.font).family().toStdString(), c.resolved) << c.family;
            EXPECT_EQ(QFontInfo(font.font).bold(), bold) << c.family;
        }
    }
}

TEST(ReportFonts, ChosenFacesHaveEveryTurkishLetterOfTheirOwn) {
    const QString letters = QStringLiteral("çÇğĞıİöÖşŞüÜâÂîÎûÛ");
    for (const report::ChosenFace& choice : report::chosenFaces()) {
        for (const bool bold : {false, true}) {
            const report::Font font{std::string(choice.family), 16, bold, false};
            const QRawFont face = QRawFont::fromFont(report::resolveFont(font).font);
            for (const QChar letter : letters) {
                EXPECT_TRUE(face.supportsCharacter(letter))
                    << choice.family << (bold ? " bold: " : ": ") << QString(letter).toStdString();
            }
        }
    }
}

// The informal face's letters sit in the fraction sheets' cells as the templates stand: the
// numerator above its bar, the denominator below it (its box begins half a millimetre above
// the bar), a side text from the dot of İ to the cedilla of ş, nothing cut.
TEST(RenderingInformalFace, LettersSitInTheFractionCellsWhole) {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    auto comic = [&](const char* name, RectMm box, Align align, const char* text) {
        Cell cell = textCell(name, box, align, {text});
        cell.font = {"Comic Sans MS", 16, false, false};
        page.add(cell);
    };
    comic("numerator", {20, 30, 6.35, 5.3}, Align::Center, "88");
    page.cell("numerator").frame.bottom = true;
    comic("denominator", {20, 34.8, 6.35, 4.8}, Align::Center, "88");
    comic("sideText", {40, 31.6, 78.05, 4.8}, Align::Left, "İpek Şükrü");
    const QImage image = report::renderPage(page, 300);
    const double bar = 35.3 - report::mmPerPixel;
    const double digitHeight = 2.9; // three quarters of an em and more, at 16 px

    const auto numerator = inkIn(image, page, {20, 28, 6.35, bar - 0.1 - 28});
    ASSERT_TRUE(numerator);
    EXPECT_GE(numerator->top, 30);
    EXPECT_LE(numerator->bottom(), bar - 0.2);
    EXPECT_GE(numerator->height, digitHeight);

    const auto denominator = inkIn(image, page, {20, 35.35, 6.35, 6});
    ASSERT_TRUE(denominator);
    EXPECT_GE(denominator->top, 35.5);
    EXPECT_GE(denominator->height, digitHeight);

    const auto side = inkIn(image, page, {40, 29, 78.05, 10});
    ASSERT_TRUE(side);
    EXPECT_GE(side->top, 31.6);
    // From the dot of İ to the foot of the cedilla: more than an em and a sixth at 16 px.
    EXPECT_GE(side->height, 16 * 7.0 / 6 * report::mmPerPixel);
}

// The teacher's name and the date are the teacher's own texts; a long one is drawn narrower
// from its left edge so that it ends before the cell beside it, on every template.
TEST(RenderingFooter, LongTeacherAndDateTextsEndBeforeTheCellBesideThem) {
    const std::string longName = "İpek Doğan Şükrü Çağlar Öztürk Gülşen Ağaoğlu Karaçalı";
    const std::string longDate = "Çarşamba, 31 Aralık 2026";
    for (const TemplateKind kind :
         {TemplateKind::A4Column, TemplateKind::A4Division, TemplateKind::A5Column,
          TemplateKind::A5Division, TemplateKind::Fraction, TemplateKind::Number}) {
        SCOPED_TRACE(static_cast<int>(kind));
        report::Report page = makeFrameTemplate(kind);
        applySheetHeader(page, kind, longName, longDate);
        const QImage image = report::renderPage(page, 300);
        const HeaderCellNames names = headerCellNames(kind);
        const RectMm teacher = page.cell(names.teacher).box;
        const RectMm date = page.cell(names.date).box;
        const RectMm publisher = page.cell(names.publisher).box;
        const double lineTop = teacher.top - 1;
        const double lineHeight = teacher.height + 3;

        const auto name = inkIn(
            image, page, {teacher.left - 1, lineTop, date.left - teacher.left + 0.9, lineHeight});
        ASSERT_TRUE(name);
        EXPECT_LE(name->right(), date.left - 1.5);
        EXPECT_NEAR(name->left, teacher.left, 0.3);
        const auto dateInk =
            inkIn(image, page, {date.left - 0.1, lineTop, publisher.left - date.left, lineHeight});
        ASSERT_TRUE(dateInk);
        EXPECT_GE(dateInk->left, date.left - 0.05);
        EXPECT_LE(dateInk->right(), publisher.left - 1.5);
    }
}

// A name that fits keeps the face's own width.
TEST(RenderingFooter, ATeacherNameThatFitsKeepsItsWidth) {
    report::Report narrow = makeFrameTemplate(TemplateKind::A4Column);
    report::Report plain = narrow;
    applySheetHeader(narrow, TemplateKind::A4Column, "Ali Ak", "01/02/2026");
    applySheetHeader(plain, TemplateKind::A4Column, "Ali Ak", "01/02/2026");
    plain.cell("QRLabel53").room = 0;
    const RectMm area{0, 270, 100, 19};
    const auto drawn = inkIn(report::renderPage(narrow, 300), narrow, area);
    const auto unlimited = inkIn(report::renderPage(plain, 300), plain, area);
    ASSERT_TRUE(drawn && unlimited);
    EXPECT_NEAR(drawn->width, unlimited->width, 0.01);
}

} // namespace

// The answer key's ink: its text and lines are drawn in the cell's colour, which a
// black-and-white printer shows as a grey lighter than black and darker than half.
TEST(RenderingColour, TextAndFrameLinesTakeTheCellsColour) {
    report::Report page;
    page.page = {.paperWidth = 50, .paperHeight = 30, .bandWidth = 30, .bandHeight = 20};
    report::Cell cell;
    cell.name = "answer";
    cell.box = {.left = 2, .top = 2, .width = 20, .height = 8};
    cell.font.pixelSize = 30;
    cell.frame.bottom = true;
    cell.penWidth = 3;
    cell.color = report::keyInk;
    cell.setText("88");
    page.add(cell);
    const QImage image = report::renderPage(page, 200);
    int blue = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == QColor(0, 90, 200)) {
                ++blue;
            } else if (qGray(pixel.rgb()) < 40) {
                ++black;
            }
        }
    }
    EXPECT_GT(blue, 200);
    EXPECT_EQ(black, 0);
    const int grey = qGray(QColor(0, 90, 200).rgb());
    EXPECT_GT(grey, 40);
    EXPECT_LT(grey, 128);
}
