// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that the five printable windows share: the publisher and release-date panels,
// the teacher and date edits with their labels, the three buttons, the guarded preparation,
// the sheet-header step, and preview and print. Each window adds its own lists and hands
// the frame its sheet.
#pragma once

#include "gui/AppContext.h"
#include "gui/WindowLayout.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"

#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WorksheetFrame : public QWidget {
    Q_OBJECT
public:
    WorksheetFrame(const WindowLayout& layout, AppContext& context, QWidget* parent = nullptr);

    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* teacherLabel;
    QLabel* dateLabel;
    QLineEdit* Edit1; // teacher's name
    QLineEdit* Edit2; // date text, today's at creation
    // ButtonHazirla / ButtonKesirHazirla, ButtonBak / ButtonKesirBak, ButtonYazdir /
    // ButtonKesirYazdir.
    QPushButton* prepareButton;
    QPushButton* lookButton;
    QPushButton* printButton;

protected:
    // A drop-down list that only offers its items, with nothing selected, and its label
    // (named only where the window names its labels). Tab reaches it in its place from the
    // top of the window.
    QComboBox* addList(const QString& name, const QString& labelText, const QRect& box,
                       const QPoint& labelAt, const QStringList& items = {},
                       const QString& labelName = {});

    // The window's sheet behind the three buttons, prepared from what selection() returns
    // (the texts of the window's lists as they stand when "Yeni Hazırla" is pressed).
    template <typename Sheet, typename SelectionOf>
    requires PrintableSheet<Sheet, std::invoke_result_t<const SelectionOf&>>
    void attachSheet(Sheet& sheet, SelectionOf selection) {
        attached_.prepare = [&sheet, selection](Dialogs& dialogs, Random& random) {
            sheet.prepare(selection(), dialogs, random);
        };
        attached_.applyHeader = [&sheet](const std::string& teacher, const std::string& date) {
            sheet.applyHeader(teacher, date);
        };
        attached_.pages = [&sheet] { return sheet.pages(); };
        attached_.keyPages = [&sheet] { return sheet.keyPages(); };
    }
    // How many print jobs "Yazdır" sends of the sheet, read when it is pressed; one unless
    // the window says otherwise.
    void setCopiesPerPrint(std::function<int()> copies) { copies_ = std::move(copies); }

    // "Yeni Hazırla": the sheet's preparation behind the guarded boundary; when it
    // succeeds, the header step with the teacher and date texts, then look and print
    // enabled. A failed preparation leaves the buttons as they were.
    void prepareSheet();
    // "Bak": the sheet's pages in the preview, which can switch to the key's pages.
    void previewSheet();
    // "Yazdır": the sheet's pages to the printer, once per copy.
    void printSheet();

    void setLookAndPrintEnabled(bool enabled);
    std::string teacherText() const;
    std::string dateText() const;

    AppContext& context;

private:
    // The attached sheet, reached without knowing its type.
    struct AttachedSheet {
        std::function<void(Dialogs&, Random&)> prepare;
        std::function<void(const std::string&, const std::string&)> applyHeader;
        std::function<std::vector<report::Report>()> pages;
        std::function<std::vector<report::Report>()> keyPages;
    };

    AttachedSheet attached_;
    std::function<int()> copies_ = [] { return 1; };
};
