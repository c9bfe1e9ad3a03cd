// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/WholeFileDevice.h"

#include <string_view>

namespace report {

WholeFileDevice::WholeFileDevice(const std::string& path) : file_(path) {
    open(QIODevice::WriteOnly);
}

WholeFileDevice::WholeFileDevice(StandardOutput output) : file_(output) {
    open(QIODevice::WriteOnly);
}

void WholeFileDevice::throwIfFailed() const {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void WholeFileDevice::commit() {
    // A failed write reached Qt only as -1, so it is rethrown here before file_ can replace the
    // target with incomplete output.
    throwIfFailed();
    file_.commit();
}

qint64 WholeFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 WholeFileDevice::writeData(const char* data, qint64 size) {
    // Once a write has failed, later ones are refused without touching file_, so failure_ keeps
    // the first error.
    if (failure_) {
        return -1;
    }
    std::string_view bytes(data, static_cast<std::size_t>(size));
    if (stamp_) {
        // The caller's bytes are const, so the stamp edits a copy in place; the member string lets
        // later writes reuse its capacity.
        stamped_.assign(bytes);
        stamp_->apply(stamped_.data(), stamped_.size());
        bytes = stamped_;
    }
    try {
        file_.write(bytes);
    } catch (const KalemtasError&) {
        // The temporary file is gone already; the first error is the one to report.
        failure_ = std::current_exception();
        return -1;
    }
    return size;
}

} // namespace report
