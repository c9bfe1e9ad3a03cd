// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview of a prepared sheet is handed: its pages and key pages with the sheet code
// in the footer ribbon and without it, and what the teacher can do from the preview besides
// looking, printing and saving (a class set, bringing a sheet back by its code).
#pragma once

#include "report/Report.h"

#include <functional>
#include <optional>
#include <vector>

namespace report {

struct PageSet {
    std::vector<Report> pages = {};
    std::vector<Report> keyPages = {}; // none: the preview has no switch to a key
};

struct SheetPreview {
    PageSet withCode;
    // The same pages without the code; none when the sheet has no code (no check item).
    std::optional<PageSet> withoutCode = {};
    bool showCode = true; // how "Kâğıt kodunu yazdır" opens
    // Told when the teacher ticks or clears "Kâğıt kodunu yazdır", so that it is remembered.
    std::function<void(bool showCode)> showCodeChanged = {};
    std::function<void()> prepareClassSet = {}; // "Sınıf için hazırla"; empty: no button
    std::function<void()> openByCode = {};      // "Kodla aç"; empty: no button

    // The pages as the preview opens.
    const PageSet& shown() const { return withoutCode && !showCode ? *withoutCode : withCode; }
};

} // namespace report
