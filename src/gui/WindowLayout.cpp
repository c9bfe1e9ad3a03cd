// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowLayout.h"

namespace {

// Describes the worksheet windows as plain data, in pixels, with rectangles as left, top, width
// and height. The column windows share one frame and the fraction windows another, so a change in
// a frame moves both of its windows; the number window is written out by itself. Fields that are
// not set keep the defaults of WindowLayout.
WindowLayout columnFrame(const QString& className, const QString& caption, QSize size,
                         const QString& release) {
    WindowLayout layout;
    layout.className = className;
    layout.caption = caption;
    layout.clientSize = size;
    layout.releaseText = release;
    layout.panel1 = {8, 8, 185, 25};
    layout.teacherLabelName = QStringLiteral("Label3");
    layout.dateLabelName = QStringLiteral("Label4");
    layout.teacherLabelAt = {8, 104};
    // Ends at 48 + 145 = 193, flush with the panels at 8 + 185.
    layout.edit1 = {48, 96, 145, 21};
    layout.dateLabelAt = {8, 128};
    layout.edit2 = {48, 120, 145, 21};
    layout.prepareButton = {8, 152, 70, 25};
    layout.lookButton = {85, 152, 50, 25};
    layout.printButton = {144, 152, 50, 25};
    // Ends at 184 + 17 = 201, which must stay within the lower of the two client heights, 210.
    layout.panel2 = {8, 184, 185, 17};
    return layout;
}

// The fraction windows give only their lists' places (x 64, at 48, 72 and 96); the edits,
// buttons and panel follow below them in the same rhythm.
WindowLayout fractionFrame(const QString& className, const QString& caption,
                           const QString& release) {
    WindowLayout layout;
    layout.className = className;
    layout.caption = caption;
    layout.clientSize = {197, 225};
    layout.releaseText = release;
    // Set in this frame alone; the other windows keep the default.
    layout.fractionButtons = true;
    layout.panel1 = {8, 8, 180, 25};
    layout.teacherLabelAt = {8, 124};
    // The lists' step of 24 carries on from 96, giving 120 here and 144 for the second edit.
    layout.edit1 = {64, 120, 121, 21};
    layout.dateLabelAt = {8, 148};
    layout.edit2 = {64, 144, 121, 21};
    layout.prepareButton = {8, 170, 70, 25};
    layout.lookButton = {82, 170, 50, 25};
    layout.printButton = {136, 170, 50, 25};
    // Ends at 202 + 17 = 219, inside the client height of 225.
    layout.panel2 = {8, 202, 180, 17};
    return layout;
}

} // namespace

WindowLayout fullPageColumnFrame() {
    return columnFrame(QStringLiteral("TFormKalemtasAltAltaTamSayfa"), QStringLiteral("Tam Sayfa"),
                       {207, 213}, QStringLiteral("Yayın tarihi: 15/03/2008"));
}

WindowLayout halfPageColumnFrame() {
    // The narrower of the two column windows: the print button ends at 144 + 50 = 194, which
    // leaves 8 of the 202 pixels.
    return columnFrame(QStringLiteral("TFormKalemtasAltAlta"), QStringLiteral("Yarım Sayfa"),
                       {202, 210}, QStringLiteral("Yayın tarihi: 16/03/2008"));
}

WindowLayout fractionOperationFrame() {
    return fractionFrame(QStringLiteral("TFormKalemtasKesir"), QStringLiteral("Kalemtas Kesir"),
                         QStringLiteral("Yapım tarihi: 08/04/2008"));
}

WindowLayout fractionExerciseFrame() {
    return fractionFrame(QStringLiteral("TFormKalemtasKesirAlistirma"),
                         QStringLiteral("Kesir Alıştırmaları"),
                         QStringLiteral("Yapım tarihi: 28/12/2008"));
}

WindowLayout numberExerciseFrame() {
    WindowLayout layout;
    layout.className = QStringLiteral("TFormKalemtasSayilar");
    layout.caption = QStringLiteral("Sayı Alıştırmaları");
    layout.clientSize = {207, 250};
    layout.releaseText = QStringLiteral("Yayın tarihi: 10/05/2008");
    // The only layout that sets this label's text itself.
    layout.teacherLabel = QStringLiteral("Öğretmen");
    layout.panel1 = {8, 8, 190, 25};
    layout.teacherLabelAt = {8, 124};
    layout.edit1 = {56, 120, 140, 21};
    layout.dateLabelAt = {8, 148};
    layout.edit2 = {56, 144, 140, 21};
    // The second edit ends at 144 + 21 = 165, so 27 pixels stay free above the buttons, against 11
    // in the column frame.
    layout.prepareButton = {8, 192, 70, 25};
    layout.lookButton = {85, 192, 50, 25};
    layout.printButton = {144, 192, 50, 25};
    layout.panel2 = {8, 224, 190, 17};
    return layout;
}
