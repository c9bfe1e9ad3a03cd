// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a rendered fraction shape back: which of its parts are shaded, sampled at the middle
// of each part (a bar's strip, a circle's sector half-way out), as the renderer lays them out.
#pragma once

#include "report/Report.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

enum class PartLook { Shaded, Blank, Other };

// The light tint of the key's ink that shaded parts are filled with, or white, or neither.
inline PartLook partLook(QRgb pixel, const report::Color& ink) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 14; };
    const auto tint = [](int channel) { return (channel + 4 * 255) / 5; };
    if (qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245) {
        return PartLook::Blank;
    }
    if (near(qRed(pixel), tint(ink.red)) && near(qGreen(pixel), tint(ink.green)) &&
        near(qBlue(pixel), tint(ink.blue))) {
        return PartLook::Shaded;
    }
    return PartLook::Other;
}

// One look per part, in the order the parts are counted: from the left of a bar, clockwise
// from twelve o'clock round a circle.
inline std::vector<PartLook> partLooks(const QImage& image, const report::Report& page,
                                       const report::Cell& shape) {
    const double dotsPerMm = image.dotsPerMeterX() / 1000.0;
    const auto pixelAt = [&](double x, double y) {
        return image.pixel(int(std::floor((page.page.marginLeft + x) * dotsPerMm)),
                           int(std::floor((page.page.marginTop + y) * dotsPerMm)));
    };
    const report::RectMm& box = shape.box;
    const int parts = shape.shape.parts;
    std::vector<PartLook> looks;
    for (int i = 0; i < parts; ++i) {
        double x = 0;
        double y = 0;
        if (shape.shape.kind == report::ShapeKind::Bar) {
            x = box.left + (i + 0.5) * box.width / parts;
            y = box.top + box.height / 2;
        } else {
            const double radius = std::min(box.width, box.height) / 2;
            const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * (i + 0.5) / parts;
            x = box.left + box.width / 2 + std::cos(angle) * radius * 0.55;
            y = box.top + box.height / 2 - std::sin(angle) * radius * 0.55;
        }
        looks.push_back(partLook(pixelAt(x, y), shape.color));
    }
    return looks;
}

// The parts shaded, or nothing when a part is neither shaded nor blank.
inline std::optional<int> shadedCount(const std::vector<PartLook>& looks) {
    int shaded = 0;
    for (const PartLook look : looks) {
        if (look == PartLook::Other) {
            return std::nullopt;
        }
        shaded += look == PartLook::Shaded ? 1 : 0;
    }
    return shaded;
}
