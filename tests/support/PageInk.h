// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a rendered page back: where the ink of an area lies, in band millimetres.
#pragma once

#include "report/Report.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

// The box (in band millimetres) that holds every dark pixel inside an area of the band, or
// nothing when the area is blank.
inline std::optional<report::RectMm> inkIn(const QImage& image, const report::Report& page,
                                           const report::RectMm& area) {
    const double dotsPerMm = image.dotsPerMeterX() / 1000.0;
    const auto toDots = [&](double mm) { return int(std::lround(mm * dotsPerMm)); };
    const int x0 = std::max(0, toDots(page.page.marginLeft + area.left));
    const int y0 = std::max(0, toDots(page.page.marginTop + area.top));
    const int x1 = std::min(image.width(), toDots(page.page.marginLeft + area.right()));
    const int y1 = std::min(image.height(), toDots(page.page.marginTop + area.bottom()));
    int left = x1, top = y1, right = -1, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return report::RectMm{left / dotsPerMm - page.page.marginLeft,
                          top / dotsPerMm - page.page.marginTop, (right - left) / dotsPerMm,
                          (bottom - top) / dotsPerMm};
}

// The pixels where the key page puts its ink (a clear blue) on ink of the sheet itself
// (dark on the sheet's own page), below the pupil line, which the key replaces.
inline int keyInkOnSheetInk(const QImage& sheet, const QImage& key, const report::Report& page) {
    const double dotsPerMm = sheet.dotsPerMeterX() / 1000.0;
    const int pupilLineBottom =
        int(std::lround((page.page.marginTop + 5.29) * dotsPerMm)); // the pupil line's height
    int clashes = 0;
    for (int y = pupilLineBottom; y < std::min(sheet.height(), key.height()); ++y) {
        for (int x = 0; x < std::min(sheet.width(), key.width()); ++x) {
            const QRgb k = key.pixel(x, y);
            const bool blue = qBlue(k) - qRed(k) > 80 && qBlue(k) > 120;
            if (blue && qGray(sheet.pixel(x, y)) < 140) {
                ++clashes;
            }
        }
    }
    return clashes;
}
