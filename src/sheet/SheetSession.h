// SPDX-License-Identifier: GPL-3.0-or-later
// One printable sheet's whole cycle, the same for every front end: the preparation from the
// window's selection with the boxes that ask and the one random source, recorded (the random
// state before it and the replies to its questions, kept as values); the header step; the
// pages and the key's pages; the printed code; the class set (the next sheets in draw order,
// prepared again with the same selection and replies); and a sheet prepared again from a
// decoded code. The windows' frame, the command line and the side-by-side paper menu are
// adapters over it: they ask, show and print; the session decides what is on the paper.
//
// It shows nothing: a failed preparation throws what the sheet threw, for the front end's own
// boundary (common/GuardedPreparation in the windows, the exit status on the command line).
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "common/RecordingDialogs.h"
#include "common/ScriptedDialogs.h"
#include "common/TeacherKey.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetCodeContent.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Replies = std::vector<std::string>;

// The answers a sheet's preparation used, as numbers after their fallbacks (1 for Yes, 0 for
// No), in the order asked: what its code holds of them. A sheet that asks nothing has none.
using UsedAnswers = std::vector<int>;

// A sheet that tells the answers its last preparation used.
template <typename Sheet>
concept TellsItsAnswers = requires(const Sheet& sheet) {
    { sheet.usedAnswers() } -> std::same_as<UsedAnswers>;
};

// How a window's sheet and its code meet: the code's content of a preparation from the
// selection, the answers it used and the random state before it; and, for a decoded code, the
// selection and the replies that prepare the sheet again (no replies: it asks nothing). A
// window without codes leaves them empty.
template <typename Selection> struct SheetCoding {
    std::function<SheetCodeContent(const Selection&, const UsedAnswers&, std::uint64_t)> code = {};
    std::function<Selection(const SheetCodeContent&)> selection = {};
    std::function<Replies(const SheetCodeContent&)> replies = {};
};

// The frame's teacher and date texts, for the header step.
struct SheetHeaderTexts {
    std::string teacher;
    std::string date;
};

// A sheet's two printed codes: the pupil's code on the sheet, the key code on its key pages
// (both empty: none).
struct PrintedCodes {
    std::string pupil;
    std::string key;
};

// One sheet as prepared: its pages and its key's pages without the codes, and its printed
// codes (empty: none).
struct PreparedSheet {
    std::vector<report::Report> pages;
    std::vector<report::Report> keyPages;
    std::string code;    // the pupil's code
    std::string keyCode; // the key code
};

// Whether a preparation's code is written (the command line's --kodsuz leaves it off).
enum class CodeWriting { Written, Omitted };

template <typename Sheet> UsedAnswers answersOf(const Sheet& sheet) {
    if constexpr (TellsItsAnswers<Sheet>) {
        return sheet.usedAnswers();
    } else {
        return {};
    }
}

class SheetSession {
public:
    // Drives `sheet`, which must outlive the session, prepared from what `selection` returns
    // as each preparation starts. The sheet meets PrintableSheet for the selection.
    template <typename Sheet, typename Selection>
    SheetSession(Sheet& sheet, std::function<Selection()> selection,
                 SheetCoding<Selection> coding = {});

    void setCodeWriting(CodeWriting writing) { writing_ = writing; }
    // The tag of a pupil's code that every preparation's code keeps (the command line's --kod,
    // which prepares the code's sheet as the window would), so that it is printed as typed.
    void keepPupilTag(std::optional<std::uint64_t> tag) { keptTag_ = tag; }

    // One preparation, recorded, then the header step and the code. A failure propagates and
    // leaves the session without a prepared sheet.
    void prepare(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header);
    // A preparation that the front end made itself from the current selection (the
    // side-by-side window draws as it writes its file), recorded as prepare() would have.
    void recordPrepared(std::uint64_t stateBefore, const Replies& replies,
                        const SheetHeaderTexts& header);
    // The code's sheet: its selection, its replies and a random source of its own in its state
    // (the shared one is not touched). Fails as prepare() does. A pupil's code whose tag the
    // teacher's key in use does not open gives the sheet without its key, and prints the
    // pupil's code as it was.
    void openCode(const SheetCodeContent& content, const SheetHeaderTexts& header);

    // Whether the last preparation succeeded.
    bool prepared() const { return prepared_; }
    // Whether its key is open: after every preparation but a pupil's code opened without the
    // teacher's key of its tag.
    bool keyOpen() const { return keyOpen_; }
    // The pupil's code of the last preparation; empty before one, after a failed one, when
    // codes are omitted, and for a sheet whose code cannot be written, which still prints.
    const std::string& code() const { return codes_.pupil; }
    // The key code of the last preparation, empty when code() is.
    const std::string& keyCode() const { return codes_.key; }
    const Replies& replies() const { return replies_; }
    // The answers the last preparation used, kept as values: what the code holds.
    const UsedAnswers& answers() const { return answers_; }

    // The sheet's pages and its key's pages (none while the key is closed), without the code.
    std::vector<report::Report> pages() const { return sheet_.pages(); }
    std::vector<report::Report> keyPages() const;
    // The same with their code in the footer ribbon (the key pages the key code), as the paper
    // carries it.
    std::vector<report::Report> codedPages() const;
    std::vector<report::Report> codedKeyPages() const;

    // The next `count` sheets in draw order from `random`, as as many preparations with the
    // last selection and replies would give them, on a copy of the sheet (the session's own
    // stays as it is). `progress` is told before each sheet and may throw to stop the set.
    std::vector<PreparedSheet>
    classSet(int count, Random& random, const SheetHeaderTexts& header,
             const std::function<void(int done, int count)>& progress = {}) const;

    // The same with a class list: one sheet for each pupil, in the list's order and drawn as
    // the count's would be, each pupil's name on the pupil line of the sheet's pages and of
    // its key's pages.
    std::vector<PreparedSheet>
    classSet(const std::vector<std::string>& pupils, Random& random, const SheetHeaderTexts& header,
             const std::function<void(int done, int count)>& progress = {}) const;

    // The printed codes of the content, or empty texts when it cannot be written: a sheet
    // whose code cannot be written still prints. Also for a front end that streams a sheet
    // without preparing it in a session. The pupil's code is tagged under the teacher's key
    // in use.
    static PrintedCodes printed(const std::function<SheetCodeContent()>& content);

    // The teacher's key that every session of the run tags pupils' codes with, set by the
    // front end as it starts (none: the key of a pupil's code opens only with its key code).
    static void useTeacherKey(std::optional<TeacherKey> key);
    // The same with a key made when a code first needs it (the windows' key, made on first
    // use and kept in the settings).
    static void useTeacherKeyFrom(std::function<TeacherKey()> make);
    static const std::optional<TeacherKey>& teacherKeyInUse();

private:
    // The sheet reached without knowing its type.
    struct Driven {
        std::function<void(Dialogs&, Random&)> prepare; // from the current selection
        std::function<void()> takeSelection;            // the current one, as prepared
        std::function<void(const SheetCodeContent&, Dialogs&, Random&)> prepareCoded;
        std::function<void(const std::string&, const std::string&)> applyHeader;
        std::function<std::vector<report::Report>()> pages;
        std::function<std::vector<report::Report>()> keyPages;
        // The answers the last preparation used.
        std::function<UsedAnswers()> answers;
        // The code of the last preparation; throws when it cannot be written.
        std::function<SheetCodeContent(const UsedAnswers&, std::uint64_t)> code;
        std::function<Replies(const SheetCodeContent&)> codeReplies;
        std::function<std::vector<PreparedSheet>(int, const Replies&, Random&,
                                                 const SheetHeaderTexts&,
                                                 const std::function<void(int, int)>&)>
            classSet;
    };

    void prepareRecorded(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header,
                         const std::function<void(Dialogs&, Random&)>& prepare);
    void finish(std::uint64_t stateBefore, const Replies& replies, const SheetHeaderTexts& header);

    Driven sheet_;
    CodeWriting writing_ = CodeWriting::Written;
    bool prepared_ = false;
    bool keyOpen_ = true;
    // The tag of the pupil's code being opened, which its printed code keeps.
    std::optional<std::uint64_t> openedTag_;
    std::optional<std::uint64_t> keptTag_;
    Replies replies_;
    UsedAnswers answers_;
    PrintedCodes codes_;
};

template <typename Sheet, typename Selection>
SheetSession::SheetSession(Sheet& sheet, std::function<Selection()> selection,
                           SheetCoding<Selection> coding) {
    static_assert(PrintableSheet<Sheet, Selection>);
    // The selection of the last preparation, which gives its code and its class sets.
    auto last = std::make_shared<Selection>();
    sheet_.prepare = [&sheet, selection, last](Dialogs& dialogs, Random& random) {
        Selection chosen = selection();
        sheet.prepare(chosen, dialogs, random);
        *last = std::move(chosen);
    };
    sheet_.takeSelection = [selection, last] { *last = selection(); };
    sheet_.prepareCoded = [&sheet, last, fromCode = coding.selection](
                              const SheetCodeContent& content, Dialogs& dialogs, Random& random) {
        if (!fromCode) {
            throw std::logic_error("a window without codes opens none");
        }
        Selection chosen = fromCode(content);
        sheet.prepare(chosen, dialogs, random);
        *last = std::move(chosen);
    };
    sheet_.applyHeader = [&sheet](const std::string& teacher, const std::string& date) {
        sheet.applyHeader(teacher, date);
    };
    sheet_.pages = [&sheet] { return sheet.pages(); };
    sheet_.keyPages = [&sheet] { return sheet.keyPages(); };
    sheet_.answers = [&sheet] { return answersOf(sheet); };
    if (coding.code) {
        sheet_.code = [last, code = coding.code](const UsedAnswers& answers, std::uint64_t state) {
            return code(*last, answers, state);
        };
    }
    sheet_.codeReplies = coding.replies;
    sheet_.classSet = [&sheet, last,
                       code = coding.code](int count, const Replies& replies, Random& random,
                                           const SheetHeaderTexts& header,
                                           const std::function<void(int, int)>& progress) {
        Sheet copy = sheet;
        std::vector<PreparedSheet> sheets;
        for (int i = 0; i < count; ++i) {
            if (progress) {
                progress(i, count);
            }
            ScriptedDialogs answers(replies);
            const std::uint64_t state = random.state();
            copy.prepare(*last, answers, random);
            copy.applyHeader(header.teacher, header.date);
            PrintedCodes codes;
            if (code) {
                codes = printed([&] { return code(*last, answersOf(copy), state); });
            }
            sheets.push_back({.pages = copy.pages(),
                              .keyPages = copy.keyPages(),
                              .code = codes.pupil,
                              .keyCode = codes.key});
        }
        return sheets;
    };
}
