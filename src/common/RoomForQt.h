// SPDX-License-Identifier: GPL-3.0-or-later
// Qt and the libraries under it do not check every allocation they make (loading, starting
// up, drawing text, embedding a PDF's fonts): short of memory, they crash or abort rather
// than fail. Before each such step the PDF path asks the system for room well beyond what the
// step takes, so that a run short of memory ends with its message instead.
#pragma once

namespace memory {

// Room for a step of Qt's work: a page, the document's end, starting Qt.
inline constexpr int roomForAStep = 32; // MB
// Room for loading Qt's libraries, which map about 35 MB and allocate as they start.
inline constexpr int roomToLoadQt = 64; // MB

// Throws std::bad_alloc when the process could not map that many megabytes more (address
// space only: nothing is touched, nothing is kept).
void requireRoomForQt(int megabytes = roomForAStep);

} // namespace memory
