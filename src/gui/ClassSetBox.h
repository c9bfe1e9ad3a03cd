// SPDX-License-Identifier: GPL-3.0-or-later
// The class set's box in the windows: how many sheets, or the class list whose pupils they
// carry, pasted or read from a text or CSV file ("Dosyadan…"). A file is shown as the names it
// gave, one a line, so that the teacher sees who gets a sheet before saying Tamam.
#pragma once

#include "common/Dialogs.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class ClassSetBox : public QDialog {
public:
    ClassSetBox(QWidget* parent, const QString& caption, const QString& prompt);

    // What the teacher gave; an empty count when the box was cancelled.
    ClassSetAnswer answer() const;
    // Asks for the file of "Dosyadan…" (Qt's file box; a test hands in its own).
    std::function<QString(QWidget*)> chooseFile;

private:
    void readFile();

    QRadioButton* countChoice_;
    QLineEdit* count_;
    QRadioButton* listChoice_;
    QPlainTextEdit* list_;
    QLabel* fileMessage_;
};
