// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtDialogs.h"

#include "gui/ClassSetBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Puts the program's questions and messages in modal Qt boxes over the active window, and each
// call returns only once its box is closed. Text arrives as std::string, is read as UTF-8 by qt()
// and goes back to the caller in the same encoding.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Message boxes carry the program's name as their caption, over the window in front.
const QString title = QStringLiteral("Kalemtas");
} // namespace

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), qt(caption),
                                               qt(prompt), QLineEdit::Normal, qt(defaultText), &ok);
    // Cancel gives the default back, so a caller cannot tell it from OK on an unchanged text; OK
    // on an emptied field returns an empty string.
    return ok ? text.toStdString() : defaultText;
}

bool QtDialogs::AskYesNo(const std::string& caption, const std::string& text) {
    // Anything but Yes counts as no, closing the box included.
    return QMessageBox::question(QApplication::activeWindow(), qt(caption), qt(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::ShowMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), title, qt(text));
}

void QtDialogs::ShowError(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), title, qt(text));
}

ClassSetAnswer QtDialogs::AskClassSet(const std::string& caption, const std::string& prompt) {
    ClassSetBox box(QApplication::activeWindow(), qt(caption), qt(prompt));
    box.exec();
    return box.answer();
}
