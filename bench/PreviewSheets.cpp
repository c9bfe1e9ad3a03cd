// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewSheets.h"

#include "app/AppWindows.h"

#include "gui/ReportPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// Drives a real worksheet window by its list names and button captions until a sheet is ready to
// preview, and reports when a named widget has first painted. Each table row supplies the window's
// maker, the list items to pick and the answers for its dialogs; PreparedWindow uses them in that
// order of need. FirstPaint must be in place before the preview opens, and must live until its
// callback has run. A list item or caption that does not match ends the program, so a timing never
// runs on a half-prepared sheet.
const std::vector<HeaviestSheet>& heaviestSheets() {
    static const std::vector<HeaviestSheet> sheets = {
        {"A4 columns",
         appWindow(SheetWindow::FullPageColumn).create,
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Eldeli sayılarla karışık"}},
         {"6"}},
        {"A5 columns",
         appWindow(SheetWindow::HalfPageColumn).create,
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Eldeli sayılarla karışık"}},
         {"9"}},
        {"A5 division",
         appWindow(SheetWindow::HalfPageColumn).create,
         {{"ComboBox1", "Bölme"}, {"ComboBox2", "İleri seviye bölme (3-4-5. sınıf)"}},
         {"9", "4", "evet"}},
        {"fractions",
         appWindow(SheetWindow::FractionOperation).create,
         {{"ComboBox1", "Toplama"},
          {"ComboBox2", "Tam Sayılı Kesir"},
          {"ComboBox3", "Paydaları Farklı"}},
         {}},
        {"fraction exercises",
         appWindow(SheetWindow::FractionExercise).create,
         {{"ComboBox1", "Tam Kesre Çevirme"}},
         {}},
        {"numbers",
         appWindow(SheetWindow::NumberExercise).create,
         {{"ComboBox1", "Sayı Yazma"}, {"ComboBox3", "9"}},
         {}},
    };
    return sheets;
}

namespace {

void choose(QWidget& window, const char* list, const char* item) {
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(list));
    // A missing list and a missing item both give -1, and both are fatal.
    const int index = box ? box->findText(QString::fromUtf8(item)) : -1;
    if (index < 0) {
        qFatal("no item %s in %s", item, list);
    }
    box->setCurrentIndex(index);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is sent
    // by hand for handlers that listen to it.
    Q_EMIT box->activated(index);
}

QPushButton* buttonCaptioned(QWidget& window, const char* caption) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(caption)) {
            return button;
        }
    }
    // qFatal does not return, so callers never get a null button.
    qFatal("no button %s", caption);
}

} // namespace

PreparedWindow::PreparedWindow(const HeaviestSheet& sheet)
    : dialogs_(sheet.answers),
      output_(report::ReportPrinter([] { return report::PrinterChoice{}; }, [](const QString&) {})),
      context_{random_, dialogs_, output_} {
    random_.seed(7);
    window_.reset(sheet.create(context_));
    window_->show();
    for (const auto& [list, item] : sheet.lists) {
        choose(*window_, list, item);
    }
    buttonCaptioned(*window_, "Yeni Hazırla")->click();
    // Owned by the window, so the pointer is good only as long as window_ is.
    look_ = buttonCaptioned(*window_, "Bak");
}

// Defined here because deleting window_ needs the complete QWidget, which the header only
// declares.
PreparedWindow::~PreparedWindow() = default;

FirstPaint::FirstPaint(QString name, std::function<void(QWidget*)> painted)
    : name_(std::move(name)), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
}

FirstPaint::~FirstPaint() {
    qApp->removeEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
        // Set at once, so that a second paint before the timer fires queues no second callback.
        seen_ = true;
        // Queued, so that the time includes the paint that this event starts.
        auto* widget = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, widget, [this, widget] { painted_(widget); });
    }
    // False lets the event go on to its widget; true would swallow the paint being timed.
    return false;
}
