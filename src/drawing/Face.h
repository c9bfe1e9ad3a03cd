// SPDX-License-Identifier: GPL-3.0-or-later
// The faces a page is drawn in.
#pragma once

namespace report {

// The faces a page is drawn in, one font file each: the families of the page model as the
// renderer resolves them ("Arial" is Liberation Sans, "Comic Sans MS" Andika).
enum class Face { Sans, SansBold, Andika, AndikaBold };

} // namespace report
