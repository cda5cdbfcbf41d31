#include "core/library/mediagroup.h"

#include <gtest/gtest.h>

namespace {

MediaGroup group(QList<qint64> items, std::optional<qint64> best)
{
    MediaGroup g;
    g.items = std::move(items);
    g.best = best;
    return g;
}

}  // namespace

TEST(MediaGroup, IdsExceptBestInGroupOrder)
{
    // Groups of 3, 2 and 4 with a best each: 2 + 1 + 3 ids, groups and members in their order.
    const QList<MediaGroup> groups{group({7, 3, 9}, 7), group({4, 1}, 1), group({12, 10, 11, 13}, 10)};
    EXPECT_EQ(idsExceptBest(groups), (QList<qint64>{3, 9, 4, 12, 11, 13}));
}

TEST(MediaGroup, AGroupWithoutBestGivesAllItsIds)
{
    const QList<MediaGroup> groups{group({5, 6}, std::nullopt), group({8, 2}, 2)};
    EXPECT_EQ(idsExceptBest(groups), (QList<qint64>{5, 6, 8}));
    EXPECT_TRUE(idsExceptBest({}).isEmpty());
}
