// The preparation of a side-by-side worksheet: the window's inputs are read and converted in
// the window's order, checked for a draw with nothing to draw from, and only then are the
// lines drawn and written. The window writes them to the text file; the command line keeps
// them in memory.
#pragma once

#include "common/Random.h"
#include "sidebyside/SideBySideKinds.h"
#include "sidebyside/TextSheetFile.h"

#include <functional>
#include <string>
#include <vector>

// The texts of the controls as the teacher left them: Edit1, the selected items of
// ComboBox1 and ComboBox2 (empty when none is selected) and CheckBox1.
struct SideBySideInputs {
    std::string count;
    std::string list1;
    std::string list2;
    bool checked = false;
};

// The file that the window writes and opens, in the current directory.
inline constexpr const char* textSheetFileName = "Kalemtas.txt";

using LineSink = std::function<void(const std::string& line)>;
// Told how many of the lines are written so far; it may throw PreparationCancelled to stop.
using LineProgress = std::function<void(int written, int count)>;

// Reads the lists (ComboBox1, then ComboBox2), then the count, then the check box, as far
// as the kind uses them. Throws ConversionError for a text that is not a number, then
// PreparationRefused when the values leave a draw with nothing to draw from.
SideBySideValues readSideBySideInputs(const SideBySideKind& kind, const SideBySideInputs& inputs);

// Draws `count` problem lines (none for a count of 0 or less).
void drawSideBySideLines(const SideBySideKind& kind, const SideBySideValues& values, Random& random,
                         const LineSink& sink);

// The lines of one preparation in memory.
std::vector<std::string> prepareSideBySideLines(const SideBySideKind& kind,
                                                const SideBySideInputs& inputs, Random& random);

// How the file is written: its encoding, the progress, and where else each line goes.
struct TextFileWriting {
    TextEncoding encoding = TextEncoding::Windows1254;
    LineProgress progress;
    LineSink alsoTo;
};

// One preparation written to the text file at `path`, whole or not at all: a failure or a
// cancel leaves the previous file as it was. Returns the count that was read.
int writeSideBySideSheet(const SideBySideKind& kind, const SideBySideInputs& inputs, Random& random,
                         const std::string& path, const TextFileWriting& writing);
// The same in Windows-1254 with CR LF.
int writeSideBySideSheet(const SideBySideKind& kind, const SideBySideInputs& inputs, Random& random,
                         const std::string& path, const LineProgress& progress = {});
