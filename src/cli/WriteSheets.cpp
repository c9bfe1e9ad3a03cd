// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/WriteSheets.h"

#include "cli/SvgPages.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "common/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <string_view>

namespace cli {
namespace {

// The output, opened when the first sheet is ready, so that a first preparation that fails
// touches no file, as before any output was streamed.
class Output {
public:
    Output(const SheetsRequest& request, int standardOutput, const PdfOpener& openPdf)
        : request_(request), standardOutput_(standardOutput), openPdf_(openPdf) {}

    void write(std::string_view bytes) { file().write(bytes); }
    void add(const report::Report& page) { pdf().add(page); }

    void commit() {
        if (drawsPages(request_.format)) {
            pdf().commit();
        } else {
            file().commit();
        }
    }
    // A failed preparation, called while its error is handled: the output is given up, and a
    // stream that got part of it says so; an output not opened yet rethrows the error as it is.
    [[noreturn]] void abandon(const KalemtasError& error) {
        if (pdf_) {
            pdf_->abandon(error.what());
        }
        if (file_) {
            file_->abandon(error.what());
        }
        throw;
    }
    // Out of memory: an output opened already is given up with the error; a PDF not opened
    // yet is not opened now (that takes memory too), and the error goes on as it came.
    [[noreturn]] void fail(int error) {
        if (pdf_) {
            pdf_->fail(error);
        }
        if (drawsPages(request_.format)) {
            throw std::bad_alloc();
        }
        file().fail(error);
    }

private:
    WholeFile& file() {
        if (!file_) {
            if (request_.output.empty() || namesStandardOutput(request_.output)) {
                file_.emplace(StandardOutput{standardOutput_});
            } else {
                file_.emplace(request_.output);
            }
        }
        return *file_;
    }
    PdfPages& pdf() {
        if (!pdf_) {
            pdf_ = request_.format == Format::Svg ? openSvgPages(request_.output, standardOutput_)
                                                  : openPdf_(request_.output);
        }
        return *pdf_;
    }

    const SheetsRequest& request_;
    int standardOutput_;
    const PdfOpener& openPdf_;
    std::optional<WholeFile> file_;
    std::unique_ptr<PdfPages> pdf_;
};

// Runs the preparations one by one, each with `prepare`, then hands the prepared window to
// `use`. Every sheet gets fresh dialogs with the same answers, so nothing they record grows
// with the count. Returns the most answers that one preparation took.
template <typename Prepare, typename UseSheet>
std::size_t prepareSheets(HeadlessWindow& window, Random random, const SheetsRequest& request,
                          Output& output, const Prepare& prepare, const UseSheet& use) {
    std::size_t used = 0;
    for (int n = 0; n < request.sheets; ++n) {
        ScriptedDialogs dialogs(request.answers);
        try {
            prepare(window, dialogs, random);
        } catch (const KalemtasError& error) {
            output.abandon(error);
        }
        used = std::max(used, dialogs.answersUsed());
        use(window);
    }
    return used;
}

void prepareOnly(HeadlessWindow& window, Dialogs& dialogs, Random& random) {
    window.prepare(dialogs, random);
}

std::size_t writeBytes(const WindowOpener& openWindow, const Random& start,
                       const SheetsRequest& request, Output& output) {
    const std::unique_ptr<HeadlessWindow> window = openWindow();
    if (window->streams(request.format)) {
        const auto write = [&output](std::string_view bytes) { output.write(bytes); };
        return prepareSheets(
            *window, start, request, output,
            [&](HeadlessWindow& sheet, Dialogs& dialogs, Random& random) {
                sheet.prepareInto(dialogs, random, request.answerKey, write);
            },
            [](const HeadlessWindow&) {});
    }
    return prepareSheets(*window, start, request, output, prepareOnly,
                         [&](const HeadlessWindow& sheet) {
                             if (request.format == Format::Text) {
                                 // With the key, the key lines alone, so that the teacher keeps
                                 // them as a file of their own beside the sheet.
                                 output.write(request.answerKey ? sheet.keyText() : sheet.text());
                                 return;
                             }
                             JsonObject object = sheet.jsonObject();
                             if (const std::string code = sheet.code(); !code.empty()) {
                                 object.add("code", code);
                             }
                             if (request.answerKey) {
                                 if (const std::string code = sheet.keyCode(); !code.empty()) {
                                     object.add("keyCode", code);
                                 }
                                 sheet.addKey(object);
                             }
                             std::string line = object.str();
                             line += '\n';
                             output.write(line);
                         });
}

std::size_t writePages(const WindowOpener& openWindow, const Random& start,
                       const SheetsRequest& request, Output& output) {
    const std::size_t used = prepareSheets(*openWindow(), start, request, output, prepareOnly,
                                           [&](const HeadlessWindow& sheet) {
                                               for (const report::Report& page : sheet.pages()) {
                                                   output.add(page);
                                               }
                                           });
    if (!request.answerKey) {
        return used;
    }
    // The same sheets again, from a window as it stood before the first: their keys.
    prepareSheets(*openWindow(), start, request, output, prepareOnly,
                  [&](const HeadlessWindow& sheet) {
                      for (const report::Report& page : sheet.keyPages()) {
                          output.add(page);
                      }
                  });
    return used;
}

} // namespace

std::size_t writeSheets(const WindowOpener& openWindow, const Random& start,
                        const SheetsRequest& request, int standardOutput,
                        const PdfOpener& openPdf) {
    Output output(request, standardOutput, openPdf);
    std::size_t used = 0;
    try {
        used = drawsPages(request.format) ? writePages(openWindow, start, request, output)
                                          : writeBytes(openWindow, start, request, output);
        // Committing ends a PDF, which writes its last part and may run out of memory too.
        output.commit();
    } catch (const std::bad_alloc&) {
        output.fail(ENOMEM);
    }
    return used;
}

} // namespace cli
