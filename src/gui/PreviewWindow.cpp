// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PreviewWindow.h"

#include "common/Errors.h"
#include "render/PdfWriter.h"
#include "render/Renderer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace report {

namespace {

constexpr std::array<double, 10> zoomSteps{0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};

QString defaultSavePath(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF Olarak Kaydet"),
                                        QStringLiteral("Kalemtas.pdf"),
                                        QStringLiteral("PDF dosyaları (*.pdf)"));
}

} // namespace

PreviewWindow::PreviewWindow(std::vector<Report> pages, ReportPrinter printer, QWidget* parent)
    : PreviewWindow(std::move(pages), {}, std::move(printer), parent) {}

PreviewWindow::PreviewWindow(std::vector<Report> pages, std::vector<Report> keyPages,
                             ReportPrinter printer, QWidget* parent)
    : PreviewWindow(SheetPreview{.withCode = {std::move(pages), std::move(keyPages)}},
                    std::move(printer), parent) {}

PreviewWindow::PreviewWindow(SheetPreview preview, ReportPrinter printer, QWidget* parent)
    : QWidget(parent, Qt::Window), preview_(std::move(preview)), showingCode_(preview_.showCode),
      printer_(std::move(printer)), chooseSavePath_(defaultSavePath) {
    setWindowTitle(QStringLiteral("Baskı Önizleme"));
    // Two rows, so that the window fits a small screen: looking at the pages, then what is
    // done with them.
    toolbar_ = new QWidget(this);
    auto* rows = new QVBoxLayout(toolbar_);
    rows->setContentsMargins(4, 4, 4, 4);
    viewRow_ = new QHBoxLayout;
    actionRow_ = new QHBoxLayout;
    rows->addLayout(viewRow_);
    rows->addLayout(actionRow_);
    if (!preview_.withCode.keyPages.empty()) {
        addSheetSwitch();
    }
    connect(addButton(viewRow_, "zoomOut", QStringLiteral("Uzaklaştır")), &QPushButton::clicked,
            this, &PreviewWindow::zoomOut);
    connect(addButton(viewRow_, "zoomIn", QStringLiteral("Yakınlaştır")), &QPushButton::clicked,
            this, &PreviewWindow::zoomIn);
    connect(addButton(viewRow_, "fitPage", QStringLiteral("Sayfaya Sığdır")), &QPushButton::clicked,
            this, &PreviewWindow::fitPage);
    zoomLabel_ = new QLabel(toolbar_);
    viewRow_->addWidget(zoomLabel_);
    previous_ = addButton(viewRow_, "previousPage", QStringLiteral("Önceki Sayfa"));
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    pageLabel_ = new QLabel(toolbar_);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    viewRow_->addWidget(pageLabel_);
    next_ = addButton(viewRow_, "nextPage", QStringLiteral("Sonraki Sayfa"));
    connect(next_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    viewRow_->addStretch();
    addSheetTools();
    actionRow_->addStretch();
    connect(addButton(actionRow_, "print", QStringLiteral("Yazdır")), &QPushButton::clicked, this,
            &PreviewWindow::printPages);
    connect(addButton(actionRow_, "savePdf", QStringLiteral("PDF Olarak Kaydet")),
            &QPushButton::clicked, this, &PreviewWindow::saveAsPdf);
    connect(addButton(actionRow_, "close", QStringLiteral("Kapat")), &QPushButton::clicked, this,
            &QWidget::close);

    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("pageImage"));
    image_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(image_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar_);
    layout->addWidget(scroll_, 1);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(900, available.width()), available.height() * 9 / 10);
    addShortcuts();
    showPage(0);
}

// The keys of a desktop document window: Ctrl+S saves as "PDF Olarak Kaydet" does, Page Up
// and Page Down turn the pages. They are the window's shortcuts, so that they work from any
// of its controls, the scrolled page too.
void PreviewWindow::addShortcuts() {
    const auto add = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    add(QKeySequence::Save, [this] { saveAsPdf(); });
    add(QKeySequence(Qt::Key_PageUp), [this] { showPage(current_ - 1); });
    add(QKeySequence(Qt::Key_PageDown), [this] { showPage(current_ + 1); });
}

// The keys of a print preview: Esc closes it, Ctrl+P prints as "Yazdır" does, and the zoom
// keys of every viewer, whichever key carries "+" on the layout (or "=" beside it, as on
// American keyboards); Ctrl+0 goes back to the whole page that the preview opened with. Enter
// presses the focused button, as Space does.
void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const int key = event->key();
    if (key == Qt::Key_Escape && !control) {
        close();
    } else if (event->matches(QKeySequence::Print)) {
        printPages();
    } else if (control && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
        zoomIn();
    } else if (control && key == Qt::Key_Minus) {
        zoomOut();
    } else if (control && key == Qt::Key_0) {
        fitPage();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !control) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
        }
    } else {
        QWidget::keyPressEvent(event);
    }
}

QPushButton* PreviewWindow::addButton(QHBoxLayout* row, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, toolbar_);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

// Two toggle buttons of which one is always down: the pupil's sheet or the answer key.
void PreviewWindow::addSheetSwitch() {
    auto* group = new QButtonGroup(toolbar_);
    group->setExclusive(true);
    for (const bool key : {false, true}) {
        QPushButton* button =
            addButton(viewRow_, key ? "answerKey" : "pupilSheet",
                      key ? QStringLiteral("Cevap anahtarı") : QStringLiteral("Öğrenci kâğıdı"));
        button->setCheckable(true);
        button->setChecked(!key);
        group->addButton(button);
        connect(button, &QPushButton::toggled, this, [this, key](bool checked) {
            if (checked) {
                showKey(key);
            }
        });
    }
}

// The class set, the sheet of a code, and the code on paper, where the sheet offers them.
void PreviewWindow::addSheetTools() {
    if (preview_.prepareClassSet) {
        connect(addButton(actionRow_, "classSet", QStringLiteral("Sınıf için hazırla")),
                &QPushButton::clicked, this, [this] { preview_.prepareClassSet(); });
    }
    if (preview_.openByCode) {
        connect(addButton(actionRow_, "openByCode", QStringLiteral("Kodla aç")),
                &QPushButton::clicked, this, [this] { preview_.openByCode(); });
    }
    if (preview_.withoutCode) {
        codeBox_ = new QCheckBox(QStringLiteral("Kâğıt kodunu yazdır"), toolbar_);
        codeBox_->setObjectName(QStringLiteral("showSheetCode"));
        codeBox_->setChecked(showingCode_);
        actionRow_->addWidget(codeBox_);
        connect(codeBox_, &QCheckBox::toggled, this, &PreviewWindow::showCode);
    }
}

const std::vector<Report>& PreviewWindow::shownPages() const {
    const PageSet& set =
        preview_.withoutCode && !showingCode_ ? *preview_.withoutCode : preview_.withCode;
    return showingKey_ ? set.keyPages : set.pages;
}

void PreviewWindow::showKey(bool key) {
    if (key == showingKey_) {
        return;
    }
    showingKey_ = key;
    shownPage_ = -1;
    showPage(current_);
}

void PreviewWindow::showCode(bool code) {
    showingCode_ = code;
    if (preview_.showCodeChanged) {
        preview_.showCodeChanged(code);
    }
    shownPage_ = -1;
    showPage(current_);
}

void PreviewWindow::setSavePathChooser(SavePathChooser chooser) {
    chooseSavePath_ = std::move(chooser);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

// The fitting zoom follows the room the page has, which is only known once the layout has
// given the scroll area its size: first when the window is shown, then after every resize.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fitting_) {
        updatePage();
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewWindow::zoomIn() {
    const auto larger = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), zoom_ + 1e-9);
    setZoom(larger == zoomSteps.end() ? zoomSteps.back() : *larger);
}

void PreviewWindow::zoomOut() {
    const auto smaller = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), zoom_ - 1e-9);
    setZoom(smaller == zoomSteps.begin() ? zoomSteps.front() : *(smaller - 1));
}

void PreviewWindow::fitPage() {
    fitting_ = true;
    updatePage();
}

void PreviewWindow::setZoom(double zoom) {
    fitting_ = false;
    zoom_ = zoom;
    updatePage();
}

// The zoom at which the whole page fits the visible part of the scroll area.
double PreviewWindow::fittingZoom() const {
    const Report& page = shownPages()[current_];
    const QSize room = scroll_->viewport()->size() - QSize(16, 16);
    const double byWidth = room.width() / (page.page.paperWidth / mmPerPixel);
    const double byHeight = room.height() / (page.page.paperHeight / mmPerPixel);
    return std::clamp(std::min(byWidth, byHeight), zoomSteps.front(), zoomSteps.back());
}

void PreviewWindow::showPage(int index) {
    const std::vector<Report>& pages = shownPages();
    if (pages.empty()) {
        return;
    }
    current_ = std::clamp(index, 0, int(pages.size()) - 1);
    pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(current_ + 1).arg(pages.size()));
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < int(pages.size()));
    updatePage();
}

// Drawn only once the window is shown: before that the scroll area's size, and with it the
// fitting zoom, is not yet known, and the page would be drawn twice.
void PreviewWindow::updatePage() {
    if (shownPages().empty() || !isVisible()) {
        return;
    }
    if (fitting_) {
        zoom_ = fittingZoom();
    }
    const double ratio = devicePixelRatioF();
    const double dotsPerInch = 96 * zoom_ * ratio;
    // A resize that leaves the fitting zoom as it was (the window is resized more than once
    // as it opens) needs no new drawing.
    if (current_ != shownPage_ || dotsPerInch != shownDotsPerInch_) {
        QPixmap pixmap = QPixmap::fromImage(renderPage(shownPages()[current_], dotsPerInch));
        pixmap.setDevicePixelRatio(ratio);
        image_->setPixmap(pixmap);
        shownPage_ = current_;
        shownDotsPerInch_ = dotsPerInch;
    }
    zoomLabel_->setText(QStringLiteral("%%1").arg(qRound(zoom_ * 100)));
}

void PreviewWindow::printPages() {
    printer_.print(shownPages());
}

void PreviewWindow::saveAsPdf() {
    QString path = chooseSavePath_(this);
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    try {
        writePdf(shownPages(), path.toStdString());
    } catch (const KalemtasError& error) {
        printer_.notify(QString::fromStdString(error.what()));
    }
}

} // namespace report
