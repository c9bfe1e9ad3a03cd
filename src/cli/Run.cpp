// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SheetCommand.h"

#include "BuildInfo.h"
#include "cli/CodeOptions.h"
#include "cli/CommandLine.h"
#include "cli/WriteSheets.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "common/TeacherKey.h"
#include "common/Text.h"
#include "common/WholeFile.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetSession.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <ostream>

namespace cli {

// Turns the program's arguments into sheets and an exit status. run hands them to runCommand,
// which answers version and help requests itself, sets the teacher's key for the session and then
// takes one of two paths: a sheet code, or a named window with its options. Both paths build a
// header, a random state and a way to open windows, and leave the drawing and the output to
// writeSheets. Faults in the command line are thrown from wherever they are found, and run turns
// them into a message and a status.
const std::string& OptionValues::value(const std::string& name) const {
    // Static because a reference is returned: a local string would be gone before the caller could
    // read it.
    static const std::string empty;
    if (auto it = values_.find(name); it != values_.end()) {
        return it->second;
    }
    // Defaults are looked up only after the given values, so a value given as an empty text still
    // wins over a default.
    if (auto it = defaults_.find(name); it != defaults_.end()) {
        return it->second;
    }
    return empty;
}

namespace {

// Where kalemtas-sheet finds the teacher's key.
constexpr const char* teacherKeyVariable = "KALEMTAS_OGRETMEN_ANAHTARI";

constexpr std::string_view pupilCodeKeyMessage =
    "--anahtar: bu kod öğrencinin kâğıdındaki kod; cevap anahtarı, kâğıdı hazırlayan "
    "öğretmenin anahtarı KALEMTAS_OGRETMEN_ANAHTARI ortam değişkeninde verildiğinde ya da "
    "anahtar sayfasındaki kodla açılır";

const char* formatName(Format format) {
    switch (format) {
    case Format::Json:
        return "json";
    case Format::Text:
        return "text";
    case Format::Pdf:
        return "pdf";
    case Format::Svg:
        return "svg";
    }
    return "";
}

// Only the formats of this window count, so a format that another window knows is refused here.
// The names gathered on the way are complete exactly when nothing matched, which is the one case
// where the message needs them.
Format parseFormat(const std::string& text, const WindowCommand& command) {
    std::vector<std::string> names;
    for (Format f : command.formats) {
        names.push_back(formatName(f));
        if (text == formatName(f)) {
            return f;
        }
    }
    throw UsageError("--format: " + command.name + " için geçerli değerler: " + quotedList(names) +
                     ", verilen: '" + shownText(text) + "'");
}

constexpr std::size_t helpWidth = 80;

// Display columns of UTF-8 text: one per character, Turkish letters included.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "ş" is C5 9F: C5
        // masked with C0 gives C0 and counts, 9F gives 80 and does not, so the letter takes one
        // column.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The lead, then the text from column `indent` on, broken between words so that no line runs
// past the help width; a lead that leaves less than two blanks stands on a line of its own.
std::string helpEntry(const std::string& lead, std::size_t indent, std::string_view text) {
    std::string out = lead;
    std::size_t column = displayWidth(lead);
    // With an indent of 23, a lead of 21 columns stays on the line of its text and one of 22 gets
    // its own line. The test also guards the subtraction below: both numbers are unsigned, and a
    // lead longer than the indent would wrap round to a huge count of blanks.
    if (column + 2 > indent) {
        out += "\n";
        column = 0;
    }
    out += std::string(indent - column, ' ');
    column = indent;
    bool lineStart = true;
    std::size_t from = 0;
    while (from < text.size()) {
        // The last word has no blank after it, so find gives npos and the end of the text is taken
        // instead; from then lands one past the end and the loop stops.
        const std::size_t to = std::min(text.find(' ', from), text.size());
        const std::string_view word = text.substr(from, to - from);
        // The 1 is the blank before the word. At column 70 a word of 9 columns ends exactly at 80
        // and stays, one of 10 moves to the next line. The first word of a line is placed whatever
        // its width, so a very long one does not leave an empty line above it.
        if (!lineStart && column + 1 + displayWidth(word) > helpWidth) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += displayWidth(word);
        lineStart = false;
        from = to + 1;
    }
    return out + "\n";
}

// A message as one line: a value echoed in it may hold a line feed or a tab.
std::string oneLine(std::string_view message) {
    return shownText(message, std::string_view::npos);
}

std::string usageText() {
    std::string text =
        "Kullanım: kalemtas-sheet PENCERE [SEÇENEKLER]\n"
        "          kalemtas-sheet --kod KOD [--format json|text|pdf|svg]\n"
        "                         [--output DOSYA] [--anahtar] [--kodsuz]\n"
        "                         [--ogretmen METİN] [--tarih METİN]\n"
        "Kalemtas'ın ödev kâğıtlarını ekran açmadan hazırlar: pencerenin seçimlerini\n"
        "seçeneklerden doldurur, \"Yeni Hazırla\"ya basar ve kâğıdı JSON, metin, PDF ya da\n"
        "SVG olarak yazar.\n\nPencereler:\n";
    // This part follows windowCommands(), so a window or an option added there appears in the help
    // by itself. The shared options below are fixed text, laid out by hand, and have to be edited
    // together with the options they describe.
    for (const auto& command : windowCommands()) {
        text += helpEntry("  " + command.name, 23, command.description);
        for (const auto& option : command.options) {
            text += helpEntry("      " + option.name + (option.takesValue ? " METİN" : ""), 26,
                              option.help);
        }
        for (const auto& line : command.helpLines) {
            text += "        " + line + "\n";
        }
    }
    text += "\nOrtak seçenekler:\n"
            "  --cevap METİN      soruların yanıtları, soruluş sırasıyla (tekrarlanabilir);\n"
            "                     evet/hayır sorularına evet ya da hayır\n"
            "  --ogretmen METİN   öğretmenin adı (Edit1)\n"
            "  --tarih METİN      tarih (Edit2; varsayılan bugün, gg/aa/yyyy)\n"
            "  --seed N           rastgele sayı üretecinin başlangıç değeri (varsayılan saat)\n"
            "  --sheets N         art arda hazırlanacak kâğıt sayısı (varsayılan 1)\n"
            "  --format json|text|pdf|svg\n"
            "                     çıktı biçimi (varsayılan json); svg, pdf'in sayfalarıdır:\n"
            "                     tek bir SVG belgesinde 5 mm arayla alt alta\n"
            "  --output DOSYA, -o DOSYA\n"
            "                     çıktı dosyası (varsayılan standart çıktı; pdf için gerekli;\n"
            "                     - standart çıktıdır; boş bir ad verilmez)\n"
            "  --anahtar          cevap anahtarı: JSON'da \"key\" (sayı alıştırmalarında\n"
            "                     \"leftKey\", \"rightKey\"; yan-yana'da \"keyLines\"); PDF'de\n"
            "                     kâğıtlardan sonra her kâğıdın anahtar sayfası, aynı\n"
            "                     sırayla; yan-yana metninde yalnızca anahtar satırları\n"
            "  --kodsuz           kâğıt kodu yazılmaz: sayfaların altında \"Kâğıt kodu:\"\n"
            "                     satırı, JSON'da \"code\" olmaz (kâğıtlar kodlardan önceki\n"
            "                     gibidir)\n"
            "  --help, -h         bu yardım metni (pencere adından sonra da)\n"
            "  --version          programın sürümü, telif ve lisans bilgisi\n"
            "  --                 seçeneklerin sonu\n"
            "  Metin alan bir seçenek, - ile başlasa da sonraki sözcüğü alır:\n"
            "  \"--ogretmen --help\" öğretmenin adını \"--help\" yapar. Kullanılmayan --cevap\n"
            "  yanıtları standart hatada bir satırla söylenir; kâğıt yine hazırlanır.\n"
            "\nKâğıt kodu:\n"
            "  Her kâğıdın altında küçük harflerle kodu yazar (\"Kâğıt kodu: K7QX-…\"), JSON'da\n"
            "  \"code\". --kod KOD aynı kâğıdı, aynı sayılarla ve anahtarıyla yeniden\n"
            "  hazırlar: pencere, seçimler, yanıtlar ve rastgele sayı durumu koddadır, bu\n"
            "  yüzden pencere adı, seçim seçenekleri, --cevap, --seed ve --sheets verilmez.\n"
            "  --sheets N ile --anahtar sınıf takımıdır: N kâğıt, ardından N anahtar; her\n"
            "  sayfada kendi kodu. yan-yana kodu --sutunlar ve --kodlama tutmaz: kâğıt\n"
            "  varsayılan sütunlarla, metin windows-1254 ile yazılır.\n"
            "  Kâğıtta öğrenci kodu, anahtar sayfasında anahtar kodu yazar. Öğrenci kodu\n"
            "  anahtarı yalnızca yapıldığı öğretmen anahtarıyla açar: kalemtas'ın\n"
            "  \"Anahtarım\" düğmesindeki anahtar KALEMTAS_OGRETMEN_ANAHTARI ortam\n"
            "  değişkeninde verilir. Anahtar kodu kâğıdı ve anahtarını her yerde açar.\n"
            "\nÇıkış durumu: 0 başarılı, 1 hazırlık başarısız, 2 hatalı komut satırı.\n"
            "\nÖrnekler:\n"
            "  kalemtas-sheet tam-sayfa --islem Toplama --ozellik \"Eldesiz Toplama\" \\\n"
            "      --cevap 3 --seed 7 --format json\n"
            "  kalemtas-sheet yarim-sayfa --islem Bölme \\\n"
            "      --ozellik \"Temel bölme (2-3. sınıf)\" --cevap 5 --cevap 6 --cevap evet \\\n"
            "      --format pdf --output bolme.pdf\n"
            "  kalemtas-sheet yan-yana --tur 402 --sayi 20 --liste1 4 --liste2 2 --kutu \\\n"
            "      --format text --output Kalemtas.txt\n"
            "  kalemtas-sheet sayi-alistirmalari --islem \"Sayı Yazma\" --basamak 7 \\\n"
            "      --sheets 30 --format pdf --output sinif.pdf\n";
    return text;
}

std::vector<std::string> windowNames() {
    std::vector<std::string> names;
    for (const auto& command : windowCommands()) {
        names.push_back(command.name);
    }
    return names;
}

// The result refers to an element of windowCommands(), so it relies on that list staying alive and
// unchanged for as long as the run uses the command.
const WindowCommand& findCommand(const std::string& name) {
    for (const auto& command : windowCommands()) {
        if (command.name == name) {
            return command;
        }
    }
    throw UsageError("bilinmeyen pencere '" + shownText(name) +
                     "'; geçerli pencereler: " + quotedList(windowNames()));
}

// The run's own options and the window's are kept apart, since only the window's are passed on
// when it is opened. The format is settled last, from the text in run, once every word has been
// read.
struct Parsed {
    RunValues run;
    OptionValues values;
    Format format = Format::Json;
};

const WindowOption* ownOption(const WindowCommand& command, std::string_view name) {
    for (const auto& option : command.options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The options that take a text: the window's own, then the run's.
TakesValue takesValueBeside(const WindowCommand* command) {
    // The window's own option is asked first, in the same order as parseOptions does; if the two
    // differed, a word could be read as a value here and refused there. Without a window only the
    // run's options count. An unknown name takes no value, which leaves it to be reported later.
    return [command](std::string_view name) {
        if (const WindowOption* own = command ? ownOption(*command, name) : nullptr) {
            return own->takesValue;
        }
        const RunOption* option = findRunOption(name);
        return option != nullptr && option->takesValue;
    };
}

Parsed parseOptions(const WindowCommand& command, const std::vector<Word>& words) {
    Parsed parsed;
    for (const auto& option : command.options) {
        // An empty default need not be stored: OptionValues::value gives an empty text for a name
        // it does not know.
        if (!option.defaultValue.empty()) {
            parsed.values.setDefault(option.name, option.defaultValue);
        }
    }
    // Used only to list the choices when an option is unknown: the run's names first, then the
    // window's.
    std::vector<std::string> valid = runOptionNames(false);
    for (const auto& option : command.options) {
        valid.push_back(option.name);
    }
    for (const Word& word : words) {
        if (word.afterOptionsEnd) {
            throw UsageError("'" + shownText(word.name) +
                             "': pencerenin adından sonra yalnızca seçenekler verilir ('--' "
                             "seçeneklerin sonudur)");
        }
        const WindowOption* own = ownOption(command, word.name);
        // A window's option hides a run option of the same name, so at most one of own and run is
        // set.
        const RunOption* run = own ? nullptr : findRunOption(word.name);
        // Tested before the unknown-option case, because the option does exist; it just cannot
        // stand beside a window's name.
        if (run && !run->withWindow) {
            throw UsageError("--kod bir pencere adıyla verilmez: pencere kâğıt kodundadır");
        }
        if (!own && !run) {
            throw UsageError("bilinmeyen seçenek '" + shownText(word.spelled) + "'; " +
                             command.name + " için geçerli seçenekler: " + quotedList(valid));
        }
        if (run) {
            applyRunOption(*run, word, parsed.run);
            continue;
        }
        // Has to come before word.value is dereferenced below, which relies on an option that
        // takes a text having one.
        requireValueAsTaken(word, own->takesValue);
        if (own->takesValue) {
            parsed.values.set(word.name, *word.value);
        } else {
            parsed.values.setFlag(word.name);
        }
    }
    // Checked after the loop because the options may come in any order: --output may stand before
    // or after --format pdf, and a later word can still fill it.
    parsed.format = parseFormat(parsed.run.formatText, command);
    if (parsed.format == Format::Pdf && parsed.run.output.empty()) {
        throw UsageError("--format pdf için --output DOSYA gereklidir");
    }
    return parsed;
}

} // namespace

// Accepts a value only when it equals an item exactly, letter case included; an empty list
// therefore refuses every value. Returning quietly is the sign of success.
void requireItem(const std::string& option, const std::string& value,
                 const std::vector<std::string>& items) {
    for (const auto& item : items) {
        if (item == value) {
            return;
        }
    }
    throw UsageError(notOfferedMessage(option, value, items));
}

// The texts are read back from the page's cells, not from the header the window was opened with,
// so the JSON says what the sheet itself holds. The kind decides which cells those are.
JsonObject headerJson(const std::string& window, const report::Report& page, TemplateKind kind) {
    const HeaderCellNames names = headerCellNames(kind);
    JsonObject object;
    object.add("window", window)
        .add("teacherCell", page.cell(names.teacher).text())
        .add("dateCell", page.cell(names.date).text());
    return object;
}

namespace {

// Writes the text to standard output, checked, and closes it.
void writeStandardOutput(int standardOutput, const std::string& text) {
    WholeFile out{StandardOutput{standardOutput}};
    out.write(text);
    out.commit();
}

// --kod: the window, its lists, the answers and the random state from the code, one sheet.
int runCodeCommand(const std::vector<Word>& words, int standardOutput, const PdfOpener& openPdf) {
    const RunValues options = parseCodeOptions(words);
    const SheetCodeContent content = decodeCodeOption(*options.code);
    // Refused before a window is opened or any output is made. The test reads the session's
    // teacher key, so runCommand has to set that key before it calls this function.
    if (options.answerKey && !opensKey(content, SheetSession::teacherKeyInUse())) {
        throw UsageError(std::string(pupilCodeKeyMessage));
    }
    const WindowCommand& command = findCommand(std::string(sheetWindowName(content.window)));
    // The code names the window and the window decides which formats are valid, so the format can
    // be checked only after decoding.
    const Format format = parseFormat(options.formatText, command);
    if (format == Format::Pdf && options.output.empty()) {
        throw UsageError("--format pdf için --output DOSYA gereklidir");
    }
    // The teacher's name and the date come from this command line: without --tarih the sheet gets
    // today's date. The pupil tag is the one found in the code.
    const SheetHeader header{.teacher = options.teacher,
                             .date = options.date ? *options.date : dateText(localToday()),
                             .codes = options.omitCode ? SheetCodes::Omitted : SheetCodes::Shown,
                             .pupilTag = content.pupilTag};
    const auto open = [&] {
        CodedWindow coded = command.openFromCode(content, header);
        coded.window->chooseFormat(format);
        return coded;
    };
    // Opened before the output, so that a refusal comes first, and because the answers for the
    // request are known only once the code has been opened.
    CodedWindow first = open();
    const std::vector<std::string> answers = first.answers;
    const WindowOpener openWindow = [&]() {
        // Hands over the window opened above on the first call; moving it out leaves the pointer
        // empty, so a further call opens a new one from the same code.
        return first.window ? std::move(first.window) : open().window;
    };
    Random random;
    // The state is restored, not seeded: the numbers then go on from the point the code recorded,
    // which is what repeats the sheet.
    random.restore(content.randomState);
    const SheetsRequest request{.answers = answers,
                                .sheets = 1,
                                .format = format,
                                .answerKey = options.answerKey,
                                .output = options.output};
    writeSheets(openWindow, random, request, standardOutput, openPdf);
    return 0;
}

std::string versionText() {
    return std::string("kalemtas-sheet ") + build::Version +
           "\n"
           "Copyright (C) 2008-2026 the Kalemtas developers\n"
           "Lisans GPLv3+: GNU GPL sürüm 3 ya da sonrası <https://gnu.org/licenses/gpl.html>.\n"
           "Bu özgür bir yazılımdır: değiştirip yeniden dağıtabilirsiniz. Yasaların izin\n"
           "verdiği ölçüde hiçbir garantisi yoktur.\n";
}

// The answers that no question asked for, named so that a mistyped command line shows.
std::string unusedAnswersNote(const std::vector<std::string>& answers, std::size_t used) {
    std::vector<std::string> unused;
    // Answers are used up from the front, so those from index used onward are left over: with four
    // answers and two questions, the third and fourth are named.
    for (std::size_t i = used; i < answers.size(); ++i) {
        unused.push_back(shownText(answers[i]));
    }
    return "kullanılmayan --cevap yanıtları: " + quotedList(unused) + " (hazırlık " +
           decimal(static_cast<long long>(used)) + " soru sordu)";
}

int runWindowCommand(const WindowCommand& command, const std::vector<Word>& words,
                     int standardOutput, std::ostream& err, const PdfOpener& openPdf) {
    const Parsed parsed = parseOptions(command, words);
    const RunValues& common = parsed.run;
    const SheetHeader header{.teacher = common.teacher,
                             .date = common.date ? *common.date : dateText(localToday()),
                             .codes = common.omitCode ? SheetCodes::Omitted : SheetCodes::Shown};
    // Each window learns the format first: a printable text sheet refuses a count it cannot
    // lay out before it draws anything.
    const auto open = [&] {
        std::unique_ptr<HeadlessWindow> window = command.open(parsed.values, header);
        window->chooseFormat(parsed.format);
        return window;
    };
    // Opened once before the output, so that its refusals come first, as they always have.
    std::unique_ptr<HeadlessWindow> first = open();
    // The window already opened is not wasted: the first call moves it out and leaves first null,
    // and each later call opens a fresh one. Over three calls that makes three windows, counting
    // the one opened above.
    const WindowOpener openWindow = [&]() { return first ? std::move(first) : open(); };
    Random random;
    // Tests whether a seed was given, not its value, so --seed 0 is a seed like any other and
    // repeats its numbers.
    if (common.seed) {
        random.seed(*common.seed);
    } else {
        random.SeedRandom();
    }
    const SheetsRequest request{.answers = common.answers,
                                .sheets = common.sheets,
                                .format = parsed.format,
                                .answerKey = common.answerKey,
                                .output = common.output};
    const std::size_t used = writeSheets(openWindow, random, request, standardOutput, openPdf);
    // Said only after the sheets are written, and as a note: the status stays 0.
    if (used < common.answers.size()) {
        err << "kalemtas-sheet: " << oneLine(unusedAnswersNote(common.answers, used)) << "\n";
    }
    return 0;
}

// The teacher's key, which the pupils' codes are tagged under and which opens their keys, from
// the environment: other users can read a command line (ps shows it), not the environment.
std::optional<TeacherKey> teacherKeyOfTheEnvironment() {
    const char* text = std::getenv(teacherKeyVariable);
    // A variable that is set but empty counts as no key, the same as one that is not set.
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    try {
        return TeacherKey::typed(text);
    } catch (const TeacherKeyError& error) {
        // Rethrown as a usage error so that run ends with status 2, with the variable's name in
        // front because the faulty text is not among the arguments.
        throw UsageError(std::string(teacherKeyVariable) + ": " + error.what());
    }
}

int runCommand(const std::vector<std::string>& args, int standardOutput, std::ostream& err,
               const PdfOpener& openPdf) {
    // Names, dates and answers reach the JSON and the sheets as they are: only UTF-8 text may.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!isValidUtf8(args[i])) {
            throw UsageError("'" + shownText(args[i]) +
                             "' geçerli bir UTF-8 metni değil; seçenekler ve değerleri UTF-8 "
                             "olmalıdır");
        }
    }
    // Here the request must be the first argument. For --help a second test follows once the words
    // are read, which finds it after a window's name too.
    if (args.size() >= 2 && args[1] == "--version") {
        writeStandardOutput(standardOutput, versionText());
        return 0;
    }
    if (args.size() >= 2 && (args[1] == "--help" || args[1] == "-h")) {
        writeStandardOutput(standardOutput, usageText());
        return 0;
    }
    // A window's name stands first; without one the run's own options are read from there.
    const bool windowNamed = args.size() >= 2 && !args[1].empty() && args[1][0] != '-';
    const WindowCommand* command = nullptr;
    if (windowNamed) {
        for (const auto& each : windowCommands()) {
            // An unknown name leaves command null and is not refused yet, so that a request for
            // help behind it is still answered; findCommand throws for it at the end.
            command = each.name == args[1] ? &each : command;
        }
    }
    // Reading starts behind the window's name if there is one: at --seed in "tam-sayfa --seed 7",
    // at --kod in "--kod KOD". Knowing which options take a text matters already here, since in
    // "--ogretmen --help" the second word is a name and not a request for help.
    const std::vector<Word> words = readWords(args, windowNamed ? 2 : 1, takesValueBeside(command));
    if (asksForHelp(words)) {
        writeStandardOutput(standardOutput, usageText());
        return 0;
    }
    // Placed after the help, so that a malformed key does not stop it, and before both kinds of
    // run, which work with the session's key.
    SheetSession::useTeacherKey(teacherKeyOfTheEnvironment());
    // With a window named, --kod falls through to parseOptions, which refuses it with its own
    // message.
    if (!windowNamed && namesCode(words)) {
        return runCodeCommand(words, standardOutput, openPdf);
    }
    // Also guards args[1] below. A first argument that is an option, without --kod, gets past this
    // test and is then looked up as a window's name.
    if (args.size() < 2) {
        throw UsageError("pencere gereklidir; geçerli pencereler: " + quotedList(windowNames()) +
                         " (ayrıntılar için --help)");
    }
    return runWindowCommand(findCommand(args[1]), words, standardOutput, err, openPdf);
}

} // namespace

int run(const std::vector<std::string>& args, int standardOutput, std::ostream& err,
        const PdfOpener& openPdf) {
    // Clauses are tried in order, so the errors that give status 2 stand ahead of the general
    // KalemtasError with status 1. An exception of a type not listed here passes on to the caller.
    try {
        return runCommand(args, standardOutput, err, openPdf);
    } catch (const UsageError& e) {
        err << "kalemtas-sheet: " << oneLine(e.what()) << "\n";
        return 2;
    } catch (const ScriptedAnswerError& e) {
        err << "kalemtas-sheet: " << oneLine(e.what()) << "\n";
        return 2;
    } catch (const KalemtasError& e) {
        // The window's own message, as its message box would show it.
        err << "kalemtas-sheet: " << oneLine(e.what()) << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        // A fixed text, written without oneLine: building a string could need the memory that has
        // just run out.
        err << "kalemtas-sheet: bellek yetmedi.\n";
        return 1;
    }
}

} // namespace cli
