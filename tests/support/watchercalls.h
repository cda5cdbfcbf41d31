#pragma once

#include "platform/photolib/changeobserver.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace fovatest {

// Counts the calls of one of the photo library watcher's hooks (by default its looks at the
// catalogue) and can hold the watcher in the next one. The watcher tells its observers between two
// looks, so once a look begun after some moment has ended (the next has begun), every change
// before that moment has been told. Outlives the watcher that calls it.
class WatcherCalls {
public:
    using Setter = void (*)(std::function<void()>);
    explicit WatcherCalls(Setter set = photolib::testing::setBeforePoll) : set_(set)
    {
        set_([this] {
            std::unique_lock lock(m_);
            ++count_;
            cv_.notify_all();
            cv_.wait(lock, [&] { return !hold_; });
            ++left_;
        });
    }
    ~WatcherCalls()
    {
        setHold(false);
        set_({});
    }
    WatcherCalls(const WatcherCalls&) = delete;
    WatcherCalls& operator=(const WatcherCalls&) = delete;

    void setHold(bool hold)
    {
        std::lock_guard lock(m_);
        hold_ = hold;
        cv_.notify_all();
    }
    int count()
    {
        std::lock_guard lock(m_);
        return count_;
    }
    // The calls that have returned.
    int left()
    {
        std::lock_guard lock(m_);
        return left_;
    }
    // True once done(count) holds, checked now and at every call, within the timeout.
    bool waitUntil(const std::function<bool(int calls)>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, timeout, [&] { return done(count_); });
    }
    bool waitAbove(int n) { return waitUntil([n](int calls) { return calls > n; }); }
    // Waits until n calls more than `from` have begun.
    bool waitFor(int from, int n, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        return waitUntil([&](int calls) { return calls >= from + n; }, timeout);
    }

private:
    const Setter set_;
    std::mutex m_;
    std::condition_variable cv_;
    int count_ = 0;
    int left_ = 0;
    bool hold_ = false;
};

}  // namespace fovatest
