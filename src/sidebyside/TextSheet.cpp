// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/TextSheet.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "report/SheetFrame.h"
#include "sheet/PrintableSheet.h"
#include "sidebyside/SideBySideKey.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "sidebyside/TextSheetPage.h"

// Keeps one side-by-side preparation and turns it into sheet pages and answer key pages. Either
// prepare or setLines stores the kind, count and lines together; before that there are no pages.
// Key lines are not stored but worked out from the problem lines on each request, and both sets of
// pages go through layOut, which holds the line limit and the title rule.
static_assert(PrintableSheet<TextSheet, SideBySideSelection>);

std::string keyLine(int kindCode, std::string_view problemLine) {
    return sideBySideKeyLine(kindCode, problemLine);
}

std::string tooManyLinesMessage(long long count) {
    std::string message = "Kâğıt en çok ";
    message += decimal(text_sheet::largestPrintableCount);
    message += " alıştırmayla hazırlanır; bu ödevde ";
    message += decimal(count);
    message += " alıştırma var. Alıştırma sayısını azaltıp ödevi yeniden hazırlayın.";
    return message;
}

void requirePrintableCount(const SideBySideKind& kind, const SideBySideInputs& inputs) {
    const SideBySideValues values = readSideBySideInputs(kind, inputs);
    if (values.count > text_sheet::largestPrintableCount) {
        throw PreparationRefused(tooManyLinesMessage(values.count));
    }
}

SheetCoding<SideBySideSelection> textSheetCoding() {
    return {.code =
                [](const SideBySideSelection& selection, const UsedAnswers&, std::uint64_t state) {
                    return sideBySideSheetCode(selection.kind, selection.inputs, state);
                },
            .selection =
                [](const SheetCodeContent& content) {
                    SideBySideFromCode decoded = sideBySideFromCode(content);
                    return SideBySideSelection{.kind = decoded.kindCode,
                                               .inputs = std::move(decoded.inputs)};
                },
            .replies = nullptr};
}

void TextSheet::prepare(const SideBySideSelection& selection, Dialogs&, Random& random) {
    const SideBySideKind* kind = findSideBySideKind(selection.kind);
    // An unknown kind draws nothing and leaves the earlier preparation in place.
    if (kind == nullptr) {
        return;
    }
    std::vector<std::string> lines = prepareSideBySideLines(*kind, selection.inputs, random);
    // Taken before the call, because the lines may already be moved from when another argument is
    // evaluated.
    const auto count = static_cast<long long>(lines.size());
    setLines(*kind, count, std::move(lines));
}

void TextSheet::setLines(const SideBySideKind& kind, long long count,
                         std::vector<std::string> lines) {
    // Only the address is kept, so the kind must outlive the sheet.
    kind_ = &kind;
    count_ = count;
    // Past the limit the lines are kept all the same: the text and JSON hold every one, and
    // only the pages are refused.
    lines_ = std::move(lines);
}

void TextSheet::applyHeader(const std::string& teacher, const std::string& date) {
    teacher_ = teacher;
    date_ = date;
}

int TextSheet::columns() const {
    // Measured on the problem lines for the key too, so both layouts get the same number of
    // columns.
    return columns_ != 0 ? columns_ : text_sheet::defaultColumns(lines_);
}

std::vector<std::string> TextSheet::keyLines() const {
    std::vector<std::string> keys;
    keys.reserve(lines_.size());
    for (const std::string& line : lines_) {
        // An empty key line is kept as well, so that key k stays at the index of problem k.
        keys.push_back(keyLine(kind_->code, line));
    }
    return keys;
}

std::vector<report::Report> TextSheet::pages() const {
    return layOut(lines_, text_sheet::Role::Sheet);
}

std::vector<report::Report> TextSheet::keyPages() const {
    return layOut(keyLines(), text_sheet::Role::Key);
}

std::vector<report::Report> TextSheet::layOut(const std::vector<std::string>& lines,
                                              text_sheet::Role role) const {
    // An unprepared sheet has no pages at all, while a prepared one without lines still gets one
    // page.
    if (kind_ == nullptr) {
        return {};
    }
    // The limit itself passes: 5000 lines are laid out, 5001 are refused.
    if (!printable()) {
        throw PreparationRefused(tooManyLinesMessage(count_));
    }
    std::string title;
    // "Basit", "İleri seviye" and "Zaman" say what they are only under their menu's name.
    if (kind_->group == "Ölçüler") {
        title = kind_->group;
        title += ": ";
    }
    title += kind_->item;
    text_sheet::PageTexts texts{
        .title = title,
        .teacher = teacher_,
        .date = date_,
        .documentTitle = report::sheetTitle("Yan Yana", {title}, date_),
    };
    // With columns_ at 0 the default count is used and a short page may leave its last columns
    // empty. On the key, a problem broken into two pieces reserves two rows for its answer.
    const text_sheet::LayoutChoice choice{
        .columns = columns(),
        .everyColumn = columns_ != 0,
        .problemLines = role == text_sheet::Role::Key ? &lines_ : nullptr,
    };
    return text_sheet::layOutPages(lines, choice, texts, role);
}
