#pragma once

#include "platform/photolib/imagemanager.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// A decoder for the image manager tests that holds every call until the gate opens, counting the
// calls that came in; then it gives what `then` makes.
class DecodeGate {
public:
    photolib::ImageManager::Decoder decoder(photolib::ImageManager::Decoder then)
    {
        return [this, then](const QString& path, photolib::ImageManager::SourceKind kind, int maxPixel) {
            std::unique_lock g(m_);
            ++entered_;
            cv_.notify_all();
            cv_.wait(g, [&] { return open_; });
            g.unlock();
            return then(path, kind, maxPixel);
        };
    }
    // False when fewer than n calls came in within the time.
    bool waitForEntered(int n, std::chrono::seconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock g(m_);
        return cv_.wait_for(g, timeout, [&] { return entered_ >= n; });
    }
    void open()
    {
        {
            std::lock_guard g(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    int entered()
    {
        std::lock_guard g(m_);
        return entered_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int entered_ = 0;
    bool open_ = false;
};
