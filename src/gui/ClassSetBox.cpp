// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ClassSetBox.h"

#include "common/ClassList.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Shows the dialog that takes either a typed count or a class list, and turns the choice into a
// ClassSetAnswer. The two radio buttons hold which one applies: typing in a field or reading a
// file checks the matching button, and answer() goes by it once the dialog is accepted. Names read
// from a file become the list's text, so they leave by the same way as pasted ones and can still
// be edited.
QString chooseListFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Sınıf listesi"), QString(),
        QStringLiteral("Sınıf listeleri (*.txt *.csv);;Tüm dosyalar (*)"));
}
} // namespace

// The radio buttons have this dialog as their common parent, which is what makes Qt uncheck one
// when the other is checked. The parent also deletes all the widgets made here.
ClassSetBox::ClassSetBox(QWidget* parent, const QString& caption, const QString& prompt)
    : QDialog(parent), chooseFile(chooseListFile), countChoice_(new QRadioButton(prompt, this)),
      count_(new QLineEdit(this)),
      listChoice_(new QRadioButton(QStringLiteral("Sınıf listesi (her satıra bir ad):"), this)),
      list_(new QPlainTextEdit(this)), fileMessage_(new QLabel(this)) {
    setWindowTitle(caption);
    countChoice_->setObjectName(QStringLiteral("countChoice"));
    count_->setObjectName(QStringLiteral("count"));
    listChoice_->setObjectName(QStringLiteral("listChoice"));
    list_->setObjectName(QStringLiteral("classList"));
    fileMessage_->setObjectName(QStringLiteral("fileMessage"));
    fileMessage_->setWordWrap(true);
    countChoice_->setChecked(true);
    auto* fromFile = new QPushButton(QStringLiteral("Dosyadan…"), this);
    fromFile->setObjectName(QStringLiteral("fromFile"));
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(countChoice_, 0, 0);
    layout->addWidget(count_, 0, 1);
    layout->addWidget(listChoice_, 1, 0);
    layout->addWidget(fromFile, 1, 1, Qt::AlignRight);
    layout->addWidget(list_, 2, 0, 1, 2);
    layout->addWidget(fileMessage_, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);

    // Typing into either field chooses it.
    connect(count_, &QLineEdit::textEdited, countChoice_,
            [this] { countChoice_->setChecked(true); });
    // Unlike textEdited above, textChanged also fires when the program sets the text. An emptied
    // list does not claim the choice.
    connect(list_, &QPlainTextEdit::textChanged, listChoice_, [this] {
        if (!list_->toPlainText().isEmpty()) {
            listChoice_->setChecked(true);
        }
    });
    connect(fromFile, &QPushButton::clicked, this, [this] { readFile(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    count_->setFocus();
}

// The file's names replace the list, or a sentence below it says why it gives none.
void ClassSetBox::readFile() {
    const QString path = chooseFile(this);
    // An empty path means that the file box was cancelled; list, message and choice stay as they
    // were.
    if (path.isEmpty()) {
        return;
    }
    const ClassList read = readClassListFile(QFile::encodeName(path).toStdString());
    if (!read.ok()) {
        // Only the message changes on a refusal, so names already in the list are kept.
        fileMessage_->setText(QString::fromStdString(read.refusal));
        return;
    }
    QStringList names;
    for (const std::string& name : read.names) {
        names.push_back(QString::fromStdString(name));
    }
    fileMessage_->clear();
    // The closing line break lets a name added at the end start on its own line.
    list_->setPlainText(names.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    listChoice_->setChecked(true);
}

ClassSetAnswer ClassSetBox::answer() const {
    // Anything but an accepted dialog, even one not yet shown, gives an empty count, which
    // askClassSet takes as a cancel.
    if (result() != QDialog::Accepted) {
        return {.classList = false, .text = {}};
    }
    if (listChoice_->isChecked()) {
        return {.classList = true, .text = list_->toPlainText().toStdString()};
    }
    return {.classList = false, .text = count_->text().toStdString()};
}
