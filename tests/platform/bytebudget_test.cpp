#include "platform/bytebudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Waits (yielding, never sleeping) until the budget has `n` callers parked in reserve().
bool waitForWaiters(const ByteBudget& budget, int n)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (budget.waiting() != n) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

TEST(ByteBudget, SmallAsksPassAndLargeOnesAreCountedAndClamped)
{
    ByteBudget budget(1000, 100);
    EXPECT_EQ(budget.reserve(99).bytes(), 0);  // below the floor: not counted
    {
        const auto a = budget.reserve(400);
        EXPECT_EQ(a.bytes(), 400);
        EXPECT_EQ(budget.inUse(), 400);
        ByteBudget::Reservation moved;
        {
            auto b = budget.reserve(300);
            moved = std::move(b);
        }
        EXPECT_EQ(budget.inUse(), 700);  // the moved-from reservation gave nothing back
        EXPECT_EQ(moved.bytes(), 300);
    }
    EXPECT_EQ(budget.inUse(), 0);
    // More than the whole budget counts as the whole budget: it then runs alone.
    const auto huge = budget.reserve(5000);
    EXPECT_EQ(huge.bytes(), 1000);
}

// The second large decode waits for the first instead of adding its peak to it.
TEST(ByteBudget, AnAskBeyondWhatIsLeftWaitsForARelease)
{
    ByteBudget budget(1000, 100);
    auto first = std::make_unique<ByteBudget::Reservation>(budget.reserve(700));
    std::atomic<bool> got{false};
    std::thread second([&] {
        const auto r = budget.reserve(600);
        got = true;
        EXPECT_LE(budget.inUse(), budget.total());
    });
    ASSERT_TRUE(waitForWaiters(budget, 1));
    EXPECT_FALSE(got);
    EXPECT_EQ(budget.inUse(), 700);
    first.reset();
    second.join();
    EXPECT_TRUE(got);
    EXPECT_EQ(budget.inUse(), 0);
}

// A holder that needs more grows without waiting (two growing holders could otherwise wait on
// each other for good); newcomers wait until it is back under the total.
TEST(ByteBudget, GrowingNeverWaits)
{
    ByteBudget budget(1000, 100);
    auto a = budget.reserve(600);
    auto b = budget.reserve(400);
    a.growTo(900);
    b.growTo(700);
    EXPECT_EQ(budget.inUse(), 1600);
    std::atomic<bool> got{false};
    std::thread late([&] {
        const auto r = budget.reserve(500);
        got = true;
    });
    ASSERT_TRUE(waitForWaiters(budget, 1));
    a = {};
    EXPECT_EQ(budget.waiting(), 1);  // 700 still held: 500 more would pass the total
    EXPECT_FALSE(got);
    b = {};
    late.join();
    EXPECT_TRUE(got);
    EXPECT_EQ(budget.inUse(), 0);
}
