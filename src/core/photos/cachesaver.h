#pragma once

#include "core/photos/cachefile.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

// Writes snapshots of the analysis cache to its file, one after another, on a thread of its own.
// Saves land in the order they were asked for; a snapshot still waiting when a newer one comes is
// replaced by it. A removal is queued behind every earlier save, so nothing saved before it can
// reappear after it. File errors are absorbed: the visible effect is a file that is older or
// missing.
class CacheSaver {
public:
    explicit CacheSaver(QString path);
    // Finishes what was asked for (at most one write in progress and one waiting), then ends the thread.
    ~CacheSaver();
    CacheSaver(const CacheSaver&) = delete;
    CacheSaver& operator=(const CacheSaver&) = delete;

    const QString& path() const { return path_; }

    // Queues a write of the snapshot; O(1) on the calling thread (the map is implicitly shared and
    // never changed here). Any thread, usually the UI thread.
    void save(const PCacheMap& snapshot);
    // Drops a waiting snapshot, abandons a write in progress (the old file stays), and queues the
    // removal of the file; a missing file is no error.
    void clear();
    // Blocks until everything asked for so far has been done.
    void waitIdle();

private:
    void drain(quint64 generation);
    void remove();

    QString path_;
    QThread thread_;
    QObject* worker_;  // lives on thread_
    std::mutex mutex_;
    std::condition_variable idle_;
    std::optional<PCacheMap> pending_;
    bool drainQueued_ = false;
    int tasks_ = 0;  // queued or running
    // Bumped by clear(): a write of an older generation stops and keeps the old file.
    std::atomic<quint64> generation_{0};
};

// When a running job's per-batch merge also saves the cache: the first merge does, a later one
// only once 60 s have passed since the job's last save on the monotonic clock. The job's
// completion saves whatever this says. One per job, on the UI thread.
class SaveThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kInterval{60};

    explicit SaveThrottle(Clock clock);

    // True when this merge should save; it then counts as the job's last save.
    bool batchMerged();

private:
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastSave_;
};
