// SPDX-License-Identifier: GPL-3.0-or-later
// The open drop-down list: nine rows at most, as the windows were designed, whatever the
// style's habit of opening a list as tall as all its items.
#include "gui/DropDownList.h"
#include "gui/AppFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Rows of the open list that the teacher sees from top to bottom.
int visibleRows(const QComboBox& list) {
    const QAbstractItemView* view = list.view();
    const QRect shown = view->viewport()->rect();
    int rows = 0;
    for (int row = 0; row < list.count(); ++row) {
        const QRect item = view->visualRect(list.model()->index(row, 0));
        rows += item.top() >= shown.top() && item.bottom() <= shown.bottom() ? 1 : 0;
    }
    return rows;
}

TEST(DropDownList, OpensWithAtMostNineRows) {
    const struct {
        int items;
        int rows;
    } cases[] = {{3, 3}, {9, 9}, {10, 9}, {20, 9}, {28, 9}};
    for (const auto& c : cases) {
        QWidget window;
        window.setFont(applicationFont());
        window.resize(300, 300);
        DropDownList list(&window);
        list.setGeometry(8, 8, 140, 21);
        for (int i = 1; i <= c.items; ++i) {
            list.addItem(QString::number(i));
        }
        list.setCurrentIndex(c.items - 1); // the last item chosen: the list still opens below
        window.show();
        list.showPopup();
        QApplication::processEvents();
        EXPECT_TRUE(list.view()->isVisible());
        EXPECT_EQ(visibleRows(list), c.rows) << c.items << " items";
        list.hidePopup();
    }
}

} // namespace
