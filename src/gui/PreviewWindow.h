// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: shows pages at a chosen zoom, pages through them, prints them on the
// default printer and saves them as a PDF file. It is an ordinary window, not a modal one.
#pragma once

#include "gui/ReportPrinter.h"
#include "gui/SheetPreview.h"
#include "report/Report.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // Asks where to save the PDF file; an empty text means the user cancelled.
    using SavePathChooser = std::function<QString(QWidget* parent)>;

    PreviewWindow(std::vector<Report> pages, ReportPrinter printer, QWidget* parent = nullptr);
    // With key pages the toolbar switches between "Öğrenci kâğıdı" (the pupil's pages, shown
    // first) and "Cevap anahtarı"; printing and saving take the pages shown.
    PreviewWindow(std::vector<Report> pages, std::vector<Report> keyPages, ReportPrinter printer,
                  QWidget* parent = nullptr);
    // A prepared sheet: with a code, the check item "Kâğıt kodunu yazdır" chooses the pages
    // with or without it; "Sınıf için hazırla" and "Kodla aç" where the sheet offers them.
    PreviewWindow(SheetPreview preview, ReportPrinter printer, QWidget* parent = nullptr);

    void setSavePathChooser(SavePathChooser chooser);
    double zoom() const { return zoom_; }
    bool showsKey() const { return showingKey_; }
    bool showsCode() const { return showingCode_; }
    // The pages shown, which print and save take.
    const std::vector<Report>& shownPages() const;

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomIn();
    void zoomOut();
    void fitPage();
    void showPage(int index);
    void printPages();
    void saveAsPdf();
    void setZoom(double zoom);
    double fittingZoom() const;
    void updatePage();
    QPushButton* addButton(QHBoxLayout* row, const char* name, const QString& caption);
    void addShortcuts();
    void addSheetSwitch();
    void addSheetTools();
    void showKey(bool key);
    void showCode(bool code);

    SheetPreview preview_;
    bool showingKey_ = false;
    bool showingCode_ = true;
    ReportPrinter printer_;
    SavePathChooser chooseSavePath_;
    int current_ = 0;
    double zoom_ = 1;
    bool fitting_ = true;
    int shownPage_ = -1; // the page and resolution of the image on show
    double shownDotsPerInch_ = 0;
    QScrollArea* scroll_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QHBoxLayout* viewRow_ = nullptr;   // the sheet switch, zoom and pages
    QHBoxLayout* actionRow_ = nullptr; // class set, code, print, save, close
    QCheckBox* codeBox_ = nullptr;
};

} // namespace report
