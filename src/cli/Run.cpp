#include "cli/SheetCommand.h"

#include "BuildInfo.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "common/Text.h"
#include "common/WholeFile.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace cli {

const std::string& Selection::value(const std::string& name) const {
    static const std::string empty;
    if (auto it = values_.find(name); it != values_.end()) {
        return it->second;
    }
    if (auto it = defaults_.find(name); it != defaults_.end()) {
        return it->second;
    }
    return empty;
}

const std::vector<WindowCommand>& windowCommands() {
    static const std::vector<WindowCommand> commands = {
        fullPageColumnCommand(),    halfPageColumnCommand(),   sideBySideCommand(),
        fractionOperationCommand(), fractionExerciseCommand(), numberExerciseCommand(),
    };
    return commands;
}

namespace {

const char* formatName(Format format) {
    switch (format) {
    case Format::Json:
        return "json";
    case Format::Text:
        return "text";
    case Format::Pdf:
        return "pdf";
    }
    return "";
}

struct CommonOptions {
    std::vector<std::string> answers;
    std::string teacher;
    std::optional<std::string> date;
    std::optional<std::uint32_t> seed;
    int sheets = 1;
    Format format = Format::Json;
    std::string output;
};

std::uint32_t parseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(text) > 0xFFFFFFFFull) {
        throw UsageError("--seed: 0 ile 4294967295 arasında bir tam sayı olmalıdır, verilen: '" +
                         text + "'");
    }
    return static_cast<std::uint32_t>(std::stoull(text));
}

int parseSheets(const std::string& text) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1) {
        throw UsageError("--sheets: 1 ile 999999 arasında bir tam sayı olmalıdır, verilen: '" +
                         text + "'");
    }
    return std::stoi(text);
}

Format parseFormat(const std::string& text, const WindowCommand& command) {
    std::vector<std::string> names;
    for (Format f : command.formats) {
        names.push_back(formatName(f));
        if (text == formatName(f)) {
            return f;
        }
    }
    throw UsageError("--format: " + command.name + " için geçerli değerler: " + quotedList(names) +
                     ", verilen: '" + text + "'");
}

std::string usageText() {
    std::string text =
        "Kullanım: kalemtas-sheet PENCERE [SEÇENEKLER]\n"
        "Kalemtas'ın ödev kâğıtlarını ekran açmadan hazırlar: pencerenin seçimlerini\n"
        "seçeneklerden doldurur, \"Yeni Hazırla\"ya basar ve kâğıdı JSON, metin ya da PDF\n"
        "olarak yazar.\n\nPencereler:\n";
    for (const auto& command : windowCommands()) {
        text += "  " + command.name + "\t" + command.description + "\n";
        for (const auto& option : command.options) {
            text += "      " + option.name + (option.takesValue ? " METİN" : "") + "\t" +
                    option.help + "\n";
        }
    }
    text += "\nOrtak seçenekler:\n"
            "  --cevap METİN      soruların yanıtları, soruluş sırasıyla (tekrarlanabilir);\n"
            "                     evet/hayır sorularına evet ya da hayır\n"
            "  --ogretmen METİN   öğretmenin adı (Edit1)\n"
            "  --tarih METİN      tarih (Edit2; varsayılan bugün, gg/aa/yyyy)\n"
            "  --seed N           rastgele sayı üretecinin başlangıç değeri (varsayılan saat)\n"
            "  --sheets N         art arda hazırlanacak kâğıt sayısı (varsayılan 1)\n"
            "  --format json|text|pdf   çıktı biçimi (varsayılan json)\n"
            "  --output DOSYA     çıktı dosyası (varsayılan standart çıktı; pdf için gerekli)\n"
            "  --help             bu yardım metni\n"
            "  --version          programın sürümü\n"
            "\nÇıkış durumu: 0 başarılı, 1 hazırlık başarısız, 2 hatalı komut satırı.\n";
    return text;
}

const WindowCommand& findCommand(const std::string& name) {
    std::vector<std::string> names;
    for (const auto& command : windowCommands()) {
        if (command.name == name) {
            return command;
        }
        names.push_back(command.name);
    }
    throw UsageError("bilinmeyen pencere '" + name + "'; geçerli pencereler: " + quotedList(names));
}

struct Parsed {
    CommonOptions common;
    Selection selection;
    std::string formatText = "json";
};

// The options every window takes, in the order the messages list them.
const std::vector<std::string>& commonOptionNames() {
    static const std::vector<std::string> names = {"--cevap",  "--ogretmen", "--tarih", "--seed",
                                                   "--sheets", "--format",   "--output"};
    return names;
}

// Splits "--name=value" and takes the value of "--name value" from the next argument.
Parsed parseOptions(const WindowCommand& command, const std::vector<std::string>& args) {
    Parsed parsed;
    for (const auto& option : command.options) {
        if (!option.defaultValue.empty()) {
            parsed.selection.setDefault(option.name, option.defaultValue);
        }
    }
    std::vector<std::string> valid = commonOptionNames();
    for (const auto& option : command.options) {
        valid.push_back(option.name);
    }
    for (std::size_t i = 2; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const WindowOption* own = nullptr;
        for (const auto& option : command.options) {
            if (option.name == name) {
                own = &option;
            }
        }
        const auto& commonNames = commonOptionNames();
        const bool common =
            std::find(commonNames.begin(), commonNames.end(), name) != commonNames.end();
        if (!own && !common) {
            throw UsageError("bilinmeyen seçenek '" + name + "'; " + command.name +
                             " için geçerli seçenekler: " + quotedList(valid));
        }
        if (own && !own->takesValue) {
            if (inlineValue) {
                throw UsageError(name + " bir değer almaz");
            }
            parsed.selection.setFlag(name);
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError(name + " bir değer ister");
        }
        if (own) {
            parsed.selection.set(name, value);
        } else if (name == "--cevap") {
            parsed.common.answers.push_back(value);
        } else if (name == "--ogretmen") {
            parsed.common.teacher = value;
        } else if (name == "--tarih") {
            parsed.common.date = value;
        } else if (name == "--seed") {
            parsed.common.seed = parseSeed(value);
        } else if (name == "--sheets") {
            parsed.common.sheets = parseSheets(value);
        } else if (name == "--format") {
            parsed.formatText = value;
        } else {
            parsed.common.output = value;
        }
    }
    parsed.common.format = parseFormat(parsed.formatText, command);
    if (parsed.common.format == Format::Pdf && parsed.common.output.empty()) {
        throw UsageError("--format pdf için --output DOSYA gereklidir");
    }
    return parsed;
}

} // namespace

std::string quotedList(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "\"" : ", \"") + item + "\"";
    }
    return out;
}

void requireItem(const std::string& option, const std::string& value,
                 const std::vector<std::string>& items) {
    for (const auto& item : items) {
        if (item == value) {
            return;
        }
    }
    throw UsageError(option + ": geçerli değerler: " + quotedList(items) + ", verilen: '" + value +
                     "'");
}

void requireGiven(const Selection& options, const std::string& option,
                  const std::vector<std::string>& items) {
    if (!options.given(option)) {
        throw UsageError(option + " gereklidir; geçerli değerler: " + quotedList(items));
    }
    requireItem(option, options.value(option), items);
}

JsonObject headerJson(const std::string& window, const report::Report& page, TemplateKind kind) {
    const HeaderCellNames names = headerCellNames(kind);
    JsonObject object;
    object.add("window", window)
        .add("teacherCell", page.cell(names.teacher).text())
        .add("dateCell", page.cell(names.date).text());
    return object;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const PdfWriter& writePdf) {
    if (args.size() >= 2 && args[1] == "--version") {
        out << "kalemtas-sheet " << build::Version << "\n";
        return 0;
    }
    if (args.size() < 2 || args[1] == "--help" || args[1] == "-h") {
        (args.size() < 2 ? err : out) << usageText();
        return args.size() < 2 ? 2 : 0;
    }
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--help") {
            out << usageText();
            return 0;
        }
    }
    try {
        const WindowCommand& command = findCommand(args[1]);
        const Parsed parsed = parseOptions(command, args);
        const CommonOptions& common = parsed.common;
        const SheetHeader header{common.teacher,
                                 common.date ? *common.date : dateText(localToday())};
        std::unique_ptr<Sheet> sheet = command.open(parsed.selection, header);

        Random random;
        if (common.seed) {
            random.seed(*common.seed);
        } else {
            random.SeedRandom();
        }
        ScriptedDialogs dialogs(common.answers);
        std::string bytes;
        std::vector<report::Report> pages;
        for (int n = 0; n < common.sheets; ++n) {
            dialogs.rewind();
            sheet->prepare(dialogs, random);
            switch (common.format) {
            case Format::Json:
                bytes += sheet->json() + "\n";
                break;
            case Format::Text:
                bytes += sheet->text();
                break;
            case Format::Pdf:
                for (auto& page : sheet->pages()) {
                    pages.push_back(std::move(page));
                }
                break;
            }
        }
        if (common.format == Format::Pdf) {
            writePdf(pages, common.output);
        } else if (common.output.empty()) {
            out << bytes;
            out.flush();
        } else {
            writeWholeFile(common.output, bytes);
        }
        return 0;
    } catch (const UsageError& e) {
        err << "kalemtas-sheet: " << e.what() << "\n";
        return 2;
    } catch (const ScriptedAnswerError& e) {
        err << "kalemtas-sheet: " << e.what() << "\n";
        return 2;
    } catch (const KalemtasError& e) {
        err << e.what() << "\n";
        return 1;
    }
}

} // namespace cli
