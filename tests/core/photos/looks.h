#pragma once

#include "platform/photolib/changeobserver.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace fovatest {

// Counts the watcher's looks at the catalogue. The watcher tells its observers between two looks,
// so once a look begun after some moment has ended (the next has begun), every change before that
// moment has been told.
class Looks {
public:
    Looks()
    {
        photolib::testing::setBeforePoll([this] {
            std::lock_guard lock(m_);
            ++count_;
            cv_.notify_all();
        });
    }
    ~Looks() { photolib::testing::setBeforePoll({}); }
    Looks(const Looks&) = delete;
    Looks& operator=(const Looks&) = delete;

    int count()
    {
        std::lock_guard lock(m_);
        return count_;
    }
    // True once done(count) holds, checked now and at every look, within 10 s.
    bool waitUntil(const std::function<bool(int looks)>& done)
    {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return done(count_); });
    }
    bool waitAbove(int n)
    {
        return waitUntil([n](int looks) { return looks > n; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int count_ = 0;
};

}  // namespace fovatest
