// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Panels.h"

#include "BuildInfo.h"
#include "gui/AppFont.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>

// The parent owns the panel and deletes it. The box is fixed in the parent's coordinates; no
// layout moves it.
QLabel* makePanel(QWidget* parent, const char* name, const QString& text, const QRect& box) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(box);
    return panel;
}

QLabel* makePublisherPanel(QWidget* parent, const QRect& box) {
    QLabel* panel = makePanel(parent, "Panel1", QString::fromUtf8(build::PublisherLabel), box);
    panel->setFont(windowsFont(QStringLiteral("Comic Sans MS"), 16));
    // Starts from a copy of the panel's own palette, so that only the text colour changes and the
    // raised frame keeps its shades.
    QPalette blue = panel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    panel->setPalette(blue);
    return panel;
}
