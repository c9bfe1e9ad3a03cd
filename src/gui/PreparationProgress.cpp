// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PreparationProgress.h"

#include "common/Errors.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// The box counts in thousandths, so that a long long total fits its int range: 250 of 2000 gives
// 125.
constexpr int steps = 1000;
constexpr qint64 quietMilliseconds = 1000;
} // namespace

PreparationProgress::PreparationProgress(QWidget* parent, QString text)
    : parent_(parent), text_(std::move(text)) {
    // The quiet second counts from construction, not from the first report.
    started_.start();
}

PreparationProgress::~PreparationProgress() = default;

void PreparationProgress::report(long long done, long long total) {
    // A final report (done equal to total) never opens the box.
    if (!dialog_ && started_.elapsed() >= quietMilliseconds && done < total) {
        dialog_ =
            std::make_unique<QProgressDialog>(text_, QStringLiteral("İptal"), 0, steps, parent_);
        dialog_->setObjectName(QStringLiteral("preparationProgress"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // Shown now, whatever the box would guess of the time left: the work has taken a
        // second already.
        dialog_->show();
    }
    if (!dialog_) {
        return;
    }
    dialog_->setValue(total > 0 ? int(done * steps / total) : steps);
    // The click on "İptal" is delivered here, so the check for it comes after. The exception
    // leaves through the caller's work.
    QCoreApplication::processEvents();
    if (dialog_->wasCanceled()) {
        throw PreparationCancelled();
    }
}
