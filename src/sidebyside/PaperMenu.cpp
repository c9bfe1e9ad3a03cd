#include "sidebyside/PaperMenu.h"

#include "sidebyside/SideBySideSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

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

PaperMenu::PaperMenu(QMenuBar* bar, AppContext& context, QObject* parent)
    : QObject(parent), context_(context), encoding_(savedTextEncoding()) {
    menu = bar->addMenu(QStringLiteral("&Kâğıt"));
    menu->setObjectName(QStringLiteral("Kagit1"));
    previewItem = menu->addAction(QStringLiteral("Önizle"), this, [this] { previewClick(); });
    previewItem->setObjectName(QStringLiteral("Onizle1"));
    printItem = menu->addAction(QStringLiteral("Yazdır"), this, [this] { printClick(); });
    printItem->setObjectName(QStringLiteral("Yazdir1"));
    keyItem = menu->addAction(QStringLiteral("Cevap anahtarı"), this, [this] { keyClick(); });
    keyItem->setObjectName(QStringLiteral("CevapAnahtari1"));
    menu->addSeparator();
    buildColumnItems();
    menu->addSeparator();
    buildEncodingItems();
    for (QAction* item : {previewItem, printItem, keyItem}) {
        item->setEnabled(false);
    }
}

void PaperMenu::buildColumnItems() {
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        const int columns = text_sheet::fewestColumns + i;
        QAction* item = menu->addAction(QStringLiteral("%1 sütun").arg(columns));
        item->setObjectName(QStringLiteral("Sutun%1").arg(columns));
        item->setCheckable(true);
        item->setEnabled(false);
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

void PaperMenu::setSheet(const SideBySideKind& kind, long long count,
                         std::vector<std::string> lines, const std::string& date) {
    sheet_.setLines(kind, count, std::move(lines));
    sheet_.applyHeader("", date);
    sheet_.setColumns(0);
    const int columns = sheet_.columns();
    sheet_.setColumns(columns);
    for (std::size_t i = 0; i < columnItems.size(); ++i) {
        columnItems[i]->setEnabled(true);
        columnItems[i]->setChecked(text_sheet::fewestColumns + static_cast<int>(i) == columns);
    }
    for (QAction* item : {previewItem, printItem, keyItem}) {
        item->setEnabled(true);
    }
}

bool PaperMenu::printableOrSaid() {
    if (!sheet_.printable()) {
        context_.dialogs.ShowMessage(tooManyLinesMessage(sheet_.count()));
        return false;
    }
    return true;
}

void PaperMenu::previewClick() {
    if (printableOrSaid()) {
        context_.output.PreviewPages(sheet_.pages());
    }
}

void PaperMenu::printClick() {
    if (printableOrSaid()) {
        context_.output.PrintPages(sheet_.pages(), 1);
    }
}

void PaperMenu::keyClick() {
    if (printableOrSaid()) {
        context_.output.PreviewPages(sheet_.keyPages());
    }
}
