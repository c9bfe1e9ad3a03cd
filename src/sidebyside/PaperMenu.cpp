// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/PaperMenu.h"

#include "common/GuardedPreparation.h"
#include "gui/ClassSet.h"
#include "gui/CodedPages.h"
#include "gui/PreparationProgress.h"
#include "sidebyside/SideBySideSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds the paper menu and carries out its items for the last prepared sheet. A sheet arrives
// through setSheet with its lines already drawn, or through openCoded, where session_ prepares it
// from a code; both end in finishSheet, which resets the columns and enables the items. The click
// methods first check that the sheet can be printed, then take pages and codes from sheet_ and
// session_ and hand them to the context's output. A class set draws from a copy of the shared
// random source, whose state is written back afterwards. The encoding choice does not depend on a
// sheet and is saved at once.
QString encodingCaption(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Windows1254:
        return QStringLiteral("Windows-1254, CR LF (Windows)");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8, LF (Linux)");
    case TextEncoding::Utf8Crlf:
        return QStringLiteral("UTF-8, CR LF");
    }
    return {};
}

} // namespace

// session_ gets sheet_ itself and a callback that reads selection_ when it is called, not now, so
// a later setSheet needs no new session. encoding_ must have its saved value before the body runs,
// because buildEncodingItems checks the matching item.
PaperMenu::PaperMenu(QMenuBar* bar, AppContext& context, QObject* parent)
    : QObject(parent), context_(context), window_(bar->window()),
      session_(sheet_, std::function<SideBySideSelection()>([this] { return selection_; }),
               textSheetCoding()),
      encoding_(savedTextEncoding()) {
    menu = bar->addMenu(QStringLiteral("&Kâğıt"));
    menu->setObjectName(QStringLiteral("Kagit1"));
    previewItem = menu->addAction(QStringLiteral("Önizle"), this, [this] { previewClick(); });
    previewItem->setObjectName(QStringLiteral("Onizle1"));
    printItem = menu->addAction(QStringLiteral("Yazdır"), this, [this] { printClick(); });
    printItem->setObjectName(QStringLiteral("Yazdir1"));
    keyItem = menu->addAction(QStringLiteral("Cevap anahtarı"), this, [this] { keyClick(); });
    keyItem->setObjectName(QStringLiteral("CevapAnahtari1"));
    classSetItem =
        menu->addAction(QStringLiteral("Sınıf için hazırla"), this, [this] { classSetClick(); });
    classSetItem->setObjectName(QStringLiteral("SinifIcinHazirla1"));
    menu->addSeparator();
    buildColumnItems();
    menu->addSeparator();
    buildEncodingItems();
    // There is no sheet to act on yet; finishSheet enables these items, the key item only when the
    // session allows it.
    for (QAction* item : {previewItem, printItem, keyItem, classSetItem}) {
        item->setEnabled(false);
    }
}

void PaperMenu::buildColumnItems() {
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The slot in columnItems is the offset from the fewest columns: slot 0 stands for 3
        // columns and slot 2 for 5. finishSheet counts the same way when it checks an item.
        const int columns = text_sheet::fewestColumns + i;
        QAction* item = menu->addAction(QStringLiteral("%1 sütun").arg(columns));
        item->setObjectName(QStringLiteral("Sutun%1").arg(columns));
        item->setCheckable(true);
        item->setEnabled(false);
        // An action group is exclusive by default, so checking one column count unchecks the
        // others.
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, columns] { sheet_.setColumns(columns); });
        columnItems[static_cast<std::size_t>(i)] = item;
    }
}

void PaperMenu::buildEncodingItems() {
    QMenu* encodings = menu->addMenu(QStringLiteral("Kalemtas.txt kodlaması"));
    encodings->setObjectName(QStringLiteral("Kodlama1"));
    auto* group = new QActionGroup(this);
    const auto& all = textEncodings();
    // Item i belongs to textEncodings()[i], and encodingItems has three slots, so a fourth
    // encoding needs a larger array as well as a caption.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TextEncoding encoding = all[i];
        QAction* item = encodings->addAction(encodingCaption(encoding));
        item->setCheckable(true);
        item->setChecked(encoding == encoding_);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, encoding] {
            encoding_ = encoding;
            saveTextEncoding(encoding);
        });
        encodingItems[i] = item;
    }
}

void PaperMenu::setSheet(const SideBySideSelection& selection, std::uint64_t stateBefore,
                         long long count, std::vector<std::string> lines, const std::string& date) {
    // The result of the lookup is dereferenced unchecked, so selection.kind must be a code from
    // the kinds table.
    sheet_.setLines(*findSideBySideKind(selection.kind), count, std::move(lines));
    // Stored before recordPrepared, so that the session's callback gives the selection of this
    // sheet and not of the one before.
    selection_ = selection;
    session_.recordPrepared(stateBefore, {}, {.teacher = "", .date = date});
    finishSheet(date);
}

void PaperMenu::openCoded(const SheetCodeContent& content, const std::string& date) {
    // When the preparation does not succeed, neither finishSheet nor the preview runs, so the date
    // and the state of the items stay as they were.
    if (!prepareGuarded(context_.dialogs,
                        [&] { session_.openCode(content, {.teacher = "", .date = date}); })) {
        return;
    }
    finishSheet(date);
    previewClick();
}

void PaperMenu::finishSheet(const std::string& date) {
    date_ = date;
    sheet_.setColumns(0); // its own default until the teacher chooses
    const int columns = sheet_.columns();
    for (std::size_t i = 0; i < columnItems.size(); ++i) {
        columnItems[i]->setEnabled(true);
        // setChecked does not emit triggered, so marking the default here does not reach
        // setColumns and sheet_ keeps 0, meaning no choice made.
        columnItems[i]->setChecked(text_sheet::fewestColumns + static_cast<int>(i) == columns);
    }
    for (QAction* item : {previewItem, printItem, classSetItem}) {
        item->setEnabled(true);
    }
    keyItem->setEnabled(session_.keyOpen());
}

bool PaperMenu::printableOrSaid() {
    if (!sheet_.printable()) {
        context_.dialogs.ShowMessage(tooManyLinesMessage(sheet_.count()));
        return false;
    }
    return true;
}

void PaperMenu::preview(const report::PageSet& pages, const std::string& code) {
    // The code passed in belongs to the first page group, while the second always gets the
    // session's key code. keyClick therefore passes the key code with the key pages in first place
    // and leaves the second group empty.
    report::SheetPreview shown = codedPreview(pages, code, session_.keyCode());
    // The callback holds this menu, which has to outlive any preview that can still call it.
    shown.prepareClassSet = [this] { classSetClick(); };
    shown.openByCode = context_.openByCode;
    context_.output.PreviewPrepared(std::move(shown));
}

void PaperMenu::previewClick() {
    if (printableOrSaid()) {
        preview({sheet_.pages(), session_.keyPages()}, session_.code());
    }
}

void PaperMenu::printClick() {
    if (printableOrSaid()) {
        context_.output.PrintPages(pagesToPrint(sheet_.pages(), session_.code()), 1);
    }
}

void PaperMenu::keyClick() {
    if (printableOrSaid()) {
        preview({session_.keyPages(), {}}, session_.keyCode());
    }
}

// Each sheet of the set keeps the columns the teacher chose for this one, or takes its own
// default; the sheets ask nothing, so they draw one after another from the one source.
void PaperMenu::classSetClick() {
    // The order matters: without a prepared sheet the method ends silently, and only a prepared
    // sheet with too many lines brings up the message.
    if (!session_.prepared() || !printableOrSaid()) {
        return;
    }
    const std::optional<ClassSetRequest> request = askClassSet(context_.dialogs);
    if (!request) {
        return;
    }
    std::vector<PreparedSheet> sheets;
    if (!prepareClassSet(*request, sheets)) {
        return;
    }
    report::SheetPreview preview = classSetPreview(std::move(sheets));
    openAsRemembered(preview);
    context_.output.PreviewPrepared(std::move(preview));
}

// Sheets of many lines take a while: past a second a box shows how far the set is and offers
// "İptal". The set draws from a copy of the one source, as "Ödev Hazırla >>" does, so that the
// caption timer, which ticks while the box is up, never draws between the sheets.
bool PaperMenu::prepareClassSet(const ClassSetRequest& request,
                                std::vector<PreparedSheet>& sheets) {
    PreparationProgress progress(window_, QStringLiteral("Kâğıtlar hazırlanıyor…"));
    Random setRandom;
    setRandom.restore(context_.random.state());
    const bool prepared = prepareGuarded(context_.dialogs, [&] {
        sheets = classSetOf(session_, request, setRandom, {.teacher = "", .date = date_},
                            [&](int done, int total) { progress.report(done, total); });
    });
    // Runs whether or not the set was completed, so the shared source goes on from where setRandom
    // stopped and not from the start of the set.
    context_.random.restore(setRandom.state());
    return prepared;
}
