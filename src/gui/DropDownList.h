// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list that only offers its items. The closed list shows the chosen item
// tighter or smaller when the font would cut it off, so that two long items that begin alike
// ("Çok basamaklı sayılarla basit" and "Çok basamaklı sayılarla eldeli") still tell apart;
// the open list keeps the list's own font.
#pragma once

#include <QComboBox>
#include <QFont>

class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent);

    // The font in which the closed list shows its chosen item.
    QFont shownFont() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shownRoom() const;
};
