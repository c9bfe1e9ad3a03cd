#include "render/ReportFonts.h"

#include <QString>

#include <map>
#include <tuple>

namespace report {

namespace {

using FontKey = std::tuple<std::string, int, bool, bool>;

QFont makeFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    qfont.setUnderline(font.underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    return qfont;
}

} // namespace

const ResolvedFont& resolveFont(const Font& font) {
    // Never freed: Qt fonts must not outlive the application object, which static
    // destructors would make them do.
    static auto& cache = *new std::map<FontKey, ResolvedFont>;
    FontKey key{font.family, font.pixelSize, font.bold, font.underline};
    auto found = cache.find(key);
    if (found == cache.end()) {
        QFont qfont = makeFont(font);
        QFontMetricsF metrics(qfont);
        const double ascent = metrics.ascent();
        const double lineSpacing = metrics.lineSpacing();
        found =
            cache.emplace(std::move(key), ResolvedFont{qfont, metrics, ascent, lineSpacing}).first;
    }
    return found->second;
}

} // namespace report
