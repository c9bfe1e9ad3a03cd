// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that the five printable windows share: the publisher and release-date panels,
// the teacher and date edits with their labels, the three buttons, the guarded preparation,
// the sheet-header step, and preview and print. Each window adds its own lists and hands
// the frame its sheet. Every preparation is recorded (the random state before it and the
// replies to its questions), which gives the sheet its code, its class sets, and lets a code
// bring the sheet back.
#pragma once

#include "common/ListRules.h"
#include "common/ListSelection.h"
#include "gui/AppContext.h"
#include "gui/ListTexts.h"
#include "gui/WindowLayout.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <QWidget>

#include <functional>
#include <memory>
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

    // The code of the sheet last prepared, as printed ("K7QX-…"); empty before a
    // preparation, after a failed one, and for a sheet without a code.
    const std::string& sheetCode() const;

    // "Kodla aç" in this window: chooses the code's items in the lists as the teacher would,
    // prepares the code's sheet from its answers with a random source of its own in the code's
    // state (the shared one is not touched), and shows it with its key.
    void openSheetCode(const SheetCodeContent& content);

    // "Sınıf için hazırla": asks how many sheets, prepares them from the one random source
    // with the last preparation's selection and replies, and previews them numbered, then
    // their keys. The window's own sheet stays as it is.
    void prepareClassSet();

protected:
    // A drop-down list that only offers its items, with nothing selected, and its label
    // (named only where the window names its labels). Tab reaches it in its place from the
    // top of the window.
    QComboBox* addList(const QString& name, const QString& labelText, const QRect& box,
                       const QPoint& labelAt, const QStringList& items = {},
                       const QString& labelName = {});

    // The window's sheet behind the three buttons, prepared from what selection() returns
    // (the texts of the window's lists as they stand when "Yeni Hazırla" is pressed), with
    // the window's lists in the order of their rules and its sheet code.
    template <typename Sheet, typename SelectionOf,
              typename Selection = std::invoke_result_t<const SelectionOf&>>
    requires PrintableSheet<Sheet, Selection>
    void attachSheet(Sheet& sheet, SelectionOf selection, std::vector<QComboBox*> lists = {},
                     std::type_identity_t<SheetCoding<Selection>> coding = {}) {
        lists_ = std::move(lists);
        if constexpr (ListSelection<Selection>) {
            if (coding.selection) {
                codeChoices_ = [fromCode = coding.selection](const SheetCodeContent& content) {
                    return listChoicesOf(fromCode(content));
                };
            }
        }
        session_ = std::make_unique<SheetSession>(
            sheet, std::function<Selection()>(std::move(selection)), std::move(coding));
    }
    // A window whose selection is its lists' texts: the sheet prepared from what the lists show
    // as "Yeni Hazırla" is pressed.
    template <typename Sheet, ListSelection Selection>
    requires PrintableSheet<Sheet, Selection>
    void attachListSheet(Sheet& sheet, std::vector<QComboBox*> lists,
                         SheetCoding<Selection> coding) {
        attachSheet(
            sheet, [lists] { return selectionOf<Selection>(currentTexts(lists)); }, lists,
            std::move(coding));
    }
    // How many print jobs "Yazdır" sends of the sheet, read when it is pressed; one unless
    // the window says otherwise.
    void setCopiesPerPrint(std::function<int()> copies) { copies_ = std::move(copies); }

    // The steps behind the three buttons. Each window connects its buttons to its own named
    // handlers (ButtonHazirlaClick or ButtonKesirHazirlaClick, …), which call these.
    //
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
    // The preparation behind "Yeni Hazırla" and "Kodla aç", guarded, then look and print
    // enabled.
    bool prepareGuardedWith(const std::function<void(const SheetHeaderTexts&)>& prepare);
    SheetHeaderTexts header() const;

    std::unique_ptr<SheetSession> session_;
    // The lists' texts that a decoded code chooses; empty for a window without codes.
    std::function<ListChoices(const SheetCodeContent&)> codeChoices_;
    std::vector<QComboBox*> lists_;
    std::function<int()> copies_ = [] { return 1; };
};
