// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SvgPages.h"

#include "common/WholeFile.h"
#include "drawing/PageDrawing.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace cli {
namespace {

// The document's size is known only once its last page is in, and it comes first: the pages
// wait in a scratch file meanwhile, so that memory stays the same for one page or a million,
// and nothing reaches the output before the document is whole.
class SvgPages : public PdfPages {
public:
    SvgPages(const std::string& path, int standardOutput) {
        if (path.empty() || namesStandardOutput(path)) {
            file_.emplace(StandardOutput{standardOutput});
        } else {
            file_.emplace(path);
        }
        scratch_ = std::tmpfile();
        if (scratch_ == nullptr) {
            file_->fail(errno);
        }
    }
    ~SvgPages() override { std::fclose(scratch_); }
    SvgPages(const SvgPages&) = delete;
    SvgPages& operator=(const SvgPages&) = delete;

    void add(const report::Report& page) override {
        const report::PageDrawing drawing = report::drawPage(page);
        const double top = pages_ == 0 ? 0 : height_ + svgPageGap;
        const std::string svg = report::svgPageInDocument(drawing, top, ++pages_);
        if (std::fwrite(svg.data(), 1, svg.size(), scratch_) != svg.size()) {
            file_->fail(errno != 0 ? errno : EIO);
        }
        width_ = std::max(width_, drawing.width);
        height_ = top + drawing.height;
    }

    void commit() override {
        file_->write(report::svgDocumentStart(width_, height_));
        if (std::fflush(scratch_) != 0 || std::fseek(scratch_, 0, SEEK_SET) != 0) {
            file_->fail(errno != 0 ? errno : EIO);
        }
        char buffer[1 << 16];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0;) {
            file_->write({buffer, n});
        }
        if (std::ferror(scratch_) != 0) {
            file_->fail(EIO);
        }
        file_->write(report::svgDocumentEnd());
        file_->commit();
    }

    [[noreturn]] void fail(int error) override { file_->fail(error); }
    [[noreturn]] void abandon(const std::string& message) override { file_->abandon(message); }

private:
    std::optional<WholeFile> file_;
    std::FILE* scratch_ = nullptr;
    int pages_ = 0;
    double width_ = 0;
    double height_ = 0;
};

} // namespace

std::unique_ptr<PdfPages> openSvgPages(const std::string& path, int standardOutput) {
    return std::make_unique<SvgPages>(path, standardOutput);
}

} // namespace cli
