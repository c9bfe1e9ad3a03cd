/*
 * Builds the fixed layouts of five worksheet windows as plain values; no widget is made here. Each
 * public function passes its class name, caption and release text to one of two shared layouts,
 * except the number exercises, which fill in a layout of their own. Places are pixels inside the
 * client area, boxes as x, y, width, height.
 */
#include "gui/FrameSpec.h"

namespace {

// Shared by the full and half page windows, which differ only in texts and client size. The size
// moves nothing: the foot panel ends at 184 + 17 = 201, so heights 213 and 210 leave 12 and 9
// pixels below it.
FrameSpec columnFrame(const QString& className, const QString& caption, QSize size,
                      const QString& release) {
    FrameSpec spec;
    spec.className = className;
    spec.caption = caption;
    spec.clientSize = size;
    spec.releaseText = release;
    spec.panel1 = {8, 8, 185, 25};
    spec.teacherLabelAt = {8, 104};
    spec.edit1 = {48, 96, 145, 21};
    spec.dateLabelAt = {8, 128};
    spec.edit2 = {48, 120, 145, 21};
    spec.prepareButton = {8, 152, 70, 25};
    spec.lookButton = {85, 152, 50, 25};
    spec.printButton = {144, 152, 50, 25};
    spec.panel2 = {8, 184, 185, 17};
    return spec;
}

// The fraction windows give only their lists' places (x 64, at 48, 72 and 96); the edits,
// buttons and panel follow below them in the same rhythm.
FrameSpec fractionFrame(const QString& className, const QString& caption, const QString& release) {
    FrameSpec spec;
    spec.className = className;
    spec.caption = caption;
    spec.clientSize = {197, 225};
    spec.releaseText = release;
    spec.fractionButtons = true;
    spec.panel1 = {8, 8, 180, 25};
    spec.teacherLabelAt = {8, 124};
    // The edits keep the lists' step of 24 pixels: after the list at 96 come 120 and 144.
    spec.edit1 = {64, 120, 121, 21};
    spec.dateLabelAt = {8, 148};
    spec.edit2 = {64, 144, 121, 21};
    spec.prepareButton = {8, 170, 70, 25};
    spec.lookButton = {82, 170, 50, 25};
    spec.printButton = {136, 170, 50, 25};
    spec.panel2 = {8, 202, 180, 17};
    return spec;
}

} // namespace

FrameSpec fullPageColumnFrame() {
    return columnFrame(QStringLiteral("TFormKalemtasAltAltaTamSayfa"), QStringLiteral("Tam Sayfa"),
                       {207, 213}, QStringLiteral("Yayın tarihi: 15/03/2008"));
}

FrameSpec halfPageColumnFrame() {
    return columnFrame(QStringLiteral("TFormKalemtasAltAlta"), QStringLiteral("Yarım Sayfa"),
                       {202, 210}, QStringLiteral("Yayın tarihi: 16/03/2008"));
}

FrameSpec fractionOperationFrame() {
    return fractionFrame(QStringLiteral("TFormKalemtasKesir"), QStringLiteral("Kalemtas Kesir"),
                         QStringLiteral("Yapım tarihi: 08/04/2008"));
}

FrameSpec fractionExerciseFrame() {
    return fractionFrame(QStringLiteral("TFormKalemtasKesirAlistirma"),
                         QStringLiteral("Kesir Alıştırmaları"),
                         QStringLiteral("Yapım tarihi: 28/12/2008"));
}

// Stands alone because its edits start at x 56 and its buttons at 192, and it alone sets the
// teacher label's text; the others keep the FrameSpec default.
FrameSpec numberExerciseFrame() {
    FrameSpec spec;
    spec.className = QStringLiteral("TFormKalemtasSayilar");
    spec.caption = QStringLiteral("Sayı Alıştırmaları");
    spec.clientSize = {207, 250};
    spec.releaseText = QStringLiteral("Yayın tarihi: 10/05/2008");
    spec.teacherLabel = QStringLiteral("Öğretmen");
    spec.panel1 = {8, 8, 190, 25};
    spec.teacherLabelAt = {8, 124};
    spec.edit1 = {56, 120, 140, 21};
    spec.dateLabelAt = {8, 148};
    spec.edit2 = {56, 144, 140, 21};
    spec.prepareButton = {8, 192, 70, 25};
    spec.lookButton = {85, 192, 50, 25};
    spec.printButton = {144, 192, 50, 25};
    spec.panel2 = {8, 224, 190, 17};
    return spec;
}
