// SPDX-License-Identifier: GPL-3.0-or-later
// What the five printable windows' frames differ in: class name, caption, client size,
// release-date text, button names and the places of the frame controls. Data only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct WindowLayout {
    QString className; // the window's object name, "TFormKalemtasAltAlta"
    QString caption;
    QSize clientSize;
    QString releaseText; // Panel2
    // The fraction windows name their buttons ButtonKesir… and show the print hint.
    bool fractionButtons = false;
    QString teacherLabel = QStringLiteral("Öğrtm.");
    // The column windows name the captions beside the edits; the others leave them unnamed.
    QString teacherLabelName, dateLabelName;
    QRect panel1, edit1, edit2, prepareButton, lookButton, printButton, panel2;
    QPoint teacherLabelAt, dateLabelAt;
};

WindowLayout fullPageColumnFrame();
WindowLayout halfPageColumnFrame();
WindowLayout fractionOperationFrame();
WindowLayout fractionExerciseFrame();
WindowLayout numberExerciseFrame();
