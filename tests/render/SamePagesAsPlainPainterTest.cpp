// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer draws far fewer state changes than a plain painter (texts shaped once and
// drawn as glyph runs, clips only where ink would leave a cell, no transform for a label
// that fits, rules filled without pen changes). Its pages must not show it: on every window's
// sheets and answer keys, each page comes out pixel for pixel as the plain painter paints it,
// as an image and as a PDF read back at 150 dpi, with the same text.
#include "render/ReferencePainter.h"
#include "render/Renderer.h"
#include "support/EveryWindowPages.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Painter = std::function<void(QPainter&, const report::Report&)>;

const Painter renderer = [](QPainter& painter, const report::Report& page) {
    report::paintReport(painter, page);
};
const Painter plain = [](QPainter& painter, const report::Report& page) {
    reference::paintPage(painter, page);
};

QImage image(const report::Report& page, const Painter& paint) {
    const double dotsPerMm = 150 / 25.4;
    QImage picture(int(std::lround(page.page.paperWidth * dotsPerMm)),
                   int(std::lround(page.page.paperHeight * dotsPerMm)), QImage::Format_RGB32);
    picture.setDotsPerMeterX(int(std::lround(dotsPerMm * 1000)));
    picture.setDotsPerMeterY(int(std::lround(dotsPerMm * 1000)));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, page);
    return picture;
}

// Empty when the images are the same; else how many pixels differ, and where.
std::string difference(const QImage& drawn, const QImage& expected) {
    if (drawn.size() != expected.size()) {
        return "the sizes differ";
    }
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0) {
        return {};
    }
    if (!qEnvironmentVariableIsEmpty("KALEMTAS_KEEP_DIFFERENT_PAGES")) {
        drawn.save(QStringLiteral("/tmp/drawn.png"));
        expected.save(QStringLiteral("/tmp/expected.png"));
    }
    return std::to_string(count) + " pixels differ, within x " + std::to_string(where.left()) +
           "-" + std::to_string(where.right()) + ", y " + std::to_string(where.top()) + "-" +
           std::to_string(where.bottom());
}

void writePdf(const std::vector<report::Report>& pages, const QString& path, const Painter& paint) {
    QPdfWriter writer(path);
    writer.setPageLayout(report::paperLayout(pages.front()));
    QPainter painter(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(report::paperLayout(pages[i]));
            writer.newPage();
        }
        paint(painter, pages[i]);
    }
    painter.end();
}

// The PDF's pages at 150 dpi, as poppler draws them.
std::vector<QImage> readBack(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral("-page");
    const int status = QProcess::execute(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), pdf, prefix});
    std::vector<QImage> pages;
    if (status != 0) {
        return pages;
    }
    QDir folder = QFileInfo(pdf).dir();
    const QString stem = QFileInfo(prefix).fileName();
    for (const QString& name :
         folder.entryList({stem + QStringLiteral("-*.ppm")}, QDir::Files, QDir::Name)) {
        pages.emplace_back(folder.filePath(name));
    }
    return pages;
}

// The images of the page, as painted and as its PDF reads back: both must be the same.
void expectSamePages(const report::Report& page, const QString& folder) {
    EXPECT_EQ(difference(image(page, renderer), image(page, plain)), "");
    writePdf({page}, folder + QStringLiteral("/renderer.pdf"), renderer);
    writePdf({page}, folder + QStringLiteral("/plain.pdf"), plain);
    const std::vector<QImage> drawn = readBack(folder + QStringLiteral("/renderer.pdf"));
    const std::vector<QImage> expected = readBack(folder + QStringLiteral("/plain.pdf"));
    ASSERT_EQ(drawn.size(), 1U);
    ASSERT_EQ(expected.size(), 1U);
    EXPECT_EQ(difference(drawn[0], expected[0]), "");
}

} // namespace

TEST(SamePagesAsPlainPainter, EveryPageOfEveryWindowIsTheSameImage) {
    for (const std::vector<std::string>& args : everyWindowSheets()) {
        SCOPED_TRACE(joinedArguments(args));
        const std::vector<report::Report> pages = pagesWithKeys(args);
        ASSERT_FALSE(pages.empty());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(difference(image(pages[i], renderer), image(pages[i], plain)), "")
                << "page " << i + 1;
        }
    }
}

TEST(SamePagesAsPlainPainter, EveryPdfReadsBackAsTheSamePagesAndText) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int run = 0;
    for (const std::vector<std::string>& args : everyWindowSheets()) {
        SCOPED_TRACE(joinedArguments(args));
        const std::vector<report::Report> pages = pagesWithKeys(args);
        ASSERT_FALSE(pages.empty());
        const QString name = folder.filePath(QString::number(++run));
        writePdf(pages, name + QStringLiteral("-renderer.pdf"), renderer);
        writePdf(pages, name + QStringLiteral("-plain.pdf"), plain);
        const std::vector<QImage> drawn = readBack(name + QStringLiteral("-renderer.pdf"));
        const std::vector<QImage> expected = readBack(name + QStringLiteral("-plain.pdf"));
        ASSERT_EQ(drawn.size(), pages.size());
        ASSERT_EQ(expected.size(), pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(difference(drawn[i], expected[i]), "") << "page " << i + 1;
        }
        EXPECT_EQ(pdf_tools::text((name + QStringLiteral("-renderer.pdf")).toStdString()),
                  pdf_tools::text((name + QStringLiteral("-plain.pdf")).toStdString()));
    }
}

// Rules may be drawn later than the cells around them, but never under a text drawn after
// them: a black text over an earlier rule of the key's colour stays black over it, a text
// cell's and a label's alike.
TEST(SamePagesAsPlainPainter, TextDrawnOverAnEarlierRuleStaysOverIt) {
    report::Report page;
    page.page = {.paperWidth = 60, .paperHeight = 40, .bandWidth = 50, .bandHeight = 30};
    report::Cell line;
    line.name = "line";
    line.kind = report::CellKind::HorizontalLine;
    line.box = {.left = 30, .top = 2, .width = 15, .height = 2};
    line.penWidth = 3;
    line.color = report::keyInk;
    page.add(line);
    report::Cell sign;
    sign.name = "sign";
    sign.kind = report::CellKind::Label;
    sign.box = {.left = 32, .top = 0, .width = 0, .height = 8};
    sign.font.pixelSize = 30;
    sign.autoSize = true;
    sign.setText("8");
    page.add(sign);
    report::Cell underlined;
    underlined.name = "underlined";
    underlined.box = {.left = 2, .top = 2, .width = 20, .height = 8};
    underlined.font.pixelSize = 30;
    underlined.frame.bottom = true;
    underlined.penWidth = 3;
    underlined.color = report::keyInk;
    underlined.setText("88");
    page.add(underlined);
    report::Cell over = underlined;
    over.name = "over";
    over.box.top = 8;
    over.frame.bottom = false;
    over.color = {};
    page.add(over);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    expectSamePages(page, folder.path());
}
