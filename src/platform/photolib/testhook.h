#pragma once

#include <QMutex>

#include <functional>

namespace photolib::detail {

// A function a test sets to run at one point of the layer's work, on whichever thread gets there.
// Set and taken under a lock, called outside it: the function may block, or set hooks itself.
class TestHook {
public:
    void set(std::function<void()> f)
    {
        QMutexLocker lock(&lock_);
        f_ = std::move(f);
    }
    void operator()() const
    {
        std::function<void()> f;
        {
            QMutexLocker lock(&lock_);
            f = f_;
        }
        if (f)
            f();
    }

private:
    mutable QMutex lock_;
    std::function<void()> f_;
};

}  // namespace photolib::detail
