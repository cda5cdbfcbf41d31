#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilegridview.h"

#include "tilefixture.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

TEST(TileGridView, Geometry)
{
    tilestest::Env env(100);
    FolderTileModel model(env.library(), env.cache);
    QList<qint64> ids;
    for (int i = 0; i < 100; ++i) ids << i;
    model.setIds(ids);
    TileGridView grid(128);
    grid.setTileModel(&model);
    grid.resize(950, 720);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    tilestest::settle(env.cache);
    std::printf("cols %d cell %dx%d vp %dx%d\n", grid.columns(), grid.cellSize().width(), grid.cellSize().height(), grid.viewport()->width(), grid.viewport()->height());
    for (int r : {0, 1, 6, 7, 8, 20})
        std::printf("row %d rect %d,%d %dx%d\n", r, grid.visualRect(model.index(r)).x(), grid.visualRect(model.index(r)).y(), grid.visualRect(model.index(r)).width(), grid.visualRect(model.index(r)).height());
    auto s = grid.shownRows(); auto w = grid.wantedRows();
    std::printf("shown %d-%d wanted %d-%d requested %lld\n", s.first, s.last, w.first, w.last, env.cache.stats().requested);
    grid.verticalScrollBar()->setValue(300);
    tilestest::settle(env.cache);
    s = grid.shownRows(); w = grid.wantedRows();
    std::printf("shown %d-%d wanted %d-%d requested %lld\n", s.first, s.last, w.first, w.last, env.cache.stats().requested);
    std::printf("row 7 rect y %d\n", grid.visualRect(model.index(7)).y());
    grid.grab().save("/tmp/grid.png");
}
