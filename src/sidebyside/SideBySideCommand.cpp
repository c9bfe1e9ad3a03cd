// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet yan-yana: chooses a kind as its menu item would, fills Edit1, the two lists
// and the check box, and presses "Ödev Hazırla >>" without writing Kalemtas.txt. The lines
// come out as JSON, as the file's bytes in the chosen encoding, or as the printable sheet in
// a PDF; the answer key beside them. Unless codes are left off, each preparation's sheet code
// goes on its pages and into its JSON object, and --kod prepares the very sheet again.
#include "cli/SheetCommand.h"
#include "common/Json.h"
#include "common/Text.h"
#include "sheet/SheetCode.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "sidebyside/SideBySideStream.h"
#include "sidebyside/TextSheet.h"
#include "sidebyside/TextSheetFile.h"

#include <functional>

namespace cli {

namespace {

// One preparation of text or JSON, written line by line as it is drawn; the code, as the
// printable sheet would carry it, read once the inputs are known to convert.
void streamSideBySide(const SideBySideSelection& selection, const SheetHeader& header,
                      TextEncoding encoding, Format format, bool answerKey, Random& random,
                      const std::function<void(std::string_view)>& write) {
    const SideBySideKind& kind = *findSideBySideKind(selection.kind);
    if (format == Format::Text) {
        streamSideBySideText(kind, selection.inputs, random, encoding,
                             answerKey ? StreamedLines::Keys : StreamedLines::Problems, write);
        return;
    }
    readSideBySideInputs(kind, selection.inputs);
    const std::uint64_t stateBefore = random.state();
    PrintedCodes codes;
    if (header.codes == SheetCodes::Shown) {
        codes = SheetSession::printed([&] {
            SheetCodeContent content = textSheetCoding().code(selection, {}, stateBefore);
            content.pupilTag = header.pupilTag;
            return content;
        });
    }
    streamSideBySideJson(kind, selection.inputs, random, codes.pupil, codes.key, answerKey, write);
}

class SideBySideCliSheet : public HeadlessWindow {
public:
    SideBySideCliSheet(const SideBySideKind& kind, SideBySideInputs inputs, SheetHeader header,
                       int columns, TextEncoding encoding)
        : selection_{.kind = kind.code, .inputs = std::move(inputs)}, header_(std::move(header)),
          encoding_(encoding),
          session_(sheet_, std::function<SideBySideSelection()>([this] { return selection_; }),
                   textSheetCoding()) {
        session_.setCodeWriting(header_.codes == SheetCodes::Shown ? CodeWriting::Written
                                                                   : CodeWriting::Omitted);
        session_.keepPupilTag(header_.pupilTag);
        sheet_.setColumns(columns);
        columnsGiven_ = columns != 0;
    }

    void chooseFormat(Format format) override {
        if (columnsGiven_ && !drawsPages(format)) {
            throw UsageError("--sutunlar yalnızca --format pdf ya da svg ile kullanılır");
        }
        format_ = format;
    }

    void prepare(Dialogs& dialogs, Random& random) override {
        // Pages are refused before a single line is drawn.
        if (drawsPages(format_)) {
            requirePrintableCount(*findSideBySideKind(selection_.kind), selection_.inputs);
        }
        session_.prepare(dialogs, random, {.teacher = header_.teacher, .date = header_.date});
    }
    std::string code() const override { return session_.code(); }
    std::string keyCode() const override { return session_.keyCode(); }
    JsonObject jsonObject() const override {
        return JsonObject()
            .add("window", "yan-yana")
            .addRaw("lines", jsonStringArray(sheet_.lines()));
    }
    void addKey(JsonObject& object) const override {
        object.addRaw("keyLines", jsonStringArray(sheet_.keyLines()));
    }
    std::vector<report::Report> pages() const override { return session_.codedPages(); }
    std::vector<report::Report> keyPages() const override { return session_.codedKeyPages(); }
    std::string text() const override { return textSheetBytes(sheet_.lines(), encoding_); }
    bool streams(Format format) const override { return !drawsPages(format); }
    void prepareInto(Dialogs&, Random& random, bool answerKey,
                     const std::function<void(std::string_view)>& write) override {
        streamSideBySide(selection_, header_, encoding_, format_, answerKey, random, write);
    }
    std::string keyText() const override { return textSheetBytes(sheet_.keyLines(), encoding_); }

private:
    SideBySideSelection selection_;
    SheetHeader header_;
    TextEncoding encoding_;
    Format format_ = Format::Json;
    bool columnsGiven_ = false;
    TextSheet sheet_;
    SheetSession session_;
};

const SideBySideKind& chosenKind(const OptionValues& options) {
    std::vector<std::string> codes;
    for (const auto& kind : sideBySideKinds()) {
        codes.push_back(decimal(kind.code));
    }
    requireItem("--tur", options.value("--tur"), codes);
    return *findSideBySideKind(StrToInt(options.value("--tur")));
}

// The selected item of a list, which must be one the kind fills it with.
std::string listItem(const OptionValues& options, const std::string& option,
                     const SideBySideKind& kind, const SideBySideInput& list) {
    if (!options.given(option)) {
        return {};
    }
    if (!list.shown) {
        throw UsageError(option + ": " + decimal(kind.code) + " türünde bu liste gösterilmez");
    }
    requireItem(option, options.value(option), list.items);
    return options.value(option);
}

// 3, 4 or 5; 0 (the default of the sheet's lines) when not given.
int columnCount(const OptionValues& options) {
    if (!options.given("--sutunlar")) {
        return 0;
    }
    requireItem("--sutunlar", options.value("--sutunlar"), {"3", "4", "5"});
    return StrToInt(options.value("--sutunlar"));
}

TextEncoding textEncoding(const OptionValues& options) {
    std::vector<std::string> names;
    for (TextEncoding encoding : textEncodings()) {
        names.emplace_back(encodingName(encoding));
    }
    requireItem("--kodlama", options.value("--kodlama"), names);
    return *encodingNamed(options.value("--kodlama"));
}

std::unique_ptr<HeadlessWindow> openSideBySide(const OptionValues& options,
                                               const SheetHeader& header) {
    const SideBySideKind& kind = chosenKind(options);
    SideBySideInputs inputs;
    inputs.count = options.value("--sayi");
    if (inputs.count.size() > static_cast<std::size_t>(countLength)) {
        throw UsageError("--sayi: alıştırma sayısı kutusu en çok " + decimal(countLength) +
                         " karakter alır, verilen: '" + shownText(inputs.count) + "'");
    }
    inputs.list1 = listItem(options, "--liste1", kind, kind.list1);
    inputs.list2 = listItem(options, "--liste2", kind, kind.list2);
    if (options.flag("--kutu")) {
        if (!kind.check.shown) {
            throw UsageError("--kutu: " + decimal(kind.code) + " türünde onay kutusu gösterilmez");
        }
        inputs.checked = true;
    }
    return std::make_unique<SideBySideCliSheet>(kind, std::move(inputs), header,
                                                columnCount(options), textEncoding(options));
}

// Each kind's code with its place in the "İşlemler" menu: "101  Toplama › Tek basamaklı …".
std::vector<std::string> menuLines() {
    std::vector<std::string> lines;
    for (const auto& kind : sideBySideKinds()) {
        lines.push_back(decimal(kind.code) + "  " + std::string(kind.group) + " › " +
                        std::string(kind.item));
    }
    return lines;
}

} // namespace

WindowCommand sideBySideCommand() {
    WindowCommand command;
    command.name = sheetWindowName(SheetWindow::SideBySide);
    command.description = "yan yana metin alıştırmaları (Kalemtas.txt)";
    command.options = {
        {"--tur", "alıştırma türü, menüdeki kod (aşağıda): 101 … 603", true, ""},
        {"--sayi", "alıştırma sayısı (Edit1)", true, ""},
        {"--liste1", "ilk listede seçilen değer (ComboBox1)", true, ""},
        {"--liste2", "ikinci listede seçilen değer (ComboBox2)", true, ""},
        {"--kutu", "onay kutusu işaretli (CheckBox1)", false, ""},
        {"--sutunlar",
         "pdf ve svg kâğıdının sütun sayısı: 3, 4 ya da 5 (varsayılan: en uzun satırın sığdığı)",
         true, ""},
        {"--kodlama",
         "text çıktısının kodlaması: windows-1254 (CR LF), utf-8 (LF) ya da utf-8-crlf", true,
         "windows-1254"},
    };
    command.helpLines = menuLines();
    command.formats = {Format::Json, Format::Text, Format::Pdf, Format::Svg};
    command.open = openSideBySide;
    // The code holds the kind, the lists, the count and the check box; the columns and the
    // encoding are the defaults.
    command.openFromCode = [](const SheetCodeContent& content, const SheetHeader& header) {
        SideBySideFromCode decoded = sideBySideFromCode(content);
        return CodedWindow{.window = std::make_unique<SideBySideCliSheet>(
                               *findSideBySideKind(decoded.kindCode), std::move(decoded.inputs),
                               header, 0, TextEncoding::Windows1254),
                           .answers = {}};
    };
    return command;
}

} // namespace cli
