// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet codes in the windows, as a teacher uses them: every prepared sheet knows its code,
// "Kodla aç" brings back the very sheet and its key in its window, a class set is the sheets
// that "Yeni Hazırla" would give one after another, and "Kâğıt kodunu yazdır" is remembered.
#include "app/KalemtasWindows.h"
#include "app/OpenByCode.h"
#include "common/SheetCodeText.h"
#include "gui/ClassSet.h"
#include "gui/ListTexts.h"
#include "gui/PaperSettings.h"
#include "gui/PreviewWindow.h"
#include "gui/WorksheetFrame.h"
#include "registry/SheetCodeDescription.h"
#include "report/SheetFrame.h"
#include "sheet/PaperFooter.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetSession.h"
#include "sidebyside/PaperMenu.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "sidebyside/SideBySideWindow.h"
#include "sidebyside/TextSheetPage.h"
#include "support/PdfTools.h"
#include "support/TestContext.h"
#include "support/TextSheetLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

KalemtasWindows windowsWithSettings(TestContext& t, const std::string& settingsFile) {
    t.context.settingsFile = settingsFile;
    return createKalemtasWindows(t.context);
}

struct Started {
    TestContext t;
    KalemtasWindows windows;
    // A computer of its own, with its own settings and so its own teacher's key.
    Started() : windows(createKalemtasWindows(t.context)) {}
    // Another run of the same teacher: the same settings file, and so the same teacher's key.
    explicit Started(const std::string& settingsFile)
        : windows(windowsWithSettings(t, settingsFile)) {}
};

// The key code of the sheet whose pupil's code is given.
std::string keyCodeOf(const std::string& pupilCode) {
    SheetCodeContent content = decodeSheetCode(pupilCode);
    content.pupilTag.reset();
    return encodeSheetCode(content);
}

struct ListChoice {
    const char* list;
    const char* item;
};

// One printable window, the teacher's choices in it and the answers typed into its boxes.
struct WindowCase {
    const char* name;
    LazyWindow KalemtasWindows::*window;
    std::vector<ListChoice> choices;
    std::vector<std::string> answers;
};

const WindowCase windowCases[] = {
    {"Tam Sayfa",
     &KalemtasWindows::FormKalemtasAltAltaTamSayfa,
     {{"ComboBox1", "Çarpma"}, {"ComboBox2", "Tek basamaklı sayı ile eldeli"}},
     {"3", "7"}},
    {"Yarım Sayfa",
     &KalemtasWindows::FormKalemtasAltAlta,
     {{"ComboBox1", "Toplama"}, {"ComboBox2", "Tek Basamaklı Sayılarla"}},
     {"5", "evet"}},
    {"Kalemtas Kesir",
     &KalemtasWindows::FormKalemtasKesir,
     {{"ComboBox1", "Toplama"}, {"ComboBox2", "Basit Kesir"}, {"ComboBox3", "Paydaları Farklı"}},
     {}},
    {"Kesir Alıştırmaları",
     &KalemtasWindows::FormKalemtasKesirAlistirma,
     {{"ComboBox1", "Sadeleştirme"}, {"ComboBox2", "Basit Kesir"}},
     {}},
    {"Sayı Alıştırmaları",
     &KalemtasWindows::FormKalemtasSayilar,
     {{"ComboBox1", "Karşılaştırma"}, {"ComboBox2", "Tek Sütun"}, {"ComboBox4", "3"}},
     {}},
};

WorksheetFrame* frameOf(Started& s, const WindowCase& c) {
    return qobject_cast<WorksheetFrame*>((s.windows.*c.window).get());
}

QComboBox* list(WorksheetFrame* frame, const char* name) {
    return frame->findChild<QComboBox*>(QString::fromLatin1(name));
}

void choose(WorksheetFrame* frame, const std::vector<ListChoice>& choices) {
    for (const ListChoice& c : choices) {
        QComboBox* box = list(frame, c.list);
        ASSERT_NE(box, nullptr) << c.list;
        const int index = box->findText(QString::fromUtf8(c.item));
        ASSERT_GE(index, 0) << c.item;
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
}

// "Yeni Hazırla" with the case's answers typed into the boxes.
void prepare(Started& s, WorksheetFrame* frame, const WindowCase& c) {
    s.t.dialogs = ScriptedDialogs(c.answers);
    ASSERT_TRUE(frame->prepareButton->isEnabled());
    frame->prepareButton->click();
    ASSERT_TRUE(s.t.dialogs.errors.empty());
}

// "Bak": the preview of the prepared sheet as the output was handed it.
const report::SheetPreview& look(Started& s, WorksheetFrame* frame) {
    frame->lookButton->click();
    return s.t.output.prepared.back();
}

// What a page shows: every drawn cell by name with its text.
// The cells a page shows, but for its footer note, which the tests read on its own.
std::vector<std::string> shown(const report::Report& page) {
    std::vector<std::string> out;
    for (const report::Cell& cell : page.cells) {
        if (cell.enabled && cell.name != frame_cells::SheetCode &&
            cell.name != frame_cells::ClassSetPlace && cell.name != frame_cells::ClassSetNumber) {
            out.push_back(cell.name + "=" + cell.text());
        }
    }
    return out;
}

std::vector<std::vector<std::string>> shown(const std::vector<report::Report>& pages) {
    std::vector<std::vector<std::string>> out;
    for (const report::Report& page : pages) {
        out.push_back(shown(page));
    }
    return out;
}

bool isKeyPage(const report::Report& page) {
    for (const report::Cell& cell : page.cells) {
        if (cell.enabled && cell.text() == "CEVAP ANAHTARI") {
            return true;
        }
    }
    return false;
}

// Prints the preview's pages to one PDF file per job and gives the files.
report::ReportPrinter pdfPrinter(const QTemporaryDir& dir, std::vector<std::string>& jobs) {
    return report::ReportPrinter(
        [&dir, &jobs] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(jobs.size())));
            jobs.push_back(printer->outputFileName().toStdString());
            return report::PrinterChoice{std::move(printer)};
        },
        [](const QString&) {});
}

// The user's settings file in a folder of the test's own for as long as it lives.
class SettingsFolder {
public:
    SettingsFolder() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    ~SettingsFolder() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, later_.path());
    }

private:
    QTemporaryDir dir_;
    QTemporaryDir later_;
};

// The side-by-side window writes Kalemtas.txt in the current directory: a folder of the
// test's own for as long as it lives.
class InFolder {
public:
    InFolder() { QDir::setCurrent(dir_.path()); }
    ~InFolder() { QDir::setCurrent(previous_); }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }

private:
    QTemporaryDir dir_;
    QString previous_ = QDir::currentPath();
};

// A side-by-side sheet as the teacher asks for it: the kind, the count and the inputs.
struct SideBySideCase {
    int kind;
    SideBySideInputs inputs;
};

const SideBySideCase sideBySideCases[] = {
    {101, {"40", "7", "", true}},
    {104, {"25", "3", "2", false}},
};

TFormKalemtasEski* sideBySideOf(Started& s) {
    return qobject_cast<TFormKalemtasEski*>(s.windows.FormKalemtasEski.get());
}

// The kind from its menu item, the inputs typed and chosen, then "Ödev Hazırla >>".
void prepareSideBySide(TFormKalemtasEski* w, const SideBySideCase& c) {
    std::string_view handler = findSideBySideKind(c.kind)->handler;
    handler.remove_suffix(5);
    auto* item = w->MainMenu1->findChild<QAction*>(
        QString::fromUtf8(handler.data(), static_cast<qsizetype>(handler.size())));
    ASSERT_NE(item, nullptr);
    item->trigger();
    w->Edit1->setText(QString::fromStdString(c.inputs.count));
    for (auto [box, text] :
         {std::pair{w->ComboBox1, c.inputs.list1}, {w->ComboBox2, c.inputs.list2}}) {
        if (!text.empty()) {
            box->setCurrentIndex(box->findText(QString::fromStdString(text)));
            ASSERT_GE(box->currentIndex(), 0) << text;
        }
    }
    w->CheckBox1->setChecked(c.inputs.checked);
    w->Button1->click();
}

} // namespace

TEST(SheetCodeWindows, KodlaAcBringsBackTheSheetAndItsKeyInItsWindow) {
    SettingsFolder settings;
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.name);
        Started a;
        WorksheetFrame* original = frameOf(a, c);
        choose(original, c.choices);
        prepare(a, original, c);
        const std::string code = original->sheetCode();
        ASSERT_EQ(code.size(), 29u) << code;
        const report::SheetPreview& looked = look(a, original);

        // Another run of the same teacher, whose random source is elsewhere: the launcher's
        // "Kodla aç".
        Started b(a.t.context.settingsFile);
        b.t.random.seed(4242);
        const std::uint64_t before = b.t.random.state();
        b.t.dialogs = ScriptedDialogs({code, "evet"});
        b.windows.FormKalemtasAna->ButtonKodlaAc->click();
        // What the code opens is asked before anything is prepared.
        ASSERT_EQ(b.t.dialogs.questions.size(), 2u);
        const ScriptedDialogs::Question& asked = b.t.dialogs.questions[1];
        EXPECT_TRUE(asked.yesNo);
        EXPECT_EQ(asked.caption, "Kodla aç");
        EXPECT_EQ(asked.prompt,
                  describeSheetCode(decodeSheetCode(code)) + "\n\nBu kâğıt hazırlansın mı?");
        EXPECT_TRUE(asked.prompt.starts_with("Bu kod şu kâğıdı açar:\nPencere: ")) << asked.prompt;
        WorksheetFrame* reopened = frameOf(b, c);
        EXPECT_TRUE(reopened->isVisible());
        EXPECT_EQ(b.t.random.state(), before) << "the shared source is not disturbed";
        EXPECT_TRUE(b.t.dialogs.messages.empty());
        for (const ListChoice& choice : c.choices) {
            EXPECT_EQ(list(reopened, choice.list)->currentText().toStdString(), choice.item);
        }
        EXPECT_EQ(reopened->sheetCode(), code);
        EXPECT_TRUE(reopened->lookButton->isEnabled() && reopened->printButton->isEnabled());
        ASSERT_EQ(b.t.output.prepared.size(), 1u);
        const report::SheetPreview& back = b.t.output.prepared[0];
        ASSERT_FALSE(looked.withCode.keyPages.empty());
        EXPECT_EQ(shown(back.withCode.pages), shown(looked.withCode.pages));
        EXPECT_EQ(shown(back.withCode.keyPages), shown(looked.withCode.keyPages));
        EXPECT_EQ(footerTextOf(back.withCode.pages[0]), "Kâğıt kodu: " + code);
        EXPECT_EQ(footerTextOf(back.withCode.keyPages[0]), "Kâğıt kodu: " + keyCodeOf(code));

        // The same from the preview's toolbar.
        ASSERT_TRUE(back.openByCode);
        b.t.dialogs = ScriptedDialogs({code, "evet"});
        b.t.output.prepared[0].openByCode();
        ASSERT_EQ(b.t.output.prepared.size(), 2u);
        EXPECT_EQ(shown(b.t.output.prepared[1].withCode.pages), shown(looked.withCode.pages));
        EXPECT_EQ(shown(b.t.output.prepared[1].withCode.keyPages), shown(looked.withCode.keyPages));
    }
}

// On a computer without the teacher's key (a pupil's at home), the pupil's code opens the
// pupil's sheet, told so first, with no key to switch to, and prints the same code; the key
// code opens both. Once the teacher's key is entered there, the pupil's code opens the key.
TEST(SheetCodeWindows, APupilsCodeOpensItsKeyOnlyWhereTheTeachersKeyIs) {
    SettingsFolder settings;
    const WindowCase& c = windowCases[0];
    Started teacher;
    WorksheetFrame* frame = frameOf(teacher, c);
    choose(frame, c.choices);
    prepare(teacher, frame, c);
    const std::string code = frame->sheetCode();
    const report::SheetPreview looked = look(teacher, frame);
    ASSERT_FALSE(looked.withCode.keyPages.empty());
    // The teacher reads the key off "Anahtarım" (Cancel keeps it).
    teacher.t.dialogs = ScriptedDialogs();
    teacher.windows.FormKalemtasAna->ButtonOgretmenAnahtari->click();
    ASSERT_EQ(teacher.t.dialogs.questions.size(), 1u);
    const std::string key = teacher.t.dialogs.questions[0].defaultText;
    ASSERT_EQ(key.size(), 19u) << key;

    Started home;
    home.t.dialogs = ScriptedDialogs({code, "evet"});
    home.windows.FormKalemtasAna->ButtonKodlaAc->click();
    ASSERT_EQ(home.t.dialogs.questions.size(), 2u);
    EXPECT_NE(home.t.dialogs.questions[1].prompt.find(pupilCodeNote), std::string::npos);
    ASSERT_EQ(home.t.output.prepared.size(), 1u);
    EXPECT_EQ(shown(home.t.output.prepared[0].withCode.pages), shown(looked.withCode.pages));
    EXPECT_TRUE(home.t.output.prepared[0].withCode.keyPages.empty());
    WorksheetFrame* reopened = frameOf(home, c);
    EXPECT_EQ(reopened->sheetCode(), code);
    reopened->lookButton->click();
    EXPECT_TRUE(home.t.output.prepared.back().withCode.keyPages.empty());

    home.t.dialogs = ScriptedDialogs({keyCodeOf(code), "evet"});
    home.windows.FormKalemtasAna->ButtonKodlaAc->click();
    EXPECT_EQ(home.t.dialogs.questions[1].prompt.find(pupilCodeNote), std::string::npos);
    EXPECT_EQ(shown(home.t.output.prepared.back().withCode.keyPages),
              shown(looked.withCode.keyPages));

    // The teacher enters the key on another computer of their own.
    Started laptop;
    laptop.t.dialogs = ScriptedDialogs({key, "evet"});
    laptop.windows.FormKalemtasAna->ButtonOgretmenAnahtari->click();
    laptop.t.dialogs = ScriptedDialogs({code, "evet"});
    laptop.windows.FormKalemtasAna->ButtonKodlaAc->click();
    ASSERT_FALSE(laptop.t.output.prepared.empty());
    EXPECT_EQ(shown(laptop.t.output.prepared.back().withCode.keyPages),
              shown(looked.withCode.keyPages));
    // It is kept in that computer's settings: the next run there has it.
    Started laptopAgain(laptop.t.context.settingsFile);
    laptopAgain.t.dialogs = ScriptedDialogs();
    laptopAgain.windows.FormKalemtasAna->ButtonOgretmenAnahtari->click();
    EXPECT_EQ(laptopAgain.t.dialogs.questions.at(0).defaultText, key);
}

// The caption timer may draw from the one source while a question box is open; the code
// still brings back the sheet that was printed.
TEST(SheetCodeWindows, ADrawWhileAQuestionIsOpenDoesNotReachTheSheet) {
    class TickingDialogs : public ScriptedDialogs {
    public:
        TickingDialogs(Random& random, std::vector<std::string> answers)
            : ScriptedDialogs(std::move(answers)), random_(random) {}
        std::string InputBox(const std::string& caption, const std::string& prompt,
                             const std::string& defaultText) override {
            random_.RandomBelow(25);
            return ScriptedDialogs::InputBox(caption, prompt, defaultText);
        }

    private:
        Random& random_;
    };
    SettingsFolder settings;
    const WindowCase& c = windowCases[0];
    TestContext t;
    TickingDialogs ticking(t.random, c.answers);
    AppContext context{t.random, ticking, t.output, t.context.today};
    KalemtasWindows windows = createKalemtasWindows(context);
    auto* frame = qobject_cast<WorksheetFrame*>((windows.*c.window).get());
    choose(frame, c.choices);
    frame->prepareButton->click();
    frame->lookButton->click();
    const std::vector<report::Report> printed = t.output.prepared.back().withCode.pages;

    Started b(context.settingsFile);
    b.t.dialogs = ScriptedDialogs({frame->sheetCode(), "evet"});
    b.windows.FormKalemtasAna->ButtonKodlaAc->click();
    ASSERT_EQ(b.t.output.prepared.size(), 1u);
    EXPECT_EQ(shown(b.t.output.prepared[0].withCode.pages), shown(printed));
}

TEST(SheetCodeWindows, ACodeThatDoesNotDecodeIsToldAndChangesNothing) {
    SettingsFolder settings;
    std::string good;
    {
        Started a;
        WorksheetFrame* frame = frameOf(a, windowCases[2]);
        choose(frame, windowCases[2].choices);
        prepare(a, frame, windowCases[2]);
        good = frame->sheetCode();
    }
    std::string typo = good;
    typo[0] = typo[0] == 'K' ? 'M' : 'K';
    std::string swapped = good;
    std::swap(swapped[5], swapped[6]);
    for (const std::string& typed :
         {std::string("ABCD"), typo, swapped, good + "X", std::string("hello, world")}) {
        SCOPED_TRACE(typed);
        if (typed == good) {
            continue;
        }
        Started s;
        WorksheetFrame* frame = frameOf(s, windowCases[0]);
        choose(frame, windowCases[0].choices);
        prepare(s, frame, windowCases[0]);
        const std::string code = frame->sheetCode();
        const std::uint64_t state = s.t.random.state();
        s.t.dialogs = ScriptedDialogs({typed});
        s.windows.FormKalemtasAna->ButtonKodlaAc->click();
        std::string message;
        try {
            decodeSheetCode(typed);
        } catch (const SheetCodeError& error) {
            message = error.what();
        }
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(s.t.dialogs.messages, std::vector{message});
        EXPECT_TRUE(s.t.output.prepared.empty());
        EXPECT_EQ(s.t.random.state(), state);
        EXPECT_EQ(frame->sheetCode(), code);
        EXPECT_EQ(list(frame, "ComboBox2")->currentText().toStdString(),
                  windowCases[0].choices[1].item);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_FALSE(frameOf(s, windowCases[2])->isVisible());
    }
    // An empty box is a cancelled one: nothing is said.
    Started s;
    s.t.dialogs = ScriptedDialogs({""});
    s.windows.FormKalemtasAna->ButtonKodlaAc->click();
    EXPECT_TRUE(s.t.dialogs.messages.empty());
    EXPECT_TRUE(s.t.output.prepared.empty());
}

// A class set of N is the N sheets that N presses of "Yeni Hazırla" would give next, in that
// order, numbered, then their N keys; the window's own sheet stays as it was.
TEST(SheetCodeWindows, AClassSetIsTheNextSheetsInDrawOrderThenTheirKeys) {
    SettingsFolder settings;
    struct Size {
        std::size_t windowCase;
        int count;
    };
    std::vector<Size> sizes;
    for (std::size_t i = 0; i < std::size(windowCases); ++i) {
        sizes.push_back({i, 3});
    }
    sizes.push_back({2, 30});
    for (const Size& size : sizes) {
        const WindowCase& c = windowCases[size.windowCase];
        const int n = size.count;
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
        Started s;
        WorksheetFrame* frame = frameOf(s, c);
        choose(frame, c.choices);
        prepare(s, frame, c);
        const std::uint64_t state = s.t.random.state();
        const auto ownSheet = shown(look(s, frame).withCode.pages);
        ASSERT_TRUE(s.t.output.prepared.back().prepareClassSet);
        s.t.dialogs = ScriptedDialogs({std::to_string(n)});
        s.t.output.prepared.back().prepareClassSet();
        const report::SheetPreview set = s.t.output.prepared.back();
        ASSERT_EQ(set.withCode.pages.size(), static_cast<std::size_t>(2 * n));
        EXPECT_TRUE(set.withCode.keyPages.empty()) << "one run of pages, no switch";
        ASSERT_TRUE(set.withoutCode);
        EXPECT_EQ(shown(look(s, frame).withCode.pages), ownSheet);

        s.t.random.restore(state);
        std::set<std::string> codes;
        for (int i = 0; i < n; ++i) {
            const report::Report& sheet = set.withCode.pages[static_cast<std::size_t>(i)];
            const report::Report& key = set.withCode.pages[static_cast<std::size_t>(n + i)];
            prepare(s, frame, c);
            const std::string code = frame->sheetCode();
            codes.insert(code);
            const std::string number = classSetNumber(i + 1, n);
            EXPECT_EQ(number, "Kâğıt " + std::to_string(i + 1) + "/" + std::to_string(n));
            EXPECT_EQ(footerTextOf(sheet), number + " · Kâğıt kodu: " + code);
            EXPECT_EQ(footerTextOf(key), number + " · Kâğıt kodu: " + keyCodeOf(code));
            EXPECT_EQ(footerTextOf(set.withoutCode->pages[static_cast<std::size_t>(i)]), number);
            EXPECT_FALSE(isKeyPage(sheet));
            EXPECT_TRUE(isKeyPage(key));
            const report::SheetPreview& pressed = look(s, frame);
            EXPECT_EQ(shown(sheet), shown(pressed.withCode.pages[0]));
            EXPECT_EQ(shown(key), shown(pressed.withCode.keyPages[0]));
        }
        EXPECT_EQ(codes.size(), static_cast<std::size_t>(n));
    }
}

TEST(SheetCodeWindows, AClassSetPrintsAsOneJobAndSavesAsOnePdf) {
    SettingsFolder settings;
    const WindowCase& c = windowCases[4];
    Started s;
    WorksheetFrame* frame = frameOf(s, c);
    choose(frame, c.choices);
    prepare(s, frame, c);
    look(s, frame);
    s.t.dialogs = ScriptedDialogs({"3"});
    s.t.output.prepared.back().prepareClassSet();
    QTemporaryDir dir;
    std::vector<std::string> jobs;
    report::PreviewWindow window(s.t.output.prepared.back(), pdfPrinter(dir, jobs));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("classSet")), nullptr);
    window.findChild<QPushButton*>(QStringLiteral("print"))->click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(pdf_tools::pageSizes(jobs[0]).size(), 6u);
    const QString saved = dir.filePath(QStringLiteral("set.pdf"));
    window.setSavePathChooser([&](QWidget*) { return saved; });
    window.findChild<QPushButton*>(QStringLiteral("savePdf"))->click();
    EXPECT_EQ(pdf_tools::pageSizes(saved.toStdString()).size(), 6u);
}

// The pupils of a class list, in its order, each on the pupil line of their sheet and of their
// key, numbered as a set of as many sheets; the sheets as a count of as many would draw them.
void expectNamedSet(const report::SheetPreview& named, const report::SheetPreview& counted,
                    const std::vector<std::string>& pupils) {
    const std::size_t n = pupils.size();
    ASSERT_EQ(named.withCode.pages.size(), 2 * n);
    ASSERT_EQ(counted.withCode.pages.size(), 2 * n);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        const report::Report& page = named.withCode.pages[i];
        const std::string& pupil = pupils[i % n];
        SCOPED_TRACE(pupil);
        const bool key = i >= n;
        EXPECT_EQ(page.cell(frame_cells::PupilName).text(),
                  (key ? "CEVAP ANAHTARI · " : "Adı Soyadı: ") + pupil);
        const std::string number = classSetNumber(static_cast<int>(i % n) + 1, static_cast<int>(n));
        EXPECT_EQ(classSetPlaceOf(page), number);
        EXPECT_EQ(footerTextOf(page), footerTextOf(counted.withCode.pages[i]));
        std::vector<std::string> without = shown(page);
        std::vector<std::string> plain = shown(counted.withCode.pages[i]);
        ASSERT_EQ(without.size(), plain.size());
        EXPECT_EQ(std::vector(without.begin() + 1, without.end()),
                  std::vector(plain.begin() + 1, plain.end()));
    }
}

TEST(SheetCodeWindows, AClassListPutsEachPupilOnTheirSheetAndKeyInEveryWindow) {
    SettingsFolder settings;
    const std::vector<std::string> pupils = {"Ayşe Yılmaz", "Çağrı Öztürk",
                                             "Gülşen Karaosmanoğlu Değirmencioğlu"};
    const std::string list = "Adı Soyadı\r\nAyşe Yılmaz\r\n\r\n  Çağrı Öztürk\r\n"
                             "Gülşen Karaosmanoğlu Değirmencioğlu\r\n";
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.name);
        Started s;
        WorksheetFrame* frame = frameOf(s, c);
        choose(frame, c.choices);
        prepare(s, frame, c);
        const std::uint64_t state = s.t.random.state();
        look(s, frame);
        const auto setUp = s.t.output.prepared.back().prepareClassSet;
        ASSERT_TRUE(setUp);
        s.t.dialogs = ScriptedDialogs({list});
        setUp();
        const report::SheetPreview named = s.t.output.prepared.back();
        s.t.random.restore(state);
        s.t.dialogs = ScriptedDialogs({"3"});
        setUp();
        expectNamedSet(named, s.t.output.prepared.back(), pupils);
    }
    InFolder folder;
    Started s;
    TFormKalemtasEski* w = sideBySideOf(s);
    prepareSideBySide(w, sideBySideCases[0]);
    const Random before = s.t.random;
    s.t.dialogs = ScriptedDialogs({list});
    w->paperMenu->classSetItem->trigger();
    ASSERT_EQ(s.t.output.prepared.size(), 1u);
    s.t.random = before;
    s.t.dialogs = ScriptedDialogs({"3"});
    w->paperMenu->classSetItem->trigger();
    ASSERT_EQ(s.t.output.prepared.size(), 2u);
    expectNamedSet(s.t.output.prepared[0], s.t.output.prepared[1], pupils);
}

// A count of 1 to 60, or a class list whose names are the count.
TEST(SheetCodeWindows, TheClassSetSizeIsOneToSixtyOrTheNamesOfTheList) {
    std::string sixtyOne;
    for (int i = 0; i < 61; ++i) {
        sixtyOne += "Öğrenci " + std::to_string(i + 1) + "\n";
    }
    const struct {
        std::string typed;
        std::optional<int> size;
        bool told;
    } cases[] = {{"", std::nullopt, false},
                 {"1", 1, false},
                 {"30", 30, false},
                 {"60", 60, false},
                 {"0", std::nullopt, true},
                 {"61", std::nullopt, true},
                 {"-3", std::nullopt, true},
                 {"otuz", std::nullopt, true},
                 {"Ayşe\r\n\r\nCan\r\n", 2, false},
                 {" \n\t\n", std::nullopt, true},
                 {sixtyOne, std::nullopt, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogs dialogs({c.typed});
        const std::optional<ClassSetRequest> request = askClassSet(dialogs);
        EXPECT_EQ(request ? std::optional<int>(request->count) : std::nullopt, c.size);
        if (request && c.typed.find('\n') != std::string::npos) {
            EXPECT_EQ(request->pupils, (std::vector<std::string>{"Ayşe", "Can"}));
        } else if (request) {
            EXPECT_TRUE(request->pupils.empty());
        }
        EXPECT_EQ(dialogs.messages.size(), c.told ? 1u : 0u);
    }
}

// "Kâğıt kodunu yazdır" in the preview: on at the first start, and as the teacher left it
// in every window after the windows are made again.
TEST(SheetCodeWindows, PrintingTheCodeIsRememberedAcrossRuns) {
    SettingsFolder settings;
    const WindowCase& c = windowCases[3];
    const struct {
        bool showAtStart;
        bool tickTo;
    } runs[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    for (const auto& run : runs) {
        Started s;
        WorksheetFrame* frame = frameOf(s, c);
        choose(frame, c.choices);
        prepare(s, frame, c);
        const std::string code = frame->sheetCode();
        frame->printButton->click();
        ASSERT_EQ(s.t.output.printed.size(), 1u);
        EXPECT_EQ(footerTextOf(s.t.output.printed[0]),
                  run.showAtStart ? "Kâğıt kodu: " + code : "");
        const report::SheetPreview& looked = look(s, frame);
        EXPECT_EQ(looked.showCode, run.showAtStart);

        QTemporaryDir dir;
        std::vector<std::string> jobs;
        report::PreviewWindow window(looked, pdfPrinter(dir, jobs));
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("showSheetCode"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "Kâğıt kodunu yazdır");
        EXPECT_EQ(box->isChecked(), run.showAtStart);
        box->setChecked(run.tickTo);
        EXPECT_EQ(window.showsCode(), run.tickTo);
        EXPECT_EQ(footerTextOf(window.shownPages()[0]), run.tickTo ? "Kâğıt kodu: " + code : "");
    }
}

// A failed preparation leaves a sheet that no code describes: it prints without one and
// offers no class set until the next good preparation.
TEST(SheetCodeWindows, AFailedPreparationLeavesNoCodeAndNoClassSet) {
    SettingsFolder settings;
    const WindowCase& c = windowCases[0];
    Started s;
    WorksheetFrame* frame = frameOf(s, c);
    choose(frame, c.choices);
    prepare(s, frame, c);
    ASSERT_FALSE(frame->sheetCode().empty());
    s.t.dialogs = ScriptedDialogs({"abc"});
    frame->prepareButton->click();
    ASSERT_EQ(s.t.dialogs.errors.size(), 1u);
    EXPECT_EQ(frame->sheetCode(), "");
    const report::SheetPreview& looked = look(s, frame);
    EXPECT_FALSE(looked.prepareClassSet);
    EXPECT_FALSE(looked.withoutCode);
    EXPECT_EQ(footerTextOf(looked.withCode.pages[0]), "");
    prepare(s, frame, c);
    EXPECT_FALSE(frame->sheetCode().empty());
    EXPECT_TRUE(look(s, frame).prepareClassSet);
}

// The preview's own buttons lead to the class set and to "Kodla aç".
TEST(SheetCodeWindows, ThePreviewsButtonsPrepareAClassSetAndOpenACode) {
    SettingsFolder settings;
    const WindowCase& c = windowCases[1];
    Started s;
    WorksheetFrame* frame = frameOf(s, c);
    choose(frame, c.choices);
    prepare(s, frame, c);
    const std::string code = frame->sheetCode();
    const std::vector<report::Report> pages = look(s, frame).withCode.pages;
    QTemporaryDir dir;
    std::vector<std::string> jobs;
    report::PreviewWindow window(s.t.output.prepared.back(), pdfPrinter(dir, jobs));
    auto* classSet = window.findChild<QPushButton*>(QStringLiteral("classSet"));
    auto* openByCode = window.findChild<QPushButton*>(QStringLiteral("openByCode"));
    ASSERT_TRUE(classSet && openByCode);
    EXPECT_EQ(classSet->text().toStdString(), "Sınıf için hazırla");
    EXPECT_EQ(openByCode->text().toStdString(), "Kodla aç");
    // With every tool the preview still fits a screen 1024 pixels wide.
    EXPECT_LE(window.minimumSizeHint().width(), 1024);

    s.t.dialogs = ScriptedDialogs({"2"});
    classSet->click();
    ASSERT_EQ(s.t.output.prepared.size(), 2u);
    EXPECT_EQ(s.t.output.prepared[1].withCode.pages.size(), 4u);

    s.t.dialogs = ScriptedDialogs({code, "evet"});
    openByCode->click();
    ASSERT_EQ(s.t.output.prepared.size(), 3u);
    EXPECT_EQ(shown(s.t.output.prepared[2].withCode.pages), shown(pages));
    EXPECT_TRUE(jobs.empty());
}

// A side-by-side code opens the side-by-side window with the code's kind and inputs, and shows
// the very sheet and its key from the paper menu's preview; the file of the folder it runs in
// is neither written nor opened.
TEST(SheetCodeWindows, KodlaAcBringsBackASideBySideSheetWithoutWritingItsFile) {
    SettingsFolder settings;
    for (const SideBySideCase& c : sideBySideCases) {
        SCOPED_TRACE(c.kind);
        InFolder first;
        Started a;
        TFormKalemtasEski* original = sideBySideOf(a);
        prepareSideBySide(original, c);
        const std::string code = original->paperMenu->sheetCode();
        ASSERT_EQ(code.size(), 29u) << code;
        original->paperMenu->previewItem->trigger();
        const report::SheetPreview looked = a.t.output.prepared.back();
        ASSERT_EQ(looked.withCode.keyPages.size(), looked.withCode.pages.size());
        EXPECT_EQ(footerTextOf(looked.withCode.pages[0]), "Kâğıt kodu: " + code);
        EXPECT_EQ(footerTextOf(looked.withCode.keyPages[0]), "Kâğıt kodu: " + keyCodeOf(code));
        ASSERT_TRUE(looked.withoutCode);
        EXPECT_EQ(footerTextOf(looked.withoutCode->pages[0]), "");
        EXPECT_TRUE(looked.prepareClassSet && looked.openByCode);

        InFolder second;
        Started b(a.t.context.settingsFile);
        b.t.random.seed(4242);
        const std::uint64_t before = b.t.random.state();
        b.t.dialogs = ScriptedDialogs({code, "evet"});
        b.windows.FormKalemtasAna->ButtonKodlaAc->click();
        TFormKalemtasEski* reopened = sideBySideOf(b);
        EXPECT_TRUE(reopened->isVisible());
        EXPECT_TRUE(b.t.dialogs.messages.empty() && b.t.dialogs.errors.empty());
        EXPECT_EQ(b.t.random.state(), before) << "the shared source is not disturbed";
        EXPECT_EQ(reopened->ExerciseKind, c.kind);
        EXPECT_EQ(reopened->Edit1->text().toStdString(), c.inputs.count);
        EXPECT_EQ(currentText(reopened->ComboBox1), c.inputs.list1);
        EXPECT_EQ(currentText(reopened->ComboBox2), c.inputs.list2);
        EXPECT_EQ(reopened->CheckBox1->isChecked(), c.inputs.checked);
        EXPECT_EQ(reopened->paperMenu->sheetCode(), code);
        ASSERT_EQ(b.t.output.prepared.size(), 1u);
        const report::SheetPreview& back = b.t.output.prepared[0];
        EXPECT_EQ(shown(back.withCode.pages), shown(looked.withCode.pages));
        EXPECT_EQ(shown(back.withCode.keyPages), shown(looked.withCode.keyPages));
        EXPECT_EQ(footerTextOf(back.withCode.keyPages[0]), "Kâğıt kodu: " + keyCodeOf(code));
        EXPECT_TRUE(second.files().isEmpty());
        EXPECT_TRUE(b.t.opened.empty());
        EXPECT_TRUE(reopened->paperMenu->printItem->isEnabled());

        // The window keeps the code's choices as its last ones.
        TFormKalemtasEski restarted(b.t.context);
        EXPECT_EQ(restarted.ExerciseKind, c.kind);
        EXPECT_EQ(restarted.Edit1->text().toStdString(), c.inputs.count);
        EXPECT_EQ(currentText(restarted.ComboBox1), c.inputs.list1);
    }
}

// A side-by-side pupil's code on a computer without the teacher's key: the sheet in the paper
// menu's preview, no key in it and none behind "Cevap anahtarı".
TEST(SheetCodeWindows, ASideBySidePupilsCodeOpensNoKeyWithoutTheTeachersKey) {
    SettingsFolder settings;
    const SideBySideCase& c = sideBySideCases[0];
    InFolder first;
    Started teacher;
    TFormKalemtasEski* original = sideBySideOf(teacher);
    prepareSideBySide(original, c);
    const std::string code = original->paperMenu->sheetCode();
    original->paperMenu->previewItem->trigger();
    const report::SheetPreview looked = teacher.t.output.prepared.back();

    InFolder second;
    Started home;
    // A side-by-side code's tag has room for about fifty values only, so one key in fifty
    // opens it by chance: the pupil's key here is one that does not.
    TeacherKey pupils = TeacherKey::made();
    while (opensKey(decodeSheetCode(code), pupils)) {
        pupils = TeacherKey::made();
    }
    SheetSession::useTeacherKey(pupils);
    home.t.dialogs = ScriptedDialogs({code, "evet"});
    home.windows.FormKalemtasAna->ButtonKodlaAc->click();
    TFormKalemtasEski* reopened = sideBySideOf(home);
    ASSERT_EQ(home.t.output.prepared.size(), 1u);
    EXPECT_EQ(shown(home.t.output.prepared[0].withCode.pages), shown(looked.withCode.pages));
    EXPECT_TRUE(home.t.output.prepared[0].withCode.keyPages.empty());
    EXPECT_EQ(reopened->paperMenu->sheetCode(), code);
    EXPECT_FALSE(reopened->paperMenu->keyItem->isEnabled());
    EXPECT_TRUE(reopened->paperMenu->printItem->isEnabled());
}

// "Hayır" at the confirmation opens nothing: from the launcher, from a preview and from the
// side-by-side window's preview.
TEST(SheetCodeWindows, NoAtTheConfirmationOpensNothing) {
    SettingsFolder settings;
    std::string columnCode;
    std::string sideBySideCode;
    {
        Started a;
        WorksheetFrame* frame = frameOf(a, windowCases[0]);
        choose(frame, windowCases[0].choices);
        prepare(a, frame, windowCases[0]);
        columnCode = frame->sheetCode();
        InFolder folder;
        TFormKalemtasEski* sideBySide = sideBySideOf(a);
        prepareSideBySide(sideBySide, sideBySideCases[0]);
        sideBySideCode = sideBySide->paperMenu->sheetCode();
    }
    for (const std::string& code : {columnCode, sideBySideCode}) {
        SCOPED_TRACE(code);
        InFolder folder;
        Started s;
        const std::uint64_t state = s.t.random.state();
        s.t.dialogs = ScriptedDialogs({code, "hayır"});
        s.windows.FormKalemtasAna->ButtonKodlaAc->click();
        EXPECT_EQ(s.t.dialogs.questions.size(), 2u);
        EXPECT_TRUE(s.t.output.prepared.empty());
        EXPECT_TRUE(s.t.dialogs.messages.empty());
        EXPECT_EQ(s.t.random.state(), state);
        EXPECT_FALSE(frameOf(s, windowCases[0])->isVisible());
        EXPECT_FALSE(sideBySideOf(s)->isVisible());
        EXPECT_TRUE(folder.files().isEmpty());

        // From the side-by-side window's own preview.
        TFormKalemtasEski* sideBySide = sideBySideOf(s);
        prepareSideBySide(sideBySide, sideBySideCases[0]);
        sideBySide->paperMenu->previewItem->trigger();
        ASSERT_EQ(s.t.output.prepared.size(), 1u);
        ASSERT_TRUE(s.t.output.prepared[0].openByCode);
        const std::string before = sideBySide->paperMenu->sheetCode();
        s.t.dialogs = ScriptedDialogs({code, "hayır"});
        s.t.output.prepared[0].openByCode();
        EXPECT_EQ(s.t.dialogs.questions.size(), 2u);
        EXPECT_EQ(s.t.output.prepared.size(), 1u);
        EXPECT_EQ(sideBySide->paperMenu->sheetCode(), before);
        EXPECT_FALSE(frameOf(s, windowCases[0])->isVisible());
    }
}

// A side-by-side class set is the sheets that the next presses would draw, numbered, then
// their keys, each with the code that brings it back; the menu's own sheet stays.
TEST(SheetCodeWindows, ASideBySideClassSetIsTheNextSheetsThenTheirKeys) {
    SettingsFolder settings;
    InFolder folder;
    const SideBySideCase& c = sideBySideCases[0];
    const SideBySideKind& kind = *findSideBySideKind(c.kind);
    Started s;
    TFormKalemtasEski* w = sideBySideOf(s);
    prepareSideBySide(w, c);
    const std::vector<std::string> ownLines = w->paperMenu->sheet().lines();
    Random model = s.t.random;
    const int n = 3;
    s.t.dialogs = ScriptedDialogs({std::to_string(n)});
    w->paperMenu->classSetItem->trigger();
    ASSERT_EQ(s.t.output.prepared.size(), 1u);
    const report::SheetPreview set = s.t.output.prepared[0];
    ASSERT_EQ(set.withCode.pages.size(), static_cast<std::size_t>(2 * n)) << "a page a sheet";
    EXPECT_TRUE(set.withCode.keyPages.empty());
    ASSERT_TRUE(set.withoutCode);
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t state = model.state();
        const std::vector<std::string> lines = prepareSideBySideLines(kind, c.inputs, model);
        const SheetCodeContent content = sideBySideSheetCode(c.kind, c.inputs, state);
        const std::string code = encodePupilCode(content, SheetSession::teacherKeyInUse());
        codes.push_back(code);
        const report::Report& sheet = set.withCode.pages[static_cast<std::size_t>(i)];
        const report::Report& key = set.withCode.pages[static_cast<std::size_t>(n + i)];
        EXPECT_EQ(pageLines({sheet}), lines);
        std::vector<std::string> keys;
        for (const std::string& line : lines) {
            keys.push_back(keyLine(c.kind, line));
        }
        EXPECT_EQ(pageLines({key}), keys);
        const std::string number = classSetNumber(i + 1, n);
        EXPECT_EQ(footerTextOf(sheet), number + " · Kâğıt kodu: " + code);
        EXPECT_EQ(footerTextOf(key), number + " · Kâğıt kodu: " + encodeSheetCode(content));
        EXPECT_EQ(footerTextOf(set.withoutCode->pages[static_cast<std::size_t>(i)]), number);
        EXPECT_FALSE(isKeyPage(sheet));
        EXPECT_TRUE(isKeyPage(key));
    }
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_EQ(s.t.random.state(), model.state());
    EXPECT_EQ(w->paperMenu->sheet().lines(), ownLines);

    // The last sheet's code, typed back, gives that sheet and its key.
    s.t.dialogs = ScriptedDialogs({codes.back(), "evet"});
    s.windows.FormKalemtasAna->ButtonKodlaAc->click();
    ASSERT_EQ(s.t.output.prepared.size(), 2u);
    EXPECT_EQ(shown(s.t.output.prepared[1].withCode.pages),
              shown(std::vector{set.withCode.pages[n - 1]}));
    EXPECT_EQ(shown(s.t.output.prepared[1].withCode.keyPages),
              shown(std::vector{set.withCode.pages[2 * n - 1]}));
}

// "Yazdır" in the paper menu prints the code as the preview's setting was left; without it
// the pages are those of the sheet alone.
TEST(SheetCodeWindows, TheSideBySideSheetPrintsItsCodeAsTheSettingSays) {
    SettingsFolder settings;
    InFolder folder;
    for (const bool showCode : {true, false}) {
        setShowSheetCode(showCode);
        Started s;
        TFormKalemtasEski* w = sideBySideOf(s);
        prepareSideBySide(w, sideBySideCases[1]);
        w->paperMenu->printItem->trigger();
        ASSERT_EQ(s.t.output.printedSheets.size(), 1u);
        const std::vector<report::Report>& printed = s.t.output.printedSheets[0];
        EXPECT_EQ(footerTextOf(printed[0]),
                  showCode ? "Kâğıt kodu: " + w->paperMenu->sheetCode() : "");
        if (!showCode) {
            const std::vector<report::Report> plain = w->paperMenu->sheet().pages();
            ASSERT_EQ(printed.size(), plain.size());
            EXPECT_EQ(shown(printed), shown(plain));
            EXPECT_FALSE(printed[0].has(frame_cells::SheetCode) &&
                         printed[0].cell(frame_cells::SheetCode).enabled);
        }
        w->paperMenu->keyItem->trigger();
        EXPECT_EQ(s.t.output.prepared.back().showCode, showCode);
    }
}
