// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet: the windows without a screen. Each window plugs in as one WindowCommand
// (its own options, formats, and how its controls are filled); the option parsing, the
// answers, the seed, the sheets loop and the output are shared by all of them.
#pragma once

#include "common/Dialogs.h"
#include "common/Json.h"
#include "common/ListRules.h"
#include "common/Random.h"
#include "report/Report.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCodeContent.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A malformed command line or a selection the window does not offer: exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Format { Json, Text, Pdf, Svg };

// Whether the format gives the pages that "Yazdır" prints (a PDF, an SVG document).
inline bool drawsPages(Format format) {
    return format == Format::Pdf || format == Format::Svg;
}

struct WindowOption {
    std::string name;         // "--islem"
    std::string help;         // Turkish, for --help: the control and what it takes
    bool takesValue = true;   // false for a check box such as --kutu
    std::string defaultValue; // used when the option is not given
};

// The values of a window's own options as given on the command line (or their defaults):
// what the command fills the window's controls with.
class OptionValues {
public:
    bool given(const std::string& name) const { return values_.count(name) > 0; }
    // The given value, else the option's default, else the empty text.
    const std::string& value(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void setFlag(const std::string& name) { flags_.insert(name); }
    void setDefault(const std::string& name, std::string value) {
        defaults_[name] = std::move(value);
    }

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> defaults_;
    std::set<std::string> flags_;
};

// Whether the sheets show their code: in the footer ribbon of every page and as "code" in
// JSON (--kodsuz leaves it off, and the sheets are as they were before codes).
enum class SheetCodes { Shown, Omitted };

// The frame's teacher and date edits, and whether the sheets show their code.
struct SheetHeader {
    std::string teacher;
    std::string date;
    SheetCodes codes = SheetCodes::Shown;
    // --kod with a pupil's code: its tag, so that the sheet is printed with the code as typed.
    std::optional<std::uint64_t> pupilTag = std::nullopt;
};

// A window without a screen, its controls filled from the options: "Yeni Hazırla", then
// what it would print or write.
class HeadlessWindow {
public:
    virtual ~HeadlessWindow() = default;
    // Told the output format once, before the first preparation, so that a window can refuse
    // early what it cannot give in that format.
    virtual void chooseFormat(Format) {}
    // One preparation; throws KalemtasError as the window's preparation would fail.
    virtual void prepare(Dialogs& dialogs, Random& random) = 0;
    // The pupil's code of the last preparation's sheet, printed on its pages; empty when codes
    // are left off or the window has none.
    virtual std::string code() const { return {}; }
    // The key code of the same sheet, printed on its key pages ("keyCode" with the key).
    virtual std::string keyCode() const { return {}; }
    // The prepared sheet as one JSON object.
    virtual JsonObject jsonObject() const = 0;
    // The answer key's keys, added after the sheet's own ("key", or "leftKey" and "rightKey").
    virtual void addKey(JsonObject&) const {}
    // The pages that "Yazdır" would print (one per copy).
    virtual std::vector<report::Report> pages() const { return {}; }
    // The answer key's pages, one per sheet (not per copy).
    virtual std::vector<report::Report> keyPages() const { return {}; }
    // The bytes of the text sheet file.
    virtual std::string text() const { return {}; }
    // The answer key's lines alone, as bytes of a text sheet file of their own.
    virtual std::string keyText() const { return {}; }

    // Whether the window writes its sheets in the format as they are drawn (prepareInto), in
    // place of prepare() followed by jsonObject() or text(): a sheet of any length then
    // takes no more memory than a short one.
    virtual bool streams(Format) const { return false; }
    // One preparation written as it is drawn: the JSON line, or the text file's bytes (with
    // the key, the key lines alone). Throws as prepare() does, before any byte.
    virtual void prepareInto(Dialogs&, Random&, bool /*answerKey*/,
                             const std::function<void(std::string_view)>& /*write*/) {}
};

// A window set up from a decoded sheet code: its lists, and the answers for its questions.
struct CodedWindow {
    std::unique_ptr<HeadlessWindow> window;
    std::vector<std::string> answers;
};

struct WindowCommand {
    std::string name;        // "tam-sayfa"
    std::string description; // Turkish, for --help
    std::vector<WindowOption> options;
    std::vector<std::string> helpLines; // further lines of --help below the options
    std::vector<Format> formats;
    // Fills the window's controls from the option values. Throws UsageError, naming the valid
    // values, for a selection the window does not offer or one it requires and lacks.
    std::function<std::unique_ptr<HeadlessWindow>(const OptionValues&, const SheetHeader&)> open;
    // Sets the window up as the code says (--kod); empty for a window whose sheets no code
    // brings back here yet.
    std::function<CodedWindow(const SheetCodeContent&, const SheetHeader&)> openFromCode;
};

// The six windows, in the order of the window registry, which is that of the help text.
const std::vector<WindowCommand>& windowCommands();

// One factory per window, each in the file of its own subsystem, named by the registry.
WindowCommand fullPageColumnCommand();
WindowCommand halfPageColumnCommand();
WindowCommand sideBySideCommand();
WindowCommand fractionOperationCommand();
WindowCommand fractionExerciseCommand();
WindowCommand numberExerciseCommand();

// Helper for open(): throws UsageError unless value is one of the items.
void requireItem(const std::string& option, const std::string& value,
                 const std::vector<std::string>& items);

// The first keys of a printable window's JSON object: the window's name, then the texts of
// the page's teacher and date cells.
JsonObject headerJson(const std::string& window, const report::Report& page, TemplateKind kind);

// A PDF being written page by page, whole or not at all (a file), or straight to standard
// output.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    // Throws KalemtasError for a failed write.
    virtual void add(const report::Report& page) = 0;
    // Ends the document and puts the file in place; throws KalemtasError when it cannot.
    virtual void commit() = 0;
    // Gives the file up for the error (ENOMEM): nothing is left behind, and the error is
    // thrown as a KalemtasError in the words of a failed write.
    [[noreturn]] virtual void fail(int error) = 0;
    // Gives the file up for a failed preparation: nothing is left behind, and the message is
    // thrown as a KalemtasError, noting what reached standard output already.
    [[noreturn]] virtual void abandon(const std::string& message) = 0;
};

// Opens the PDF that --output names ("-" and "/dev/stdout": standard output).
using PdfOpener = std::function<std::unique_ptr<PdfPages>(const std::string& path)>;

// The whole command: returns the exit status (0, 1 or 2). Everything but the messages goes
// to the descriptor standardOutput, every write checked, the descriptor closed at the end.
int run(const std::vector<std::string>& args, int standardOutput, std::ostream& err,
        const PdfOpener& openPdf);

} // namespace cli
