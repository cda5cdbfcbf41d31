/*
 * Checks how the grid turns a width into a number of columns, first as plain arithmetic and then
 * on real child widgets. The second test resizes one shown host and expects the same children in
 * the same order, only placed anew.
 */
#include "ui/kit/adaptivegrid.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(AdaptiveGrid, columnsForTheWidth)
{
    // n columns need n * min + (n - 1) * spacing. With 240 and 12, two need 492, so 492 gives 2
    // and 491 gives 1; four need 996 and fit in 1000. A width too small for one column, even 0,
    // still gives 1.
    struct Case {
        int width, min, spacing, columns;
    } cases[] = {{1000, 240, 12, 4}, {239, 240, 12, 1}, {503, 240, 12, 2}, {492, 240, 12, 2},
                 {491, 240, 12, 1}, {0, 150, 12, 1},   {650, 150, 12, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "/" << c.min << "/" << c.spacing);
        EXPECT_EQ(AdaptiveGrid::columnsFor(c.width, c.min, c.spacing), c.columns);
    }
}

TEST(AdaptiveGrid, aResizeReflowsTheSameChildren)
{
    QWidget host;
    auto* grid = new AdaptiveGrid(240, 12, 10, &host);
    QList<QWidget*> children;
    for (int i = 0; i < 6; ++i) {
        auto* w = new QWidget;
        w->setMinimumHeight(40);
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        children << w;
        grid->addWidget(w);
    }
    host.resize(1000, grid->heightForWidth(1000));
    host.show();
    EXPECT_EQ(grid->columns(), 4);
    // Equal columns over the whole width; the second row starts under the first.
    EXPECT_EQ(children[0]->geometry().left(), 0);
    // QRect::right() is left + width - 1, so a column that touches the edge of 1000 ends at 999.
    EXPECT_EQ(children[3]->geometry().right(), 999);
    EXPECT_LE(std::abs(children[0]->width() - children[3]->width()), 1);
    EXPECT_EQ(children[4]->geometry().left(), 0);
    EXPECT_EQ(children[4]->geometry().top(), children[0]->geometry().bottom() + 1 + 10);

    host.resize(503, grid->heightForWidth(503));
    EXPECT_EQ(grid->columns(), 2);
    EXPECT_EQ(grid->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid->itemAt(i)->widget(), children[i]);
    EXPECT_EQ(children[1]->geometry().right(), 502);
    EXPECT_EQ(children[2]->geometry().left(), 0);
    // Six children in two columns make three rows of 40 with two gaps of 10, so 140.
    EXPECT_EQ(grid->heightForWidth(503), 3 * 40 + 2 * 10);

    // Right to left the first item takes the right edge.
    host.setLayoutDirection(Qt::RightToLeft);
    // Lays the children out at once, without waiting for the event loop to react to the new
    // direction.
    grid->setGeometry(host.rect());
    EXPECT_EQ(children[0]->geometry().right(), 502);
    EXPECT_EQ(children[1]->geometry().left(), 0);
}
