// Preview and printing: one job per print on the chosen printer, a notice when there is none,
// and a preview window that waits for its closing without blocking the other windows.
#include "gui/QtReportOutput.h"
#include "gui/PreviewWindow.h"
#include "report/SheetFrame.h"
#include "support/PdfTools.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::HasSubstr;

report::Report sheet(TemplateKind kind, const char* number) {
    report::Report page = makeFrameTemplate(kind);
    report::Cell cell;
    cell.name = "QRRichText1";
    cell.box = {7.94, 12.70, 13.23, 5.29};
    cell.font = {"Arial", 21, false, false};
    cell.align = report::Align::Right;
    cell.setText(number);
    page.add(cell);
    return page;
}

// A printer that writes each job to its own PDF file, and the notices it was given.
class PrinterFixture : public ::testing::Test {
protected:
    report::ReportPrinter pdfPrinter() {
        return report::ReportPrinter(
            [this] {
                auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(jobPath(jobs_.size()));
                jobs_.push_back(printer->outputFileName().toStdString());
                return printer;
            },
            [this](const QString& text) { notices_.push_back(text.toStdString()); });
    }
    report::ReportPrinter noPrinter() {
        return report::ReportPrinter(
            [this] {
                ++noPrinterAsks_;
                return std::unique_ptr<QPrinter>();
            },
            [this](const QString& text) { notices_.push_back(text.toStdString()); });
    }
    QString jobPath(std::size_t job) const {
        return dir_.filePath(QStringLiteral("job%1.pdf").arg(job + 1));
    }
    QTemporaryDir dir_;
    std::vector<std::string> jobs_;
    std::vector<std::string> notices_;
    int noPrinterAsks_ = 0;
};

TEST_F(PrinterFixture, EachPrintIsOneJobOfOnePageOnItsPaper) {
    report::QtReportOutput output(pdfPrinter());
    output.Print(sheet(TemplateKind::A5Column, "4567"));
    output.Print(sheet(TemplateKind::A4Column, "8912"));

    ASSERT_EQ(jobs_.size(), 2u);
    const struct {
        double width, height;
        const char* number;
    } expected[] = {{148, 210, "4567"}, {210, 297, "8912"}};
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        SCOPED_TRACE(jobs_[i]);
        const auto sizes = pdf_tools::pageSizes(jobs_[i]);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_NEAR(sizes[0].widthMm, expected[i].width, 0.2);
        EXPECT_NEAR(sizes[0].heightMm, expected[i].height, 0.2);
        EXPECT_THAT(pdf_tools::text(jobs_[i]), HasSubstr(expected[i].number));
    }
    EXPECT_TRUE(notices_.empty());
}

TEST_F(PrinterFixture, WithoutAPrinterItSaysSoAndPrintsNothing) {
    report::QtReportOutput output(noPrinter());
    output.Print(sheet(TemplateKind::A4Column, "4567"));
    EXPECT_EQ(noPrinterAsks_, 1);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_THAT(notices_[0], HasSubstr("yazıcı bulunamadı"));
}

// Runs `during` inside the preview's own event loop, then closes the preview.
void whilePreviewIsOpen(report::QtReportOutput& output, const report::Report& page,
                        const std::function<void(report::PreviewWindow&)>& during) {
    bool returned = false;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<report::PreviewWindow*>(widget);
                window && window->isVisible()) {
                EXPECT_FALSE(returned);
                during(*window);
                ran = true;
                window->close();
            }
        }
    });
    output.Preview(page);
    returned = true;
    EXPECT_TRUE(ran) << "no preview window was shown";
}

QPushButton* button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(PrinterFixture, PreviewShowsTurkishButtonsAndLeavesOtherWindowsUsable) {
    report::QtReportOutput output(pdfPrinter());
    QPushButton other(QStringLiteral("Bak"));
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
    other.show();

    whilePreviewIsOpen(output, sheet(TemplateKind::A4Column, "4567"), [&](auto& window) {
        EXPECT_FALSE(window.isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const struct {
            const char* name;
            const char* caption;
        } captions[] = {{"zoomIn", "Yakınlaştır"},        {"zoomOut", "Uzaklaştır"},
                        {"fitPage", "Sayfaya Sığdır"},    {"previousPage", "Önceki Sayfa"},
                        {"nextPage", "Sonraki Sayfa"},    {"print", "Yazdır"},
                        {"savePdf", "PDF Olarak Kaydet"}, {"close", "Kapat"}};
        for (const auto& c : captions) {
            if (QPushButton* b = button(window, c.name)) {
                EXPECT_EQ(b->text().toStdString(), c.caption);
            }
        }
        auto* pageLabel = window.template findChild<QLabel*>(QStringLiteral("pageLabel"));
        ASSERT_NE(pageLabel, nullptr);
        EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 1 / 1");
        QTest::mouseClick(&other, Qt::LeftButton);
    });
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PrinterFixture, PreviewOpensWithTheWholePageFillingItsRoom) {
    report::QtReportOutput output(pdfPrinter());
    whilePreviewIsOpen(output, sheet(TemplateKind::A4Column, "4567"), [&](auto& window) {
        auto* image = window.template findChild<QLabel*>(QStringLiteral("pageImage"));
        auto* scroll = window.template findChild<QScrollArea*>();
        ASSERT_TRUE(image && scroll);
        const QSizeF shown = image->pixmap().deviceIndependentSize();
        const QSize room = scroll->viewport()->size();
        // Whole, and as large as the room allows in one direction (within the page's rim).
        EXPECT_LE(shown.width(), room.width());
        EXPECT_LE(shown.height(), room.height());
        EXPECT_GT(std::max(shown.width() / room.width(), shown.height() / room.height()), 0.9)
            << "shown " << shown.width() << "x" << shown.height() << " in " << room.width() << "x"
            << room.height();
    });
}

TEST_F(PrinterFixture, PreviewZoomsInAndOut) {
    report::QtReportOutput output(pdfPrinter());
    whilePreviewIsOpen(output, sheet(TemplateKind::A4Column, "4567"), [&](auto& window) {
        auto* image = window.template findChild<QLabel*>(QStringLiteral("pageImage"));
        ASSERT_NE(image, nullptr);
        const auto shownWidth = [&] { return image->pixmap().deviceIndependentSize().width(); };
        button(window, "fitPage")->click();
        const double fitted = window.zoom();
        const double fittedWidth = shownWidth();

        button(window, "zoomIn")->click();
        EXPECT_GT(window.zoom(), fitted);
        EXPECT_GT(shownWidth(), fittedWidth);
        button(window, "zoomOut")->click();
        button(window, "zoomOut")->click();
        EXPECT_LT(window.zoom(), fitted);
        // Down to the smallest step and up again to 100 %, where the page is as wide as it is
        // at 96 pixels per inch.
        for (int i = 0; i < 10; ++i) {
            button(window, "zoomOut")->click();
        }
        EXPECT_DOUBLE_EQ(window.zoom(), 0.25);
        for (const double step : {0.5, 0.75, 1.0}) {
            button(window, "zoomIn")->click();
            EXPECT_DOUBLE_EQ(window.zoom(), step);
        }
        EXPECT_NEAR(shownWidth(), 210 / 25.4 * 96, 1);

        button(window, "fitPage")->click();
        EXPECT_DOUBLE_EQ(window.zoom(), fitted);
    });
}

TEST_F(PrinterFixture, PreviewPrintsAndSavesThePage) {
    report::QtReportOutput output(pdfPrinter());
    const QString saved = dir_.filePath(QStringLiteral("saved"));
    whilePreviewIsOpen(output, sheet(TemplateKind::A5Division, "4567"), [&](auto& window) {
        button(window, "print")->click();
        window.setSavePathChooser([&](QWidget*) { return saved; });
        button(window, "savePdf")->click();
    });
    ASSERT_EQ(jobs_.size(), 1u);
    EXPECT_EQ(pdf_tools::pageSizes(jobs_[0]).size(), 1u);
    const std::string savedPdf = (saved + QStringLiteral(".pdf")).toStdString();
    const auto sizes = pdf_tools::pageSizes(savedPdf);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].widthMm, 148, 0.2);
    EXPECT_THAT(pdf_tools::text(savedPdf), HasSubstr("4567"));
}

TEST_F(PrinterFixture, PreviewSaveFailureIsToldAndTheWindowStays) {
    report::QtReportOutput output(pdfPrinter());
    whilePreviewIsOpen(output, sheet(TemplateKind::A4Column, "4567"), [&](auto& window) {
        window.setSavePathChooser(
            [&](QWidget*) { return dir_.filePath(QStringLiteral("no/such/folder/x.pdf")); });
        button(window, "savePdf")->click();
        EXPECT_TRUE(window.isVisible());
    });
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_THAT(notices_[0], HasSubstr("no/such/folder/x.pdf"));
}

TEST_F(PrinterFixture, PreviewPagesThroughSeveralPages) {
    report::PreviewWindow window({sheet(TemplateKind::A4Column, "1"),
                                  sheet(TemplateKind::A5Column, "2"),
                                  sheet(TemplateKind::A4Division, "3")},
                                 pdfPrinter());
    auto* pageLabel = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    QPushButton* previous = button(window, "previousPage");
    QPushButton* next = button(window, "nextPage");
    ASSERT_TRUE(pageLabel && previous && next);
    const struct {
        QPushButton* press;
        const char* label;
        bool previousEnabled, nextEnabled;
    } steps[] = {{nullptr, "Sayfa 1 / 3", false, true},
                 {next, "Sayfa 2 / 3", true, true},
                 {next, "Sayfa 3 / 3", true, false},
                 {previous, "Sayfa 2 / 3", true, true}};
    for (const auto& step : steps) {
        if (step.press) {
            step.press->click();
        }
        EXPECT_EQ(pageLabel->text().toStdString(), step.label);
        EXPECT_EQ(previous->isEnabled(), step.previousEnabled) << step.label;
        EXPECT_EQ(next->isEnabled(), step.nextEnabled) << step.label;
    }
    // Printing from the preview sends every page in one job.
    button(window, "print")->click();
    ASSERT_EQ(jobs_.size(), 1u);
    const auto sizes = pdf_tools::pageSizes(jobs_[0]);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[0].widthMm, 210, 0.2);
    EXPECT_NEAR(sizes[1].widthMm, 148, 0.2);
    EXPECT_NEAR(sizes[2].heightMm, 297, 0.2);
}

} // namespace
