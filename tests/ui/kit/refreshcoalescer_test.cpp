/*
 * Checks that any number of schedule() calls before an event-loop turn end in one refresh, run
 * from the loop and not from the call.
 */
#include "ui/kit/refreshcoalescer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(RefreshCoalescer, manySchedulesOneRefresh)
{
    int runs = 0;
    RefreshCoalescer coalescer([&] { ++runs; });
    coalescer.schedule();
    coalescer.schedule();
    coalescer.schedule();
    EXPECT_TRUE(coalescer.pending());
    EXPECT_EQ(runs, 0) << "the refresh waits for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(coalescer.pending());
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(RefreshCoalescer, aScheduleDuringTheRefreshRunsItAgainLater)
{
    int runs = 0;
    RefreshCoalescer* self = nullptr;
    RefreshCoalescer coalescer([&] {
        // Only the first run schedules again. The test then needs a second turn to reach two runs,
        // as the new request is not served within the same one.
        if (++runs == 1)
            self->schedule();
    });
    self = &coalescer;
    coalescer.schedule();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}
