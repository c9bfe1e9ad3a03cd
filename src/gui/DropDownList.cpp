#include "gui/DropDownList.h"

#include "gui/AppFont.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

QFont DropDownList::shownFont() const {
    return narrowedToFit(font(), currentText(), shownRoom());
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
