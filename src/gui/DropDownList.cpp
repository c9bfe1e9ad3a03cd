// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DropDownList.h"

#include "gui/AppFont.h"

#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Fusion opens a list that only offers its items over the chosen item and as tall as all its
// items, ignoring maxVisibleItems; this style opens it below the list, nine rows high.
class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(9);
}

// The style only changes how the list opens, so it is set when the list first opens: setting
// it at once would build every list's open list (its view and frame) at start-up.
void DropDownList::showPopup() {
    // One style for every list, kept for the run: a widget does not own its style.
    static auto* const style = new DropDownStyle;
    if (this->style() != style) {
        setStyle(style);
    }
    QComboBox::showPopup();
}

QFont DropDownList::shownFont() const {
    return fittedFont(font(), currentText(), shownRoom());
}

// The style draws the chosen item one pixel inside each side of the text field.
int DropDownList::shownRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return field.width() - 2;
}

// The frame and arrow as the style draws them, then the chosen item in its shown font.
void DropDownList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setFont(shownFont());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
