// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the unit conversion kinds (601, 602) and the time kind (603): the value read
// back from the line and converted exactly into the target unit, in place of the dots.
#include "common/Decimal.h"
#include "sidebyside/KeyAnswers.h"

#include <array>
#include <optional>

namespace sidebyside_key {

namespace {

// A line "<value> <source>=<dots><target>" taken apart.
struct Conversion {
    Decimal value;
    std::string_view valueText;
    std::string_view source;
    std::string_view target;
};

std::optional<Conversion> conversionOf(std::string_view line) {
    const std::size_t blank = line.find(' ');
    const std::size_t equals = line.find('=');
    if (blank == std::string_view::npos || equals == std::string_view::npos || equals < blank) {
        return std::nullopt;
    }
    const std::size_t target = line.find_first_not_of('.', equals + 1);
    const std::optional<Decimal> value = parseDecimal(line.substr(0, blank));
    if (!value || target == equals + 1 || target == std::string_view::npos) {
        return std::nullopt;
    }
    return Conversion{.value = *value,
                      .valueText = line.substr(0, blank),
                      .source = line.substr(blank + 1, equals - blank - 1),
                      .target = line.substr(target)};
}

std::string keyLine(const Conversion& c, const Decimal& answer) {
    std::string key(c.valueText);
    key += ' ';
    key += c.source;
    key += '=';
    key += answer.text();
    key += ' ';
    key += c.target;
    return key;
}

// A metric unit: its quantity and its size as a power of ten of the quantity's smallest unit.
struct MetricUnit {
    std::string_view name;
    char quantity; // 'm' length, 'l' volume, 'g' mass
    int power;
};

constexpr std::array<MetricUnit, 22> metricUnits = {{
    {.name = "mm", .quantity = 'm', .power = 0},  {.name = "cm", .quantity = 'm', .power = 1},
    {.name = "dm", .quantity = 'm', .power = 2},  {.name = "m", .quantity = 'm', .power = 3},
    {.name = "dam", .quantity = 'm', .power = 4}, {.name = "hm", .quantity = 'm', .power = 5},
    {.name = "km", .quantity = 'm', .power = 6},  {.name = "ml", .quantity = 'l', .power = 0},
    {.name = "cl", .quantity = 'l', .power = 1},  {.name = "dl", .quantity = 'l', .power = 2},
    {.name = "l", .quantity = 'l', .power = 3},   {.name = "dal", .quantity = 'l', .power = 4},
    {.name = "hl", .quantity = 'l', .power = 5},  {.name = "kl", .quantity = 'l', .power = 6},
    {.name = "mg", .quantity = 'g', .power = 0},  {.name = "cg", .quantity = 'g', .power = 1},
    {.name = "dg", .quantity = 'g', .power = 2},  {.name = "g", .quantity = 'g', .power = 3},
    {.name = "dag", .quantity = 'g', .power = 4}, {.name = "hg", .quantity = 'g', .power = 5},
    {.name = "kg", .quantity = 'g', .power = 6},  {.name = "t", .quantity = 'g', .power = 9},
}};

const MetricUnit* findMetricUnit(std::string_view name) {
    for (const MetricUnit& unit : metricUnits) {
        if (unit.name == name) {
            return &unit;
        }
    }
    return nullptr;
}

// The time units in seconds; the year is handled apart.
struct TimeUnit {
    std::string_view name;
    long long seconds;
};

constexpr long long day = 24 * 60 * 60;

constexpr std::array<TimeUnit, 5> timeUnits = {{
    {.name = "sn", .seconds = 1},
    {.name = "dk", .seconds = 60},
    {.name = "sa", .seconds = 60 * 60},
    {.name = "gün", .seconds = day},
    {.name = "ay", .seconds = 30 * day},
}};

// The seconds of `name` when it is converted into or from `other`. A year is 12 months
// against months, but 365 days against days and the units below them, as the pupils learn.
std::optional<long long> secondsOf(std::string_view name, std::string_view other) {
    if (name == "yıl") {
        return other == "ay" ? 12 * 30 * day : 365 * day;
    }
    for (const TimeUnit& unit : timeUnits) {
        if (unit.name == name) {
            return unit.seconds;
        }
    }
    return std::nullopt;
}

} // namespace

std::string metricConversionKey(std::string_view line) {
    const std::optional<Conversion> c = conversionOf(line);
    const MetricUnit* source = c ? findMetricUnit(c->source) : nullptr;
    const MetricUnit* target = c ? findMetricUnit(c->target) : nullptr;
    if (!source || !target || source->quantity != target->quantity) {
        return {};
    }
    return keyLine(*c, c->value.timesPowerOfTen(source->power - target->power));
}

std::string timeConversionKey(std::string_view line) {
    const std::optional<Conversion> c = conversionOf(line);
    if (!c) {
        return {};
    }
    const std::optional<long long> source = secondsOf(c->source, c->target);
    const std::optional<long long> target = secondsOf(c->target, c->source);
    if (!source || !target) {
        return {};
    }
    // Enough decimals for any value that a clock or calendar shares out evenly.
    constexpr int mostPlaces = 12;
    const std::optional<Decimal> answer =
        exactQuotient(c->value * Decimal(*source), Decimal(*target), mostPlaces);
    return answer ? keyLine(*c, *answer) : std::string();
}

} // namespace sidebyside_key
