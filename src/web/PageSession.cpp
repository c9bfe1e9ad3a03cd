// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PageSession.h"

#include "common/ClassList.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "registry/SheetCodeDescription.h"
#include "report/SheetFrame.h"
#include "sheet/PaperFooter.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetSession.h"
#include "sidebyside/TextSheetFile.h"
#include "web/CodeChoices.h"
#include "web/CommandLineRun.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>

namespace web {
namespace {

// Turns the page's form, or a typed sheet code, into a prepared window and answers the page's
// later requests from it. PageSession::prepare and openCode both end by keeping the window
// together with what can make its like again: an opener, the answers, the command words and the
// random state. Pages, codes and the text file are read from the kept window, while JSON comes
// from running the command line on the kept words. Class sets open a second window and draw on
// from the kept random state. Nothing is there to read until one of the two preparations has
// succeeded.
constexpr std::string_view programPrefix = "kalemtas-sheet: ";
constexpr const char* teacherKeyVariable = "KALEMTAS_OGRETMEN_ANAHTARI";

// The result refers into the list of windowCommands(), and the openers that a session stores hold
// on to that reference, so the list has to outlive them.
const cli::WindowCommand& commandNamed(std::string_view name) {
    for (const cli::WindowCommand& command : cli::windowCommands()) {
        if (command.name == name) {
            return command;
        }
    }
    throw PageError("bilinmeyen pencere: " + std::string(name));
}

// The kind has to match as well as the name: a box sent among the values, or a valued option sent
// among the flags, is refused like an unknown one.
bool hasOption(const cli::WindowCommand& command, const std::string& name, bool takesValue) {
    return std::any_of(command.options.begin(), command.options.end(), [&](const auto& option) {
        return option.name == name && option.takesValue == takesValue;
    });
}

// The option values as the command line would read them from the request's words.
cli::OptionValues optionValuesOf(const cli::WindowCommand& command, const PageRequest& request) {
    cli::OptionValues values;
    // Defaults go in before the request's own values. An option whose default is empty is left
    // unset here.
    for (const cli::WindowOption& option : command.options) {
        if (!option.defaultValue.empty()) {
            values.setDefault(option.name, option.defaultValue);
        }
    }
    for (const auto& [name, value] : request.values) {
        if (!hasOption(command, name, true)) {
            throw PageError(command.name + " penceresinde böyle bir seçim yok: " + name);
        }
        values.set(name, value);
    }
    for (const std::string& flag : request.flags) {
        if (!hasOption(command, flag, false)) {
            throw PageError(command.name + " penceresinde böyle bir kutu yok: " + flag);
        }
        values.setFlag(flag);
    }
    if (!request.columns.empty()) {
        values.set("--sutunlar", request.columns);
    }
    return values;
}

// The words of kalemtas-sheet that prepare the same sheet: the columns lay out pages only.
std::vector<std::string> wordsOf(const PageRequest& request) {
    std::vector<std::string> words{request.window};
    for (const auto& [name, value] : request.values) {
        words.insert(words.end(), {name, value});
    }
    words.insert(words.end(), request.flags.begin(), request.flags.end());
    // Each answer gets its own --cevap, an empty one too, so that the replies keep their places. A
    // request for tam-sayfa with --islem Toplama, the flag --kutu, the answer 5 and the seed 7
    // gives: tam-sayfa --islem Toplama --kutu --cevap 5 --seed 7, then teacher and date.
    for (const std::string& answer : request.answers) {
        words.insert(words.end(), {"--cevap", answer});
    }
    words.insert(words.end(), {"--seed", std::to_string(request.seed), "--ogretmen",
                               request.teacher, "--tarih", request.date});
    return words;
}

// The window as the page's choices fill it, for pages: its sheets are laid out as the PDF's.
std::function<std::unique_ptr<cli::HeadlessWindow>()> openerOf(const PageRequest& request) {
    const cli::WindowCommand& command = commandNamed(request.window);
    // The choices are checked here, so a bad one throws before there is an opener. The opener
    // holds copies of the values and the header because a session calls it again after the request
    // is gone.
    const cli::OptionValues values = optionValuesOf(command, request);
    const cli::SheetHeader header{.teacher = request.teacher, .date = request.date};
    return [&command, values, header] {
        std::unique_ptr<cli::HeadlessWindow> window = command.open(values, header);
        window->chooseFormat(cli::Format::Pdf);
        return window;
    };
}

// "kalemtas-sheet: X.\n" becomes "X.": the prefix is cut once, at the very start, and every
// newline at the end goes.
std::string withoutProgramName(std::string message) {
    if (message.starts_with(programPrefix)) {
        message.erase(0, programPrefix.size());
    }
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return message;
}

} // namespace

void useTeacherKey(const std::optional<TeacherKey>& key) {
    // The variable and the session's key change together; if one were left behind, the JSON, which
    // a command line run writes, could follow another key than the window's own codes.
    if (key) {
        ::setenv(teacherKeyVariable, key->text().c_str(), 1);
    } else {
        ::unsetenv(teacherKeyVariable);
    }
    SheetSession::useTeacherKey(key);
}

std::string pageMessage(std::exception_ptr error) {
    // Rethrowing recovers the type. The pointer must not be null, and bad_alloc has to be caught
    // ahead of std::exception, which would otherwise give the library's own text. Something not
    // derived from std::exception leaves this function as it came.
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return "bellek yetmedi.";
    } catch (const ScriptedAnswerError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Runs the preparation again and again, each time with the refused answer replaced by its
// question's default, until it passes or nothing is left to replace. With answers 5, x, 3 and a
// second question whose default is 10, the first pass stops at x, notTaken becomes 1, and the
// second pass runs with 5, 10, 3. The preparation must therefore ask the same questions for the
// same answers.
AskedQuestions questionsAsked(const std::function<void(Dialogs&)>& prepare,
                              std::vector<std::string> answers) {
    AskedQuestions asked;
    for (;;) {
        ScriptedDialogs dialogs(answers);
        // The empty handlers below let control fall to the retry after them; the other ways out of
        // this block leave the loop or the function.
        try {
            prepare(dialogs);
            asked.questions = std::move(dialogs.questions);
            return asked;
        } catch (const ScriptedAnswerError&) {
        } catch (const ConversionError&) {
        } catch (const KalemtasError&) {
            // A refusal of the answers as a whole: every question was asked.
            asked.questions = std::move(dialogs.questions);
            return asked;
        }
        // The answer refused is the one the last question asked took; the answers before it
        // were taken, so the first one refused is the earliest.
        const std::size_t count = dialogs.questions.size();
        const ScriptedDialogs::Question* last = count == 0 ? nullptr : &dialogs.questions.back();
        const std::string fallback = last == nullptr ? std::string()
                                     : last->yesNo   ? std::string("hayır")
                                                     : last->defaultText;
        // Gives up when no question was asked, when the last one had no given answer to replace,
        // or when that answer already is the default, which would repeat the same pass for ever.
        // The order matters: the first two tests keep answers[count - 1] within the vector.
        if (last == nullptr || dialogs.answersUsed() != count || answers[count - 1] == fallback) {
            asked.questions = std::move(dialogs.questions);
            return asked;
        }
        // Later passes may refuse further answers; the first place found is kept, counted from 0.
        if (!asked.notTaken) {
            asked.notTaken = count - 1;
        }
        answers[count - 1] = fallback;
    }
}

AskedQuestions questionsOf(const PageRequest& request) {
    PageRequest asked = request;
    asked.answers.clear();
    asked.columns.clear();
    const std::unique_ptr<cli::HeadlessWindow> window = openerOf(asked)();
    return questionsAsked(
        [&](Dialogs& dialogs) {
            // A fresh source with the same seed for each pass, so that a retry differs from the
            // pass before it in its answers and not in its draws.
            Random random;
            random.seed(request.seed);
            window->prepare(dialogs, random);
        },
        request.answers);
}

void PageSession::prepare(const PageRequest& request) {
    // The old sheet goes first and window_ is set last, after everything that can throw. As
    // prepared() looks at window_ alone, a failure at any step between leaves the session without
    // a sheet, not with a mixture of two.
    window_.reset();
    auto open = openerOf(request);
    std::unique_ptr<cli::HeadlessWindow> window = open();
    Random random;
    random.seed(request.seed);
    ScriptedDialogs dialogs(request.answers);
    window->prepare(dialogs, random);
    windowName_ = request.window;
    opened_ = {};
    open_ = std::move(open);
    answers_ = request.answers;
    words_ = wordsOf(request);
    // Copied after the preparation has drawn from it, so a class set starts with the sheet after
    // this one.
    random_ = random;
    keyOpen_ = true;
    window_ = std::move(window);
}

void PageSession::openCode(const std::string& typed, const std::string& teacher,
                           const std::string& date) {
    // Dropped before decoding, so a mistyped code also closes the sheet that was open.
    window_.reset();
    const SheetCodeContent content = decodeSheetCode(typed);
    const cli::WindowCommand& command = commandNamed(sheetWindowName(content.window));
    if (!command.openFromCode) {
        throw PageError("bu pencerenin kâğıtları kodla açılmaz");
    }
    const cli::SheetHeader header{.teacher = teacher, .date = date, .pupilTag = content.pupilTag};
    auto open = [&command, content, header] {
        cli::CodedWindow coded = command.openFromCode(content, header);
        coded.window->chooseFormat(cli::Format::Pdf);
        return coded;
    };
    cli::CodedWindow first = open();
    Random random;
    // The draws start from the state the code carries, where prepare() starts from a seed; the
    // answers too come from the code.
    random.restore(content.randomState);
    ScriptedDialogs dialogs(first.answers);
    first.window->prepare(dialogs, random);
    windowName_ = command.name;
    CodeChoices choices = choicesOfCode(content);
    // Teacher, date, seed and columns stay at their defaults here.
    opened_ = {.window = command.name,
               .values = std::move(choices.values),
               .flags = std::move(choices.flags),
               .answers = first.answers};
    // The answers that come with the coded window are dropped here, since answers_ keeps them for
    // later sheets.
    open_ = [open] { return open().window; };
    answers_ = first.answers;
    words_ = {"--kod", typed, "--ogretmen", teacher, "--tarih", date};
    random_ = random;
    keyOpen_ = opensKey(content, SheetSession::teacherKeyInUse());
    window_ = std::move(first.window);
}

std::vector<report::Report> PageSession::pages() const {
    return window_ ? window_->pages() : std::vector<report::Report>{};
}

std::vector<report::Report> PageSession::keyPages() const {
    return keyOpen() ? window_->keyPages() : std::vector<report::Report>{};
}

std::string PageSession::code() const {
    return window_ ? window_->code() : std::string();
}

std::string PageSession::keyCode() const {
    return keyOpen() ? window_->keyCode() : std::string();
}

std::string PageSession::commandOutput(std::vector<std::string> words) const {
    if (!prepared()) {
        throw PageError("önce bir kâğıt hazırlayın");
    }
    const CommandLineResult result = runCommandLine(words);
    if (result.exitStatus != 0) {
        throw PageError(withoutProgramName(result.standardError));
    }
    return result.standardOutput;
}

std::string PageSession::json(bool withKey) const {
    // A copy, so that --anahtar does not stay in words_ for the next call.
    std::vector<std::string> words = words_;
    if (withKey) {
        if (!keyOpen()) {
            throw PageError(std::string(pupilCodeNote));
        }
        words.push_back("--anahtar");
    }
    return commandOutput(std::move(words));
}

std::string PageSession::text(bool withKey, const std::string& encoding) const {
    if (!prepared() || windowName_ != sheetWindowName(SheetWindow::SideBySide)) {
        throw PageError("metin dosyası yalnızca yan yana alıştırmalarda yazılır");
    }
    if (withKey && !keyOpen()) {
        throw PageError(std::string(pupilCodeNote));
    }
    const std::optional<TextEncoding> chosen = encodingNamed(encoding);
    if (!chosen) {
        throw PageError("bilinmeyen kodlama: " + encoding);
    }
    // The window writes its file in Windows-1254 with CR LF, as a code's sheet always is; the
    // other encodings are the same text, which that code page holds whole.
    const std::string bytes = withKey ? window_->keyText() : window_->text();
    if (*chosen == TextEncoding::Windows1254) {
        return bytes;
    }
    std::string text = fromWindows1254(bytes);
    // UTF-8 text gets plain LF: "a\r\nb" becomes "a\nb", while a CR with no LF after it stays.
    // Encodings other than this one keep CR LF.
    if (*chosen == TextEncoding::Utf8) {
        std::string lines;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                lines += text[i];
            }
        }
        text = std::move(lines);
    }
    return text;
}

PageClassSet PageSession::classSet(int count) {
    if (count < 1 || count > largestClassSet) {
        throw PageError("Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.");
    }
    return drawClassSet(count, {});
}

PageClassSet PageSession::classSet(const std::vector<std::string>& pupils) {
    // An empty list must be refused here, because drawClassSet takes an empty list to mean sheets
    // without names.
    if (pupils.empty() || pupils.size() > static_cast<std::size_t>(largestClassSet)) {
        throw PageError("Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.");
    }
    return drawClassSet(static_cast<int>(pupils.size()), pupils);
}

PageClassSet PageSession::drawClassSet(int count, const std::vector<std::string>& pupils) {
    if (!prepared()) {
        throw PageError("önce bir kâğıt hazırlayın");
    }
    // A window of its own, so that the sheet on show, its key and its codes stay as they are while
    // the set is drawn.
    const std::unique_ptr<cli::HeadlessWindow> window = open_();
    // Worked on as a copy and stored back after the last sheet: a set that fails halfway leaves
    // random_ where it was, and the next try draws the same sheets.
    Random random = random_;
    PageClassSet set;
    for (int i = 0; i < count; ++i) {
        // New for each sheet, since the replies are used up in order and every preparation needs
        // them from the first.
        ScriptedDialogs dialogs(answers_);
        window->prepare(dialogs, random);
        const std::string place = classSetNumber(i + 1, count);
        // Sheet and key pass through the same steps, so a pupil's key carries the same number and
        // name as the sheet. They go to separate lists, which keeps the keys apart from the sheets
        // handed out.
        const auto add = [&](std::vector<report::Report> pages, std::vector<report::Report>& to) {
            for (report::Report& page : pages) {
                putClassSetPlace(page, place);
                if (!pupils.empty()) {
                    setPupilName(page, pupils[static_cast<std::size_t>(i)]);
                }
                to.push_back(std::move(page));
            }
        };
        add(window->pages(), set.pages);
        if (keyOpen_) {
            add(window->keyPages(), set.keyPages);
        }
    }
    // The one source goes on from the set, as the windows' does.
    random_ = random;
    return set;
}

} // namespace web
