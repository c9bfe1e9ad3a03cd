// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary file in which WholeFile gathers a file's new bytes beside it. On Linux it has
// no name until it is put in place (O_TMPFILE), so that nothing is left behind by a run that
// is killed; where the file system has no such files it is ".kalemtas-XXXXXX.tmp", locked
// while it lives, removed on Ctrl-C, SIGTERM and SIGHUP, and removed by a later run once no
// process holds it. Its name is short whatever the target's, so that a name of 255 bytes fits.
#pragma once

#include <string>
#include <sys/types.h>

namespace temporary_file {

// The prefix and suffix of a named temporary file.
inline constexpr const char* namePrefix = ".kalemtas-";
inline constexpr const char* nameSuffix = ".tmp";

struct Created {
    int descriptor = -1; // write-only, mode 0600, locked
    int error = 0;       // errno when descriptor is -1
    std::string name;    // the named file's path; empty while it has none
};

// Whether the file may be unnamed: Named stands for a file system without unnamed files.
enum class Naming { UnnamedWherePossible, Named };

// A new temporary file in the folder ("" is the current one). Temporary files that earlier
// runs left there and that no process holds any more are removed first.
Created create(const std::string& folder, Naming naming = Naming::UnnamedWherePossible);

// Gives the unnamed file a name in the folder on its way to `target`, then renames it over the
// target. Returns 0 or the errno of the step that failed (nothing then stays at the name).
int putInPlace(Created& file, const std::string& folder, const std::string& target);

// Removes the named file, if any.
void remove(Created& file);

// An unnamed file for bytes that never get a name (in $TMPDIR or /tmp): read and write.
int createScratch();

// The mode bits that a new file gets: 0666 less the process's umask.
mode_t newFileMode();

// From here on Ctrl-C, SIGTERM and SIGHUP remove the named temporary files of the process
// before it ends as the signal would end it; SIGXFSZ is ignored, so that a file over the size
// limit fails as a write (EFBIG) instead of ending the process.
void removeOnSignals();

} // namespace temporary_file
