/*
 * Turns the control texts into values for one kind, then calls the kind's draw function once for
 * each problem and hands the line to a sink. The preparation in memory and the one to a file share
 * these two steps. Reading comes first, so a text that cannot be converted or a refused range ends
 * the work before a line is drawn or the file object is made.
 */
#include "sidebyside/SideBySideSheet.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "sidebyside/TextSheetFile.h"

namespace {

// A list's value: its number, or in the unit kinds the item text itself.
int listNumber(const SideBySideKind& kind, const std::string& text) {
    // A text kind gets 0 here, so its draw has to use firstText and secondText.
    return kind.reading == ListReading::Numbers ? StrToInt(text) : 0;
}

} // namespace

SideBySideValues readSideBySideInputs(const SideBySideKind& kind, const SideBySideInputs& inputs) {
    SideBySideValues values;
    if (kind.list1.shown) {
        values.firstText = inputs.list1;
        values.first = listNumber(kind, inputs.list1);
    }
    if (kind.list2.shown) {
        values.secondText = inputs.list2;
        values.second = listNumber(kind, inputs.list2);
    }
    values.count = StrToInt(inputs.count);
    values.checked = kind.check.shown && inputs.checked;
    // A count of 0 or less draws no line, so the range check is passed over.
    if (values.count > 0 && kind.emptyRange) {
        if (std::string message = kind.emptyRange(values); !message.empty()) {
            throw PreparationRefused(message);
        }
    }
    return values;
}

void drawSideBySideLines(const SideBySideKind& kind, const SideBySideValues& values, Random& random,
                         const LineSink& sink) {
    for (int problem = 1; problem <= values.count; ++problem) {
        sink(kind.draw(values, random));
    }
}

std::vector<std::string> prepareSideBySideLines(const SideBySideKind& kind,
                                                const SideBySideInputs& inputs, Random& random) {
    const SideBySideValues values = readSideBySideInputs(kind, inputs);
    std::vector<std::string> lines;
    drawSideBySideLines(kind, values, random,
                        [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

int writeSideBySideSheet(const SideBySideKind& kind, const SideBySideInputs& inputs, Random& random,
                         const std::string& path, const TextFileWriting& writing) {
    const SideBySideValues values = readSideBySideInputs(kind, inputs);
    TextSheetFile file(path, writing.encoding);
    int written = 0;
    drawSideBySideLines(kind, values, random, [&](const std::string& line) {
        file.writeLine(line);
        if (writing.alsoTo) {
            writing.alsoTo(line);
        }
        // Asked every 4096 lines: often enough to answer within a blink, rarely enough to cost
        // nothing.
        if (writing.progress && (++written % 4096 == 0 || written == values.count)) {
            writing.progress(written, values.count);
        }
    });
    // Reached only after the last line: an exception from a draw, alsoTo or progress skips the
    // commit.
    file.commit();
    return values.count;
}

int writeSideBySideSheet(const SideBySideKind& kind, const SideBySideInputs& inputs, Random& random,
                         const std::string& path, const LineProgress& progress) {
    return writeSideBySideSheet(
        kind, inputs, random, path,
        TextFileWriting{.encoding = TextEncoding::Windows1254, .progress = progress, .alsoTo = {}});
}
