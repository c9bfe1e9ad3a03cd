// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LauncherWindow.h"

#include "BuildInfo.h"
#include "app/LauncherMessages.h"
#include "app/ReleaseDate.h"
#include "app/TeacherKeyBox.h"
#include "gui/AppFont.h"
#include "gui/Keyboard.h"
#include "gui/Panels.h"
#include "gui/TeacherKeySetting.h"
#include "gui/WindowChrome.h"
#include "sheet/SheetSession.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Every launcher button is 97 x 25 pixels.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, QPoint at) {
    // The parent widget owns the button and deletes it, so the plain pointers kept in the
    // launcher's fields need no delete.
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setGeometry(QRect(at, QSize(97, 25)));
    pressWithEnter(button);
    return button;
}

} // namespace

// The order of the steps matters: connectButtons() needs every button to exist and FormCreate()
// writes to Panel2, so both calls stay at the end. Places are fixed pixels: the columns start at x
// = 8 and x = 112, and the rows are 32 pixels apart from y = 40.
TFormKalemtasAna::TFormKalemtasAna(AppContext& context, QWidget* parent)
    : QWidget(parent, fixedWindowFlags()), context_(context) {
    setObjectName("TFormKalemtasAna");
    setWindowTitle(QStringLiteral("Kalemtas ") + QString::fromUtf8(build::Version));
    fixSizeAndCentre(*this, QSize(216, 225));
    setFont(applicationFont());

    Panel1 = makePublisherPanel(this, QRect(8, 8, 201, 25));

    Button1Sinif = makeButton(this, "Button1Sinif", "Tam Sayfa", {8, 40});
    ButtonSayilar = makeButton(this, "ButtonSayilar", "Sayı Alıştırmaları", {112, 40});
    ButtonKesir = makeButton(this, "ButtonKesir", "Kesirler", {8, 72});
    ButtonKAlistirma = makeButton(this, "ButtonKAlistirma", "Kesir Alıştırmaları", {112, 72});
    ButtonEski = makeButton(this, "ButtonEski", "Yan Yana!", {8, 104});
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame covers two button rows: it runs from y = 104 to 161, where the row at 136 ends
    // (136 + 25).
    Bevel1->setGeometry(112, 104, 97, 57);
    ButtonYeni = makeButton(this, "ButtonYeni", "Yarım Sayfa", {8, 136});
    ButtonHakkinda = makeButton(this, "ButtonHakkinda", "Hakkında", {8, 168});
    Tikla = makeButton(this, "Tikla", "Tıkla!", {112, 168});
    // In the framed box that stands empty beside "Yan Yana!" and "Yarım Sayfa", so that no
    // button of the launcher moves.
    ButtonKodlaAc = makeButton(this, "ButtonKodlaAc", "Kodla aç", {112, 107});
    // Replaces the standard rectangle from makeButton(): 89 pixels from x = 116 leave 4 pixels of
    // the frame free on each side. The button is a sibling of Bevel1, not its child, and is
    // created after it, so it lies on top and receives the clicks.
    ButtonKodlaAc->setGeometry(116, 107, 89, 25);
    ButtonOgretmenAnahtari = makeButton(this, "ButtonOgretmenAnahtari", "Anahtarım", {112, 133});
    ButtonOgretmenAnahtari->setGeometry(116, 133, 89, 25);
    Panel2 = makePanel(this, "Panel2", QStringLiteral("Son yayın tarihi: 10/05/2008"),
                       QRect(8, 200, 201, 17));

    connectButtons();
    FormCreate();
}

void TFormKalemtasAna::connectButtons() {
    // The handlers take no argument, so Qt drops the checked flag that the clicked signal carries.
    connect(Button1Sinif, &QPushButton::clicked, this, &TFormKalemtasAna::Button1SinifClick);
    connect(ButtonSayilar, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonSayilarClick);
    connect(ButtonKesir, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonKesirClick);
    connect(ButtonKAlistirma, &QPushButton::clicked, this,
            &TFormKalemtasAna::ButtonKAlistirmaClick);
    connect(ButtonEski, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonEskiClick);
    connect(ButtonYeni, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonYeniClick);
    connect(ButtonHakkinda, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonHakkindaClick);
    connect(Tikla, &QPushButton::clicked, this, &TFormKalemtasAna::TiklaClick);
    connect(ButtonKodlaAc, &QPushButton::clicked, this, &TFormKalemtasAna::ButtonKodlaAcClick);
    connect(ButtonOgretmenAnahtari, &QPushButton::clicked, this,
            &TFormKalemtasAna::ButtonOgretmenAnahtariClick);
}

// The release date replaces the designed caption; an old build then reminds of newer
// releases once, before the launcher is visible.
void TFormKalemtasAna::FormCreate() {
    Panel2->setText(QString::fromStdString(releaseDateText()));
    // This runs inside the constructor, so the context's dialogs and its today() must already work
    // when the launcher is made.
    if (releaseReminderDue(context_.today())) {
        context_.dialogs.ShowMessage(releaseReminderText());
    }
}

void TFormKalemtasAna::closeEvent(QCloseEvent* event) {
    // Qt would quit by itself only after the last window closes, and an open worksheet window
    // would delay that, hence the explicit quit().
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

// The six worksheet buttons differ only in the SheetWindow value they pass; showWorksheet() finds
// the window and brings it to the front.
void TFormKalemtasAna::Button1SinifClick() {
    showWorksheet(SheetWindow::FullPageColumn);
}

void TFormKalemtasAna::ButtonSayilarClick() {
    showWorksheet(SheetWindow::NumberExercise);
}

void TFormKalemtasAna::ButtonKesirClick() {
    showWorksheet(SheetWindow::FractionOperation);
}

void TFormKalemtasAna::ButtonKAlistirmaClick() {
    showWorksheet(SheetWindow::FractionExercise);
}

void TFormKalemtasAna::ButtonEskiClick() {
    showWorksheet(SheetWindow::SideBySide);
}

void TFormKalemtasAna::ButtonYeniClick() {
    showWorksheet(SheetWindow::HalfPageColumn);
}

void TFormKalemtasAna::ButtonHakkindaClick() {
    context_.dialogs.ShowMessage(aboutMessage());
}

void TFormKalemtasAna::TiklaClick() {
    context_.dialogs.ShowMessage(clickMessage());
}

void TFormKalemtasAna::ButtonKodlaAcClick() {
    // The action may not be set in the context; the click then does nothing.
    if (context_.openByCode) {
        context_.openByCode();
    }
}

void TFormKalemtasAna::ButtonOgretmenAnahtariClick() {
    const std::optional<TeacherKey>& inUse = SheetSession::teacherKeyInUse();
    // The session's key goes before the remembered one, so the box shows the key that typed codes
    // are checked against now. It is a copy, so it does not depend on the session's state while
    // the box is open.
    const TeacherKey current = inUse ? *inUse : rememberedTeacherKey(context_.settingsFile);
    if (const std::optional<TeacherKey> entered = askTeacherKey(context_.dialogs, current)) {
        // Both steps are needed: the first records the key in the settings, the second makes the
        // running session use it. If recording throws, the session keeps its earlier key.
        rememberTeacherKey(context_.settingsFile, *entered);
        SheetSession::useTeacherKey(*entered);
    }
}

void TFormKalemtasAna::showWorksheet(SheetWindow window) {
    // Calling an empty std::function throws, so a click before setWorksheets() is ignored. A null
    // window from the lookup is ignored by bringToFront().
    if (worksheets_) {
        bringToFront(worksheets_(window));
    }
}

// Only the minimised bit of the window state is cleared, so a maximised window stays maximised.
void bringToFront(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    // A minimised window is restored, so that it really comes to the front.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // show() comes first because a hidden window cannot be activated; raise() then puts it above
    // the others and activateWindow() asks for the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
}
