// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window's "Kâğıt" menu: the last sheet written to Kalemtas.txt previewed,
// printed, or its answer key previewed, in 3, 4 or 5 columns, with its sheet code; a class set
// of it; and the encoding in which the file is written, kept between runs. The window's own
// controls stay as they are.
#pragma once

#include "gui/AppContext.h"
#include "gui/ClassSet.h"
#include "gui/SheetPreview.h"
#include "sheet/SheetSession.h"
#include "sidebyside/TextSheet.h"
#include "sidebyside/TextSheetFile.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class PaperMenu : public QObject {
    Q_OBJECT
public:
    PaperMenu(QMenuBar* bar, AppContext& context, QObject* parent);

    // A sheet written: its lines (none kept past the printable count) replace the last
    // ones, its default column count is checked and the items are enabled. The selection and
    // the random state before its preparation give its code and its class sets.
    void setSheet(const SideBySideSelection& selection, std::uint64_t stateBefore, long long count,
                  std::vector<std::string> lines, const std::string& date);
    // "Kodla aç": the code's sheet prepared in memory in the code's random state (Kalemtas.txt
    // is left as it is), and previewed with its key.
    void openCoded(const SheetCodeContent& content, const std::string& date);
    TextEncoding encoding() const { return encoding_; }
    const TextSheet& sheet() const { return sheet_; }
    // The printed code of the sheet; empty before a sheet and for one without a code.
    const std::string& sheetCode() const { return session_.code(); }

    void previewClick();
    void printClick();
    void keyClick();
    // "Sınıf için hazırla": asks how many sheets, prepares them from the one random source
    // with the last sheet's selection and previews them numbered, then their keys. The
    // menu's own sheet stays as it is.
    void classSetClick();

    QMenu* menu;
    QAction* previewItem;
    QAction* printItem;
    QAction* keyItem;
    QAction* classSetItem;
    std::array<QAction*, 3> columnItems{};   // 3, 4, 5 columns
    std::array<QAction*, 3> encodingItems{}; // in the order of textEncodings()

private:
    void buildColumnItems();
    void buildEncodingItems();
    // The sheet's columns after it is prepared; the items enabled.
    void finishSheet(const std::string& date);
    // Says so and returns false when the sheet has too many lines for pages.
    bool printableOrSaid();
    void preview(const report::PageSet& pages, const std::string& code);
    // The set's sheets in draw order; false when it was cancelled or failed (and said so).
    bool prepareClassSet(const ClassSetRequest& request, std::vector<PreparedSheet>& sheets);

    AppContext& context_;
    QWidget* window_; // the progress box's owner
    // The sheet's columns are the teacher's choice for it, 0 (each sheet's default) until one
    // is made, so that a class set's sheets keep that choice.
    TextSheet sheet_;
    SideBySideSelection selection_; // of the window's last preparation
    SheetSession session_;
    std::string date_;
    TextEncoding encoding_;
};
