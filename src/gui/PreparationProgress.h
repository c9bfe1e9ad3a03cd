// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a long preparation: past a second of work a box shows how far it is and
// offers "İptal", which stops the preparation by throwing PreparationCancelled from the next
// report. Quick preparations never show it.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class PreparationProgress {
public:
    PreparationProgress(QWidget* parent, QString text);
    ~PreparationProgress();

    // How much of the work is done; keeps the windows answering and throws
    // PreparationCancelled once the teacher pressed "İptal".
    void report(long long done, long long total);

private:
    QWidget* parent_;
    QString text_;
    QElapsedTimer started_;
    std::unique_ptr<QProgressDialog> dialog_;
};
