// SPDX-License-Identifier: GPL-3.0-or-later
// Preview and printing: one job per copy on the chosen printer, one notice a press when there
// is none, the printer found as the system allows, and a preview window that waits for its
// closing without blocking the other windows.
#include "gui/QtReportOutput.h"
#include "gui/PreviewWindow.h"
#include "report/SheetFrame.h"
#include "support/PdfTools.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEngine>
#include <QPrintEngine>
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

// Builds a template page with one number on it. The number is the text that the tests look for in
// the printed PDFs, and keyOf finds the cell again by its name, so name and text must stay as the
// tests expect them.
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

// Three pages on two papers, for paging through a preview.
std::vector<report::Report> threeSheets() {
    // The papers differ on purpose: the paging test checks that each page of a single job keeps
    // its own size.
    return {sheet(TemplateKind::A4Column, "1"), sheet(TemplateKind::A5Column, "2"),
            sheet(TemplateKind::A4Division, "3")};
}

// One print job as the counting printer saw it.
struct PrintJob {
    std::string name;
    int pages = 0;
};

// A printer that paints nowhere and notes, for each print job, its name and how many pages
// it had. Qt lets a printer be given engines of its own for this.
class JobCountingPrinter : public QPrinter {
public:
    explicit JobCountingPrinter(std::vector<PrintJob>& jobs) : engine_(jobs) {
        // One object serves as both the print engine and the paint engine. The call stands in the
        // body because engine_ is a member and exists only after the base class has been built.
        setEngines(&engine_, &engine_);
    }

private:
    class Engine : public QPaintEngine, public QPrintEngine {
    public:
        explicit Engine(std::vector<PrintJob>& jobs)
            : QPaintEngine(QPaintEngine::AllFeatures), jobs_(jobs) {}
        bool begin(QPaintDevice*) override {
            // A painter beginning on the printer starts a new job, which already has its first
            // page. The name is read at this moment, so a document name set later would not be
            // noted.
            jobs_.push_back({properties_.value(PPK_DocumentName).toString().toStdString(), 1});
            // QPrinter passes newPage on only while its engine reports Active; without this the
            // page count would stay at 1.
            state_ = QPrinter::Active;
            return true;
        }
        bool end() override {
            state_ = QPrinter::Idle;
            return true;
        }
        // The drawing functions do nothing, since jobs and pages are counted in begin and newPage
        // alone.
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        Type type() const override { return QPaintEngine::User; }

        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            // Keeps whatever QPrinter sets so that it can be read back. The document name reaches
            // begin by this way.
            properties_[key] = value;
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            return properties_.value(key);
        }
        bool newPage() override {
            // Counts the second and later pages. It needs a job from begin, as back() on an empty
            // list is undefined.
            ++jobs_.back().pages;
            return true;
        }
        bool abort() override { return false; }
        // The answers must agree with each other, because page layout is worked out from them: 210
        // mm at 96 dots per inch is 210 / 25.4 * 96 = 793.7, given as 794, and 297 mm is 1122.5,
        // given as 1123.
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            switch (metric) {
            case QPaintDevice::PdmWidth:
                return 794; // A4 at 96 dots per inch
            case QPaintDevice::PdmHeight:
                return 1123;
            case QPaintDevice::PdmWidthMM:
                return 210;
            case QPaintDevice::PdmHeightMM:
                return 297;
            case QPaintDevice::PdmNumColors:
                return 256;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                // Qt expects this ratio multiplied by its fixed scale, so a ratio of 1 is the
                // scale itself.
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 96; // the resolutions
            }
        }
        QPrinter::PrinterState printerState() const override { return state_; }

    private:
        // Refers to the caller's list, so the notes stay when the printer is gone. The list must
        // outlive the printer.
        std::vector<PrintJob>& jobs_;
        QHash<int, QVariant> properties_;
        QPrinter::PrinterState state_ = QPrinter::Idle;
    };

    Engine engine_;
};

// A printer that writes each job to its own PDF file, and the notices it was given.
class PrinterFixture : public ::testing::Test {
protected:
    // Each call of the chooser hands out a new PDF printer with its own file, so jobs_ grows once
    // per printer asked for, not once per copy.
    report::ReportPrinter pdfPrinter() {
        return report::ReportPrinter(
            [this] {
                ++chooserCalls_;
                auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                // The path uses the size of jobs_ before the new entry is added: the first printer
                // writes job1.pdf, the second job2.pdf.
                printer->setOutputFileName(jobPath(jobs_.size()));
                // Has to come before the move in the next line, which leaves printer empty.
                jobs_.push_back(printer->outputFileName().toStdString());
                return report::PrinterChoice{std::move(printer)};
            },
            [this](const QString& text) { notices_.push_back(text.toStdString()); });
    }
    report::ReportPrinter noPrinter() {
        return report::ReportPrinter(
            [this] {
                ++noPrinterAsks_;
                // An empty choice means that no printer was found and leads to a notice; the
                // cancelled choice used further down leads to none.
                return report::PrinterChoice{};
            },
            [this](const QString& text) { notices_.push_back(text.toStdString()); });
    }
    // Every press finds the one counting printer.
    report::ReportPrinter countingPrinter() {
        return report::ReportPrinter(
            [this] {
                ++chooserCalls_;
                // A fresh printer for each call, but all of them note their jobs in the same list.
                return report::PrinterChoice{std::make_unique<JobCountingPrinter>(countedJobs_)};
            },
            [this](const QString& text) { notices_.push_back(text.toStdString()); });
    }
    QString jobPath(std::size_t job) const {
        return dir_.filePath(QStringLiteral("job%1.pdf").arg(job + 1));
    }
    // Holds the PDFs and removes them with the fixture. Each test gets its own fixture, so the
    // numbering starts again at job1.pdf.
    QTemporaryDir dir_;
    // The paths of the PDFs in the order in which their printers were handed out. An entry is
    // added before anything is painted, so it alone does not prove that a page was printed; the
    // tests open the file as well.
    std::vector<std::string> jobs_;
    std::vector<std::string> notices_;
    int noPrinterAsks_ = 0;
    int chooserCalls_ = 0;
    std::vector<PrintJob> countedJobs_;
};

TEST_F(PrinterFixture, EachPrintIsOneJobOfOnePageOnItsPaper) {
    report::QtReportOutput output(pdfPrinter());
    output.PrintPages({sheet(TemplateKind::A5Column, "4567")}, 1);
    output.PrintPages({sheet(TemplateKind::A4Column, "8912")}, 1);

    // The loop below uses the same index for jobs_ and for the two expected rows.
    ASSERT_EQ(jobs_.size(), 2u);
    const struct {
        double width, height;
        const char* number;
    } expected[] = {{148, 210, "4567"}, {210, 297, "8912"}};
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        SCOPED_TRACE(jobs_[i]);
        const auto sizes = pdf_tools::pageSizes(jobs_[i]);
        ASSERT_EQ(sizes.size(), 1u);
        // PDF sizes are counted in points of about 0.35 mm. A size rounded to whole points can be
        // off by 0.18 mm, which the 0.2 allows for.
        EXPECT_NEAR(sizes[0].widthMm, expected[i].width, 0.2);
        EXPECT_NEAR(sizes[0].heightMm, expected[i].height, 0.2);
        EXPECT_THAT(pdf_tools::text(jobs_[i]), HasSubstr(expected[i].number));
    }
    EXPECT_TRUE(notices_.empty());
}

TEST_F(PrinterFixture, WithoutAPrinterItSaysSoAndPrintsNothing) {
    report::QtReportOutput output(noPrinter());
    output.PrintPages({sheet(TemplateKind::A4Column, "4567")}, 1);
    EXPECT_EQ(noPrinterAsks_, 1);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_THAT(notices_[0], HasSubstr("yazıcı bulunamadı"));
}

// The number window prints once per copy: the printer is found once, each copy is a job of
// its own, and every job is named by what the sheet is, not by its template.
TEST_F(PrinterFixture, CopiesAreJobsOfTheirOwnOnThePrinterFoundOnce) {
    report::Report page = sheet(TemplateKind::Number, "4567");
    page.title = "Sayı Alıştırmaları - Sayı Okuma - 05/03/2008";
    for (const int copies : {1, 3, 20}) {
        SCOPED_TRACE(copies);
        // The counters belong to the fixture and would add up over the rounds if they were not
        // reset.
        chooserCalls_ = 0;
        countedJobs_.clear();
        report::QtReportOutput output(countingPrinter());
        output.PrintPages({page}, copies);
        EXPECT_EQ(chooserCalls_, 1);
        ASSERT_EQ(countedJobs_.size(), static_cast<std::size_t>(copies));
        for (const PrintJob& job : countedJobs_) {
            // Together with the job count this tells separate jobs from repeated pages: three
            // copies must be three jobs of one page, not one job of three.
            EXPECT_EQ(job.pages, 1);
            EXPECT_EQ(job.name, page.title);
        }
    }
    EXPECT_TRUE(notices_.empty());
}

TEST_F(PrinterFixture, WithoutAPrinterOneNoticeAPressPointsToSavingAsPdf) {
    for (const int copies : {1, 3, 20}) {
        SCOPED_TRACE(copies);
        // Reset for each round, so that the checks below count one press only. With 20 copies
        // there must still be a single question and a single notice.
        noPrinterAsks_ = 0;
        notices_.clear();
        report::QtReportOutput output(noPrinter());
        output.PrintPages({sheet(TemplateKind::Number, "4567")}, copies);
        EXPECT_EQ(noPrinterAsks_, 1);
        ASSERT_EQ(notices_.size(), 1u);
        EXPECT_THAT(notices_[0], HasSubstr("yazıcı bulunamadı"));
        EXPECT_THAT(notices_[0], HasSubstr("Bak düğmesiyle açılan önizleme"));
        EXPECT_THAT(notices_[0], HasSubstr("PDF"));
    }
}

TEST_F(PrinterFixture, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
    int asks = 0;
    report::QtReportOutput output(report::ReportPrinter(
        [&] {
            ++asks;
            // The second value marks the choice as cancelled. Like a missing printer it holds no
            // printer, and only this mark keeps the notice away.
            return report::PrinterChoice{nullptr, true};
        },
        [this](const QString& text) { notices_.push_back(text.toStdString()); }));
    // Twenty copies, to show that a cancelled dialog is not opened again for the next copy.
    output.PrintPages({sheet(TemplateKind::Number, "4567")}, 20);
    EXPECT_EQ(asks, 1);
    EXPECT_TRUE(notices_.empty());
}

// The job's name becomes the PDF's title when the printer writes a file.
TEST_F(PrinterFixture, ThePrintJobIsNamedByTheSheetsTitle) {
    // A page without a title still gets a job name, the program's own.
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {{"Tam Sayfa - Toplama, Eldesiz Toplama - 05/03/2008",
                  "Tam Sayfa - Toplama, Eldesiz Toplama - 05/03/2008"},
                 {"", "Kalemtas"}};
    report::QtReportOutput output(pdfPrinter());
    for (const auto& c : cases) {
        report::Report page = sheet(TemplateKind::A4Column, "4567");
        page.title = c.title;
        output.PrintPages({page}, 1);
        // Each round prints once, so the last path is the file of this round.
        EXPECT_EQ(pdf_tools::title(jobs_.back()), c.expected);
    }
}

// Which printer a press finds: the default; with none set, the only one, or the one picked in
// the print dialog; nothing when there is none or it cannot be used.
TEST(ChoosePrinter, TakesTheDefaultTheOnlyOneOrAsks) {
    // None and Cancelled both end without a printer; they differ in the cancelled flag that the
    // checks below read.
    enum class Outcome { Printer, None, Cancelled };
    const struct {
        QStringList names;
        QString defaultName;
        bool opens;   // whether the printer can be used
        bool accepts; // what the teacher does in the dialog
        // All names that were opened, joined by commas. A single name thus also shows that no
        // second printer was tried after the first one failed. With two printers and no usable
        // default, the first in the list is opened and then shown in the dialog.
        const char* opened;
        bool asked;
        Outcome outcome;
    } cases[] = {
        {{}, "", true, true, "", false, Outcome::None},
        {{"Ofis"}, "", true, true, "Ofis", false, Outcome::Printer},
        {{"Ofis"}, "Ofis", true, true, "Ofis", false, Outcome::Printer},
        {{"Ofis", "Sınıf"}, "Sınıf", true, true, "Sınıf", false, Outcome::Printer},
        {{"Ofis", "Sınıf"}, "", true, true, "Ofis", true, Outcome::Printer},
        {{"Ofis", "Sınıf"}, "", true, false, "Ofis", true, Outcome::Cancelled},
        // A default that was removed counts as none.
        {{"Ofis", "Sınıf"}, "Eski", true, true, "Ofis", true, Outcome::Printer},
        {{"Ofis"}, "Ofis", false, true, "Ofis", false, Outcome::None},
        {{"Ofis", "Sınıf"}, "", false, true, "Ofis", false, Outcome::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(',').toStdString() + " / " + c.defaultName.toStdString());
        QStringList opened;
        const QPrinter* shownInDialog = nullptr;
        report::PrinterChoice choice = report::choosePrinter(
            {c.names, c.defaultName},
            [&](const QString& name) {
                opened << name;
                // Stands in for opening a printer by name: a null pointer means that it cannot be
                // used. The printer made here is not tied to the name, so the test does not depend
                // on what is installed.
                return c.opens ? std::make_unique<QPrinter>() : nullptr;
            },
            [&](QPrinter& printer) {
                shownInDialog = &printer;
                return c.accepts;
            });
        EXPECT_EQ(opened.join(',').toStdString(), c.opened);
        // A printer that cannot be opened must not lead to the dialog: the last row has two names
        // and no default, yet nothing is asked.
        EXPECT_EQ(shownInDialog != nullptr, c.asked);
        EXPECT_EQ(choice.cancelled, c.outcome == Outcome::Cancelled);
        EXPECT_EQ(choice.printer != nullptr, c.outcome == Outcome::Printer);
        if (c.asked && choice.printer) {
            // Compares addresses, because the settings made in the dialog live in that very
            // object; another printer of the same name would lack them.
            EXPECT_EQ(choice.printer.get(), shownInDialog) << "the printer chosen in the dialog";
        }
    }
}

// Runs `during` inside the preview's own event loop, then closes the preview.
void whilePreviewIsOpen(report::QtReportOutput& output, const report::Report& page,
                        const std::function<void(report::PreviewWindow&)>& during) {
    // Stays false as long as PreviewPrepared is running. The check inside the timer thereby proves
    // that the call waits for the window to close.
    bool returned = false;
    bool ran = false;
    // Must be set up before PreviewPrepared, which returns only after the window has closed. A
    // timer of 0 ms fires once an event loop runs, and here that is the preview's own.
    QTimer::singleShot(0, [&] {
        // The output does not hand out its window, so it is searched for among the application's
        // top-level windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<report::PreviewWindow*>(widget);
                window && window->isVisible()) {
                EXPECT_FALSE(returned);
                during(*window);
                ran = true;
                // Ends the preview's wait; without it the call below would not return.
                window->close();
            }
        }
    });
    output.PreviewPrepared({.withCode = {.pages = {page}}});
    returned = true;
    // If the window was not found, the checks in `during` did not run at all, and the test would
    // pass without having looked at anything.
    EXPECT_TRUE(ran) << "no preview window was shown";
}

QPushButton* button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    // EXPECT and not ASSERT, because gtest's ASSERT works only in functions that return nothing.
    // The caller gets the null pointer and must reckon with it.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(PrinterFixture, PreviewShowsTurkishButtonsAndLeavesOtherWindowsUsable) {
    report::QtReportOutput output(pdfPrinter());
    // A button without a parent is a window of its own, which makes it the second window that the
    // teacher could still use.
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
        // The word template is needed because window is an auto parameter, so its type is not
        // known when the lambda is first read.
        auto* pageLabel = window.template findChild<QLabel*>(QStringLiteral("pageLabel"));
        // Leaves only the lambda on failure; the helper still closes the window and the test goes
        // on.
        ASSERT_NE(pageLabel, nullptr);
        EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 1 / 1");
        // Sent while the preview is open. A modal preview would block the other window, and
        // otherClicks would stay 0.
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
        // Measured in device-independent pixels like the viewport, so that the comparison also
        // holds on a screen with a higher pixel ratio.
        const QSizeF shown = image->pixmap().deviceIndependentSize();
        const QSize room = scroll->viewport()->size();
        // Whole, and as large as the room allows in one direction (within the page's rim).
        EXPECT_LE(shown.width(), room.width());
        EXPECT_LE(shown.height(), room.height());
        // Only the tighter direction has to be filled. A page shown 400 by 566 in a room of 700 by
        // 600 gives 0.57 and 0.94, and the larger value counts.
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
        // A function and not a value, because the picture is replaced when the zoom changes and
        // has to be measured again.
        const auto shownWidth = [&] { return image->pixmap().deviceIndependentSize().width(); };
        // Gives the comparisons below a known starting point, which the last step of the test
        // returns to.
        button(window, "fitPage")->click();
        const double fitted = window.zoom();
        const double fittedWidth = shownWidth();

        button(window, "zoomIn")->click();
        EXPECT_GT(window.zoom(), fitted);
        EXPECT_GT(shownWidth(), fittedWidth);
        // Two steps out after one step in, so that the zoom ends below the fitting one and not
        // merely back near it.
        button(window, "zoomOut")->click();
        button(window, "zoomOut")->click();
        EXPECT_LT(window.zoom(), fitted);
        // Down to the smallest step and up again to 100 %, where the page is as wide as it is
        // at 96 pixels per inch.
        for (int i = 0; i < 10; ++i) {
            button(window, "zoomOut")->click();
        }
        // Ten presses are more than the steps there are, so this also shows that the zoom stops at
        // 0.25 and further presses change nothing.
        EXPECT_DOUBLE_EQ(window.zoom(), 0.25);
        for (const double step : {0.5, 0.75, 1.0}) {
            button(window, "zoomIn")->click();
            EXPECT_DOUBLE_EQ(window.zoom(), step);
        }
        // 210 / 25.4 * 96 is 793.7 pixels; the picture has whole pixels, hence the tolerance of 1.
        EXPECT_NEAR(shownWidth(), 210 / 25.4 * 96, 1);

        button(window, "fitPage")->click();
        EXPECT_DOUBLE_EQ(window.zoom(), fitted);
    });
}

TEST_F(PrinterFixture, PreviewFollowsTheKeysOfAPrintPreview) {
    // Built directly and not through the output, so no call waits for its closing and the test can
    // send keys one after another.
    report::PreviewWindow window({sheet(TemplateKind::A4Column, "4567")}, pdfPrinter());
    window.show();
    // The fitting zoom depends on the room the window really has, so the window must be on the
    // screen before the zoom is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double fitted = window.zoom();
    // Each row starts from the zoom the row before left. From the fitting zoom between 0.5 and
    // 0.75, plus goes to 0.75, 1, 1.25 and 1.5, and minus back to 1.25 and 1. Ctrl+0 fits again,
    // from where minus gives 0.5. Shift and the equals key are covered because many keyboards have
    // plus on that key. The last row shows that plus without Ctrl does nothing.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom; // 0: the fitting zoom
    } steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 0.75},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Equal, Qt::ControlModifier, 1.25},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier, 1.25},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 1},
        {Qt::Key_0, Qt::ControlModifier, 0},
        {Qt::Key_Minus, Qt::ControlModifier, 0.5},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 0},
        {Qt::Key_Plus, Qt::NoModifier, 0},
    };
    // The table holds only if the fitting zoom lies strictly between these two steps; otherwise
    // the first plus or the later minus would land elsewhere.
    ASSERT_GT(fitted, 0.5);
    ASSERT_LT(fitted, 0.75);
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(int(step.modifiers) | step.key).toString().toStdString());
        QTest::keyClick(&window, step.key, step.modifiers);
        EXPECT_DOUBLE_EQ(window.zoom(), step.zoom == 0 ? fitted : step.zoom);
    }

    // From a focused button as well: the keys reach the window from any of its controls.
    QPushButton* focused = button(window, "zoomIn");
    ASSERT_NE(focused, nullptr);
    // The key is sent to the button and not to the window, so it must find its way up from the
    // control that has the focus.
    focused->setFocus();
    // Shows that no key so far has printed, so the job counted below comes from Ctrl+P.
    EXPECT_TRUE(jobs_.empty());
    QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(jobs_.size(), 1u) << "Ctrl+P prints as Yazdır does";
    EXPECT_THAT(pdf_tools::text(jobs_[0]), HasSubstr("4567"));

    bool closed = false;
    // Connected before Escape is pressed, as the signal would otherwise be missed.
    QObject::connect(&window, &report::PreviewWindow::closed, [&] { closed = true; });
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PrinterFixture, PreviewPrintsAndSavesThePage) {
    report::QtReportOutput output(pdfPrinter());
    // Given without an ending on purpose: the file is looked for below under the same name with
    // .pdf added.
    const QString saved = dir_.filePath(QStringLiteral("saved"));
    whilePreviewIsOpen(output, sheet(TemplateKind::A5Division, "4567"), [&](auto& window) {
        button(window, "print")->click();
        // Takes the place of the file dialog, which would wait for someone to answer it.
        window.setSavePathChooser([&](QWidget*) { return saved; });
        button(window, "savePdf")->click();
    });
    // Printing and saving were both pressed, yet there is one job: saving does not ask for a
    // printer.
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
        // The folders in this path do not exist in the fresh temporary folder, so the file cannot
        // be written.
        window.setSavePathChooser(
            [&](QWidget*) { return dir_.filePath(QStringLiteral("no/such/folder/x.pdf")); });
        button(window, "savePdf")->click();
        EXPECT_TRUE(window.isVisible());
    });
    // The failure is told through the notice function that came with the printer, and it names the
    // path that was tried.
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_THAT(notices_[0], HasSubstr("no/such/folder/x.pdf"));
}

// Enter (and the keypad's Enter) presses the focused button, as Space does.
TEST_F(PrinterFixture, PreviewEnterPressesTheFocusedButton) {
    report::PreviewWindow window(threeSheets(), pdfPrinter());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pageLabel = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    QPushButton* next = button(window, "nextPage");
    ASSERT_TRUE(pageLabel && next);
    next->setFocus();
    // Qt has two keys here: Key_Return on the main block and Key_Enter on the keypad. Both must
    // press the button, so each turns one page.
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 2 / 3");
    QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 3 / 3");
    QPushButton* print = button(window, "print");
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Return);
    // The earlier presses went to the page button, so the only job is the one from Yazdır.
    EXPECT_EQ(jobs_.size(), 1u) << "Enter on Yazdır prints";
}

TEST_F(PrinterFixture, PreviewPagesThroughSeveralPages) {
    report::PreviewWindow window(threeSheets(), pdfPrinter());
    auto* pageLabel = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    QPushButton* previous = button(window, "previousPage");
    QPushButton* next = button(window, "nextPage");
    ASSERT_TRUE(pageLabel && previous && next);
    // The first row presses nothing and checks the state on opening. A button is switched off
    // where it has no page to go to: back on page 1, forward on page 3.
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
    // Three pages in one file, with A4, A5 and A4 in turn: the paper has to change within a
    // running job.
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[0].widthMm, 210, 0.2);
    EXPECT_NEAR(sizes[1].widthMm, 148, 0.2);
    EXPECT_NEAR(sizes[2].heightMm, 297, 0.2);
}

// Page Up and Page Down turn the pages and Ctrl+S saves, from the scrolled page as from a
// button: the scroll area must not take Page Up and Page Down for scrolling.
TEST_F(PrinterFixture, PreviewTurnsPagesAndSavesByKeys) {
    report::PreviewWindow window(threeSheets(), pdfPrinter());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pageLabel = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    auto* scroll = window.findChild<QScrollArea*>();
    QPushButton* zoomIn = button(window, "zoomIn");
    ASSERT_TRUE(pageLabel && scroll && zoomIn);
    // Zoomed in twice so that the page is larger than its room. Only then does the scroll area
    // have something to scroll and a reason to take the page keys.
    zoomIn->click();
    zoomIn->click();
    // Walks forward and back with the focus in both places. The repeated labels are the ends: Page
    // Down on page 3 and Page Up on page 1 stay where they are and do not wrap around.
    const struct {
        QWidget* focus;
        Qt::Key key;
        const char* label;
    } steps[] = {
        {scroll, Qt::Key_PageDown, "Sayfa 2 / 3"}, {scroll, Qt::Key_PageDown, "Sayfa 3 / 3"},
        {zoomIn, Qt::Key_PageDown, "Sayfa 3 / 3"}, {zoomIn, Qt::Key_PageUp, "Sayfa 2 / 3"},
        {scroll, Qt::Key_PageUp, "Sayfa 1 / 3"},   {scroll, Qt::Key_PageUp, "Sayfa 1 / 3"}};
    for (const auto& step : steps) {
        step.focus->setFocus();
        QTest::keyClick(step.focus, step.key);
        EXPECT_EQ(pageLabel->text().toStdString(), step.label);
    }

    const QString saved = dir_.filePath(QStringLiteral("by-key.pdf"));
    int asked = 0;
    window.setSavePathChooser([&](QWidget*) {
        ++asked;
        return saved;
    });
    QTest::keyClick(scroll, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S must ask for a path just once, even though the key comes from a control inside the
    // window.
    EXPECT_EQ(asked, 1);
    // Saving writes all pages and not just the one on show, which is page 1 by now.
    EXPECT_EQ(pdf_tools::pageSizes(saved.toStdString()).size(), 3u);
}

// The answer key of the test page: the page marked as the key, with an answer in its ink.
report::Report keyOf(report::Report page, const char* answer) {
    // Works on a copy, as page is passed by value; the pupil's sheet stays as it was. The mark is
    // what puts CEVAP ANAHTARI in place of the name line, which the switch test looks for.
    markAsAnswerKey(page);
    report::Cell cell = page.cell("QRRichText1");
    cell.name = "KeyResult1";
    // Moves the answer from 12.70 to 24.70, well clear of the number, whose box is 5.29 high.
    cell.box.top += 12;
    cell.color = report::keyInk;
    cell.setText(answer);
    page.add(cell);
    return page;
}

// The switch shows the pupil's sheet first; printing and saving take what it shows.
TEST_F(PrinterFixture, PreviewSwitchesToTheKeyAndPrintsAndSavesWhatItShows) {
    const report::Report page = sheet(TemplateKind::A4Column, "4567");
    report::PreviewWindow window({page}, {keyOf(page, "9134")}, pdfPrinter());
    QPushButton* pupil = button(window, "pupilSheet");
    QPushButton* key = button(window, "answerKey");
    ASSERT_TRUE(pupil && key);
    EXPECT_EQ(pupil->text().toStdString(), "Öğrenci kâğıdı");
    EXPECT_EQ(key->text().toStdString(), "Cevap anahtarı");
    auto* pageLabel = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    ASSERT_NE(pageLabel, nullptr);
    // The number 4567 stands on both pages, so only the answer 9134 and the name line can tell
    // them apart. The key is pressed twice: the second press must leave it on show, and that round
    // checks its heading.
    const struct {
        QPushButton* press;
        bool showsKey;
        const char* printed;    // text in the printed job and the saved file
        const char* notPrinted; // text that must not be in them
    } steps[] = {{nullptr, false, "4567", "9134"},
                 {key, true, "9134", "Adı Soyadı"},
                 {key, true, "CEVAP ANAHTARI", "Adı Soyadı"},
                 {pupil, false, "Adı Soyadı", "9134"}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(i);
        if (step.press) {
            step.press->click();
        }
        EXPECT_EQ(window.showsKey(), step.showsKey);
        // Just one of the two buttons is down at any time, also after a second press on the same
        // one.
        EXPECT_EQ(key->isChecked(), step.showsKey);
        EXPECT_EQ(pupil->isChecked(), !step.showsKey);
        EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 1 / 1");
        button(window, "print")->click();
        // Each round prints once, so jobs_[i] is the file of round i.
        ASSERT_EQ(jobs_.size(), i + 1);
        const QString saved = dir_.filePath(QStringLiteral("saved%1.pdf").arg(i));
        // Set again in each round, because the chooser refers to the path of this round, which is
        // gone in the next.
        window.setSavePathChooser([&](QWidget*) { return saved; });
        button(window, "savePdf")->click();
        // The printed and the saved file go through the same checks, so the two cannot drift apart
        // in what they take from the switch.
        for (const std::string& file : {jobs_[i], saved.toStdString()}) {
            SCOPED_TRACE(file);
            ASSERT_EQ(pdf_tools::pageSizes(file).size(), 1u);
            const std::string text = pdf_tools::text(file);
            EXPECT_THAT(text, HasSubstr(step.printed));
            EXPECT_THAT(text, ::testing::Not(HasSubstr(step.notPrinted)));
        }
    }
}

TEST_F(PrinterFixture, WithoutKeyPagesThePreviewHasNoSwitch) {
    report::PreviewWindow window({sheet(TemplateKind::A4Column, "4567")}, {}, pdfPrinter());
    // Without key pages the buttons are not merely hidden: they do not exist.
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("pupilSheet")), nullptr);
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("answerKey")), nullptr);
    EXPECT_FALSE(window.showsKey());
}

// The sheet's preview through the output: one window, its switch there only with a key.
TEST_F(PrinterFixture, SheetPreviewOpensOneWindowWithTheSwitchWhenThereIsAKey) {
    report::QtReportOutput output(pdfPrinter());
    const report::Report page = sheet(TemplateKind::A5Column, "4567");
    for (const bool withKey : {true, false}) {
        SCOPED_TRACE(withKey);
        int windows = 0;
        // Set before the preview is opened, for the same reason as in whilePreviewIsOpen. It
        // counts the windows, so a second one for the key would be noticed.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<report::PreviewWindow*>(widget);
                    window && window->isVisible()) {
                    ++windows;
                    auto* key = window->findChild<QPushButton*>(QStringLiteral("answerKey"));
                    EXPECT_EQ(key != nullptr, withKey);
                    if (key) {
                        // The key must be chosen before printing, since print sends what is on
                        // show and the preview opens with the pupil's sheet.
                        key->click();
                        button(*window, "print")->click();
                    }
                    window->close();
                }
            }
        });
        output.PreviewPrepared({.withCode = {.pages = {page},
                                             .keyPages = withKey ? std::vector{keyOf(page, "9134")}
                                                                 : std::vector<report::Report>{}}});
        EXPECT_EQ(windows, 1);
    }
    // Only the round with a key prints, so one job is expected after both rounds, and it holds the
    // answer.
    ASSERT_EQ(jobs_.size(), 1u);
    EXPECT_THAT(pdf_tools::text(jobs_[0]), HasSubstr("9134"));
}

} // namespace

// A sheet of several pages (the side-by-side sheet): one preview window pages through all of
// them, and one press of print is one job per copy holding every page.
TEST_F(PrinterFixture, SeveralPagesAreOnePreviewAndOneJob) {
    report::QtReportOutput output(pdfPrinter());
    const std::vector<report::Report> pages = {sheet(TemplateKind::A4Column, "1111"),
                                               sheet(TemplateKind::A4Column, "2222"),
                                               sheet(TemplateKind::A4Column, "3333")};
    int windows = 0;
    // Has to be waiting before PreviewPrepared is called; closing the window in it is what lets
    // that call return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<report::PreviewWindow*>(widget);
                window && window->isVisible()) {
                ++windows;
                auto* pageLabel = window->findChild<QLabel*>(QStringLiteral("pageLabel"));
                ASSERT_NE(pageLabel, nullptr);
                EXPECT_EQ(pageLabel->text().toStdString(), "Sayfa 1 / 3");
                window->close();
            }
        }
    });
    output.PreviewPrepared({.withCode = {.pages = pages}});
    // Also fails when no window came up, in which case the label was not checked either.
    EXPECT_EQ(windows, 1);

    output.PrintPages(pages, 1);
    // Nothing was printed from the preview, so this one job comes from PrintPages.
    ASSERT_EQ(jobs_.size(), 1u);
    EXPECT_EQ(pdf_tools::pageSizes(jobs_[0]).size(), 3u);
    EXPECT_THAT(pdf_tools::text(jobs_[0]), HasSubstr("3333"));

    // A second output with the counting printer, because copies are told apart by jobs and not by
    // files.
    report::QtReportOutput counted(countingPrinter());
    counted.PrintPages(pages, 2);
    ASSERT_EQ(countedJobs_.size(), 2u);
    for (const PrintJob& job : countedJobs_) {
        // Two copies of three pages must be two jobs of three, not one job of six or six jobs of
        // one.
        EXPECT_EQ(job.pages, 3);
    }
}
