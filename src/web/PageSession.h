// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's sheet: the command line's window for the page's choices, prepared with the
// answers typed in the page's form as its scripted replies, so that the page's sheet, key,
// codes and JSON are those of kalemtas-sheet with the same words. The page shows its pages;
// its JSON and its text file are the command line's own output for those words.
#pragma once

#include "cli/SheetCommand.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "common/TeacherKey.h"
#include "report/Report.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace web {

// A refusal in the words the desktop shows it: one Turkish line.
class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the page's form holds for one preparation.
struct PageRequest {
    std::string window = {}; // the command's name, "tam-sayfa"
    // The window's options with their values ("--islem", "Toplama"), in the form's order.
    std::vector<std::pair<std::string, std::string>> values = {};
    std::vector<std::string> flags = {}; // "--kutu"
    std::vector<std::string> answers = {};
    std::string teacher = {};
    std::string date = {};
    std::uint32_t seed = 0;
    // The side-by-side paper's columns, "3" to "5"; empty: the sheet's default. Not in the
    // code, the JSON or the text file: it lays out the pages alone.
    std::string columns = {};
};

// A class set: the sheets' pages, each numbered, then their keys' pages.
struct PageClassSet {
    std::vector<report::Report> pages;
    std::vector<report::Report> keyPages;
};

// The questions that a preparation asks when the answers given so far are its replies and
// every later question is left at its default: a question that only follows a particular
// answer is among them once that answer is given. An answer the preparation does not take
// counts as its question's default here, so the questions after it stay in the form while the
// teacher mends it; a refusal after the questions does not shorten them.
struct AskedQuestions {
    std::vector<ScriptedDialogs::Question> questions;
    // The place of the first answer given that the preparation does not take; none: it took
    // them all.
    std::optional<std::size_t> notTaken;
};
AskedQuestions questionsAsked(const std::function<void(Dialogs&)>& prepare,
                              std::vector<std::string> answers);

// The questions that preparing the request with its answers so far asks (questionsAsked); none
// when it asks nothing. Throws PageError for choices the window does not take.
AskedQuestions questionsOf(const PageRequest& request);

// The teacher's key that the page's codes are tagged under and that opens their keys, for the
// sessions and for the command line in the page alike (which reads it as kalemtas-sheet does,
// from its variable); none: pupils' keys open only with their key codes.
void useTeacherKey(const std::optional<TeacherKey>& key);

// The message of the exception being handled, as the desktop shows it.
std::string pageMessage(std::exception_ptr error);

class PageSession {
public:
    // One preparation; a failure throws PageError and leaves the session without a sheet.
    void prepare(const PageRequest& request);
    // The sheet of a typed code, as "Kodla aç" opens it: a pupil's code with its key closed
    // unless the teacher's key in use opens it.
    void openCode(const std::string& typed, const std::string& teacher, const std::string& date);

    bool prepared() const { return window_ != nullptr; }
    // The choices and answers of the code the sheet was opened from, as the form holds them;
    // empty for a sheet the page prepared.
    const PageRequest& openedChoices() const { return opened_; }
    bool keyOpen() const { return prepared() && keyOpen_; }
    const std::string& windowName() const { return windowName_; }

    // The pages as the paper carries them, the code in the footer ribbon.
    std::vector<report::Report> pages() const;
    // The key's pages, none while the key is closed.
    std::vector<report::Report> keyPages() const;
    std::string code() const;
    std::string keyCode() const;

    // kalemtas-sheet's JSON of the same sheet, with the key when asked and open.
    std::string json(bool withKey) const;
    // The side-by-side sheet's Kalemtas.txt (with the key: the key lines alone) in an encoding
    // of the command line's --kodlama: its bytes for the same words.
    std::string text(bool withKey, const std::string& encoding) const;

    // The next `count` sheets (1 to 60) in draw order, numbered "Kâğıt 3/30", then their keys
    // (none while the key is closed).
    PageClassSet classSet(int count);
    // The same with a class list: a sheet for each pupil, in the list's order, each pupil's
    // name on the pupil line of their sheet and key.
    PageClassSet classSet(const std::vector<std::string>& pupils);

private:
    std::string commandOutput(std::vector<std::string> words) const;
    PageClassSet drawClassSet(int count, const std::vector<std::string>& pupils);

    std::string windowName_;
    std::function<std::unique_ptr<cli::HeadlessWindow>()> open_;
    std::unique_ptr<cli::HeadlessWindow> window_;
    std::vector<std::string> answers_;
    // The command line of the same sheet, without its format.
    std::vector<std::string> words_;
    // The one random source, as it stands after the last sheet: class sets draw on from it.
    Random random_;
    bool keyOpen_ = true;
    PageRequest opened_;
};

} // namespace web
