// The side-by-side window's "Kâğıt" menu: the last sheet written to Kalemtas.txt previewed,
// printed, or its answer key previewed, in 3, 4 or 5 columns; and the encoding in which the
// file is written, kept between runs. The window's own controls stay as they are.
#pragma once

#include "gui/AppContext.h"
#include "sidebyside/TextSheet.h"
#include "sidebyside/TextSheetFile.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

class PaperMenu : public QObject {
    Q_OBJECT
public:
    PaperMenu(QMenuBar* bar, AppContext& context, QObject* parent);

    // A sheet written: its lines (none kept past the printable count) replace the last
    // ones, its default column count is checked and the items are enabled.
    void setSheet(const SideBySideKind& kind, long long count, std::vector<std::string> lines,
                  const std::string& date);
    TextEncoding encoding() const { return encoding_; }
    const TextSheet& sheet() const { return sheet_; }

    void previewClick();
    void printClick();
    void keyClick();

    QMenu* menu;
    QAction* previewItem;
    QAction* printItem;
    QAction* keyItem;
    std::array<QAction*, 3> columnItems{};   // 3, 4, 5 columns
    std::array<QAction*, 3> encodingItems{}; // in the order of textEncodings()

private:
    void buildColumnItems();
    void buildEncodingItems();
    // Says so and returns false when the sheet has too many lines for pages.
    bool printableOrSaid();

    AppContext& context_;
    TextSheet sheet_;
    TextEncoding encoding_;
};
