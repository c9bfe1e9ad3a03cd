// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ReportFonts.h"

#include <QFontInfo>
#include <QString>

#include <map>
#include <tuple>

namespace report {

namespace {

// Liberation Sans has Arial's widths, so the windows' captions and the sheets' numbers take
// the room they were laid out for. Andika, drawn for children learning to read, stands for
// Comic Sans MS: the informal faces that Debian has either lack some of ç ğ ı İ ö ş ü (Comic
// Neue has no ğ, Ğ or İ) or are handwriting, and a letter missing from the face would be
// drawn in a fallback face of another weight.
constexpr ChosenFace faces[] = {
    {.family = "Arial", .face = "Liberation Sans"},
    {.family = "Comic Sans MS", .face = "Andika"},
    {.family = "MS Sans Serif", .face = "Liberation Sans"},
};

// A face whose own line is taller than its letters need. Andika keeps room above and below
// for the stacked accents of Vietnamese; its line here is the tighter one that SIL gives the
// same letters in Andika Compact, which still holds the dot of İ and the cedilla of ş, so
// that the letters sit in the cells' heights instead of dropping through their bottoms.
struct TightLine {
    std::string_view face;
    double ascent; // in ems
    double descent;
};

constexpr TightLine tightLines[] = {
    {.face = "Andika", .ascent = 2100.0 / 2048, .descent = 550.0 / 2048},
};

using FontKey = std::tuple<std::string, int, bool, bool>;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QFont makeFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    qfont.setUnderline(font.underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    return qfont;
}

ResolvedFont resolved(const Font& font) {
    const QFont qfont = makeFont(font);
    const QFontMetricsF metrics(qfont);
    ResolvedFont result{qfont, metrics, metrics.ascent(), metrics.descent(), metrics.lineSpacing()};
    const QString face = QFontInfo(qfont).family();
    for (const TightLine& line : tightLines) {
        if (face == text(line.face)) {
            result.ascent = line.ascent * font.pixelSize;
            result.descent = line.descent * font.pixelSize;
            result.lineSpacing = result.ascent + result.descent;
        }
    }
    return result;
}

} // namespace

std::span<const ChosenFace> chosenFaces() {
    return faces;
}

void useChosenFaces() {
    static const bool installed = [] {
        for (const ChosenFace& choice : faces) {
            // A substitution is consulted before fontconfig is asked for a family that no
            // installed font carries, so the machine's aliases for these names never apply.
            QFont::insertSubstitution(text(choice.family), text(choice.face));
        }
        return true;
    }();
    (void)installed;
}

const ResolvedFont& resolveFont(const Font& font) {
    useChosenFaces();
    // Never freed: Qt fonts must not outlive the application object, which static
    // destructors would make them do.
    static auto& cache = *new std::map<FontKey, ResolvedFont>;
    FontKey key{font.family, font.pixelSize, font.bold, font.underline};
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(std::move(key), resolved(font)).first;
    }
    return found->second;
}

} // namespace report
