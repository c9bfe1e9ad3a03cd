// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows remember from one run to the next: the teacher's name and each window's
// last choices come back as if chosen again by hand, and a settings file that is damaged,
// missing its rights or not a file at all leaves every window as on the first day.
#include "gui/RememberedChoices.h"
#include "app/KalemtasWindows.h"
#include "common/SettingsText.h"
#include "support/TestContext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Member = LazyWindow KalemtasWindows::*;

const Member printableWindows[] = {
    &KalemtasWindows::FormKalemtasAltAltaTamSayfa, &KalemtasWindows::FormKalemtasAltAlta,
    &KalemtasWindows::FormKalemtasKesir,           &KalemtasWindows::FormKalemtasKesirAlistirma,
    &KalemtasWindows::FormKalemtasSayilar,
};

const Member everyWorksheet[] = {
    &KalemtasWindows::FormKalemtasAltAltaTamSayfa, &KalemtasWindows::FormKalemtasAltAlta,
    &KalemtasWindows::FormKalemtasKesir,           &KalemtasWindows::FormKalemtasKesirAlistirma,
    &KalemtasWindows::FormKalemtasSayilar,         &KalemtasWindows::FormKalemtasEski,
};

QString qt(const char* text) {
    return QString::fromUtf8(text);
}

// Everything the teacher sees of a window's controls: texts, items, choices, checks, which
// are enabled and which are shown.
std::string stateOf(const QWidget* window) {
    std::ostringstream out;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        const std::string name = child->objectName().toStdString();
        const char* shown = child->isVisibleTo(window) ? " shown" : " hidden";
        const char* enabled = child->isEnabled() ? " enabled" : " disabled";
        if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            out << name << shown << enabled << " [";
            for (int i = 0; i < list->count(); ++i) {
                out << list->itemText(i).toStdString() << ";";
            }
            out << "] " << list->currentIndex() << "\n";
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(child)) {
            out << name << shown << enabled << " '" << edit->text().toStdString() << "'\n";
        } else if (const auto* check = qobject_cast<const QCheckBox*>(child)) {
            out << name << shown << enabled << (check->isChecked() ? " checked\n" : "\n");
        } else if (qobject_cast<const QPushButton*>(child) != nullptr) {
            out << name << shown << enabled << "\n";
        } else if (const auto* label = qobject_cast<const QLabel*>(child)) {
            out << name << shown << " '" << label->text().toStdString() << "'\n";
        }
    }
    return out.str();
}

std::string statesOf(const KalemtasWindows& windows) {
    std::string states;
    for (const Member window : everyWorksheet) {
        states += stateOf((windows.*window).get());
    }
    return states;
}

// One step of the teacher's in a window: a list item, a side-by-side menu item ("İşlemler"
// group and item), typing into an edit, or a click on the check box.
struct Step {
    enum { List, Menu, Type, Click } what;
    const char* control; // the list or edit, or the menu group
    const char* text;    // the item, the menu item or what is typed
};

void chooseMenuItem(QWidget* window, const char* group, const char* item) {
    auto* bar = window->findChild<QMenuBar*>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        if (menu->title() != qt(group)) {
            continue;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == qt(item)) {
                action->trigger();
                return;
            }
        }
    }
    FAIL() << group << " › " << item;
}

// Each character as a key press of its own, Turkish letters too.
void typeInto(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

void take(QWidget* window, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.control) + " " + step.text);
        if (step.what == Step::Menu) {
            chooseMenuItem(window, step.control, step.text);
        } else if (step.what == Step::List) {
            auto* list = window->findChild<QComboBox*>(step.control);
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->isEnabled());
            const int index = list->findText(qt(step.text));
            ASSERT_GE(index, 0);
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
        } else if (step.what == Step::Type) {
            auto* edit = window->findChild<QLineEdit*>(step.control);
            ASSERT_NE(edit, nullptr);
            edit->clear();
            typeInto(edit, qt(step.text));
            ASSERT_EQ(edit->text(), qt(step.text));
        } else {
            auto* check = window->findChild<QCheckBox*>(step.control);
            ASSERT_NE(check, nullptr);
            check->click();
        }
    }
}

// Presses "Yeni Hazırla" where it is on, so that the first run ends with a sheet to look at.
void prepareIfPossible(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->objectName().endsWith("Hazirla") && button->isEnabled()) {
            button->click();
        }
    }
}

std::string contents(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

QString settingsFile(const TestContext& t) {
    return QString::fromStdString(t.context.settingsFile);
}

struct Restart {
    Member window;
    std::vector<Step> steps;
};

const Restart restarts[] = {
    {&KalemtasWindows::FormKalemtasAltAltaTamSayfa,
     {{Step::List, "ComboBox1", "Bölme"}, {Step::List, "ComboBox2", "Temel bölme (2-3. sınıf)"}}},
    {&KalemtasWindows::FormKalemtasAltAlta, {{Step::List, "ComboBox1", "Çıkarma"}}},
    {&KalemtasWindows::FormKalemtasKesir,
     {{Step::List, "ComboBox1", "Toplama"},
      {Step::List, "ComboBox2", "Tam Sayılı Kesir"},
      {Step::List, "ComboBox3", "Paydaları Farklı"}}},
    // A later choice of an earlier list empties what came after it.
    {&KalemtasWindows::FormKalemtasKesir,
     {{Step::List, "ComboBox1", "Toplama"},
      {Step::List, "ComboBox2", "Basit Kesir"},
      {Step::List, "ComboBox3", "Paydaları Eşit"},
      {Step::List, "ComboBox1", "Çarpma"}}},
    {&KalemtasWindows::FormKalemtasKesir,
     {{Step::List, "ComboBox1", "Bölme"}, {Step::List, "ComboBox2", "Basit Kesir"}}},
    {&KalemtasWindows::FormKalemtasKesirAlistirma,
     {{Step::List, "ComboBox1", "Genişletme"},
      {Step::List, "ComboBox2", "Karışık"},
      {Step::List, "ComboBox3", "Tek Sütun"}}},
    {&KalemtasWindows::FormKalemtasKesirAlistirma,
     {{Step::List, "ComboBox1", "Tam Kesre Çevirme"}}},
    {&KalemtasWindows::FormKalemtasSayilar,
     {{Step::List, "ComboBox1", "Sayı Yazma"},
      {Step::List, "ComboBox3", "7"},
      {Step::List, "ComboBox2", "Tek Sütun"},
      {Step::List, "ComboBox4", "12"}}},
    // The column list alone enables "Yeni Hazırla"; its default, never chosen, does not.
    {&KalemtasWindows::FormKalemtasSayilar, {{Step::List, "ComboBox2", "İki Sütun"}}},
    {&KalemtasWindows::FormKalemtasSayilar, {{Step::List, "ComboBox4", "3"}}},
    {&KalemtasWindows::FormKalemtasEski,
     {{Step::Menu, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)"},
      {Step::Type, "Edit1", "25"},
      {Step::List, "ComboBox1", "5"},
      {Step::List, "ComboBox2", "4"},
      {Step::Click, "CheckBox1", ""}}},
    // A kind chosen later starts with empty inputs of its own.
    {&KalemtasWindows::FormKalemtasEski,
     {{Step::Menu, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)"},
      {Step::Type, "Edit1", "25"},
      {Step::List, "ComboBox1", "5"},
      {Step::Menu, "Bölme", "İleri bölme (3-4-5. sınıf)"},
      {Step::Type, "Edit1", "8"}}},
};

} // namespace

// Closing the program and starting it again brings each window back as the teacher left
// it, except that no sheet is prepared yet: the very state of a first start in which the
// same items are chosen by hand.
TEST(RememberedChoices, EachWindowComesBackAsIfChosenAgainByHand) {
    for (const Restart& c : restarts) {
        TestContext t;
        std::string firstRun;
        {
            KalemtasWindows windows = createKalemtasWindows(t.context);
            QWidget* window = (windows.*c.window).get();
            SCOPED_TRACE(window->objectName().toStdString());
            take(window, c.steps);
            firstRun = stateOf(window);
            prepareIfPossible(window);
        }
        const KalemtasWindows again = createKalemtasWindows(t.context);
        TestContext fresh;
        const KalemtasWindows byHand = createKalemtasWindows(fresh.context);
        QWidget* window = (byHand.*c.window).get();
        SCOPED_TRACE(window->objectName().toStdString());
        take(window, c.steps);
        EXPECT_EQ(stateOf((again.*c.window).get()), stateOf(window));
        EXPECT_EQ(stateOf(window), firstRun);
        for (const Member other : everyWorksheet) {
            if (other != c.window) {
                EXPECT_EQ(stateOf((again.*other).get()), stateOf((byHand.*other).get()));
            }
        }
    }
}

// One name for the five printable windows: the last one typed in any of them. The date is
// always the day's.
TEST(RememberedChoices, TheLastTeachersNameTypedComesBackInEveryPrintableWindow) {
    TestContext t;
    {
        KalemtasWindows windows = createKalemtasWindows(t.context);
        take(windows.FormKalemtasAltAlta.get(), {{Step::Type, "Edit1", "Ayşe Hanım"}});
        take(windows.FormKalemtasKesir.get(), {{Step::Type, "Edit1", "Fatma Öğretmen, 3-B"}});
        // A name set by the program is no name typed.
        windows.FormKalemtasSayilar->findChild<QLineEdit*>("Edit1")->setText("Ali");
    }
    AppContext nextDay = t.context;
    nextDay.today = [] { return CivilDate{2009, 1, 2}; };
    const KalemtasWindows again = createKalemtasWindows(nextDay);
    for (const Member window : printableWindows) {
        EXPECT_EQ((again.*window)->findChild<QLineEdit*>("Edit1")->text(),
                  qt("Fatma Öğretmen, 3-B"));
        EXPECT_EQ((again.*window)->findChild<QLineEdit*>("Edit2")->text(), "02/01/2009");
    }
    EXPECT_EQ(again.FormKalemtasEski->findChild<QLineEdit*>("Edit1")->text(), "0");
}

namespace {

enum class Outcome {
    LeftAsItWas, // not a file of text at all (a folder, a pipe): never touched
    Repaired,    // a file with damaged lines: set aside, what can be read kept in its place
    Rewritten,   // settings with values the program never writes: its own replace them
};

struct Damage {
    const char* what;
    std::function<void(const QString& file)> make;
    Outcome outcome;
    const char* teacher = ""; // what the windows read back after a repair
};

void writeValues(const QString& file, const std::vector<std::pair<const char*, QVariant>>& values) {
    QSettings settings(file, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        settings.setValue(qt(key), value);
    }
}

const Damage damages[] = {
    {"garbage bytes",
     [](const QString& file) {
         // The whole literal, its zero byte included.
         static constexpr char bytes[] = "\x01\xff\xfe[[[\nteacher=Ay\0se\n=\n\x7f";
         write(file, std::string(bytes, sizeof bytes - 1));
     },
     Outcome::Repaired},
    {"text in another encoding",
     [](const QString& file) {
         write(file, "[General]\nteacher=Ay\xfe"
                     "e\n");
     },
     Outcome::Repaired},
    {"lines that are no settings",
     [](const QString& file) {
         write(file, "[General]\nteacher=Ali\n[windows]\nTFormKalemtasAltAlta\\ComboBox1\n");
     },
     Outcome::Repaired, "Ali"},
    {"far too long",
     [](const QString& file) {
         write(file, "[General]\nteacher=Ali\n;" + std::string(100 * 1024, 'x') + "\n");
     },
     Outcome::Repaired, "Ali"},
    {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
     Outcome::LeftAsItWas},
    {"a pipe",
     [](const QString& file) { ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0600), 0); },
     Outcome::LeftAsItWas},
    {"values the program never writes",
     [](const QString& file) {
         writeValues(
             file, {
                       {"teacher", QString(rememberedTextLimit + 1, 'a')},
                       {"windows/TFormKalemtasAltAltaTamSayfa/ComboBox1", qt("Üs Alma")},
                       {"windows/TFormKalemtasAltAlta/ComboBox1", QStringList{qt("Toplama"), "x"}},
                       {"windows/TFormKalemtasKesir/ComboBox1", qt("Toplama ")},
                       {"windows/TFormKalemtasKesirAlistirma/ComboBox1", 7},
                       {"windows/TFormKalemtasSayilar/ComboBox4", "21"},
                       {"windows/TFormKalemtasSayilar/ComboBox2", qt("Üç Sütun")},
                       {"windows/TFormKalemtasEski/kind", "999"},
                       {"windows/TFormKalemtasEski/Edit1", "5"},
                   });
     },
     Outcome::Rewritten},
    {"a name with a control character and a kind that is no number",
     [](const QString& file) {
         writeValues(file, {{"teacher", qt("Ali\nVeli")},
                            {"windows/TFormKalemtasEski/kind", "abc"},
                            {"windows/TFormKalemtasEski/Edit1", "5"}});
     },
     Outcome::Rewritten},
};

} // namespace

// A damaged settings file costs the teacher only its damaged lines: the rest is read, the
// damaged file is kept beside it, one sentence says so, and from then on the choices are
// remembered again. What is no file of text is left as it is.
TEST(RememberedChoices, ADamagedSettingsFileKeepsWhatCanBeReadAndIsSetAside) {
    TestContext clean;
    const std::string firstDay = statesOf(createKalemtasWindows(clean.context));
    for (const Damage& c : damages) {
        SCOPED_TRACE(c.what);
        TestContext t;
        const QString file = settingsFile(t);
        c.make(file);
        const QFileInfo kind(file);
        const std::string before = kind.isFile() ? contents(file) : std::string();
        {
            KalemtasWindows windows = createKalemtasWindows(t.context);
            EXPECT_TRUE(t.dialogs.errors.empty());
            if (c.outcome == Outcome::Repaired) {
                ASSERT_EQ(t.dialogs.messages.size(), 1u);
                EXPECT_NE(t.dialogs.messages[0].find(file.toStdString() + ".bozuk"),
                          std::string::npos)
                    << t.dialogs.messages[0];
                EXPECT_EQ(contents(file + ".bozuk"), before) << "the damaged file, byte for byte";
                EXPECT_EQ(contents(file), readableSettings(before));
                EXPECT_EQ(windows.FormKalemtasAltAlta->findChild<QLineEdit*>("Edit1")->text(),
                          qt(c.teacher));
            } else {
                EXPECT_TRUE(t.dialogs.messages.empty());
                EXPECT_EQ(statesOf(windows), firstDay);
            }
            take(windows.FormKalemtasKesir.get(),
                 {{Step::Type, "Edit1", "Ayşe"}, {Step::List, "ComboBox1", "Bölme"}});
        }
        const QFileInfo after(file);
        if (c.outcome == Outcome::LeftAsItWas) {
            EXPECT_EQ(after.isDir(), kind.isDir());
            EXPECT_EQ(after.isFile(), kind.isFile());
            continue;
        }
        // Remembered from then on, and told only the once.
        t.dialogs.messages.clear();
        const KalemtasWindows again = createKalemtasWindows(t.context);
        EXPECT_TRUE(t.dialogs.messages.empty());
        EXPECT_EQ(again.FormKalemtasAltAlta->findChild<QLineEdit*>("Edit1")->text(), "Ayşe");
        if (c.outcome == Outcome::Rewritten) {
            // The program's own values replace the ones it could not use, the rest stay.
            EXPECT_EQ(QSettings(file, QSettings::IniFormat)
                          .value("windows/TFormKalemtasEski/Edit1")
                          .toString(),
                      "5");
        }
    }
}

// Without the right to read the file the program starts as on the first day and leaves it.
TEST(RememberedChoices, AnUnreadableSettingsFileIsLeftAsItIs) {
    TestContext t;
    const QString file = settingsFile(t);
    writeValues(file, {{"teacher", "Ali"}, {"windows/TFormKalemtasAltAlta/ComboBox1", "Bölme"}});
    const std::string before = contents(file);
    ASSERT_EQ(chmod(file.toLocal8Bit().constData(), 0), 0);
    if (QFile readable(file); readable.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "these rights let every file be read";
    }
    TestContext clean;
    const KalemtasWindows windows = createKalemtasWindows(t.context);
    EXPECT_EQ(statesOf(windows), statesOf(createKalemtasWindows(clean.context)));
    take(windows.FormKalemtasAltAlta.get(), {{Step::Type, "Edit1", "Ayşe"}});
    ASSERT_EQ(chmod(file.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(contents(file), before);
}

// A saved item that its list no longer offers is let go, with every later one of the window.
TEST(RememberedChoices, ItemsNoLongerOfferedAreLeftOutFromThatListOn) {
    const struct {
        Member window;
        std::vector<std::pair<const char*, const char*>> saved;
        std::vector<Step> byHand;
    } cases[] = {
        {&KalemtasWindows::FormKalemtasKesir,
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Yarım Kesir"}, {"ComboBox3", "Paydaları Eşit"}},
         {{Step::List, "ComboBox1", "Toplama"}}},
        {&KalemtasWindows::FormKalemtasSayilar,
         {{"ComboBox1", "Sıralama"}, {"ComboBox3", "12"}, {"ComboBox4", "3"}},
         {{Step::List, "ComboBox1", "Sıralama"}}},
        {&KalemtasWindows::FormKalemtasEski,
         {{"kind", "401"}, {"Edit1", "30"}, {"ComboBox1", "1"}, {"ComboBox2", "4"}},
         {{Step::Menu, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)"},
          {Step::Type, "Edit1", "30"}}},
        {&KalemtasWindows::FormKalemtasEski,
         {{"kind", "401"}, {"Edit1", "1234567890"}, {"ComboBox1", "5"}},
         {{Step::Menu, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)"}}},
    };
    for (const auto& c : cases) {
        TestContext t;
        TestContext fresh;
        const KalemtasWindows byHand = createKalemtasWindows(fresh.context);
        QWidget* window = (byHand.*c.window).get();
        SCOPED_TRACE(window->objectName().toStdString());
        take(window, c.byHand);
        {
            QSettings settings(settingsFile(t), QSettings::IniFormat);
            for (const auto& [control, item] : c.saved) {
                settings.setValue(controlKey(window->objectName(), control), qt(item));
            }
        }
        const KalemtasWindows restored = createKalemtasWindows(t.context);
        EXPECT_EQ(stateOf((restored.*c.window).get()), stateOf(window));
    }
}

// A file that cannot be written (its folder is a file) costs the teacher nothing but the
// memory: no message, and the windows go on as before.
TEST(RememberedChoices, AFailedWriteGoesUnnoticed) {
    TestContext t;
    write(t.settingsFolder.filePath("Kalemtas"), "not a folder");
    t.context.settingsFile = t.settingsFolder.filePath("Kalemtas/Kalemtas.ini").toStdString();
    const KalemtasWindows windows = createKalemtasWindows(t.context);
    const std::vector<Step> steps = {{Step::Type, "Edit1", "Ayşe"},
                                     {Step::List, "ComboBox1", "Toplama"}};
    take(windows.FormKalemtasKesir.get(), steps);
    TestContext fresh;
    const KalemtasWindows byHand = createKalemtasWindows(fresh.context);
    take(byHand.FormKalemtasKesir.get(), steps);
    EXPECT_EQ(stateOf(windows.FormKalemtasKesir.get()), stateOf(byHand.FormKalemtasKesir.get()));
    EXPECT_EQ(t.dialogs.messages, fresh.dialogs.messages);
    EXPECT_TRUE(t.dialogs.errors.empty());
    EXPECT_FALSE(QFileInfo::exists(settingsFile(t)));
}

// The tests never reach the user's own settings: each context has a temporary file, and the
// user's configuration folder itself is a temporary one.
TEST(RememberedChoices, TheTestsSettingsAreTemporary) {
    const TestContext t;
    const QString temporary = QDir::tempPath() + '/';
    EXPECT_TRUE(settingsFile(t).startsWith(temporary)) << settingsFile(t).toStdString();
    EXPECT_FALSE(QFileInfo::exists(settingsFile(t)));
    const QString user = QString::fromStdString(userSettingsFile());
    EXPECT_TRUE(user.startsWith(temporary)) << user.toStdString();
    EXPECT_FALSE(user.startsWith(QDir::homePath() + "/.config/"));
    EXPECT_EQ(
        user,
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Kalemtas", "Kalemtas").fileName());
}
