// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that the five printable windows share: the publisher and release-date panels,
// the teacher and date edits with their labels, the three buttons, the guarded preparation,
// the sheet-header step, and preview and print. Each window adds its own lists and hands
// the frame its sheet. Every preparation is recorded (the random state before it and the
// replies to its questions), which gives the sheet its code, its class sets, and lets a code
// bring the sheet back.
#pragma once

#include "common/ListRules.h"
#include "common/ScriptedDialogs.h"
#include "gui/AppContext.h"
#include "gui/ClassSet.h"
#include "gui/WindowLayout.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetCode.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using Replies = std::vector<std::string>;

// How a window's sheet and its code meet: the code of a preparation from the selection, the
// replies to its questions and the random state before it; and, for a decoded code, the texts
// of the window's lists and the replies that prepare the sheet again (empty: it asks nothing).
template <typename Selection> struct SheetCoding {
    std::function<SheetCodeContent(const Selection&, const Replies&, std::uint64_t)> code = {};
    std::function<ListChoices(const SheetCodeContent&)> choices = {};
    std::function<Replies(const SheetCodeContent&)> replies = {};
};

// The printed code of a preparation. A sheet whose code cannot be written (no window gives
// one for a sheet it prepared) is still a good sheet: it goes to paper without a code.
template <typename Selection>
std::string codeText(const decltype(SheetCoding<Selection>::code)& code, const Selection& selection,
                     const Replies& replies, std::uint64_t state) {
    if (!code) {
        return {};
    }
    try {
        return encodeSheetCode(code(selection, replies, state));
    } catch (const std::exception&) {
        return {};
    }
}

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
    const std::string& sheetCode() const { return code_; }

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
        auto prepared = std::make_shared<Selection>(); // of the last preparation
        attached_.prepare = [&sheet, selection, prepared](Dialogs& dialogs, Random& random) {
            Selection chosen = selection();
            sheet.prepare(chosen, dialogs, random);
            *prepared = std::move(chosen);
        };
        attached_.code = [prepared, code = coding.code](const Replies& replies,
                                                        std::uint64_t state) {
            return codeText(code, *prepared, replies, state);
        };
        attached_.prepareClassSet = [&sheet, prepared, code = coding.code](
                                        int count, const Replies& replies, Random& random,
                                        const std::string& teacher, const std::string& date,
                                        const std::function<void(int, int)>& progress) {
            // A copy, so that the window's own sheet stays the one it shows.
            Sheet copy = sheet;
            std::vector<ClassSetSheet> sheets;
            for (int i = 0; i < count; ++i) {
                progress(i, count);
                ScriptedDialogs answers(replies);
                const std::uint64_t state = random.state();
                copy.prepare(*prepared, answers, random);
                copy.applyHeader(teacher, date);
                sheets.push_back(
                    {copy.pages(), copy.keyPages(), codeText(code, *prepared, replies, state)});
            }
            return sheets;
        };
        lists_ = std::move(lists);
        attached_.choices = coding.choices;
        attached_.replies = coding.replies;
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
        std::function<std::string(const Replies&, std::uint64_t)> code;
        // With the progress told before each sheet.
        std::function<std::vector<ClassSetSheet>(int, const Replies&, Random&, const std::string&,
                                                 const std::string&,
                                                 const std::function<void(int, int)>&)>
            prepareClassSet;
        std::function<ListChoices(const SheetCodeContent&)> choices;
        std::function<Replies(const SheetCodeContent&)> replies;
    };

    // The preparation behind "Yeni Hazırla" and "Kodla aç": recorded, then the header step.
    bool prepareWith(Dialogs& dialogs, Random& random);

    AttachedSheet attached_;
    std::vector<QComboBox*> lists_;
    std::optional<Replies> replies_; // of the last preparation, when it succeeded
    std::string code_;
    std::function<int()> copies_ = [] { return 1; };
};
